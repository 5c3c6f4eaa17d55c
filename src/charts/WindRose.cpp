#include "charts/WindRose.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "app/Settings.h"
#include "viewdata/Units.h"

namespace orvane {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr platform::Color kPolygon = 0x22DD22;  // (34, 221, 34)
constexpr platform::Color kTitle = platform::Rgb(105, 105, 105);
constexpr platform::Color kLabel = platform::Rgb(0, 0, 0);
constexpr double kMarker = 20;         // half the side of a corner mark
constexpr double kClip = 60;           // percentages from here on lie on the outer ring
constexpr double kRingLabelDrop = 30;  // the ring labels' top below the centre
// The least room between a ring label and a compass label on a printed
// cell, a blank of the page's 9-point font: closer, "60%" and "E" read as
// one word.
constexpr double kWordGap = 90;
constexpr const char* kRings[4] = {"0%", "20%", "40%", "60%"};

struct Offset {
  double dx, dy;
};

// A compass label: its three texts, where it stands and how far its text
// is moved from there in each style. Cardinal points stand at fixed places
// beside the outer ring; the others at the outer ring's point at the angle
// turns * pi (counter-clockwise from east).
struct CompassLabel {
  const char* english;
  const char* japanese;
  const char* degrees;
  double turns;  // 0: a cardinal point
  Offset offset[3];
};

// In drawing order; the cardinal offsets are from the centre with R added
// where the text stands outside the ring (see CardinalAt).
constexpr CompassLabel kLabels[] = {
    {"W", "西", "270", 0, {{-200, -50}, {-200, -50}, {-300, -50}}},
    {"E", "東", "90", 0, {{50, -100}, {50, -100}, {50, -100}}},
    {"N", "北", "0", 0, {{-50, -200}, {-50, -200}, {-50, -200}}},
    {"S", "南", "180", 0, {{-50, 50}, {-50, 50}, {-150, 50}}},
    {"NW", "北西", "315", 0.75, {{-300, -100}, {-400, -100}, {-400, -100}}},
    {"NE", "北東", "45", 0.25, {{50, -50}, {50, -50}, {50, -50}}},
    {"SW", "南西", "225", 1.25, {{-300, 100}, {-400, 0}, {-400, 100}}},
    {"SE", "南東", "135", 1.75, {{50, 50}, {50, -50}, {50, 50}}},
    {"ENE", "東北東", "67.5", 0.125, {{50, -50}, {50, -50}, {50, -50}}},
    {"NNE", "北北東", "22.5", 0.375, {{50, -100}, {50, -100}, {50, -100}}},
    {"NNW", "北北西", "337.5", 0.625, {{-450, -100}, {-700, -100}, {-550, -100}}},
    {"WNW", "西北西", "292.5", 0.875, {{-450, -50}, {-650, -50}, {-550, -50}}},
    {"WSW", "西南西", "247.5", 1.125, {{-450, 0}, {-650, 0}, {-550, 0}}},
    {"SSW", "南南西", "202.5", 1.375, {{-450, 0}, {-650, 0}, {-550, 0}}},
    {"SSE", "南南東", "157.5", 1.625, {{50, 0}, {50, 0}, {50, 0}}},
    {"ESE", "東南東", "112.5", 1.875, {{50, 0}, {50, 0}, {50, 0}}},
};

struct Centre {
  double x, y, r;
  // The point at distance d and angle a (radians, counter-clockwise from east).
  double X(double d, double a) const { return x + d * std::cos(a); }
  double Y(double d, double a) const { return y - d * std::sin(a); }
};

void SetFont(platform::DrawSurface& t, bool bold, double size, platform::Color color) {
  t.SetFontName("ＭＳ ゴシック");
  t.SetFontBold(bold);
  t.SetFontSize(size);
  t.SetForeColor(color);
}

void PrintAt(platform::DrawSurface& t, double x, double y, const std::string& text) {
  t.MoveTo(x, y);
  t.Print(text);
}

void DrawRings(platform::DrawSurface& t, const Centre& c) {
  const platform::Color pen = t.ForeColor();
  const double step = kPi / 8;
  for (int k = 1; k <= 4; ++k) {
    const double r = k * c.r / 4;
    for (int j = 0; j < kCompassPoints; ++j) {
      const int next = (j + 1) % kCompassPoints;  // the last side closes the ring
      t.Line(c.X(r, j * step), c.Y(r, j * step), c.X(r, next * step), c.Y(r, next * step), pen);
    }
  }
  for (int j = 0; j < 8; ++j) {
    const double a = j * step;
    t.Line(c.X(c.r, a), c.Y(c.r, a), c.X(-c.r, a), c.Y(-c.r, a), pen);
  }
}

// The polygon's corners, N first and on clockwise.
struct Polygon {
  double xs[kCompassPoints];
  double ys[kCompassPoints];
};

Polygon PolygonOf(const Centre& c, const RosePercentages& percent) {
  Polygon p;
  for (int j = 0; j < kCompassPoints; ++j) {
    const double share = std::min(static_cast<double>(percent[static_cast<size_t>(j)]), kClip);
    const double r = (share / 20 + 1) * c.r / 4;
    const double a = (0.5 - j * 0.125) * kPi;  // north up, clockwise
    p.xs[j] = c.X(r, a);
    p.ys[j] = c.Y(r, a);
  }
  return p;
}

void DrawPolygon(platform::DrawSurface& t, const Centre& c, const RosePercentages& percent) {
  const Polygon p = PolygonOf(c, percent);
  const double* xs = p.xs;
  const double* ys = p.ys;
  auto mark = [&](int j) { t.FilledBox(xs[j] + kMarker, ys[j] + kMarker, xs[j] - kMarker, ys[j] - kMarker, kPolygon); };
  for (int j = 0; j < kCompassPoints - 1; ++j) {
    mark(j);
    t.Line(xs[j], ys[j], xs[j + 1], ys[j + 1], kPolygon);
  }
  t.LineTo(xs[0], ys[0], kPolygon);
  mark(kCompassPoints - 1);
}

// x of a compass label `width` wide whose rows run from top to bottom,
// standing at x beside the outer ring's point at angle a: moved away from
// the centre as far as it must for the ring's two sides at that point to
// pass it by kRingClearance (between the cardinal points those sides slope
// under or over the label's inner end).
double ClearOfTheRing(const Centre& c, double a, double x, double width, double top, double bottom) {
  constexpr double kRingClearance = 20;
  const double px = c.X(c.r, a);
  const double py = c.Y(c.r, a);
  const bool east = px > c.x;
  for (const double b : {a - kPi / 8, a + kPi / 8}) {
    const double qx = c.X(c.r, b);
    const double qy = c.Y(c.r, b);
    // The part of the side from p to q within the label's rows.
    const double from = std::max(top, std::min(py, qy));
    const double to = std::min(bottom, std::max(py, qy));
    if (from > to || py == qy) continue;
    const double x1 = px + (qx - px) * (from - py) / (qy - py);
    const double x2 = px + (qx - px) * (to - py) / (qy - py);
    x = east ? std::max(x, std::max(x1, x2) + kRingClearance) : std::min(x, std::min(x1, x2) - kRingClearance - width);
  }
  return x;
}

// A box a text takes on the target.
struct TextBox {
  double left, top, right, bottom;
};

// The segment from (x1, y1) to (x2, y2) passes inside the box.
bool SegmentMeets(double x1, double y1, double x2, double y2, const TextBox& b) {
  double from = 0;
  double to = 1;
  const double step[4] = {x1 - x2, x2 - x1, y1 - y2, y2 - y1};
  const double room[4] = {x1 - b.left, b.right - x1, y1 - b.top, b.bottom - y1};
  for (int i = 0; i < 4; ++i) {
    if (step[i] == 0) {
      if (room[i] <= 0) return false;
      continue;
    }
    const double at = room[i] / step[i];
    if (step[i] < 0) {
      from = std::max(from, at);
    } else {
      to = std::min(to, at);
    }
  }
  return from < to;
}

// A ring label at `b` meets a spoke, a ring's side or the polygon (whose
// wide pen reaches kPenReach past its line).
bool MeetsTheRose(const Centre& c, const Polygon& polygon, const TextBox& b) {
  constexpr double kPenReach = 20;
  const double step = kPi / 8;
  for (int j = 0; j < 8; ++j) {
    if (SegmentMeets(c.X(c.r, j * step), c.Y(c.r, j * step), c.X(-c.r, j * step), c.Y(-c.r, j * step), b)) return true;
  }
  for (int k = 1; k <= 4; ++k) {
    const double r = k * c.r / 4;
    for (int j = 0; j < kCompassPoints; ++j) {
      const int next = (j + 1) % kCompassPoints;
      if (SegmentMeets(c.X(r, j * step), c.Y(r, j * step), c.X(r, next * step), c.Y(r, next * step), b)) return true;
    }
  }
  const TextBox wide{b.left - kPenReach, b.top - kPenReach, b.right + kPenReach, b.bottom + kPenReach};
  for (int j = 0; j < kCompassPoints; ++j) {
    const int next = (j + 1) % kCompassPoints;
    if (SegmentMeets(polygon.xs[j], polygon.ys[j], polygon.xs[next], polygon.ys[next], wide)) return true;
  }
  return false;
}

// Where a ring label would stand: along the east spoke, k = 1 to 4.
TextBox RingLabelBox(const platform::DrawSurface& t, const Centre& c, int k) {
  const char* text = kRings[k - 1];
  const double x = c.x + k * c.r / 4;
  const double y = c.y + kRingLabelDrop;
  return {x, y, x + t.TextWidth(text), y + t.TextHeight(text)};
}

// Two boxes come closer than `gap` (or share area).
bool Near(const TextBox& a, const TextBox& b, double gap) {
  return a.left < b.right + gap && b.left < a.right + gap && a.top < b.bottom + gap && b.top < a.bottom + gap;
}

struct PlacedLabel {
  const char* text;
  TextBox box;
};

// The compass labels where they stand. E moves on past the end of the
// outer ring's label by `eastGap` where its rows reach the ring labels'.
std::vector<PlacedLabel> CompassLabels(const platform::DrawSurface& t, const Centre& c, int style,
                                       const RoseStyle& rose, double outerLabelEnd, std::optional<double> eastGap) {
  std::vector<PlacedLabel> placed;
  for (const CompassLabel& label : kLabels) {
    const char* text = style == 0 ? label.english : style == 1 ? label.japanese : label.degrees;
    const Offset o = label.offset[std::min(style, 2)];
    double x = 0;
    double y = 0;
    if (label.turns != 0) {
      x = c.X(c.r, label.turns * kPi) + o.dx;
      y = c.Y(c.r, label.turns * kPi) + o.dy;
      x = ClearOfTheRing(c, label.turns * kPi, x, t.TextWidth(text), y, y + t.TextHeight(text));
    } else {
      // Cardinal points: W left of the ring, E right of it, N above, S below.
      const char first = label.english[0];
      x = c.x + o.dx + (first == 'W' ? -c.r : first == 'E' ? c.r : 0);
      y = c.y + o.dy + (first == 'N' ? -c.r : first == 'S' ? c.r : 0);
      if (first == 'S' && style == 2) x = c.x + rose.southDegreesX;
      if (first == 'E' && y + t.TextHeight(text) > c.y + kRingLabelDrop) {
        x = std::max(x, outerLabelEnd + eastGap.value_or(o.dx));
      }
    }
    placed.push_back({text, {x, y, x + t.TextWidth(text), y + t.TextHeight(text)}});
  }
  return placed;
}

// The ring labels along the east spoke; on a printed cell, each that would
// meet the rose or the label printed before it, or come closer to a
// compass label than kWordGap, is left out.
void DrawRingLabels(platform::DrawSurface& t, const Centre& c, const Polygon& polygon, const RoseStyle& rose,
                    const std::vector<PlacedLabel>& compass) {
  constexpr double kLabelGap = 20;  // the least room between two ring labels
  std::optional<TextBox> before;
  for (int k = 1; k <= 4; ++k) {
    const TextBox box = RingLabelBox(t, c, k);
    const bool nearCompass = std::any_of(compass.begin(), compass.end(),
                                         [&](const PlacedLabel& label) { return Near(box, label.box, kWordGap); });
    if (rose.onlyClearRingLabels &&
        ((before && box.left < before->right + kLabelGap) || MeetsTheRose(c, polygon, box) || nearCompass)) {
      continue;
    }
    PrintAt(t, box.left, box.top, kRings[k - 1]);
    before = box;
  }
}

void DrawLabels(platform::DrawSurface& t, const Centre& c, const Polygon& polygon, int style, const RoseStyle& rose) {
  // The outer ring's label starts where the E label would: E moves on past
  // it, on a printed cell by a word's gap.
  const double outerLabelEnd = RingLabelBox(t, c, 4).right;
  const std::vector<PlacedLabel> compass = CompassLabels(
      t, c, style, rose, outerLabelEnd, rose.onlyClearRingLabels ? std::optional<double>(kWordGap) : std::nullopt);
  DrawRingLabels(t, c, polygon, rose, compass);
  for (const PlacedLabel& label : compass) PrintAt(t, label.box.left, label.box.top, label.text);
}

}  // namespace

RoseStyle PrintedCellRoseStyle() {
  RoseStyle s;
  s.clear = false;
  s.setFonts = false;
  s.polygonWidth = 10;
  s.titleRise = 400;
  s.frame = true;
  s.southDegreesX = -50;
  s.onlyClearRingLabels = true;
  return s;
}

double RoseRadius(const RoseBox& box) { return std::min(box.width / 2, box.height / 2) - 600; }

void DrawWindRose(platform::DrawSurface& target, const RoseBox& box, const RosePercentages& percent,
                  const RoseCaption& caption, const RoseStyle& style) {
  if (style.clear) target.Cls();
  const Centre c{box.left + box.width / 2, box.top + box.height / 2, RoseRadius(box)};
  // Too small a box would draw the rose mirrored through its centre.
  const bool fits = c.r > 0;

  target.SetDrawWidth(1);
  if (fits) {
    DrawRings(target, c);
    target.SetDrawWidth(style.polygonWidth);
    DrawPolygon(target, c, percent);
    target.SetDrawWidth(1);
  }

  if (style.setFonts) SetFont(target, true, 9, kTitle);
  const double titleY = c.y - c.r - style.titleRise;
  PrintAt(target, c.x - caption.titleLeft, titleY, caption.title);
  if (!caption.dateText.empty()) PrintAt(target, caption.dateX, titleY, caption.dateText);

  if (fits) {
    if (style.setFonts) SetFont(target, false, 10, kLabel);
    DrawLabels(target, c, PolygonOf(c, percent), style.labelStyle == 0 || style.labelStyle == 1 ? style.labelStyle : 2,
               style);
  } else if (style.setFonts) {
    SetFont(target, false, 10, kLabel);
  }

  if (style.frame) {
    target.SetForeColor(0);
    target.SetDrawWidth(1);
    target.Box(box.left, box.top, box.left + box.width, box.top + box.height, 0);
  }
}

void DrawWindRose(platform::DrawSurface& target, const RosePercentages& percent, const std::string& title,
                  double titleLeft, int16_t labelStyle, const std::string& dateText, double dateLeft) {
  const RoseBox box{0, 0, target.Width(), target.Height()};
  RoseStyle style;
  style.labelStyle = labelStyle;
  DrawWindRose(target, box, percent, RoseCaption{title, titleLeft, dateText, box.width - dateLeft}, style);
}

}  // namespace orvane
