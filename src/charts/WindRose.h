#pragma once
// The wind rose: how often the wind came from each of the 16 compass
// points, as a green polygon over four rings (0, 20, 40 and 60 % and more),
// with ring labels along the east spoke, compass labels in the user's
// direction style (the east one standing past the outer ring's label, not
// over it; those between the cardinal points clear of the outer ring's
// sides), a title and an optional date line. One routine for the report
// boxes of the screen and the cells of printed wind pages: the target and
// the box the rose fills are passed in.
#include <array>
#include <optional>
#include <string>

#include "platform/DrawSurface.h"
#include "viewdata/WindDirection.h"

namespace orvane {

using RosePercentages = std::array<float, kCompassPoints>;  // N, NNE, ... NNW

// The box the rose is centred in, in twips of the target.
struct RoseBox {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

struct RoseCaption {
  std::string title;
  double titleLeft = 500;  // the title starts this far left of the centre
  std::string dateText;    // empty: no date line
  double dateX = 0;        // x of the date line on the target
};

// How the rose sits on its target.
struct RoseStyle {
  bool clear = true;            // a screen box is erased first
  bool setFonts = true;         // the title and label fonts of the screen; else the target's font
  int polygonWidth = 2;         // pen width of the polygon in device pixels
  double titleRise = 500;       // the title line stands this far above the outer ring
  bool frame = false;           // outline the box (a printed cell)
  double southDegreesX = -150;  // x of the "180" label from the centre
  // The compass labels, as the wind-direction unit (kind 6) chooses them:
  // 0 English names, 1 Japanese names, any other value degrees.
  int16_t labelStyle = 0;
  // Leave out a ring label that would meet a spoke, a ring, the ring label
  // before it or the polygon, or come closer than a blank to a compass
  // label, and stand E a blank past the outer ring's label: on a small rose
  // they run together ("60%E").
  bool onlyClearRingLabels = false;
};

// A rose in a cell of a printed wind page: the page is kept, its font and
// colour are used, the polygon is 10 pixels wide, the title line stands
// 400 above the outer ring, only clear ring labels are printed and the
// cell is framed.
RoseStyle PrintedCellRoseStyle();

// Radius of the outer ring: the box's smaller half less 600 twips.
double RoseRadius(const RoseBox& box);

// Draws the rose. A box too small for a ring (radius 0 or below) gets only
// its title and date line.
void DrawWindRose(platform::DrawSurface& target, const RoseBox& box, const RosePercentages& percent,
                  const RoseCaption& caption, const RoseStyle& style = {});

// A screen box: the whole surface, cleared; the date line starts
// `dateLeft` twips left of the box's right edge; `labelStyle` as in
// RoseStyle.
void DrawWindRose(platform::DrawSurface& target, const RosePercentages& percent, const std::string& title,
                  double titleLeft, int16_t labelStyle, const std::string& dateText = {}, double dateLeft = 0);

}  // namespace orvane
