#pragma once

#include <QWidget>

#include "reports/distribution.h"

// The side panel's picture of the running totals of the quality shown in the grid. A new
// picture equal to the one shown asks for no paint: the totals come several times a
// second and mostly repeat.
class DistributionChart : public QWidget {
  Q_OBJECT

 public:
  explicit DistributionChart(QWidget* parent = nullptr);

  void setPicture(const distribution::Picture& picture, int quality);
  const distribution::Picture& picture() const { return picture_; }
  int quality() const { return quality_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  distribution::Picture picture_;
  int quality_ = 1;
};
