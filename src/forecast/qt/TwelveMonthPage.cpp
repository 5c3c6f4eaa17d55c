/*
 * Lays out the graph above two side-by-side result frames, which stay hidden until the first
 * ShowView. The page draws only its stored view_, both on ShowView and on every resize.
 */
#include "forecast/qt/TwelveMonthPage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "forecast/TwelveMonthDrawing.h"

namespace orvane {

TwelveMonthPage::TwelveMonthPage(QWidget* parent) : QWidget(parent), view_(EmptyTwelveMonthView()) {
  auto* layout = new QVBoxLayout(this);
  picture_ = new platform::SurfaceWidget(this);
  picture_->setMinimumSize(400, 240);
  layout->addWidget(picture_, 1);
  auto* results = new QHBoxLayout;
  const char* captions[2] = {kYearHighFrameCaption, kYearLowFrameCaption};
  for (int i = 0; i < 2; ++i) {
    frames_[i] = new ForecastResultFrame(captions[i], kYearHighHeading, kYearLowHeading, this);
    frames_[i]->setVisible(false);
    results->addWidget(frames_[i]);
  }
  layout->addLayout(results);
  picture_->SetResizeHandler([this](platform::ImageSurface& s) { DrawTwelveMonthView(s, view_); });
}

void TwelveMonthPage::ShowView(const TwelveMonthView& view) {
  // The view is stored before drawing so that later resizes redraw this view.
  view_ = view;
  DrawTwelveMonthView(picture_->Surface(), view_);
  picture_->update();
  // Frame 0 shows the highest and lowest forecast of the maximum series; frame 1 does the same for
  // the minimum series.
  frames_[0]->SetLines(view_.highSeries.high, view_.highSeries.low);
  frames_[1]->SetLines(view_.lowSeries.high, view_.lowSeries.low);
  for (ForecastResultFrame* f : frames_) f->setVisible(true);
}

}  // namespace orvane
