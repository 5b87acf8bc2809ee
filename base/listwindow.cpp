#include "base/listwindow.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QStaticText>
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
//
// A row is one line of plain text, drawn from a laid-out text kept for the rows last
// shown: the style lays a row's text out three times each time it paints it (its size, its
// elision, its drawing), which was most of the time a list window took to show a screen.
class ListRows : public QStyledItemDelegate {
 public:
  explicit ListRows(QAbstractItemView* view) : QStyledItemDelegate(view), view_(view) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QModelIndex current = view_->currentIndex();
    return QStyledItemDelegate::sizeHint(option, current.isValid() && current.model() == index.model() ? current : index);
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (opt.features & (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText) ||
        opt.text.contains(QLatin1Char('\n'))) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
    // The text's place as the style gives it: the row less the focus frame's margin.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = opt.rect.adjusted(margin, 0, -margin, 0);
    const QStaticText& text = laidOut(opt, area.width());
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (opt.state & QStyle::State_Active) ? QPalette::Normal
                                                                              : QPalette::Inactive;
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    const QSizeF size = text.size();
    qreal x = area.left();
    if (opt.displayAlignment & Qt::AlignRight) x = area.right() + 1 - size.width();
    else if (opt.displayAlignment & Qt::AlignHCenter) x = area.left() + (area.width() - size.width()) / 2;
    const qreal y = area.top() + (area.height() - size.height()) / 2;
    painter->setClipRect(area, Qt::IntersectClip);
    painter->drawStaticText(QPointF(x, y), text);
    painter->restore();
    if (opt.state & QStyle::State_HasFocus) {
      QStyleOptionFocusRect focus;
      focus.QStyleOption::operator=(opt);
      focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &opt, widget);
      focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
      focus.backgroundColor = opt.palette.color(group, opt.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
      style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
  }

 private:
  // A row's text elided to the width and laid out once, kept for a few screens of rows
  // (a screen shows some 30): a longer scroll starts the texts kept afresh.
  const QStaticText& laidOut(const QStyleOptionViewItem& opt, int width) const {
    if (font_ != opt.font || width_ != width || texts_.size() > kKept) {
      texts_.clear();
      font_ = opt.font;
      width_ = width;
    }
    auto it = texts_.find(opt.text);
    if (it == texts_.end()) {
      QStaticText made(QFontMetrics(opt.font).elidedText(opt.text, opt.textElideMode, width));
      made.setTextFormat(Qt::PlainText);
      made.setPerformanceHint(QStaticText::AggressiveCaching);
      made.prepare(QTransform(), opt.font);
      it = texts_.insert(opt.text, made);
    }
    return *it;
  }

  static constexpr qsizetype kKept = 128;
  QAbstractItemView* view_;
  mutable QHash<QString, QStaticText> texts_;
  mutable QFont font_;
  mutable int width_ = -1;
};

}  // namespace

QListView* listView(QWidget* parent) {
  auto* view = new QListView(parent);
  view->setObjectName(QStringLiteral("ListaBox"));
  view->setFont(fixedPitchFont());
  // Every row as high as the first: a list of many rows is laid out without asking each
  // row for its size, so only the rows on screen are read.
  view->setUniformItemSizes(true);
  view->setItemDelegate(new ListRows(view));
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
