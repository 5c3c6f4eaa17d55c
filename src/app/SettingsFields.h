#pragma once
// The keys of the settings file as tables: for each key its default text,
// how the text is read into the record and how the field is written back.
// Loading and saving walk the same tables, so a key cannot be read under
// one name and written under another.
#include <functional>
#include <string>
#include <vector>

#include "app/IniFile.h"
#include "app/Settings.h"

namespace orvane {

template <typename R>
struct SettingsField {
  std::string key;
  std::string def;
  std::function<void(R&, const std::string&)> read;  // empty: written only
  std::function<std::string(const R&)> write;
};

template <typename R>
void ReadFields(const clsIniFile& ini, const std::string& section, const std::vector<SettingsField<R>>& fields,
                R& record) {
  for (const auto& f : fields)
    if (f.read) f.read(record, ini.GetString(section, f.key, f.def));
}

template <typename R>
void WriteFields(clsIniFile& ini, const std::string& section, const std::vector<SettingsField<R>>& fields,
                 const R& record) {
  for (const auto& f : fields) ini.SetString(section, f.key, f.write(record));
}

// "General" keys of the settings record, in the order they are written.
const std::vector<SettingsField<SystemSetting>>& GeneralFields();
// "Collect" section.
const std::vector<SettingsField<CollectSetting>>& CollectFields();
// "Group<g>" section (the channel and port defaults depend on g).
std::vector<SettingsField<GroupInfo>> GroupFields(int g);
// "Group<g>Client<s>": Enable and Name, which are written before the
// station's correction section ...
const std::vector<SettingsField<PluvetInfo>>& PluvetHeadFields();
// ... and the rest (without the correction pairs). The WindSensor default
// depends on RunFirst as read; an unreadable LastWriteTimeDate gives `now`.
std::vector<SettingsField<PluvetInfo>> PluvetBodyFields(int16_t runFirst, double now);
// The 18 correction keys, factor before offset for each element.
const std::vector<SettingsField<ReviseData>>& ReviseFields();

// Display units kept in "General": key and GraphUnit index, in file order.
struct GraphUnitKey {
  const char* key;
  int index;
};
const std::vector<GraphUnitKey>& GraphUnitKeys();

ReviseData LoadReviseValues(const clsIniFile& ini, const std::string& section);
void SaveReviseValues(clsIniFile& ini, const std::string& section, const ReviseData& revise);

}  // namespace orvane
