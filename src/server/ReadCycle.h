#pragma once
#include <optional>
#include <string>

namespace orvane {

// Seconds of a collection-cycle text ("手動収集" 0, "10分" 600, ... "2時間"
// 7200); nullopt for a text outside the table.
std::optional<int> ReadCycleSeconds(const std::string& text);

}  // namespace orvane
