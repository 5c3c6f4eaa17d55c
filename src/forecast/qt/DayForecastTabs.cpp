/*
 * Adds one page per element in a fixed order and keeps each page under its element's index for
 * Page.
 */
#include "forecast/qt/DayForecastTabs.h"

#include <QSignalBlocker>

#include "forecast/DayViewStyles.h"

namespace orvane {

DayForecastTabs::DayForecastTabs(QWidget* parent) : QTabWidget(parent) {
  // Blocks currentChanged while the tabs are being added.
  const QSignalBlocker quiet(this);
  for (DayElement e : {DayElement::Temperature, DayElement::Solar, DayElement::Humidity, DayElement::Wind}) {
    auto* page = new DayForecastPage(e, this);
    pages_[static_cast<size_t>(e)] = page;
    addTab(page, QString::fromUtf8(DayViewStyleOf(e).tabCaption));
  }
}

}  // namespace orvane
