#pragma once
// The one drawing target of every chart, page and rose: a surface whose pen,
// fill, font and current position persist from one drawing call to the next. Coordinates are
// twips from the top-left corner, y growing downwards; positions are doubles
// and each implementation rounds them to its own device pixels. Colours are
// 24-bit values R + 256*G + 65536*B.
//
// The state machine lives here so every implementation behaves alike; an
// implementation supplies the size, the text metrics and the primitives.
#include <cstdint>
#include <string>

namespace orvane::platform {

using Color = int32_t;

constexpr Color Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr int RedOf(Color c) { return c & 0xFF; }
constexpr int GreenOf(Color c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(Color c) { return (c >> 16) & 0xFF; }

enum class FillStyle : int16_t { Solid = 0, Transparent = 1 };

struct FontSpec {
  std::string name = "ＭＳ ゴシック";
  double size = 9;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

class DrawSurface {
 public:
  virtual ~DrawSurface() = default;

  // Size of the drawable area (a picture box, or the printable page).
  virtual double Width() const = 0;
  virtual double Height() const = 0;

  // Pen and fill.
  Color ForeColor() const { return foreColor_; }
  void SetForeColor(Color c) { foreColor_ = c; }
  Color FillColor() const { return fillColor_; }
  void SetFillColor(Color c) { fillColor_ = c; }
  platform::FillStyle GetFillStyle() const { return fillStyle_; }
  void SetFillStyle(platform::FillStyle s) { fillStyle_ = s; }
  // Pen width in device pixels; values below 1 draw as 1.
  int DrawWidth() const { return drawWidth_; }
  void SetDrawWidth(int w) { drawWidth_ = w < 1 ? 1 : w; }

  // Font. Every setting reads back what was set: a surface that has to
  // substitute a face still reports the requested name.
  const FontSpec& Font() const { return font_; }
  const std::string& FontName() const { return font_.name; }
  double FontSize() const { return font_.size; }
  bool FontBold() const { return font_.bold; }
  bool FontItalic() const { return font_.italic; }
  bool FontUnderline() const { return font_.underline; }
  void SetFontName(const std::string& name) {
    font_.name = name;
    FontChanged();
  }
  void SetFontSize(double size) {
    font_.size = AcceptFontSize(size);
    FontChanged();
  }
  void SetFontBold(bool on) {
    font_.bold = on;
    FontChanged();
  }
  void SetFontItalic(bool on) {
    font_.italic = on;
    FontChanged();
  }
  void SetFontUnderline(bool on) {
    font_.underline = on;
    FontChanged();
  }

  // Text position.
  double CurrentX() const { return currentX_; }
  double CurrentY() const { return currentY_; }
  void SetCurrentX(double x) { currentX_ = x; }
  void SetCurrentY(double y) { currentY_ = y; }
  void MoveTo(double x, double y) {
    currentX_ = x;
    currentY_ = y;
  }

  // Measurements of a text in the current font, in twips.
  virtual double TextWidth(const std::string& text) const = 0;
  virtual double TextHeight(const std::string& text) const = 0;

  // Clears to the background; the position goes back to (0, 0).
  void Cls();

  // A straight line in `color`; afterwards the position is (x2, y2).
  void Line(double x1, double y1, double x2, double y2, Color color);
  void Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, foreColor_); }
  // A line from the current position.
  void LineTo(double x2, double y2, Color color) { Line(currentX_, currentY_, x2, y2, color); }
  void LineTo(double x2, double y2) { LineTo(x2, y2, foreColor_); }
  // The rectangle spanned by two corners, outlined in `color`; its inside
  // follows FillStyle and FillColor. Afterwards the position is (x2, y2).
  void Box(double x1, double y1, double x2, double y2, Color color);
  // The same rectangle filled and outlined in `color`, whatever FillStyle.
  void FilledBox(double x1, double y1, double x2, double y2, Color color);
  // A full circle outlined in `color`, filled by FillStyle and FillColor.
  // Afterwards the position is the centre.
  void Circle(double cx, double cy, double radius, Color color);
  void Circle(double cx, double cy, double radius) { Circle(cx, cy, radius, foreColor_); }
  // Text at the current position (its top-left corner) in ForeColor; the
  // position moves to the end of the text on the same line.
  void Print(const std::string& text);
  // The same, then the position moves to the start of the next line.
  void PrintLine(const std::string& text);

  // Printing. A screen surface is a single page and ignores these.
  virtual bool IsPrinter() const { return false; }
  virtual void NewPage() {}
  virtual void EndDoc() {}
  virtual void KillDoc() {}

 protected:
  // What a primitive needs to know of the state at the moment it is drawn.
  struct Pen {
    Color color;
    int width;
    platform::FillStyle fillStyle;
    Color fillColor;
  };
  Pen PenWith(Color color) const { return Pen{color, drawWidth_, fillStyle_, fillColor_}; }

  virtual void DoClear() = 0;
  virtual void DoLine(double x1, double y1, double x2, double y2, const Pen& pen) = 0;
  // `filled` true: the inside takes pen.color (the filled form).
  virtual void DoBox(double x1, double y1, double x2, double y2, const Pen& pen, bool filled) = 0;
  virtual void DoCircle(double cx, double cy, double radius, const Pen& pen) = 0;
  virtual void DoText(double x, double y, const std::string& text, Color color) = 0;
  virtual void FontChanged() {}
  // The size the device really takes for a requested one (a printer may
  // offer only some sizes); FontSize then reads back that size.
  virtual double AcceptFontSize(double requested) const { return requested; }

 private:
  Color foreColor_ = 0;
  Color fillColor_ = 0;
  platform::FillStyle fillStyle_ = platform::FillStyle::Transparent;
  int drawWidth_ = 1;
  FontSpec font_;
  double currentX_ = 0;
  double currentY_ = 0;
};

}  // namespace orvane::platform
