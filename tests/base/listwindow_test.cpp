#include <QApplication>
#include <QImage>
#include <QItemSelectionModel>
#include <QListView>
#include <QStyledItemDelegate>
#include <gtest/gtest.h>
#include <memory>

#include "base/listmodel.h"
#include "base/listwindow.h"

namespace {

// The style's own drawing of a row, on rows sized as the station's list sizes them.
class StyleDrawn : public QStyledItemDelegate {
 public:
  explicit StyleDrawn(const QAbstractItemDelegate* sizes) : sizes_(sizes) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return sizes_->sizeHint(option, index);
  }

 private:
  const QAbstractItemDelegate* sizes_;
};

QImage drawn(QListView& view) {
  QApplication::processEvents();
  return view.grab().toImage();
}

}  // namespace

TEST(ListRows, AreDrawnPixelForPixelAsTheStyleDrawsThem) {
  // The station's rows as the list's own drawing gives them and as the style alone does:
  // a lot's row, one far wider than the list (elided), an empty one, letters beyond ASCII,
  // leading blanks; the current row (with the focus frame) selected, then another.
  EntryListModel model;
  model.setEntries({{QStringLiteral("    1 01/12/2026 09:30:15 07  B-4711 2 Azienda 2"), 1},
                    {QString(300, QLatin1Char('W')), 2},
                    {QString(), 3},
                    {QStringLiteral("   12 Caffè àèìòù ΑΒΓ Україна"), 4},
                    {QStringLiteral("  999 02/12/2026 10:00:00 05  A4 1 Azienda agricola con un nome lungo"), 5}});
  std::unique_ptr<QListView> view(listView(nullptr));
  view->setModel(&model);
  view->resize(420, 200);
  // The rows are sized on the current row, as a list window sizes them.
  view->selectionModel()->setCurrentIndex(model.index(0), QItemSelectionModel::NoUpdate);
  view->show();
  view->activateWindow();
  view->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(view->hasFocus());
  QAbstractItemDelegate* own = view->itemDelegate();
  for (const int selected : {0, 3}) {
    view->selectionModel()->select(model.index(selected), QItemSelectionModel::ClearAndSelect);
    const QImage station = drawn(*view);
    StyleDrawn style(own);
    view->setItemDelegate(&style);
    const QImage reference = drawn(*view);
    view->setItemDelegate(own);
    ASSERT_EQ(station.size(), reference.size());
    int differing = 0;
    for (int y = 0; y < station.height(); ++y)
      for (int x = 0; x < station.width(); ++x) differing += station.pixel(x, y) != reference.pixel(x, y);
    EXPECT_EQ(differing, 0) << "selected row " << selected;
  }
}
