#pragma once
// An engine drawing on a recording surface, with display units and the
// wide-limits flag under the test's control, the range messages it raises,
// the program state put back afterwards and every message box recorded (the
// engine itself opens none).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "ProgramState.h"
#include "TestSupport.h"
#include "charts/ChartEngine.h"
#include "platform/RecordingSurface.h"

namespace orvane {

class ChartFixture : public ::testing::Test {
 protected:
  ChartFixture() { Rebind(); }

  void Rebind() {
    engine.SetSettings({[this](int16_t k) -> int16_t { return k >= 0 && k < 11 ? units[static_cast<size_t>(k)] : 0; },
                        [this] { return noLimit; },
                        [this](const std::string& text) { rangeMessages.push_back(text); }});
  }

  // A surface whose plot is `plotWidth` x `plotHeight` inside margins of
  // 500 left, 300 right, 500 top, 300 bottom.
  void Start(double plotWidth, double plotHeight, int16_t mode = 0) {
    surface = std::make_unique<platform::RecordingSurface>(plotWidth + 800, plotHeight + 800);
    engine.InitGraph(*surface, 500, 300, 500, 300, mode);
  }

  std::vector<platform::DrawOp> Ops(platform::DrawOpKind kind) const {
    std::vector<platform::DrawOp> out;
    for (const auto& op : surface->Ops()) {
      if (op.kind == kind) out.push_back(op);
    }
    return out;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& op : Ops(platform::DrawOpKind::Text)) out.push_back(op.text);
    return out;
  }
  bool AnyNonFinite() const {
    for (const auto& op : surface->Ops()) {
      for (double v : {op.x1, op.y1, op.x2, op.y2}) {
        if (!std::isfinite(v)) return true;
      }
    }
    return false;
  }

  test::ScopedProgramState state;
  std::array<int16_t, 11> units{};
  bool noLimit = false;
  std::vector<std::string> rangeMessages;
  ChartEngine engine;
  std::unique_ptr<platform::RecordingSurface> surface;
  test::MessageRecorder messages;
};

}  // namespace orvane
