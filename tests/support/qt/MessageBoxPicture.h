#pragma once
// The message box that the program would show for a request, shown
// offscreen and written to a picture, with the lines of its text that the
// box would break itself (and so wherever the window system lets it, as
// between two characters of a Japanese word).
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "platform/MessageBox.h"
#include "platform/MessageLines.h"
#include "platform/qt/QtMessageBox.h"

namespace orvane::test {

struct ShownMessageBox {
  std::vector<std::string> lines;         // as the box shows them, before its own wrapping
  std::vector<std::string> brokenInside;  // lines of several phrases wider than the box's text
};

inline ShownMessageBox ShowMessageBoxPicture(const platform::MessageRequest& request, const QString& png) {
  const std::unique_ptr<QMessageBox> box = platform::MakeMessageBox(request);
  box->show();
  QApplication::processEvents();
  box->grab().save(png);
  ShownMessageBox shown;
  const QLabel* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (!label) return shown;
  // The label breaks a line of its text only when it wraps at all and the
  // line is wider than its room; a line of one phrase (a long path) has no
  // better place to break.
  const int room = label->contentsRect().width() - 2 * label->margin();
  for (const QString& line : label->text().split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
    shown.lines.push_back(line.toStdString());
    if (label->wordWrap() && label->fontMetrics().horizontalAdvance(line) > room &&
        platform::MessagePhrases(line.toStdString()).size() > 1)
      shown.brokenInside.push_back(line.toStdString());
  }
  box->hide();
  return shown;
}

}  // namespace orvane::test
