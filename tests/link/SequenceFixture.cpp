/*
 * Builds the bytes a station sends back and the fixture that drives the sequence with them.
 * Records are packed low byte first into READ_DATA blocks, wrapped in answer packets addressed
 * from the request they answer, then serialised, DLE-doubled and framed. The fixture sets up
 * program state, stations and routes, and feeds those frames to CheckBuffer. Answer reads the last
 * request sent, so a request must be sent before it.
 */
#include "SequenceFixture.h"

#include "link/AnswerAddress.h"

namespace orvane::seqtest {

namespace {
// Writes the low 16 bits of v, low byte first; a negative value keeps its two's-complement bits,
// so -12 gives 0xF4 then 0xFF.
void Put16(ByteArray& b, size_t at, int v) {
  b[at] = static_cast<uint8_t>(v & 0xFF);
  b[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}
}  // namespace

// The time fills bytes 0 to 3, the eleven 16-bit fields fill bytes 4 to 25, and bytes 26 to 31
// stay zero.
ByteArray RawRecord(const RawValues& v) {
  ByteArray r(32, 0);
  for (int i = 0; i < 4; ++i) r[i] = static_cast<uint8_t>(static_cast<uint32_t>(v.time) >> (8 * i));
  Put16(r, 4, v.temp);
  Put16(r, 6, v.humi);
  Put16(r, 8, v.atmo);
  Put16(r, 10, v.sun);
  Put16(r, 12, v.rain);
  Put16(r, 14, v.wdir);
  Put16(r, 16, v.wind);
  Put16(r, 18, v.gustTime);
  Put16(r, 20, v.gustDir);
  Put16(r, 22, v.gust);
  Put16(r, 24, v.gtemp);
  return r;
}

// A countOverride of zero or more is written at byte 10 whatever the records are, so a block can
// claim a count other than the records it holds.
ByteArray ReadDataBlock(const std::vector<RawValues>& records, int countOverride) {
  ByteArray block(12, 0);
  Put16(block, 10, countOverride >= 0 ? countOverride : static_cast<int>(records.size()));
  for (const RawValues& v : records) {
    ByteArray r = RawRecord(v);
    block.insert(block.end(), r.begin(), r.end());
  }
  return block;
}

clsCore_Packet AnswerTo(const clsCore_Packet& request, uint8_t result, const ByteArray& block) {
  clsCore_Packet a;
  AddressAsAnswer(a, request);
  a.SetResult(result);
  a.SetDBlock(block);
  a.SetDBLen(static_cast<uint8_t>(block.size()));
  return a;
}

// A packet that cannot be serialised is framed as an empty payload.
ByteArray OnTheLine(clsCore_Packet answer) {
  return AddDLEFrame(DoubleDLE(answer.PacketToByteArray().value_or(ByteArray{})));
}

// A bias of -540 minutes puts local time nine hours ahead of UTC, matching the JST dates the tests
// use.
SequenceTest::SequenceTest() : clock_(test::JstToUtc(2006, 7, 20, 12, 35)) {
  TimeZoneBias = -540;
  Setting.SystemID = kSystemId;
  Setting.DataFolder = dir_.path();
  Setting.Interval = "0";
  Setting.Retry = "5";
  seq_ = std::make_unique<clsCore_Sequence>(owner_, SequenceServices{&files_});
}

void SequenceTest::ConfigureStations(int count) {
  GroupInfo& g = Setting.Groups[1];
  g.Name = "本社";
  g.Enable = -1;
  for (int s = 1; s <= count; ++s) {
    PluvetInfo& p = g.Pluvets[s];
    p.Name = "局" + std::to_string(s);
    p.Enable = -1;
    p.Collect = -1;
    p.Used_route = 1;
    p.Route[1][1] = static_cast<uint8_t>(s);
    p.LastWriteTimeDate = test::LocalDate(2006, 7, 20, 12, 0);
  }
}

void SequenceTest::SetRoute(int number, std::vector<uint8_t> hops) {
  auto& route = Setting.Groups[1].Pluvets[number].Route[1];
  route.fill(0);
  for (size_t h = 0; h < hops.size(); ++h) route[h + 1] = hops[h];
}

clsCore_Packet SequenceTest::LastRequest() const {
  std::vector<clsCore_Packet> r = owner_.Requests();
  EXPECT_FALSE(r.empty());
  // With no request sent, the test fails and a default packet comes back, so the caller goes on
  // without indexing an empty vector.
  return r.empty() ? clsCore_Packet{} : r.back();
}

bool SequenceTest::Receive(const ByteArray& bytes) {
  // Earlier bytes stay in the buffer, so a frame split over two calls is completed by the second.
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
  return seq_->CheckBuffer(buffer_);
}

void SequenceTest::Answer(uint8_t result, const ByteArray& block) {
  Receive(OnTheLine(AnswerTo(LastRequest(), result, block)));
}

}  // namespace orvane::seqtest
