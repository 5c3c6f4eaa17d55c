/*
 * Measures the page and prints its header. PageFrame rounds the surface's size and sets margins at
 * a tenth of each side, with a content span of eight tenths. The line helpers print at a given x,
 * moving down from the current y. The header builders assemble the group line and the date line.
 * FitGroupLineNames shortens the two names with ElideToWidth so the group line fits the header's
 * room before PrintReportHeader prints it.
 */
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

// The height of an empty text in the current font serves as the line step.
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

double HeaderRoom(const PageFrame& f) { return f.W8 - 255.0; }

std::string ElideToWidth(const platform::DrawSurface& s, const std::string& text, double width) {
  if (text.empty() || s.TextWidth(text) <= width) return text;
  static const std::string kEllipsis = "…";
  // Where each character starts: the text is cut only there.
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so skipping them keeps every cut on a
    // character boundary.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  }
  // The most characters that fit with the ellipsis (widths grow with the
  // count): found in a few measurements however long the name.
  size_t fit = 0;
  size_t over = starts.size();
  // Binary search: a prefix of `fit` characters plus the ellipsis fits, and one of `over`
  // characters does not. Since the whole text already overflows, `over` starts at the full count.
  while (over - fit > 1) {
    const size_t mid = (fit + over) / 2;
    if (s.TextWidth(text.substr(0, starts[mid]) + kEllipsis) <= width) {
      fit = mid;
    } else {
      over = mid;
    }
  }
  return text.substr(0, fit < starts.size() ? starts[fit] : text.size()) + kEllipsis;
}

void FitGroupLineNames(const platform::DrawSurface& s, double room, const std::string& prefix, std::string& group,
                       std::string& station) {
  if (s.TextWidth(prefix + GroupLine(group, station)) <= room) return;
  // This is the room left for the two names once the fixed words and blanks are measured.
  const double names = room - s.TextWidth(prefix + GroupLine("", ""));
  const double groupWidth = s.TextWidth(group);
  const double stationWidth = s.TextWidth(station);
  double groupRoom = names / 2;
  double stationRoom = names / 2;
  // A name narrower than half the room keeps its own width and the other name gets the rest;
  // otherwise both get half. Example: with room 1000 and a group 300 wide, the group keeps 300 and
  // the station gets up to 700.
  if (groupWidth <= names / 2) {
    groupRoom = groupWidth;
    stationRoom = names - groupWidth;
  } else if (stationWidth <= names / 2) {
    stationRoom = stationWidth;
    groupRoom = names - stationWidth;
  }
  group = ElideToWidth(s, group, groupRoom);
  station = ElideToWidth(s, station, stationRoom);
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
  HeaderTexts fitted = texts;
  FitGroupLineNames(s, HeaderRoom(f), "", fitted.groupName, fitted.pluvetName);
  PrintLines(s, f.L, f.T, ReportHeaderLines(layout, fitted));
}

}  // namespace orvane
