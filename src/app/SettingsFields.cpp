/*
 * Builds the key tables that ReadFields and WriteFields walk, one per settings section. Each entry
 * pairs a key and its default text with a reader that turns the file's text into one member
 * (reached through a pointer-to-member) and a writer that turns that member back into text. The
 * small factories pick the text form: flag, truth, number, free text or a parsed value. Tables
 * that depend on nothing are built once as function-local statics and returned by reference.
 * GroupFields and PluvetBodyFields build a new vector on each call, because some of their defaults
 * come from the arguments.
 */
#include "app/SettingsFields.h"

#include "app/LocalTime.h"
#include "app/SettingsText.h"

namespace orvane {

namespace {
template <typename R>
using Field = SettingsField<R>;

// The default text is captured with the member pointer, so a text that FlagFromText cannot use
// falls back to that key's own default. Any nonzero whole number becomes -1.
template <typename R>
Field<R> Flag(const std::string& key, const std::string& def, int16_t R::*m) {
  return {key, def, [m, def](R& r, const std::string& t) { r.*m = FlagFromText(t, def); },
          [m](const R& r) { return FlagText(r.*m); }};
}

// Reads like Flag but also takes the words True and False. It is written through the same FlagText
// as Flag.
template <typename R>
Field<R> Truth(const std::string& key, const std::string& def, int16_t R::*m) {
  return {key, def, [m, def](R& r, const std::string& t) { r.*m = TruthFromText(t, def); },
          [m](const R& r) { return FlagText(r.*m); }};
}

// The member type M is a separate parameter, so any member that takes an int16_t can use this.
// Text outside the int16_t range falls back to the default.
template <typename R, typename M>
Field<R> Int16(const std::string& key, const std::string& def, M R::*m) {
  return {key, def, [m, def](R& r, const std::string& t) { r.*m = Int16FromText(t, def); },
          [m](const R& r) { return std::to_string(r.*m); }};
}

// std::to_string has no uint8_t overload, so the byte is promoted and written as a number ("7"),
// never as a character.
template <typename R>
Field<R> Byte(const std::string& key, const std::string& def, uint8_t R::*m) {
  return {key, def, [m, def](R& r, const std::string& t) { r.*m = ByteFromText(t, def); },
          [m](const R& r) { return std::to_string(r.*m); }};
}

// LongFromText reads only the leading number, so "12abc" gives 12.
template <typename R>
Field<R> Long(const std::string& key, const std::string& def, int32_t R::*m) {
  return {key, def, [m, def](R& r, const std::string& t) { r.*m = LongFromText(t, def); },
          [m](const R& r) { return std::to_string(r.*m); }};
}

template <typename R>
Field<R> Single(const std::string& key, const std::string& def, float R::*m) {
  return {key, def, [m, def](R& r, const std::string& t) { r.*m = SingleFromText(t, def); },
          [m](const R& r) { return SingleText(r.*m); }};
}

// No default is applied here. ReadFields passes the default text when the key is absent, and any
// text found is stored as it stands.
template <typename R>
Field<R> Text(const std::string& key, const std::string& def, std::string R::*m) {
  return {key, def, [m](R& r, const std::string& t) { r.*m = t; }, [m](const R& r) { return r.*m; }};
}

// A value kept with its text: read once from the text, written as the text.
template <typename R, typename V>
Field<R> Parsed(const std::string& key, const std::string& def, V R::*m) {
  // V must be constructible from the text and provide Text() for writing it back.
  return {key, def, [m](R& r, const std::string& t) { r.*m = V(t); }, [m](const R& r) { return (r.*m).Text(); }};
}

// With read cleared, ReadFields skips the key, so the member keeps whatever value it had.
// WriteFields still writes it.
template <typename R>
Field<R> WrittenOnly(Field<R> f) {
  f.read = nullptr;
  return f;
}

using S = SystemSetting;
using C = CollectSetting;
using G = GroupInfo;
using P = PluvetInfo;
using V = ReviseData;
}  // namespace

// The vector order is the order in which WriteFields writes the keys. Warning is the only key in
// this table that is not read.
const std::vector<Field<S>>& GeneralFields() {
  static const std::vector<Field<S>> fields = {
      Flag("RunFirst", "1", &S::RunFirst),
      Text("ServerName", "Tessivalサーバ", &S::ServerName),
      Parsed("ReadCycle", "手動収集", &S::ReadCycle),
      Parsed("Retry", "5", &S::Retry),
      Parsed("Interval", "0", &S::Interval),
      Text("BackupPath", "", &S::BackupPath),
      WrittenOnly(Flag("Warning", "0", &S::Warning)),
      Flag("LogCollection", "1", &S::LogCollection),
      Int16("Pref", "0", &S::Pref),
      Text("Locale", "00000", &S::Locale),
  };
  return fields;
}

// Last and Infinity go through Truth, so True or False in the file is accepted as well as a
// number.
const std::vector<Field<C>>& CollectFields() {
  static const std::vector<Field<C>> fields = {
      Int16("System", "2", &C::System), Int16("Range", "0", &C::Range),
      Text("Group", "", &C::Group),     Text("Pluvet", "", &C::Pluvet),
      Text("Year", "", &C::Year),       Text("Month", "", &C::Month),
      Text("Day", "", &C::Day),         Text("Time", "", &C::Time),
      Truth("Last", "0", &C::Last),     Truth("Infinity", "0", &C::Infinity),
  };
  return fields;
}

// Returned by value because two defaults depend on g. For example, g = 1 gives the Channel default
// "7" and the ComPort default "1".
std::vector<Field<G>> GroupFields(int g) {
  return {
      Flag("Enable", "0", &G::Enable),
      Text("Name", "", &G::Name),
      Byte("Channel", std::to_string(g + 6), &G::Channel),
      Byte("ComPort", std::to_string(g), &G::ComPort),
      Flag("ComEnable", "1", &G::ComEnable),
      Flag("North", "0", &G::North),
      Flag("East", "0", &G::East),
  };
}

// These two keys are kept apart from PluvetBodyFields so they can be written before the station's
// correction section.
const std::vector<Field<P>>& PluvetHeadFields() {
  static const std::vector<Field<P>> fields = {Flag("Enable", "0", &P::Enable), Text("Name", "", &P::Name)};
  return fields;
}

// A nonzero runFirst makes the WindSensor default "0"; zero makes it "1". The value of now is
// captured into the LastWriteTimeDate reader.
std::vector<Field<P>> PluvetBodyFields(int16_t runFirst, double now) {
  std::vector<Field<P>> fields = {
      Truth("Collect", "1", &P::Collect),
      {"LastWriteTimeDate", "",
       [now](P& p, const std::string& t) {
         // Absent, empty, unreadable or the zero date-time: the time of loading.
         const auto date = ParseLocalDateTime(t);
         // An empty optional or a parsed value of 0 both give now. Only a nonzero parsed date-time
         // is kept.
         p.LastWriteTimeDate = date && *date != 0 ? *date : now;
       },
       [](const P& p) { return FormatLocalDateTime(p.LastWriteTimeDate); }},
      Byte("Battery", "0", &P::Battery),
      Int16("numReset", "0", &P::numReset),
      Byte("ResetFactor", "0", &P::ResetFactor),
      Long("VersionA", "0", &P::VersionA),
      Long("VersionB", "0", &P::VersionB),
      Flag("WindSensor", runFirst != 0 ? "0" : "1", &P::WindSensor),
      Flag("GroundTempSensor", "0", &P::GroundTempSensor),
      Single("Latitude", "0", &P::Latitude),
      Single("Longitude", "0", &P::Longitude),
      Byte("LatitudeDegrees", "0", &P::LatitudeDegrees),
      Byte("LatitudeMinutes", "0", &P::LatitudeMinutes),
      Byte("LatitudeSecond", "0", &P::LatitudeSecond),
      Byte("LongitudeDegrees", "0", &P::LongitudeDegrees),
      Byte("LongitudeMinutes", "0", &P::LongitudeMinutes),
      Byte("LongitudeSecond", "0", &P::LongitudeSecond),
      Long("Status", "0", &P::Status),
      Int16("Error1", "0", &P::Error1),
      Int16("Error2", "0", &P::Error2),
      Int16("Error3", "0", &P::Error3),
      Int16("Error4", "0", &P::Error4),
  };
  // Adds keys RadioStatus0 up to RadioStatus(kRouteEntries−1), each with the default "0" and a
  // range of 0 to 255.
  for (int k = 0; k < kRouteEntries; ++k) {
    fields.push_back({"RadioStatus" + std::to_string(k), "0",
                      [k](P& p, const std::string& t) { p.RadioStatus[k] = ByteFromText(t, "0"); },
                      [k](const P& p) { return std::to_string(p.RadioStatus[k]); }});
  }
  // Route and Hop keys alternate (Route1, Hop1, Route2, …) from index 1 to kRouteCount. Index 0 of
  // Route and Hop is neither read nor written.
  for (int r = 1; r <= kRouteCount; ++r) {
    fields.push_back({"Route" + std::to_string(r), "0",
                      [r](P& p, const std::string& t) { ReadRouteList(t, p.Route[r]); },
                      [r](const P& p) { return RouteListText(p.Route[r]); }});
    fields.push_back({"Hop" + std::to_string(r), "0",
                      [r](P& p, const std::string& t) { p.Hop[r] = ByteFromText(t, "0"); },
                      [r](const P& p) { return std::to_string(p.Hop[r]); }});
  }
  // Pushed after the route loop, so these two keys are written after every Route and Hop key.
  fields.push_back(Byte("No_route", "0", &P::No_route));
  fields.push_back(Byte("Used_route", "0", &P::Used_route));
  return fields;
}

// Every one of the 18 keys defaults to "9999" and is read as a single-precision value.
const std::vector<Field<V>>& ReviseFields() {
  static const std::vector<Field<V>> fields = {
      Single("Temp_X", "9999", &V::Temp_X),       Single("Temp", "9999", &V::Temp),
      Single("Humi_X", "9999", &V::Humi_X),       Single("Humi", "9999", &V::Humi),
      Single("Atmo_X", "9999", &V::Atmo_X),       Single("Atmo", "9999", &V::Atmo),
      Single("Sun_X", "9999", &V::Sun_X),         Single("Sun", "9999", &V::Sun),
      Single("Wind_X", "9999", &V::Wind_X),       Single("Wind", "9999", &V::Wind),
      Single("Rain_X", "9999", &V::Rain_X),       Single("Rain", "9999", &V::Rain),
      Single("MaxWind_X", "9999", &V::MaxWind_X), Single("MaxWind", "9999", &V::MaxWind),
      Single("GTemp_X", "9999", &V::GTemp_X),     Single("GTemp", "9999", &V::GTemp),
      Single("RTemp_X", "9999", &V::RTemp_X),     Single("RTemp", "9999", &V::RTemp),
  };
  return fields;
}

// The indices do not follow the key order, and 5 is not among them.
const std::vector<GraphUnitKey>& GraphUnitKeys() {
  static const std::vector<GraphUnitKey> keys = {
      {"Temperature", 0}, {"Precipitation", 1}, {"Sun", 2}, {"WindDirection", 6}, {"Atmospheric", 4}, {"WindSpeed", 3},
  };
  return keys;
}

// Starts from a default-constructed ReviseData. No entry in ReviseFields is write-only, so every
// key is read.
ReviseData LoadReviseValues(const clsIniFile& ini, const std::string& section) {
  ReviseData revise;
  ReadFields(ini, section, ReviseFields(), revise);
  return revise;
}

void SaveReviseValues(clsIniFile& ini, const std::string& section, const ReviseData& revise) {
  WriteFields(ini, section, ReviseFields(), revise);
}

}  // namespace orvane
