/*
 * Loads and saves the program-wide settings between an INI file in the program folder, a few
 * registry values and the globals Setting, CollectSet and GraphUnit. LoadSettings parses the file,
 * fills fresh records section by section through the field tables, and assigns the three globals
 * only at its end, so an exception while reading leaves them as they were. SaveSettings builds a
 * new ini from the globals alone and writes it whole, leaving out groups and stations that are
 * both unnamed and not enabled.
 */
#include "app/Settings.h"

#include <charconv>
#include <climits>
#include <string_view>

#include "app/IniFile.h"
#include "app/SettingsFields.h"
#include "app/SettingsText.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "platform/TextCodec.h"

namespace orvane {

SystemSetting Setting;
CollectSetting CollectSet;
DisplayUnits GraphUnit{};

namespace {
constexpr const char* kGeneral = "General";
constexpr const char* kMinWarn = "GeneralMinWarn";
constexpr const char* kMaxWarn = "GeneralMaxWarn";
constexpr const char* kCollect = "Collect";
constexpr const char* kDefaultIniName = "orvane.ini";
// Limits in bytes of the CP932 text, checked by RegistryText; a longer registry value counts as
// missing.
constexpr size_t kIniNameMaxBytes = 15;
constexpr size_t kDataFolderMaxBytes = 255;

std::string GroupSection(int g) { return "Group" + std::to_string(g); }
std::string PluvetSection(int g, int s) { return GroupSection(g) + "Client" + std::to_string(s); }

std::string DefaultFolder(const char* name) { return AddBackslash(platform::ProgramFolder()) + name; }

// Valid UTF-8 holding at least one character beyond ASCII.
bool LooksLikeUtf8(std::string_view bytes) {
  bool beyondAscii = false;
  for (size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    size_t length = 1;
    // A lead of 0xE3 asks for two more bytes of the form 10xxxxxx; 0xC0, 0xC1, 0xF5 and above, and
    // a stray continuation byte get length 0 and reject the text.
    if (lead >= 0xF0 && lead <= 0xF4)
      length = 4;
    else if (lead >= 0xE0)
      length = lead <= 0xEF ? 3 : 0;
    else if (lead >= 0xC2)
      length = 2;
    else if (lead >= 0x80)
      length = 0;
    if (length == 0 || i + length > bytes.size()) return false;
    for (size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    beyondAscii = beyondAscii || length > 1;
    i += length;
  }
  return beyondAscii;
}

// Reads the settings file into `ini` and says what it found.
SettingsFileState ReadSettingsFile(const std::string& path, clsIniFile& ini) {
  SettingsFileState state;
  state.path = path;
  if (!platform::FileExists(path)) {
    if (platform::DirectoryExists(path)) {
      state.kind = SettingsFileState::Kind::kUnreadable;
      state.reason = "ファイルではなくフォルダです";
    }
    return state;
  }
  const auto bytes = platform::ReadWholeFile(path);
  // Unreadable until shown otherwise: only a RunFirst key under General turns it into kRead.
  state.kind = SettingsFileState::Kind::kUnreadable;
  if (!bytes) {
    state.reason = "読み取れません";
    return state;
  }
  state.utf8 = LooksLikeUtf8(*bytes);
  // The text is parsed even when it will be judged unreadable, and always decoded as CP932
  // whatever the UTF-8 check found; LoadSettings then reads whatever keys it yielded.
  ini.LoadIniText(platform::FromCp932(*bytes));
  // Checks run in order: an empty file first; a RunFirst key wins even with LF-only lines; the LF
  // reason needs a LF and no CR LF anywhere.
  if (bytes->empty())
    state.reason = "空です";
  else if (ini.HasKey(kGeneral, "RunFirst"))
    state.kind = SettingsFileState::Kind::kRead;
  else if (bytes->find('\n') != std::string::npos && bytes->find("\r\n") == std::string::npos)
    state.reason = "行の終わりが CR LF ではなく LF だけです";
  else
    state.reason = "[General] に RunFirst がありません";
  return state;
}

void DeriveWindDirectionUnits(std::array<int16_t, kGraphUnitCount>& units) {
  // Entries 7 and 10 follow entry 6 and overwrite what the file held: 0 gives 0 and 0, 1 gives 1
  // and 1, any other value, say 3, gives 2 and 0.
  switch (units[6]) {
    case 0:
      units[7] = 0;
      units[10] = 0;
      break;
    case 1:
      units[7] = 1;
      units[10] = 1;
      break;
    default:
      units[7] = 2;
      units[10] = 0;
      break;
  }
}
}  // namespace

std::optional<std::string> RegistryText(const char* name, size_t maxBytes) {
  auto value = platform::Registry().Get(name);
  // The length is measured on the CP932 bytes before the cut at the first zero, so bytes after a
  // zero still count toward the limit.
  if (!value || platform::ToCp932(*value).size() > maxBytes) return std::nullopt;
  if (const auto zero = value->find('\0'); zero != std::string::npos) value->resize(zero);
  return value;
}

std::optional<int32_t> RegistrySystemId() {
  const auto raw = platform::Registry().Get("SYSTEM_ID");
  if (!raw || raw->empty()) return std::nullopt;
  long long v = 0;
  const auto r = std::from_chars(raw->data(), raw->data() + raw->size(), v);
  // The whole text must be the number, so "12a", an empty text or a leading '+' is rejected;
  // within INT32_MIN..UINT32_MAX, 4294967295 comes back as -1 through its unsigned 32-bit value.
  if (r.ec != std::errc() || r.ptr != raw->data() + raw->size() || v < INT32_MIN ||
      v > static_cast<long long>(UINT32_MAX))
    return std::nullopt;
  return static_cast<int32_t>(static_cast<uint32_t>(v));
}

std::string FlagText(int16_t flag) { return flag != 0 ? "1" : "0"; }

std::string IniFileName() {
  const auto name = RegistryText("INI_FILENAME", kIniNameMaxBytes);
  // An empty name would point at the program folder itself, and no save
  // could ever succeed; it is taken as missing.
  return name && !name->empty() ? *name : kDefaultIniName;
}

std::string SettingsFilePath() { return AddBackslash(platform::ProgramFolder()) + IniFileName(); }

SettingsFileState LoadSettings() {
  clsIniFile ini;
  // Without a file every key takes its default.
  SettingsFileState file = ReadSettingsFile(SettingsFilePath(), ini);
  const double now = platform::NowLocalDate();

  // Start from an empty record; what the file does not hold is kept.
  SystemSetting loaded;
  // These three are not read from the settings file, so the values already held carry over into
  // the new record.
  loaded.SystemID = Setting.SystemID;
  loaded.ProgramUpdate = Setting.ProgramUpdate;
  loaded.ServerAllowed = Setting.ServerAllowed;

  ReadFields(ini, kGeneral, GeneralFields(), loaded);
  const auto dataFolder = RegistryText("DATA_FOLDER", kDataFolderMaxBytes);
  // A DATA_FOLDER without a path separator, such as a bare folder name, falls back to the program
  // folder's Data.
  loaded.DataFolder = dataFolder && dataFolder->find(platform::kPathSeparator) != std::string::npos
                          ? *dataFolder
                          : DefaultFolder("Data");
  loaded.LogFolder = DefaultFolder("Log");
  loaded.MinWarn = LoadReviseValues(ini, kMinWarn);
  loaded.MaxWarn = LoadReviseValues(ini, kMaxWarn);

  CollectSetting collect;
  ReadFields(ini, kCollect, CollectFields(), collect);

  // Built once, after the General fields, since it depends on the RunFirst just read.
  const auto pluvetBody = PluvetBodyFields(loaded.RunFirst, now);
  for (int g = 1; g <= kGroupCount; ++g) {
    GroupInfo& group = loaded.Groups[g];
    // The running communication log is carried over so that a reload does not clear it.
    group.CommLog = Setting.Groups[g].CommLog;
    ReadFields(ini, GroupSection(g), GroupFields(g), group);
    for (int s = 1; s <= kPluvetCount; ++s) {
      PluvetInfo& pluvet = group.Pluvets[s];
      const std::string section = PluvetSection(g, s);
      ReadFields(ini, section, PluvetHeadFields(), pluvet);
      ReadFields(ini, section, pluvetBody, pluvet);
      pluvet.Revise = LoadReviseValues(ini, section);
    }
  }

  std::array<int16_t, kGraphUnitCount> units{};
  for (const auto& unit : GraphUnitKeys())
    units[unit.index] = UnitFromText(ini.GetString(kGeneral, unit.key, "0"), "0");
  DeriveWindDirectionUnits(units);

  Setting = std::move(loaded);
  CollectSet = std::move(collect);
  GraphUnit = units;
  // Set only for a file read past its first run (RunFirst 0) that lacks a ReadCycle key.
  file.cycleMissing =
      file.kind == SettingsFileState::Kind::kRead && Setting.RunFirst == 0 && !ini.HasKey(kGeneral, "ReadCycle");
  return file;
}

bool SaveSettings() {
  clsIniFile ini;  // generated whole: nothing of the old file survives
  WriteFields(ini, kGeneral, GeneralFields(), Setting);

  // A registry that cannot be written is passed over; the file is still saved.
  platform::Registry().Set("DATA_FOLDER", Setting.DataFolder);
  platform::Registry().Save();

  SaveReviseValues(ini, kMinWarn, Setting.MinWarn);
  SaveReviseValues(ini, kMaxWarn, Setting.MaxWarn);
  WriteFields(ini, kCollect, CollectFields(), CollectSet);

  const auto pluvetBody = PluvetBodyFields(Setting.RunFirst, 0);
  for (int g = 1; g <= kGroupCount; ++g) {
    const GroupInfo& group = Setting.Groups[g];
    // What is in use is saved even without a name (a hand-edited file may
    // lack one), so that the next start collects what this one did.
    if (group.Name.empty() && !IsInUse(group)) continue;
    WriteFields(ini, GroupSection(g), GroupFields(g), group);
    for (int s = 1; s <= kPluvetCount; ++s) {
      const PluvetInfo& pluvet = group.Pluvets[s];
      // Stations are skipped by the same rule as groups; the stations of a skipped group are never
      // written.
      if (pluvet.Name.empty() && !IsInUse(pluvet)) continue;
      const std::string section = PluvetSection(g, s);
      WriteFields(ini, section, PluvetHeadFields(), pluvet);
      // Corrections go out twice, into a separate "...Revise" section and into the station section
      // after its body keys; LoadSettings reads them back only from the station section.
      SaveReviseValues(ini, section + "Revise", pluvet.Revise);
      WriteFields(ini, section, pluvetBody, pluvet);
      SaveReviseValues(ini, section, pluvet.Revise);
    }
  }

  for (const auto& unit : GraphUnitKeys()) ini.SetString(kGeneral, unit.key, std::to_string(GraphUnit[unit.index]));

  return ini.SaveIniFile(SettingsFilePath());
}

}  // namespace orvane
