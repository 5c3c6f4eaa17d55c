#pragma once
// The program-wide settings: the settings record `Setting`, the last choices
// of the manual-collection windows `CollectSet` and the display-unit table
// `GraphUnit`. LoadSettings fills them once at start-up; SaveSettings writes
// them back whole after every change.
//
// Flags are 16-bit integers, -1 = true and 0 = false. Groups (1..8), stations
// (1..16), routes (1..3) and hops per route (Hop) are indexed from 1;
// RadioStatus, the hop entries of a route (0..16) and GraphUnit from 0.
// Date-times are days since 1899-12-30 00:00 local time.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/Helpers.h"
#include "app/OneBased.h"
#include "app/SettingValues.h"

namespace orvane {

inline constexpr int kGroupCount = 8;
inline constexpr int kPluvetCount = 16;
inline constexpr int kRouteCount = 3;
inline constexpr int kRouteEntries = 17;  // hop entries 0..16 of one route

// Correction pairs: corrected = factor (..._X) * value + offset.
// 9999 = not set (offset counts as 0, a factor of 9999 or 0 counts as 1).
struct ReviseData {
  float Temp = 0, Temp_X = 0;
  float Humi = 0, Humi_X = 0;
  float Atmo = 0, Atmo_X = 0;
  float Sun = 0, Sun_X = 0;
  float Wind = 0, Wind_X = 0;
  float Rain = 0, Rain_X = 0;
  float MaxWind = 0, MaxWind_X = 0;
  float GTemp = 0, GTemp_X = 0;
  float RTemp = 0, RTemp_X = 0;

  bool operator==(const ReviseData&) const = default;
};

// One station ("Pluvet") of a group.
struct PluvetInfo {
  std::string Name;  // empty and not Enable: not configured
  int16_t Enable = 0;
  int16_t Collect = 0;
  uint8_t Battery = 0;
  int16_t numReset = 0;
  uint8_t ResetFactor = 0;
  int32_t VersionA = 0;
  int32_t VersionB = 0;
  int16_t WindSensor = 0;
  int16_t GroundTempSensor = 0;
  float Latitude = 0;   // decimal degrees
  float Longitude = 0;  // decimal degrees
  uint8_t LatitudeDegrees = 0, LatitudeMinutes = 0, LatitudeSecond = 0;
  uint8_t LongitudeDegrees = 0, LongitudeMinutes = 0, LongitudeSecond = 0;
  int32_t Status = 0;
  int16_t Error1 = 0, Error2 = 0, Error3 = 0, Error4 = 0;
  ReviseData Revise;
  std::array<uint8_t, kRouteEntries> RadioStatus{};  // 0..16
  // Route[r][h]: route r = 1..3 (1 = standard route), hop entry h = 0..16;
  // entries are station numbers of the same group, 0 = no further hop.
  OneBased<std::array<uint8_t, kRouteEntries>, kRouteCount> Route;
  OneBased<uint8_t, kRouteCount> Hop;  // Hop[r], r = 1..3
  uint8_t No_route = 0;
  uint8_t Used_route = 0;        // route in use 1..3, 0 = none
  double LastWriteTimeDate = 0;  // when the station clock was last set

  bool operator==(const PluvetInfo&) const = default;
};

// One group: a radio modem on one serial port and its stations.
struct GroupInfo {
  std::string Name;  // empty and not Enable: not configured
  int16_t Enable = 0;
  uint8_t Channel = 0;  // radio channel 7..46
  uint8_t ComPort = 0;  // 1..20
  int16_t ComEnable = 0;
  int16_t North = 0;
  int16_t East = 0;
  OneBased<PluvetInfo, kPluvetCount> Pluvets;  // Pluvets[s], s = 1..16
  std::string CommLog;                         // rolling communication log; never saved

  bool operator==(const GroupInfo&) const = default;
};

struct SystemSetting {
  int16_t RunFirst = 0;
  int16_t ProgramUpdate = 0;
  int16_t ServerAllowed = 0;
  std::string ServerName;
  CollectCycle ReadCycle;  // "手動収集", "10分", "20分", "30分", "1時間", "2時間"
  std::string DataFolder;
  std::string LogFolder;
  std::string BackupPath;
  OneBased<GroupInfo, kGroupCount> Groups;  // Groups[g], g = 1..8
  int32_t SystemID = 0;                     // from the registry, never in the settings file
  int32_t Pref = 0;
  std::string Locale;
  ReviseData MinWarn;
  ReviseData MaxWarn;
  int16_t Warning = 0;
  int16_t LogCollection = 0;
  RecordInterval Interval;  // "0" 10 min, "1" 30 min, "2" 60 min
  RetryCount Retry;

  bool operator==(const SystemSetting&) const = default;
};

struct CollectSetting {
  int16_t System = 2;  // 0 whole system, 1 one group, 2 one station
  int16_t Range = 0;   // 0 after the newest stored record, 1 the hour ending at a block time, 2 the newest ten minutes
  std::string Group;
  std::string Pluvet;
  std::string Year;
  std::string Month;
  std::string Day;
  std::string Time;
  int16_t Last = 0;
  int16_t Infinity = 0;

  bool operator==(const CollectSetting&) const = default;
};

inline constexpr int kGraphUnitCount = 11;  // GraphUnit[0..10] by ElementKind
// A display unit for each quantity kind (the layout of GraphUnit): what a
// table, a graph or a rose is shown in, handed to it as a value.
using DisplayUnits = std::array<int16_t, kGraphUnitCount>;

// A group or station is in use (collected, listed, tested) when its Enable
// flag is set, whatever its name.
inline bool IsInUse(const GroupInfo& group) { return group.Enable != 0; }
inline bool IsInUse(const PluvetInfo& station) { return station.Enable != 0; }

extern SystemSetting Setting;
extern CollectSetting CollectSet;
extern DisplayUnits GraphUnit;

// What LoadSettings made of the settings file.
struct SettingsFileState {
  enum class Kind {
    kRead,        // its keys were taken
    kMissing,     // no file: a first installation
    kUnreadable,  // there, but no settings could be taken from it
  };
  Kind kind = Kind::kMissing;
  std::string path;
  std::string reason;  // kUnreadable: why, in the operator's words
  // Its bytes are UTF-8 text with characters beyond ASCII: it was saved in
  // the wrong code page, and its Japanese texts read as something else.
  bool utf8 = false;
  // Read, past the first run, without a ReadCycle (which every saved file
  // holds): the default, manual collection only, was taken.
  bool cycleMissing = false;
};

// Fills Setting (all but SystemID, ProgramUpdate, ServerAllowed), CollectSet
// and GraphUnit from the registry (platform::Registry()) and the settings
// file in platform::ProgramFolder(). A missing or unreadable file gives every
// default (RunFirst true). A file that is there counts as unreadable when it
// cannot be read, is empty, or its "General" section has no RunFirst (which
// every saved file holds): lines ended by LF alone, for example.
SettingsFileState LoadSettings();

// Writes DATA_FOLDER to the registry and a new settings file from the three
// records, replacing the old file atomically. False when the settings file
// could not be written (the old file is then left as it was).
bool SaveSettings();

// The settings file's name: the registry value INI_FILENAME (at most 15
// bytes), else "orvane.ini". Also used by the connection wizard and the
// backup window.
std::string IniFileName();
// AddBackslash(program folder) + IniFileName().
std::string SettingsFilePath();

// A string value of the registry store as the program's fixed buffers take
// it: nullopt when it is missing or longer than `maxBytes` (in the ANSI code
// page); otherwise the text up to its first zero byte.
std::optional<std::string> RegistryText(const char* name, size_t maxBytes);
inline constexpr size_t kVersionMaxBytes = 15;  // VERSION: a 16-byte buffer

// SYSTEM_ID, the radio system ID: a 32-bit value, written signed or
// unsigned (a value above 2147483647 is the 32-bit value it stands for,
// negative as a signed number). nullopt when missing or not such a number.
std::optional<int32_t> RegistrySystemId();

// "1" when the flag is nonzero, otherwise "0".
std::string FlagText(int16_t flag);

}  // namespace orvane
