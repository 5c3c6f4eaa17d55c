/*
 * Converts between the stored groups and the editor's rows, and checks the rows in between.
 * GroupRowsOf fills the rows at load, and CheckGroupRows must pass before StoreGroupRows writes
 * them back. Stored groups are numbered from 1, while row r holds group r + 1.
 */
#include "setup/GroupRows.h"

#include "app/EntryTexts.h"
#include "app/Helpers.h"

namespace orvane {

namespace {

// Number of a list text ("7", "20"); nullopt for "" or anything else.
std::optional<int> ListNumber(const std::string& text, int low, int high) {
  const auto n = DigitsValue(text, 2);
  if (!n || *n < low || *n > high) return std::nullopt;
  return n;
}

bool Compared(const GroupRow& row) { return row.ticked && row.comTicked && !row.name.empty(); }

}  // namespace

GroupRows GroupRowsOf(const SystemSetting& setting) {
  GroupRows rows;
  for (int g = 1; g <= kGroupCount; ++g) {
    const GroupInfo& group = setting.Groups[g];
    GroupRow& row = rows[g - 1];
    row.ticked = group.Enable != 0;
    // Only a group with neither a use flag nor a name gets these defaults; a ticked group without
    // a name takes the full path below and shows its stored channel and port.
    if (group.Enable == 0 && group.Name.empty()) {
      row.channel = std::to_string(kFirstChannel);
      row.comPort = "1";
      continue;
    }
    row.name = group.Name;
    const bool channelListed = group.Channel >= kFirstChannel && group.Channel <= kLastChannel;
    row.channel = std::to_string(channelListed ? group.Channel : kFirstChannel);
    if (group.ComPort >= 1 && group.ComPort <= kLastComPort) row.comPort = std::to_string(group.ComPort);
    row.comTicked = group.ComEnable != 0;
  }
  return rows;
}

std::optional<std::string> CheckGroupRows(const std::string& serverName, const GroupRows& rows) {
  // The checks stop at the first failure, so their order decides the message: server name, any row
  // ticked, each row's empty fields, then duplicates.
  if (serverName.empty()) return "サーバ名称が設定されていません。設定してください。";
  bool anyTicked = false;
  for (const GroupRow& row : rows) anyTicked = anyTicked || row.ticked;
  if (!anyTicked) return "グループが１つも設定されていません。設定してください。";
  for (size_t r = 0; r < rows.size(); ++r) {
    const GroupRow& row = rows[r];
    if (row.ticked) {
      if (row.name.empty()) return "グループ名が設定されていません。設定してください。";
      if (row.channel.empty()) return "チャンネル番号が設定されていません。設定してください。";
      if (row.comPort.empty()) return "COMポート番号が設定されていません。設定してください。";
    }
    // Each row is compared with the rows after it right after its own field checks, so a duplicate
    // between rows 1 and 3 is reported before an empty name in row 2.
    for (size_t j = r + 1; j < rows.size(); ++j) {
      const GroupRow& other = rows[j];
      if (!Compared(row) || !Compared(other)) continue;
      if (row.name == other.name) return "グループ名が重複しています。重複しないように設定してください。";
      if (row.channel == other.channel) return "チャンネルが重複しています。重複しないように設定してください。";
      if (row.comPort == other.comPort) return "COMポートが重複しています。重複しないように設定してください。";
    }
  }
  // Every name that OK stores must come back from the settings file as
  // typed, in use or not.
  if (auto refused = CheckEntryText(EntryText::ServerName, serverName)) return refused;
  // Runs over all rows, so an unticked row with a typed name can still block OK; the message is
  // prefixed with the group ID r + 1.
  for (size_t r = 0; r < rows.size(); ++r)
    if (auto refused = CheckEntryText(EntryText::GroupName, rows[r].name))
      return "グループID " + std::to_string(r + 1) + " の" + *refused;
  return std::nullopt;
}

void StoreGroupRows(SystemSetting& setting, const GroupRows& rows) {
  for (int g = 1; g <= kGroupCount; ++g) {
    const GroupRow& row = rows[g - 1];
    GroupInfo& group = setting.Groups[g];
    // The row's tick is not looked at here, so an empty name removes the group whether or not the
    // row is ticked.
    if (row.name.empty()) {
      group.Enable = 0;
      group.Name.clear();
      for (PluvetInfo& station : group.Pluvets) {
        station.Used_route = 0;
        station.Enable = 0;
        station.Name.clear();
      }
      continue;
    }
    // Use flags are stored as -1 or 0, which GroupRowsOf reads back as != 0.
    group.Enable = row.ticked ? -1 : 0;
    group.Name = row.name;
    if (auto channel = ListNumber(row.channel, kFirstChannel, kLastChannel))
      group.Channel = static_cast<uint8_t>(*channel);
    if (auto port = ListNumber(row.comPort, 1, kLastComPort)) group.ComPort = static_cast<uint8_t>(*port);
    group.ComEnable = row.comTicked ? -1 : 0;
  }
}

// For example, group 3 gets "グループ3".
std::string DefaultGroupName(int groupNo) { return "グループ" + std::to_string(groupNo); }

}  // namespace orvane
