#pragma once
// The 12-month forecast view: its graph and the two result frames of the
// maximum and the minimum temperature. It keeps the view it was given, so
// a resize redraws the graph without reading any file or running the model.
#include <QWidget>

#include "forecast/TwelveMonthView.h"
#include "forecast/qt/ForecastResultFrame.h"
#include "platform/qt/SurfaceWidget.h"

namespace orvane {

class TwelveMonthPage final : public QWidget {
 public:
  explicit TwelveMonthPage(QWidget* parent = nullptr);

  // Draws `view` and writes its results; both result frames become visible.
  void ShowView(const TwelveMonthView& view);
  const TwelveMonthView& View() const { return view_; }

  platform::SurfaceWidget& Picture() { return *picture_; }
  // 0 the maximum temperature, 1 the minimum.
  ForecastResultFrame& ResultFrame(int series) { return *frames_[series == 0 ? 0 : 1]; }

 private:
  TwelveMonthView view_;
  platform::SurfaceWidget* picture_;
  ForecastResultFrame* frames_[2];
};

}  // namespace orvane
