/*
 * Builds the title and text of each refusal box. The port-setting refusals end with the
 * group-settings menu path.
 */
#include "server/RefusalTexts.h"

#include "link/LinkLogText.h"

namespace orvane {

namespace {
constexpr const char* kCheckGroupSettings = "「設定」－「接続設定」－「グループ情報設定」メニューで確認してください。";
}

Refusal PortDisabledRefusal(int32_t groupNo) {
  // The group number goes through std::to_string here, so a negative number keeps its minus sign.
  // The other texts use SignedNumber.
  return {"エラー",
          "グループID=" + std::to_string(groupNo) + "のCOMポートが無効の状態です。\r\n" + kCheckGroupSettings};
}

Refusal NoPortEnabledRefusal() {
  return {"エラー", std::string("COMポートが有効なグループがありません。\r\n") + kCheckGroupSettings};
}

Refusal PortNotOpenedRefusal(int32_t comPort) {
  // This text spells its own menu line, with trailing blanks before the break, instead of using
  // kCheckGroupSettings.
  return {"COMポートエラー", "COMポートのオープンに失敗しました。(COM=" + SignedNumber(comPort) + ")\r\n\r\n" +
                                 "「設定」－「接続設定」－「グループ情報設定」メニューで    \r\n" +
                                 "指定したCOMポートが使用可能か確認してください。"};
}

Refusal NoRouteRefusal(int32_t groupNo, int32_t stationNo) {
  return {"実行エラー", "グループID:" + SignedNumber(groupNo) + ", プルベットID:" + SignedNumber(stationNo) +
                            "の標準通信ルートが未設定です。"};
}

Refusal NoTestableStationRefusal() { return {"実行エラー", "通信可能なプルベットが１つもありません。"}; }

Refusal ModemNotReadyRefusal(int32_t comPort) {
  return {"無線モデムエラー", "無線機との通信(初期化)に失敗しました。(COM=" + SignedNumber(comPort) + ")\r\n\r\n" +
                                  "「設定」－「接続設定」－「グループ情報設定」メニューで指定した\r\n" +
                                  "COMポートに、正しく無線機が接続されているか確認してください。"};
}

}  // namespace orvane
