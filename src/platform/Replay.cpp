/*
 * Replays a recording's primitives in order onto a target surface, restoring the pen width, fill
 * and font each was recorded with just before drawing it. NewPage is called on the target at every
 * recorded page break. A placement maps each recorded position by scale and then offset, so one
 * recording can be drawn smaller or shifted on the target.
 */
#include "platform/Replay.h"

namespace orvane::platform {
namespace {

void ApplyFill(DrawSurface& t, const DrawOp& op) {
  t.SetFillStyle(op.fillStyle);
  t.SetFillColor(op.fillColor);
}

// Each font property is set only when it differs from the target's current one, so a run of texts
// in one font changes no state between them.
void ApplyFont(DrawSurface& t, const FontSpec& f, double scale) {
  // Font sizes follow the placement: a 9 point text replayed at scale 0.5 is set to 4.5.
  const double size = f.size * scale;
  if (t.FontName() != f.name) t.SetFontName(f.name);
  if (t.FontSize() != size) t.SetFontSize(size);
  if (t.FontBold() != f.bold) t.SetFontBold(f.bold);
  if (t.FontItalic() != f.italic) t.SetFontItalic(f.italic);
  if (t.FontUnderline() != f.underline) t.SetFontUnderline(f.underline);
}

void Draw(DrawSurface& t, const DrawOp& op, const ReplayPlacement& p) {
  // With scale 2 and dx 100, a recorded x of 50 lands at 200.
  auto x = [&p](double v) { return v * p.scale + p.dx; };
  auto y = [&p](double v) { return v * p.scale + p.dy; };
  switch (op.kind) {
    case DrawOpKind::Clear: t.Cls(); return;
    case DrawOpKind::Line:
      t.SetDrawWidth(op.width);
      t.Line(x(op.x1), y(op.y1), x(op.x2), y(op.y2), op.color);
      return;
    case DrawOpKind::Box:
      t.SetDrawWidth(op.width);
      ApplyFill(t, op);
      t.Box(x(op.x1), y(op.y1), x(op.x2), y(op.y2), op.color);
      return;
    case DrawOpKind::FilledBox:
      t.SetDrawWidth(op.width);
      // FilledBox takes no fill state, unlike Box and Circle, which restore the recorded fill
      // style and colour.
      t.FilledBox(x(op.x1), y(op.y1), x(op.x2), y(op.y2), op.color);
      return;
    case DrawOpKind::Circle:
      t.SetDrawWidth(op.width);
      ApplyFill(t, op);
      // The radius is scaled but not offset, since only the centre is a position.
      t.Circle(x(op.x1), y(op.y1), op.x2 * p.scale, op.color);
      return;
    case DrawOpKind::Text:
      ApplyFont(t, op.font, p.scale);
      t.SetForeColor(op.color);
      t.MoveTo(x(op.x1), y(op.y1));
      t.Print(op.text);
      return;
  }
}

}  // namespace

void ReplayRecording(const RecordingSurface& recording, DrawSurface& target, const ReplayPlacement& placement) {
  const std::vector<DrawOp>& ops = recording.Ops();
  const std::vector<size_t> breaks = recording.PageBreaks();
  size_t nextBreak = 0;
  for (size_t i = 0; i < ops.size(); ++i) {
    // Several breaks at one index each start a page, so breaks {0, 0} give two NewPage calls
    // before the first primitive.
    while (nextBreak < breaks.size() && breaks[nextBreak] == i) {
      target.NewPage();
      ++nextBreak;
    }
    Draw(target, ops[i], placement);
  }
  // Pages started after the last primitive are empty sheets of their own.
  for (; nextBreak < breaks.size(); ++nextBreak) target.NewPage();
}

}  // namespace orvane::platform
