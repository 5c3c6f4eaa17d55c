// Pictures of the server's windows with realistic content, written to the
// build folder for a person to look at: the log window after a collection
// from the simulator and the six notification-icon images.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "ImageChecks.h"
#include "ProgramState.h"
#include "TestSupport.h"
#include "app/Settings.h"
#include "server/qt/TrayPictures.h"
#include "server/qt/frmLogView.h"

using namespace orvane;

namespace {

TEST(ServerPictures, NotificationIconImages) {
  QImage strip(6 * 40, 40, QImage::Format_ARGB32);
  strip.fill(QColor(230, 230, 230));
  QPainter p(&strip);
  for (int i = 1; i <= 6; ++i) p.drawPixmap((i - 1) * 40 + 4, 4, TrayPicture(i));
  p.end();
  // Each image is drawn and differs from the others.
  for (int i = 1; i <= 6; ++i)
    for (int j = i + 1; j <= 6; ++j) EXPECT_NE(TrayPicture(i).toImage(), TrayPicture(j).toImage()) << i << j;
  EXPECT_TRUE(strip.save(QString(ORVANE_BINARY_DIR) + "/server_tray_icons.png"));
}

TEST(ServerPictures, LogWindow) {
  test::ScopedProgramState state;
  std::string& log = Setting.Groups[2].CommLog;
  const char* lines[] = {
      "------------------------------サーバ開始",
      "[Program Version]1.1.4",
      "[COM PortOK]通信ポートオープンOK(COM= 2)",
      "[ModemInitializeOK]無線モデム初期化完了(COM= 2), オンラインモード",
      "[DataRead]データREAD要求 指定時刻=2026/12/12 9:10:00 個数=6",
      "[SendPreamble]プリアンブル送信(A580), GroupNo=2",
      "[CommandSend]コマンド送信, Mode=READ_DATA リトライ残り回数=3 Packet=34 12 00 00 00 FE FE 10 FF FF FF FF FF FF "
      "FF "
      "FF FF FF FF FF FF FF FF FF FF FF 21 00 00 00 00 08 00 00 A0 5E 7C 44 06 00 01 00 7E 3A 19 C2",
      "[DataReceived]データ受信 34 12 00 00 FE 10 10 FE FF FF FF FF FF FF FF FF FF FF FF FF FF",
      "[PacketReceived]パケット受信, 受信時刻=1sec",
      "[ResponseOK]レスポンスOK",
      "[ResponseTimeout]レスポンスタイムアウト GroupNo=2 PluvetNo=3",
      "[JobEnd]コマンド処理終了",
  };
  int minute = 0;
  for (int round = 0; round < 4; ++round)
    for (const char* l : lines) {
      const int m = minute++;
      log += "2026/12/12 10:" + std::to_string(10 + m / 6) + ":0" + std::to_string(m % 6) + " " + l + "\r\n";
    }
  frmLogView view;
  view.Timer1.stop();
  view.resize(720, 360);
  view.show();
  view.mnuGroupLog_Click(1);
  QApplication::processEvents();
  const QImage shot = view.grab().toImage();
  EXPECT_TRUE(shot.save(QString(ORVANE_BINARY_DIR) + "/server_logview.png"));
  // The newest line stands at the bottom of the text box (above the empty
  // line its line end opens), drawn there.
  EXPECT_TRUE(view.AtBottom());
  QPlainTextEdit* text = view.Text1;
  QTextBlock last = text->cursorForPosition(QPoint(4, text->viewport()->height() - 4)).block();
  if (last.text().isEmpty()) last = last.previous();
  EXPECT_EQ(last.text().toStdString(), "2026/12/12 10:17:05 [JobEnd]コマンド処理終了");
  const QRect lastLine(text->viewport()->mapTo(&view, text->cursorRect(QTextCursor(last)).topLeft()),
                       QSize(text->viewport()->width(), text->fontMetrics().height()));
  EXPECT_TRUE(test::HasInk(shot, lastLine, 1));
  // Held: the status line below the text says so, in red.
  for (QAction* a : view.menuBar()->actions())
    if (a->text() == QString::fromUtf8("ポーズ(&P)")) a->trigger();
  QApplication::processEvents();
  const QImage held = view.grab().toImage();
  EXPECT_TRUE(held.save(QString(ORVANE_BINARY_DIR) + "/server_logview_paused.png"));
  const auto* note = view.findChild<QLabel*>("PausedNote");
  ASSERT_NE(note, nullptr);
  ASSERT_TRUE(note->isVisible());
  EXPECT_EQ(note->text().toStdString(), "ポーズ中: 表示を止めています。もう一度「ポーズ」で再開します。");
  EXPECT_GT(test::CountPixels(held.copy(QRect(note->mapTo(&view, QPoint(0, 0)), note->size())), qRgb(0xC0, 0, 0)), 0);
}

}  // namespace
