#pragma once
// A result frame of a forecast view: a captioned frame with two rows, the
// highest and the lowest forecast value, each with its time or period.
#include <QGroupBox>
#include <QLabel>
#include <array>

#include "forecast/ForecastCaptions.h"

namespace orvane {

class ForecastResultFrame final : public QGroupBox {
 public:
  ForecastResultFrame(const QString& caption, const QString& highHeading, const QString& lowHeading,
                      QWidget* parent = nullptr);

  void SetLines(const ResultLine& high, const ResultLine& low);

  // Row 0 the highest value, row 1 the lowest; column 0 the heading,
  // 1 the value, 2 its time or period.
  const QLabel* Cell(int row, int column) const { return cells_[static_cast<size_t>(row * 3 + column)]; }

 private:
  std::array<QLabel*, 6> cells_{};
};

}  // namespace orvane
