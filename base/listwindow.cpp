#include "base/listwindow.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QListView>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "base/text.h"

QFont fixedPitchFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  if (QFontInfo(font).fixedPitch()) return font;
  for (const QString& family : QFontDatabase::families())
    if (QFontDatabase::isFixedPitch(family)) {
      font.setFamily(family);
      break;
    }
  return font;
}

ListWindow::ListWindow(const QString& name, const QString& title, const QString& countLabel, const QString& prompt,
                       int countWidth, QWidget* parent)
    : QDialog(parent), countWidth_(countWidth), title_(title), countLabel_(countLabel), prompt_(prompt) {
  setObjectName(name);
  setWindowTitle(title);
  layout_ = new QVBoxLayout(this);
  auto* count = new QHBoxLayout;
  Label1 = new QLabel(countLabel, this);
  Label1->setObjectName(QStringLiteral("Label1"));
  count->addWidget(Label1);
  NumMax = new QLineEdit(this);
  NumMax->setObjectName(QStringLiteral("NumMax"));
  NumMax->setReadOnly(true);
  NumMax->setFocusPolicy(Qt::NoFocus);
  NumMax->setMaximumWidth(80);
  NumMax->setAlignment(Qt::AlignRight);
  count->addWidget(NumMax);
  count->addStretch();
  layout_->addLayout(count);
  Label2 = new QLabel(prompt, this);
  Label2->setObjectName(QStringLiteral("Label2"));
  layout_->addWidget(Label2);
  ListaBox = listView(this);
  layout_->addWidget(ListaBox, 1);
  ListaBox->setModel(model_);
  connect(ListaBox, &QListView::clicked, this, [this](const QModelIndex& index) { choose(index.row()); });
  connect(ListaBox, &QListView::activated, this, [this](const QModelIndex& index) { choose(index.row()); });
}

namespace {

// Every row of a list is as high and as wide as the row the list shows first, its current
// row: a list read from the archive a screen at a time then reads no other screen (the
// view would size the rows on the last one) only to learn a row's size.
class CurrentRowSize : public QStyledItemDelegate {
 public:
  explicit CurrentRowSize(QAbstractItemView* view) : QStyledItemDelegate(view), view_(view) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QModelIndex current = view_->currentIndex();
    return QStyledItemDelegate::sizeHint(option, current.isValid() && current.model() == index.model() ? current : index);
  }

 private:
  QAbstractItemView* view_;
};

}  // namespace

QListView* listView(QWidget* parent) {
  auto* view = new QListView(parent);
  view->setObjectName(QStringLiteral("ListaBox"));
  view->setFont(fixedPitchFont());
  // Every row as high as the first: a list of many rows is laid out without asking each
  // row for its size, so only the rows on screen are read.
  view->setUniformItemSizes(true);
  view->setItemDelegate(new CurrentRowSize(view));
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  return view;
}

void showRow(QListView* view, int row) {
  if (!view->model() || !view->selectionModel()) return;
  const QModelIndex at = view->model()->index(row, 0);
  // Made current before it is selected: the selection lays the rows out, on this row.
  view->selectionModel()->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
  view->selectionModel()->select(at, QItemSelectionModel::ClearAndSelect);
  view->scrollTo(at);
}

void releaseRowLayout(QListView* view) {
  // A change of mode lays the view out afresh, with nothing kept; the list mode's own
  // settings come back with it.
  view->setViewMode(QListView::IconMode);
  view->setViewMode(QListView::ListMode);
}

void ListWindow::setEntries(const QList<Entry>& entries) {
  entries_.setEntries(entries);
  setModel(&entries_);
}

void ListWindow::setModel(ListModel* model) {
  if (model != model_) {
    model_ = model;
    ListaBox->setModel(model_);
  }
  showCount();
}

int ListWindow::count() const { return model_->rowCount(); }

void ListWindow::showCount() { NumMax->setText(QString::number(count()).rightJustified(countWidth_)); }

void ListWindow::choose(int index) {
  if (index < 0 || index >= count()) return;
  const QVariant data = model_->entryData(index);
  if (!data.isValid()) return;
  chosen_ = index;
  chosenData_ = data;
  accept();
}

bool ListWindow::chooseData(const QVariant& data) {
  const int i = model_->rowOf(data);
  if (i < 0) return false;
  chosen_ = i;
  chosenData_ = data;
  accept();
  return true;
}

void ListWindow::borrow(const QString& title, const QString& countLabel, const QString& prompt) {
  setWindowTitle(title);
  Label1->setText(countLabel);
  Label2->setText(prompt);
}

void ListWindow::restore() { borrow(title_, countLabel_, prompt_); }

void ListWindow::showEvent(QShowEvent* event) {
  chosen_ = -1;
  QDialog::showEvent(event);
  ListaBox->setFocus();
  if (const int rows = count(); rows > 0 && !ListaBox->currentIndex().isValid()) {
    showRow(ListaBox, startAtEnd_ ? rows - 1 : 0);
  }
}
