#include "print/PageFrame.h"

#include "app/Helpers.h"
#include "charts/ChartMath.h"

namespace orvane {

PageFrame::PageFrame(const platform::DrawSurface& surface)
    : W(RoundHalfEven(surface.Width())),
      H(RoundHalfEven(surface.Height())),
      L(0.1f * static_cast<float>(W)),
      T(0.1f * static_cast<float>(H)),
      W8(0.8f * static_cast<float>(W)),
      H8(0.8f * static_cast<float>(H)) {}

double LineHeight(const platform::DrawSurface& s) { return s.TextHeight(""); }

void PrintLineAt(platform::DrawSurface& s, double x, const std::string& text) {
  s.SetCurrentX(x);
  s.PrintLine(text);
}

void PrintLines(platform::DrawSurface& s, double x, double y, const std::vector<std::string>& lines) {
  s.SetCurrentY(y);
  for (const std::string& line : lines) PrintLineAt(s, x, line);
}

std::string GroupLine(const std::string& group, const std::string& station) {
  return "グループ名 " + group + "  プルベット名 " + station;
}

std::string SlashDate(const CivilDate& date) {
  return std::to_string(date.year) + "/" + FormatTwoDigits(date.month) + "/" + FormatTwoDigits(date.day);
}

std::string DateLineText(DateLine line, const CivilDate& date) {
  const std::string year = std::to_string(date.year);
  switch (line) {
    case DateLine::Day: return "表示日  " + SlashDate(date);
    case DateLine::Month: return "表示日  " + year + "/" + FormatTwoDigits(date.month);
    case DateLine::Year: return "表示日  " + year + "年";
  }
  return {};
}

std::vector<std::string> ReportHeaderLines(const PageLayout& layout, const HeaderTexts& texts) {
  return {texts.title, DateLineText(layout.header.date, texts.date), GroupLine(texts.groupName, texts.pluvetName), ""};
}

void PrintReportHeader(platform::DrawSurface& s, const PageFrame& f, const PageLayout& layout,
                       const HeaderTexts& texts) {
  PrintLines(s, f.L, f.T, ReportHeaderLines(layout, texts));
}

}  // namespace orvane
