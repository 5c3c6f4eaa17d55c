#pragma once
// The table model's single table, shared by its two source files.
#include <string>
#include <vector>

#include "app/Settings.h"
#include "viewdata/TableModel.h"

namespace orvane::table_detail {

struct TableModelState {
  std::vector<TableColumn> columns;
  int rowCount = 0;
  double date = 0;
  DisplayUnits units{};
  TextSeries rowLabels;
  TextSeries summaryCells;
  std::string text;
};

TableModelState& State();

}  // namespace orvane::table_detail
