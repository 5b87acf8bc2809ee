/*
 * Holds a report page as a list of boxes, rules, texts and chart callbacks, placed in millimetres,
 * and paints it onto any QPainter by scaling with one factor. Charts are drawn through a
 * fixed-resolution image, so the preview, the paper and the PDF get the same picture.
 */
#include "reports/page.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <algorithm>

namespace report {

QStringList Page::texts() const {
  QList<const Item*> shown;
  for (const Item& i : items)
    if (i.kind == Item::Text && !i.text.isEmpty()) shown.append(&i);
  // Sorted by top, then by left, which is reading order; the stable sort keeps items at the same
  // position in the order they were added.
  std::stable_sort(shown.begin(), shown.end(), [](const Item* a, const Item* b) {
    return a->mm.top() != b->mm.top() ? a->mm.top() < b->mm.top() : a->mm.left() < b->mm.left();
  });
  QStringList t;
  for (const Item* i : shown) t << i->text;
  return t;
}

void Page::chart(double x, double y, double w, double h, const distribution::Picture& p, int quality) {
  // The picture and the quality are captured by copy, so the callback stays valid after the
  // caller's picture is gone.
  chart(x, y, w, h, [p, quality](QPainter& painter, const QRectF& area) {
    distribution::paint(painter, area, p, QFont(QString::fromLatin1(kFontFamily)), quality);
  });
}

double companyHeader(Page& page, const QStringList& lines) {
  double y = kMargin;
  for (int i = 0; i < 4; ++i) {
    // Four lines are always placed, and missing ones are empty; the first is bold at 11 pt with
    // 5.5 mm to the next, the rest 9 pt at 4.2 mm. The result is kMargin plus 19.1 mm.
    page.text(kLeft, y, 90, 4.5, lines.value(i).trimmed(), 0x0001 | 0x0080, i == 0 ? 11 : 9, i == 0);
    y += i == 0 ? 5.5 : 4.2;
  }
  return y + 1;
}

// `k` is device units per millimetre; the pen width of 0.25 mm is scaled the same way.
void paintPage(const Page& page, QPainter& painter, double k) {
  const auto rect = [k](const QRectF& mm) {
    return QRectF(mm.left() * k, mm.top() * k, mm.width() * k, mm.height() * k);
  };
  QPen pen(Qt::black);
  pen.setWidthF(0.25 * k);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  for (const Item& i : page.items) {
    switch (i.kind) {
      case Item::Box: painter.drawRect(rect(i.mm)); break;
      case Item::Rule: painter.drawLine(QPointF(i.mm.left() * k, i.mm.top() * k), QPointF(i.mm.right() * k, i.mm.top() * k)); break;
      case Item::Text: {
        QFont font(QString::fromLatin1(kFontFamily));
        font.setPointSizeF(i.size);
        font.setBold(i.bold);
        painter.setFont(font);
        painter.drawText(rect(i.mm), i.align, i.text);
        break;
      }
      case Item::Chart: {
        // Drawn as an image of 8 dots a millimetre (about 200 dpi): the same picture in
        // the preview, on paper and in the PDF, whatever the device's resolution.
        if (!i.draw) break;
        constexpr double dots = 8.0;
        // For example, a 100×60 mm chart becomes an 800×480 image.
        QImage image(QSize(static_cast<int>(i.mm.width() * dots), static_cast<int>(i.mm.height() * dots)),
                     QImage::Format_RGB32);
        image.fill(Qt::white);
        {
          // The painter is scoped so that it finishes on the image before the image is drawn onto
          // the page.
          QPainter p(&image);
          i.draw(p, QRectF(image.rect()));
        }
        painter.drawImage(rect(i.mm), image);
        painter.setPen(pen);
        break;
      }
    }
  }
}

}  // namespace report
