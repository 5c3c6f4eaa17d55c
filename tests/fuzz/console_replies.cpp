// The replies of a station's maintenance console as they may arrive over
// the cable: the end of a reply, its parts, a refused write, and the IDs
// read back, which either read or are missing, and then decide whether the
// connected station may be salvaged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "app/Settings.h"
#include "maint/ConsoleText.h"
#include "maint/StationIds.h"

using namespace orvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzInput in(data, size);
  const std::string sysReply(in.Piece());
  const std::string termReply(in.Rest());

  (void)HasReplyEnd(sysReply);
  const auto sysParts = ReplyParts(sysReply);
  const auto termParts = ReplyParts(termReply);
  (void)IsWriteRefused(sysParts);
  const ConsoleIds ids{SystemIdOfReply(sysParts), TerminalIdOfReply(termParts)};

  SystemSetting setting;
  setting.SystemID = 26;
  setting.Groups[1].Enable = -1;
  setting.Groups[1].Pluvets[1].Enable = -1;
  const ConnectedStation station = CheckConnectedStation(ids, setting);
  const bool ok = station.verdict == ConnectedStation::Verdict::Ok;
  if (ok && (!ids.Complete() || station.station.groupNo != 1 || station.station.stationNo != 1)) __builtin_trap();
  if (!ids.Complete() && station.verdict != ConnectedStation::Verdict::Unread) __builtin_trap();
  (void)VerifiesWrite(ids, setting.SystemID, 0);
  return 0;
}
