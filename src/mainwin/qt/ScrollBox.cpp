/*
 * Scrolls a content widget of a set size inside a viewport. The owner sets the content's width and
 * height, and FitContent makes the content at least the visible width and exactly that height
 * whenever either changes or the box is resized. The vertical bar's steps are set for arrow
 * clicks, track clicks and wheel turns.
 */
#include "mainwin/qt/ScrollBox.h"

#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace orvane {

namespace {
constexpr int kLinePixels = 10;
constexpr int kWheelNotch = 120;
}  // namespace

ScrollBox::ScrollBox(QWidget* parent) : QScrollArea(parent), content_(new QWidget) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The content is not resizable, so it keeps the height set by SetBoxHeight, and the bar appears
  // only when that height exceeds the viewport.
  setWidgetResizable(false);
  setFrameShape(QFrame::StyledPanel);
  content_->setAutoFillBackground(false);
  setWidget(content_);
  QScrollBar* bar = verticalScrollBar();
  bar->setSingleStep(kLinePixels);
  // A click in the track moves half of what is in sight, not a whole page.
  connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar](int action) {
    const int half = viewport()->height() / 2;
    // When this signal fires, the slider position already holds the page step but the value does
    // not yet, so value() plus half replaces the step: a 300-pixel viewport moves 150.
    if (action == QAbstractSlider::SliderPageStepAdd) bar->setSliderPosition(bar->value() + half);
    if (action == QAbstractSlider::SliderPageStepSub) bar->setSliderPosition(bar->value() - half);
  });
}

void ScrollBox::FitContent() {
  const int visibleWidth = viewport()->width();
  content_->resize(std::max(visibleWidth, boxWidth_), boxHeight_);
  // An arrow click moves the content width over the visible width.
  if (boxWidth_ > 0 && visibleWidth > 0) horizontalScrollBar()->setSingleStep(std::max(1, boxWidth_ / visibleWidth));
}

void ScrollBox::SetBoxWidth(int pixels) {
  // A negative size counts as 0, and a width of 0 also turns the horizontal bar off.
  boxWidth_ = pixels < 0 ? 0 : pixels;
  setHorizontalScrollBarPolicy(boxWidth_ > 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  FitContent();
}

void ScrollBox::SetBoxHeight(int pixels) {
  boxHeight_ = pixels < 0 ? 0 : pixels;
  FitContent();
}

void ScrollBox::Refresh() {
  horizontalScrollBar()->setValue(0);
  verticalScrollBar()->setValue(0);
}

int ScrollBox::ScrollRange() const { return verticalScrollBar()->maximum(); }
int ScrollBox::ScrollPosition() const { return verticalScrollBar()->value(); }

void ScrollBox::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  FitContent();
}

void ScrollBox::wheelEvent(QWheelEvent* event) {
  // One notch moves 10 pixels, whatever the size of the turn reported.
  wheelRemainder_ += event->angleDelta().y();
  // Turns add up until a full notch of 120, then the bar moves one 10-pixel step and the rest is
  // dropped: 90 + 90 moves once, and a further 60 alone moves nothing.
  if (wheelRemainder_ >= kWheelNotch || wheelRemainder_ <= -kWheelNotch) {
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() + (wheelRemainder_ > 0 ? -kLinePixels : kLinePixels));
    wheelRemainder_ = 0;
  }
  event->accept();
}

}  // namespace orvane
