/*
 * Builds the date-range export dialog: two calendar-popup date editors that start at today's date
 * and use the short date format, and an "ESPORTA" button that accepts the dialog.
 */
#include "export/texpfiltdata.h"

#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/text.h"

Texpfiltdata::Texpfiltdata(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("expfiltdata"));
  setWindowTitle(tr("Esporta Bolle con filtro per DATA"));
  auto* v = new QVBoxLayout(this);
  const QDate today = QDate::currentDate();
  // Each call adds a caption label and then its editor to the vertical layout, so the order of the
  // calls sets the order on screen.
  const auto picker = [this, today, v](const char* name, const QString& caption) {
    v->addWidget(new QLabel(caption, this));
    auto* d = new QDateEdit(today, this);
    d->setObjectName(QString::fromLatin1(name));
    d->setCalendarPopup(true);
    d->setDisplayFormat(text::shortDateFormat());
    v->addWidget(d);
    return d;
  };
  DateTimePicker1 = picker("DateTimePicker1", tr("Data inizio"));
  DateTimePicker2 = picker("DateTimePicker2", tr("Data Fine"));
  Button1 = new QPushButton(tr("ESPORTA"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  v->addWidget(Button1);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
  resize(300, 180);
}
