// Received line bytes: the frame search, the packet read from a frame with
// its CRC check, and the answer checks and record decoding that a
// received packet meets, whatever its bytes.
#include <cstddef>
#include <cstdint>

#include "link/Commands.h"
#include "link/FrameScanner.h"
#include "link/Framing.h"
#include "link/Packet.h"
#include "link/RecordDecoder.h"
#include "link/RecordLimits.h"

using namespace orvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ByteArray line(data, data + size);
  FrameScan scan = ScanForFrame(line);
  // A frame's payload, or the raw bytes when there is none: the packet
  // reader meets both on the line.
  const ByteArray& bytes = scan.kind == FrameScan::Kind::kFrame ? scan.payload : line;

  clsCore_Packet packet;
  if (!packet.ByteArrayToPacket(bytes)) return 0;
  (void)packet.GetSenderID();
  (void)packet.GetDestID();
  (void)packet.CalcTimeOutTime();
  (void)CommandName(packet.CommandResponse());
  (void)FindAnswer(packet.CommandResponse());
  (void)CheckMinorAnswer(packet, 1153380000);

  const ByteArray block = packet.DBlock();
  for (size_t at = 12; at + kRawRecordSize <= block.size(); at += kRawRecordSize) {
    DecodedRecord r = DecodeRawRecord(block.data() + at);
    ApplyCorrection(r, RecordCorrection{});
    ApplyLimits(r, 1 + static_cast<int>(data[0] % 6), (data[0] & 0x80) != 0);
    CompleteGustTime(r);
  }

  // Serialising what was read and reading it back gives the same packet.
  packet.CheckCRC();
  if (auto again = packet.PacketToByteArray()) {
    clsCore_Packet copy;
    if (!copy.ByteArrayToPacket(*again) || copy.CRC() != packet.CRC() || copy.DBlock() != packet.DBlock())
      __builtin_trap();
    const ByteArray framed = AddDLEFrame(DoubleDLE(*again));
    FrameScan rescan = ScanForFrame(framed);
    if (rescan.kind != FrameScan::Kind::kFrame || rescan.payload != *again) __builtin_trap();
  }
  return 0;
}
