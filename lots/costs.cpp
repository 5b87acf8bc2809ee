/*
 * Builds the two settings dialogs of the lots. The cost dialog shows a grid with one row per crew
 * category: persons, a hidden lire cost and a visible EUR cost, then the hourly and per-minute
 * totals. Each keystroke goes into the bound crew::CostModel first. The crew functions then work
 * out the twin field and the totals, and showModel copies every model text back into the fields.
 * The company dialog holds the header as free text, trimmed to 96 characters not counting line
 * breaks, and converts it to and from a list of lines.
 */
#include "lots/costs.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "base/fields.h"
#include "base/listwindow.h"
#include "base/text.h"

TImpCosti::TImpCosti(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ImpCosti"));
  setWindowTitle(tr("Impostazione Costi"));
  auto* v = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  g->addWidget(new QLabel(tr("N. Persone")), 0, 1);
  g->addWidget(new QLabel(tr("Costo Orario")), 0, 2, 1, 2);
  // Hidden fields are still created and filled, so showModel and the save action can read the lire
  // values that the operator never sees.
  const auto field = [this](const QString& name, bool visible) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(110);
    e->setVisible(visible);
    return e;
  };
  for (int i = 0; i < crew::kCategories; ++i) {
    NPers[i] = field(QStringLiteral("NPers%1").arg(i + 1), true);
    NPers[i]->setMaximumWidth(60);
    CostoL[i] = field(QStringLiteral("CostoL%1").arg(i + 1), false);
    CostoE[i] = field(QStringLiteral("CostoE%1").arg(i + 1), true);
    g->addWidget(new QLabel(tr("Categoria %1").arg(i + 1)), i + 1, 0);
    g->addWidget(NPers[i], i + 1, 1);
    g->addWidget(CostoE[i], i + 1, 2);
    g->addWidget(new QLabel(QStringLiteral("EUR")), i + 1, 3);
    // Only the typing of the operator updates the twin: a change the program makes does not.
    connect(NPers[i], &QLineEdit::textEdited, this, [this, i](const QString& t) {
      // The typed text goes into the model as it stands, before any recompute, so a half-typed
      // number is kept and not reformatted under the cursor.
      model_->persons[i] = t;
      crew::recompute(*model_);
      showModel();
    });
    connect(CostoL[i], &QLineEdit::textEdited, this, [this, i](const QString& t) {
      model_->lire[i] = t;
      crew::lireTyped(*model_, i);
      showModel();
    });
    connect(CostoE[i], &QLineEdit::textEdited, this, [this, i](const QString& t) {
      model_->eur[i] = t;
      crew::eurTyped(*model_, i);
      showModel();
    });
  }
  CostoCompL = field(QStringLiteral("CostoCompL"), false);
  CostoCompE = field(QStringLiteral("CostoCompE"), true);
  CostoMinutoL = field(QStringLiteral("CostoMinutoL"), false);
  CostoMinutoE = field(QStringLiteral("CostoMinutoE"), true);
  // The EUR totals are results only: read-only and left out of the tab order.
  for (QLineEdit* e : {CostoCompE, CostoMinutoE}) {
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
  }
  // The total rows follow directly on the category rows 1 to 3, so they assume three categories.
  g->addWidget(new QLabel(tr("Costo orario complessivo")), 4, 0, 1, 2);
  g->addWidget(CostoCompE, 4, 2);
  g->addWidget(new QLabel(QStringLiteral("EUR")), 4, 3);
  g->addWidget(new QLabel(tr("Costo / Minuto")), 5, 0, 1, 2);
  g->addWidget(CostoMinutoE, 5, 2);
  g->addWidget(new QLabel(QStringLiteral("EUR")), 5, 3);
  v->addLayout(g);
  fields::addSaveButton(this, v, &saveAction);
  resize(420, 260);
}

void TImpCosti::showModel() {
  const auto set = [](QLineEdit* e, const QString& t) {
    // Only a text that differs is set; the field being typed in already matches the model, so its
    // caret stays where it is.
    if (e->text() != t) e->setText(t);
  };
  for (int i = 0; i < crew::kCategories; ++i) {
    set(NPers[i], model_->persons[i]);
    set(CostoL[i], model_->lire[i]);
    set(CostoE[i], model_->eur[i]);
  }
  set(CostoCompL, model_->hourLire);
  set(CostoCompE, model_->hourEur);
  set(CostoMinutoL, model_->minuteLire);
  set(CostoMinutoE, model_->minuteEur);
}

void TImpCosti::showEvent(QShowEvent* event) {
  // The model may have been bound or changed while the window was hidden, so it is shown again
  // before the window appears; focus then goes to the first persons field.
  showModel();
  QDialog::showEvent(event);
  NPers[0]->setFocus();
}

TImpAzienda::TImpAzienda(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ImpAzienda"));
  setWindowTitle(tr("Impostazione Azienda"));
  auto* v = new QVBoxLayout(this);
  v->addWidget(new QLabel(tr("Intestazione Azienda")));
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setFont(fixedPitchFont());
  v->addWidget(Memo1);
  fields::addSaveButton(this, v, &saveAction);
  // At most 96 characters, not counting the line breaks.
  connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
    const QString t = Memo1->toPlainText();
    int count = 0;
    for (QChar c : t)
      if (c != QLatin1Char('\n')) ++count;
    // Text within the limit is left alone, so normal typing never resets the caret.
    if (count <= kMaxCharacters) return;
    QString kept;
    count = 0;
    for (QChar c : t) {
      // Line breaks before the cut are kept. Example: four lines of 24 characters plus one more
      // letter keeps the 96 letters and their breaks, and drops the 97th letter.
      if (c != QLatin1Char('\n') && ++count > kMaxCharacters) break;
      kept += c;
    }
    // The blocker stops setPlainText from running this handler again. setPlainText moves the caret
    // to the start, so it is put back at the end, where the typing was.
    const QSignalBlocker block(Memo1);
    Memo1->setPlainText(kept);
    Memo1->moveCursor(QTextCursor::End);
  });
  resize(360, 240);
}

void TImpAzienda::setLines(const QStringList& lines) {
  QStringList trimmed;
  for (const QString& l : lines) {
    QString t = l;
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    trimmed << t;
  }
  Memo1->setPlainText(trimmed.join(QLatin1Char('\n')));
  QTextCursor c = Memo1->textCursor();
  // With an empty text the caret stays at position 0.
  c.setPosition(std::min(1, static_cast<int>(Memo1->toPlainText().size())));
  Memo1->setTextCursor(c);
}

// Lines beyond the fourth are dropped; an empty text gives one empty line.
QStringList TImpAzienda::lines() const { return Memo1->toPlainText().split(QLatin1Char('\n')).mid(0, 4); }
