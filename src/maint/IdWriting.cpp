/*
 * Runs a station's ID write-and-verify dialogue over its console and composes the ID-writing
 * window's texts. WriteStationIds goes through open, write and read-back in order. The first
 * failing step sets its reason and skips the steps after it, and the console is stopped at the end
 * in every case. The id_write_text functions only join fixed texts, some varying by wizard mode.
 */
#include "maint/IdWriting.h"

#include "app/Settings.h"

namespace orvane {

namespace {

std::string Numbers(StationNumbers s) {
  return "グループID=" + std::to_string(s.groupNo) + ", プルベットID=" + std::to_string(s.stationNo);
}

}  // namespace

IdWriteResult WriteStationIds(ctlMAT& console, int comPort, StationNumbers station,
                              const std::function<void()>& verifying) {
  IdWriteResult result;
  console.Port = comPort;
  const int g = station.groupNo;
  console.WriteLog(g, "[MAT IDWriteStart]ID書き込み開始, " + Numbers(station));
  // Computed once so that the write and the verification compare the same value.
  const int32_t terminalId = TerminalIdOf(station.groupNo, station.stationNo);
  // Each failing branch sets only the reason; result.ok stays false.
  if (!console.StartCommIDWrite(g)) {
    result.reason = "[COM通信エラー]";
  } else if (!console.WriteID(Setting.SystemID, terminalId)) {
    result.reason = "[ID書き込みエラー]";
  } else {
    // The callback is optional and runs only after a successful write, before the read-back.
    if (verifying) verifying();
    console.WriteLog(g, "[MAT IDVerify]IDベリファイ, " + Numbers(station));
    ConsoleIds ids;
    // Both IDs must have been read: an unreadable answer verifies nothing.
    if (console.ReadID(ids) && VerifiesWrite(ids, Setting.SystemID, terminalId)) {
      result.ok = true;
      console.WriteLog(g, "[MAT IDWriteEnd]ID書き込み完了, " + Numbers(station));
    } else {
      result.reason = "[ベリファイエラー]";
    }
  }
  // The NG line, with the port number, is logged for every failure, whichever step failed.
  if (!result.ok) console.WriteLog(g, "[MAT NG]MAT通信NG(COM=" + std::to_string(comPort) + ")");
  // StopComm runs even when StartCommIDWrite failed.
  console.StopComm();
  return result;
}

namespace id_write_text {

std::string Connect() {
  return "使用するCOMポートを選択してください。\r\n選択したCOMポートのシリアルケーブルを\r\n"
         "プルベットのメンテナンスポートに接続してください｡\r\n\r\n準備が出来たら「書き込み」ボタンを押して下さい。";
}

// The wizard text sends the user back to finish the settings; otherwise no group has a usable COM
// port.
std::string NotConfigured(bool wizard) {
  return wizard ? "グループ情報、プルベット情報の設定が完了していません。\r\n\r\n前の画面に戻り、設定してから実行してく"
                  "ださい。"
                : "COMポートが有効なグループがありません。\r\n\r\nグループ情報設定を確認してください。";
}

std::string Writing() { return "書き込み中... しばらくお待ち下さい。"; }

std::string Verifying() { return "ベリファイ中... しばらくお待ち下さい。"; }

std::string Done(bool wizard) {
  std::string text =
      "書き込みが完了しました。\r\n\r\nプルベットからシリアルケーブルを抜いてください。\r\n"
      "プルベットにグループID、プルベットIDがわかるようにマークしてください。";
  if (wizard) text += "\r\n\r\n確認したら「確認」ボタンを押してください。";
  return text;
}

// In the wizard the user may skip to the next station; otherwise the closing line offers the
// finish button.
std::string Failed(bool wizard, const std::string& reason) {
  std::string text =
      "書き込みに失敗しました。" + reason + "\r\n\r\n再書き込みする場合は「書き込み」を押して下さい。\r\n";
  if (wizard) return text + "\r\n次のプルベットへの書き込みに進む場合は「スキップ」を押してください。";
  return text + "終了する場合は「完了」を押してください。";
}

std::string AllDone() {
  return "全てのプルベットへのID書き込み処理が完了しました。\r\n\r\n"
         "シリアルケーブルを無線機に接続し、「次へ」ボタンを押してください。";
}

}  // namespace id_write_text

}  // namespace orvane
