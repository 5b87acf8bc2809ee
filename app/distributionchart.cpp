#include "app/distributionchart.h"

#include <QPainter>

DistributionChart::DistributionChart(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("DistributionChart"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Room for the bars over the class names, and no more: the side panel holds the quality
  // alarm too within the station's screen.
  setMinimumHeight(140);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

void DistributionChart::setPicture(const distribution::Picture& picture, int quality) {
  if (picture == picture_ && quality == quality_) return;
  picture_ = picture;
  quality_ = quality;
  update();
}

void DistributionChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  distribution::paint(p, QRectF(rect()).adjusted(2, 2, -2, -2), picture_, font(), quality_);
}
