#include "mainwin/qt/ForecastContainers.h"

#include <QGridLayout>

#include "mainwin/qt/Twips.h"

namespace orvane {

namespace {

// Where an element's four result texts stand: (value, time) of the highest
// and of the lowest value, by label index. Temperature and solar radiation
// give the highest value's time second, humidity and wind speed the lowest
// value second.
constexpr int kLabelOrder[4][4] = {{0, 1, 2, 3}, {0, 1, 2, 3}, {0, 2, 1, 3}, {0, 2, 1, 3}};

std::string At(const std::vector<std::string>& texts, size_t i) { return i < texts.size() ? texts[i] : ""; }

ResultLine Line(const char* heading, const std::string& value, const std::string& when) {
  return {heading, value, when};
}

// A result frame made compact enough for the room above its graph, at its
// natural width.
void Fit(ForecastResultFrame* frame, int left, int top) {
  if (auto* grid = qobject_cast<QGridLayout*>(frame->layout())) {
    grid->setContentsMargins(8, 0, 8, 2);
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(14);
  }
  const QSize size = frame->sizeHint();
  frame->setGeometry(left, top, size.width() + 40, size.height());
}

}  // namespace

DayForecastContainer::DayForecastContainer(QWidget* parent)
    : QWidget(parent), hour_(new QTimeEdit(this)), tabs_(new TabControl({"気温", "日射量", "湿度", "風速"}, this)) {
  setObjectName("Picture12");
  auto* label = new QLabel(QString::fromUtf8("24時間先予測基準時刻"), this);
  label->setGeometry(8, 6, 150, 22);
  hour_->setDisplayFormat("HH:00");
  hour_->setGeometry(160, 4, 80, 24);
  for (int e = 0; e < 4; ++e) {
    auto* frame = new ForecastResultFrame(QString::fromUtf8(kDayResultFrameCaption), QString::fromUtf8(kDayHighHeading),
                                          QString::fromUtf8(kDayLowHeading));
    tabs_->AddToTab(e, frame);
    Fit(frame, TwipsToPixels(120), TwipsToPixels(480) - 4);
    frames_[static_cast<size_t>(e)] = frame;
    auto* graph = new GraphBox;
    tabs_->AddToTab(e, graph);
    graphs_[static_cast<size_t>(e)] = graph;
  }
}

void DayForecastContainer::SetResults(int element, const std::vector<std::string>& texts) {
  const int* order = kLabelOrder[element];
  frames_[static_cast<size_t>(element)]->SetLines(
      Line(kDayHighHeading, At(texts, static_cast<size_t>(order[0])), At(texts, static_cast<size_t>(order[1]))),
      Line(kDayLowHeading, At(texts, static_cast<size_t>(order[2])), At(texts, static_cast<size_t>(order[3]))));
}

void DayForecastContainer::ApplyLayout(const DayForecastLayout& plan) {
  setGeometry(PixelRect(plan.container));
  tabs_->setGeometry(PixelRect(plan.tabs));
  for (size_t e = 0; e < 4; ++e) graphs_[e]->SetBoxGeometry(PixelRect(plan.graphs[e]));
}

MonthForecastContainer::MonthForecastContainer(QWidget* parent) : QWidget(parent), graph_(new GraphBox(this)) {
  setObjectName("Picture1");
  const char* captions[2] = {kYearHighFrameCaption, kYearLowFrameCaption};
  int left = TwipsToPixels(120);
  for (size_t i = 0; i < 2; ++i) {
    auto* frame = new ForecastResultFrame(QString::fromUtf8(captions[i]), QString::fromUtf8(kYearHighHeading),
                                          QString::fromUtf8(kYearLowHeading), this);
    Fit(frame, left, TwipsToPixels(120));
    left = frame->geometry().right() + 16;
    frames_[i] = frame;
  }
}

void MonthForecastContainer::SetResults(const std::vector<std::string>& texts) {
  // Each frame: highest, lowest, period of the highest, period of the lowest.
  for (size_t i = 0; i < 2; ++i) {
    const size_t b = 4 * i;
    frames_[i]->SetLines(Line(kYearHighHeading, At(texts, b), At(texts, b + 2)),
                         Line(kYearLowHeading, At(texts, b + 1), At(texts, b + 3)));
  }
}

void MonthForecastContainer::ApplyLayout(const MonthForecastLayout& plan) {
  setGeometry(PixelRect(plan.container));
  graph_->SetBoxGeometry(PixelRect(plan.graph));
}

}  // namespace orvane
