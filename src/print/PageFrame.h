#pragma once
// The frame every printed page is laid out in, and its header block. All
// positions are twips from the top-left corner of the printable area, y
// growing downwards. The sheet's width W and height H are taken as whole
// twips; the left margin L = 0.1 W and the top margin T = 0.1 H are where
// every header line and full-width table begin; content runs 0.8 W wide
// and down to 0.9 H. A printed text ends its line: the position goes back
// to x 0 one line lower, so each line sets its x first.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/DrawSurface.h"
#include "print/PageLayout.h"
#include "print/PrintSnapshot.h"

namespace orvane {

struct PageFrame {
  explicit PageFrame(const platform::DrawSurface& surface);
  int32_t W = 0;
  int32_t H = 0;
  float L = 0;   // 0.1 W
  float T = 0;   // 0.1 H
  float W8 = 0;  // 0.8 W
  float H8 = 0;  // 0.8 H
};

// Height of one text line in the surface's current font.
double LineHeight(const platform::DrawSurface& s);

// Prints each line at x, the first at y (the others follow, one line
// apart); an empty text makes an empty line.
void PrintLines(platform::DrawSurface& s, double x, double y, const std::vector<std::string>& lines);
// Prints one line at x from the current y.
void PrintLineAt(platform::DrawSurface& s, double x, const std::string& text);

// "グループ名 " + group + "  プルベット名 " + station.
std::string GroupLine(const std::string& group, const std::string& station);

// How wide a header's group line may print: the content width less the
// inset of the cells and frames below it. The page is laid out and fitted
// to the sheet by what it draws, so a line running past the content would
// shrink the whole page.
double HeaderRoom(const PageFrame& f);

// `text` as it fits into `width` in the surface's current font: whole when
// it does, else the longest start of it (whole characters) that does with
// "…" after it.
std::string ElideToWidth(const platform::DrawSurface& s, const std::string& text, double width);

// The names of a group line cut with "…" as far as they must for `prefix`
// followed by the line to be no wider than `room`: a short name keeps its
// width and the other takes the rest; two long ones share it equally.
void FitGroupLineNames(const platform::DrawSurface& s, double room, const std::string& prefix, std::string& group,
                       std::string& station);
// "2006/07/05": the year as a number, month and day with two digits.
std::string SlashDate(const CivilDate& date);
// "表示日  2006/07/05", "表示日  2006/07" or "表示日  2006年".
std::string DateLineText(DateLine line, const CivilDate& date);

// The four header lines of a report page: title, date line, group line and
// an empty line.
std::vector<std::string> ReportHeaderLines(const PageLayout& layout, const HeaderTexts& texts);

// Prints them at (L, T), the names cut to the header's room; the content
// starts four lines below T.
void PrintReportHeader(platform::DrawSurface& s, const PageFrame& f, const PageLayout& layout,
                       const HeaderTexts& texts);

}  // namespace orvane
