// The column reader of day and month files on its own: any file, any slot
// rule, any row count and key columns, and columns asked for by the names
// the views use and by names taken from the file itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "store/DataFiles.h"
#include "viewdata/ColumnReader.h"

using namespace orvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzInput in(data, size);
  const int16_t mode = static_cast<int16_t>(in.Pick(0, 3));  // 3 is no rule
  const int rows = in.Pick(0, 3) == 0 ? 0 : in.Pick(1, 200);
  std::vector<std::string> keys;
  const uint8_t keyChoice = in.Byte();
  if (keyChoice & 1) keys.push_back(kDateColumnName);
  if (keyChoice & 2) keys.push_back(kTimeColumnName);
  if (keyChoice & 4) keys.push_back(std::string(in.Piece()));
  const std::string asked(in.Piece());
  const std::string_view bytes = in.Rest();

  fuzz::ClearScratchFolder();
  fuzz::WriteScratchFile("M0607_0103.csv", bytes);
  DataColumnReader reader;
  if (!reader.Open(fuzz::ScratchPath("M0607_0103.csv"), keys, mode, rows)) return 0;
  reader.Load();
  TextSeries texts;
  Series values;
  for (const std::string& name : HeaderNames(DataFileKind::Day)) {
    reader.GetColumnText(name, texts);
    reader.GetColumnValues(name, values);
  }
  reader.GetColumnText(asked, texts);
  reader.GetColumnValues(asked, values);
  (void)reader.Error();
  return 0;
}
