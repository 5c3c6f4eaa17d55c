// A box whose typing is limited: keys and input-method words stop at the
// limit, while a text put in by the program, pasted or dropped stays whole.
#include "platform/qt/TypingLimit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace orvane::platform {
namespace {

void TypeKeys(QLineEdit& box, const QString& keys) {
  for (QChar c : keys) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&box, &press);
  }
}

void Commit(QLineEdit& box, const QString& word) {
  QInputMethodEvent event;
  event.setCommitString(word);
  QApplication::sendEvent(&box, &event);
}

TEST(TypingLimit, TypingStopsAtTheLimitButNothingGivenIsCut) {
  QLineEdit box;
  LimitTyping(&box, 6);
  TypeKeys(box, "abcdefgh");
  EXPECT_EQ(box.text(), "abcdef");
  // Typing over a selection replaces it within the limit.
  box.setSelection(4, 2);
  TypeKeys(box, "XYZ");
  EXPECT_EQ(box.text(), "abcdXY");
  // Backspace is no typing.
  QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)));
  QApplication::sendEvent(&box, &backspace);
  EXPECT_EQ(box.text(), "abcdX");
  // An input-method word keeps what fits.
  box.end(false);
  Commit(box, QString::fromUtf8("観測所"));
  EXPECT_EQ(box.text().toStdString(), "abcdX観");

  const QString longName = QString::fromUtf8("北部観測網").repeated(60);  // 300 characters
  box.setText(longName);
  EXPECT_EQ(box.text(), longName);
  QApplication::clipboard()->setText(longName + "!");
  box.selectAll();
  box.paste();
  EXPECT_EQ(box.text(), longName + "!");
  // A box holding more than its limit takes no more typing, but shrinks.
  TypeKeys(box, "x");
  EXPECT_EQ(box.text(), longName + "!");
}

}  // namespace
}  // namespace orvane::platform
