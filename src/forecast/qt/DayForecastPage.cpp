/*
 * A page starts from its element's empty view with the result frame hidden. ShowView stores a
 * view, draws it and shows the frame, and every resize redraws whatever view_ holds.
 */
#include "forecast/qt/DayForecastPage.h"

#include <QVBoxLayout>

#include "forecast/DayForecastDrawing.h"

namespace orvane {

DayForecastPage::DayForecastPage(DayElement element, QWidget* parent)
    : QWidget(parent), element_(element), view_(EmptyDayForecastViews().of(element)) {
  auto* layout = new QVBoxLayout(this);
  picture_ = new platform::SurfaceWidget(this);
  picture_->setMinimumSize(320, 200);
  frame_ = new ForecastResultFrame(kDayResultFrameCaption, kDayHighHeading, kDayLowHeading, this);
  frame_->setVisible(false);
  layout->addWidget(picture_, 1);
  layout->addWidget(frame_);
  picture_->SetResizeHandler([this](platform::ImageSurface& s) { DrawDayForecastView(s, view_); });
}

void DayForecastPage::ShowView(const DayForecastView& view) {
  // The view is stored first so that a later resize draws this view.
  view_ = view;
  DrawDayForecastView(picture_->Surface(), view_);
  picture_->update();
  frame_->SetLines(view_.high, view_.low);
  frame_->setVisible(true);
}

}  // namespace orvane
