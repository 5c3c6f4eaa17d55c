/*
 * Reads the area list into lines and answers the area editor's lookups from them. ParseLocaleFile
 * converts only the code and name from CP932. AreasOfPrefecture, AreaCodeFor and
 * DefaultPositionFor then search the lines in file order, and the first matching line wins.
 */
#include "setup/LocaleFile.h"

#include "app/Helpers.h"
#include "platform/FileSystem.h"
#include "platform/TextCodec.h"

namespace orvane {

namespace {

constexpr size_t kPositionFields = 9;

// A plain decimal number of 1 to `maxDigits` digits within [0, high].
std::optional<int> Digits(std::string_view text, size_t maxDigits, int high) {
  const auto n = DigitsValue(text, maxDigits);
  // Only the upper bound is checked here, so 0 passes; ParseLocaleFile refuses prefecture 0
  // itself.
  if (!n || *n > high) return std::nullopt;
  return n;
}

std::string TwoDigits(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

// Degrees are shown as written, minutes and seconds with two digits. The
// ranges are those the station editor's boxes accept while typing.
std::optional<StationPosition> PositionOf(const std::vector<std::string_view>& f) {
  if (f.size() < kPositionFields) return std::nullopt;
  const auto latD = Digits(f[3], 2, 49), latM = Digits(f[4], 2, 59), latS = Digits(f[5], 2, 59);
  const auto lonD = Digits(f[6], 3, 155), lonM = Digits(f[7], 2, 59), lonS = Digits(f[8], 2, 59);
  if (!latD || !latM || !latS || !lonD || !lonM || !lonS) return std::nullopt;
  // Degrees keep the field's own text, while minutes and seconds are rebuilt from their values, so
  // a minutes field "7" shows as "07".
  return StationPosition{std::string(f[3]), TwoDigits(*latM), TwoDigits(*latS),
                         std::string(f[6]), TwoDigits(*lonM), TwoDigits(*lonS)};
}

}  // namespace

std::vector<LocaleLine> ParseLocaleFile(std::string_view cp932) {
  std::vector<LocaleLine> lines;
  for (std::string_view raw : SplitText(cp932, "\n")) {
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    const std::vector<std::string_view> f = SplitText(raw, ",");
    if (f.size() < 3) continue;
    const auto pref = Digits(f[0], 2, 47);
    if (!pref || *pref < 1) continue;
    LocaleLine line;
    line.pref = *pref;
    // The number fields are read from the raw bytes, whose ASCII digits are the same in CP932.
    line.code = platform::FromCp932(f[1]);
    line.name = platform::FromCp932(f[2]);
    line.position = PositionOf(f);
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<LocaleLine> ReadLocaleFile(const std::string& path) {
  const auto bytes = platform::ReadWholeFile(path);
  // With an unreadable file, every prefecture then gets an empty area list with nothing selected.
  return bytes ? ParseLocaleFile(*bytes) : std::vector<LocaleLine>{};
}

std::string LocaleFilePath() { return "locale.dat"; }

const std::array<const char*, 48>& PrefectureNames() {
  static const std::array<const char*, 48> kNames = {
      "",         "北海道", "青森県", "岩手県", "宮城県",   "秋田県", "山形県",   "福島県", "茨城県", "栃木県",
      "群馬県",   "埼玉県", "千葉県", "東京都", "神奈川県", "新潟県", "富山県",   "石川県", "福井県", "山梨県",
      "長野県",   "岐阜県", "静岡県", "愛知県", "三重県",   "滋賀県", "京都府",   "大阪府", "兵庫県", "奈良県",
      "和歌山県", "鳥取県", "島根県", "岡山県", "広島県",   "山口県", "徳島県",   "香川県", "愛媛県", "高知県",
      "福岡県",   "佐賀県", "長崎県", "熊本県", "大分県",   "宮崎県", "鹿児島県", "沖縄県"};
  return kNames;
}

AreaList AreasOfPrefecture(const std::vector<LocaleLine>& lines, int pref, const std::string& storedLocale) {
  AreaList list;
  if (pref < 1) return list;
  int remembered = -1;
  for (const LocaleLine& line : lines) {
    if (line.pref != pref) continue;
    // Only the first line with the stored code is remembered, as its index among this prefecture's
    // names: codes A, B, C with stored B select 1.
    if (remembered < 0 && line.code == storedLocale) remembered = static_cast<int>(list.names.size());
    list.names.push_back(line.name);
  }
  if (!list.names.empty()) list.selected = remembered >= 0 ? remembered : 0;
  return list;
}

std::optional<std::string> AreaCodeFor(const std::vector<LocaleLine>& lines, int pref, const std::string& areaName) {
  for (const LocaleLine& line : lines)
    if (line.pref == pref && line.name == areaName) return line.code;
  return std::nullopt;
}

std::optional<StationPosition> DefaultPositionFor(const std::vector<LocaleLine>& lines, const std::string& locale) {
  if (locale == kNoLocale) return std::nullopt;
  for (const LocaleLine& line : lines)
    if (line.code == locale) return line.position;
  return std::nullopt;
}

}  // namespace orvane
