#pragma once
// A progress bar with its value text centred on it, drawn into the picture
// box its owner gives it (pTarget): the bar in the bar colour over the back
// colour, the text in the fore colour and, where the bar covers it, in the
// inverse of the two (the bar and the rest are laid with a not-XOR pen, as
// the one-colour bars of the maintenance windows always looked). The box's
// scale is the maximum, so a value is a length of the box. It draws
// whenever a property is set or it is asked to (mRefresh), never by
// itself; until it has a box, each setter stores its field and says there
// is nothing to draw on.
#include <QColor>
#include <QPointer>
#include <string>

#include "maint/ProgressBar.h"
#include "maint/qt/PictureBox.h"

namespace orvane {

// What a setter did once its field was stored.
enum class BarDrawn {
  kDrawn,
  kNoTarget,   // no picture box was given, or it is gone: nothing drawn
  kZeroScale,  // pMax: a maximum of 0 is no scale for the box; nothing drawn
};

class clsProgressBar final {
 public:
  clsProgressBar();
  clsProgressBar(const clsProgressBar&) = delete;
  clsProgressBar& operator=(const clsProgressBar&) = delete;

  // The picture box to draw on: stored, cleared, its scale width set to the
  // maximum, then the value set to 0 and drawn. A box given before is left
  // as it is; the bar draws on this one from now on.
  void setPTarget(PictureBox* picTargetWindow);
  PictureBox* pTarget() const { return target_.data(); }

  int32_t pValue() const { return model_.Value(); }
  // Held within 0 and the maximum, then drawn.
  BarDrawn setPValue(int32_t value);
  int32_t pMax() const { return model_.Max(); }
  // The box's scale width and height become the maximum; the value is
  // held within it and drawn.
  BarDrawn setPMax(int32_t max);
  int32_t pBarStyle() const { return model_.BarStyle(); }
  BarDrawn setPBarStyle(int32_t style);
  bool pValueVisible() const { return model_.ValueVisible(); }
  BarDrawn setPValueVisible(bool visible);
  const std::string& pUnitString() const { return model_.Unit(); }
  BarDrawn setPUnitString(const std::string& unit);
  // The colours: with the default white back the bar is drawn in the bar
  // colour and the text in the fore colour; another back colour turns the
  // bar into NOT (bar XOR back) and the rest white (the not-XOR pen).
  QColor pBackColor() const { return back_; }
  BarDrawn setPBackColor(const QColor& color);
  QColor pBarColor() const { return bar_; }
  BarDrawn setPBarColor(const QColor& color);
  BarDrawn setPForeColor(const QColor& color);
  // Draws again with the stored value; true when it was drawn.
  bool mRefresh();

 private:
  // The drawing of the stored value on the box.
  BarDrawn Draw();

  QPointer<PictureBox> target_;
  ProgressBarModel model_;
  QColor bar_;
  QColor fore_;
  QColor back_;
};

}  // namespace orvane
