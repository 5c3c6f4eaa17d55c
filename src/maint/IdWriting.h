#pragma once
// Writing a station's system and terminal IDs over its maintenance cable:
// the console opened for the station's group, both IDs written and the
// station reset, both IDs read back and compared, every step logged to the
// group; and the texts the ID-writing window shows on the way.
#include <cstdint>
#include <functional>
#include <string>

#include "maint/StationIds.h"
#include "maint/ctlMAT.h"

namespace orvane {

struct IdWriteResult {
  bool ok = false;
  std::string reason;  // "[COM通信エラー]", "[ID書き込みエラー]" or "[ベリファイエラー]"
};

// Writes Setting.SystemID and the station's terminal ID through the console
// on COM port `comPort`; `verifying` runs when the write succeeded and the
// read-back starts. The console is closed at the end.
IdWriteResult WriteStationIds(ctlMAT& console, int comPort, StationNumbers station,
                              const std::function<void()>& verifying);

// The window's texts (lblMessage).
namespace id_write_text {
std::string Connect();
std::string NotConfigured(bool wizard);
std::string Writing();
std::string Verifying();
std::string Done(bool wizard);
std::string Failed(bool wizard, const std::string& reason);
std::string AllDone();
}  // namespace id_write_text

}  // namespace orvane
