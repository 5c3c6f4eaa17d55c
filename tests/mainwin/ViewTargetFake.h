/*
 * Fake view target that keeps the last table, tab state, caption and result texts written under
 * each key. Graph boxes are created as 6000×3000 recording surfaces the first time they are asked
 * for, and are kept for the fake's lifetime so tests can inspect what was drawn. `inSight` decides
 * which boxes count as visible.
 */
#pragma once
// A main window's view target whose boxes are recording surfaces.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "mainwin/ViewTarget.h"
#include "platform/RecordingSurface.h"

namespace orvane::test {

struct FakeViewTarget : ViewTarget {
  std::map<Report, ReportTable> reportTables;
  std::map<int, ReportTable> threeSiteTables;
  std::map<std::pair<ViewKind, int>, std::unique_ptr<platform::RecordingSurface>> boxes;
  std::map<std::pair<TabControlId, int>, bool> tabEnabled;
  std::map<std::pair<TabControlId, int>, std::string> tabCaptions;
  std::map<int, std::vector<std::string>> results;
  std::function<bool(ViewKind, int)> inSight;  // empty: every box is in sight

  void ShowReportTable(Report r, const ReportTable& t) override { reportTables[r] = t; }
  void ShowThreeSiteTable(int i, const ReportTable& t) override { threeSiteTables[i] = t; }
  platform::DrawSurface& GraphBox(ViewKind view, int index) override { return Box(view, index); }
  bool GraphBoxInSight(ViewKind view, int index) const override { return !inSight || inSight(view, index); }
  void SetTabEnabled(TabControlId t, int tab, bool on) override { tabEnabled[{t, tab}] = on; }
  void SetTabCaption(TabControlId t, int tab, const std::string& c) override { tabCaptions[{t, tab}] = c; }
  void SetResultTexts(int frame, const std::vector<std::string>& texts) override { results[frame] = texts; }

  // Every later call for the same view and index returns the same surface.
  platform::RecordingSurface& Box(ViewKind view, int index) {
    auto& slot = boxes[{view, index}];
    if (!slot) slot = std::make_unique<platform::RecordingSurface>(6000, 3000);
    return *slot;
  }
  // True when the last thing the box saw was a clear (nothing drawn after it).
  bool Blank(ViewKind view, int index) {
    // Asking about a box nobody drew on creates it; its empty op list counts as not blank.
    const auto& ops = Box(view, index).Ops();
    return !ops.empty() && ops.back().kind == platform::DrawOpKind::Clear;
  }
};

}  // namespace orvane::test
