// A text box for a name, cut with "…" while it is not being edited: the
// operator who clicks, types or tabs into it edits the whole text, and a
// text the program puts there (a choice from its list) is shown cut again.
#include "platform/qt/ElidedWidgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>

namespace orvane::platform {
namespace {

const QString kEllipsis(QChar(0x2026));

QString LongName(const char* piece) { return QString::fromUtf8(piece).repeated(300 / 5).left(300); }

class ElidedTextBox : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* row = new QHBoxLayout(&window_);
    row->addWidget(box_);
    row->addWidget(other_);
    window_.resize(360, 40);
    window_.show();
    window_.activateWindow();
    QApplication::processEvents();
  }
  void Key(QWidget* to, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
  }
  // Drawn as it stands (a paint also brings the tool tip up to date).
  void Paint() { (void)window_.grab(); }

  QWidget window_;
  ElidedLineEdit* box_ = new ElidedLineEdit(&window_);
  QLineEdit* other_ = new QLineEdit(&window_);
};

TEST_F(ElidedTextBox, ShowsTheWholeTextOnlyWhileEdited) {
  const QString name = LongName("北部観測網");
  box_->setText(name);
  Paint();
  ASSERT_TRUE(box_->ShownText().endsWith(kEllipsis)) << box_->ShownText().toStdString();
  EXPECT_TRUE(name.startsWith(box_->ShownText().chopped(1)));
  EXPECT_EQ(box_->toolTip().toStdString(), name.toStdString());
  EXPECT_EQ(box_->cursorPosition(), 0);
  // The focus the window gave it when it opened changes nothing.
  ASSERT_TRUE(box_->hasFocus());
  EXPECT_TRUE(box_->ShownText().endsWith(kEllipsis));

  // Tab into it, type at its end: the whole text is the one edited.
  other_->setFocus(Qt::TabFocusReason);
  box_->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(box_->ShownText().toStdString(), name.toStdString());
  Key(box_, Qt::Key_End);
  Key(box_, 0, "X");
  EXPECT_EQ(box_->text().toStdString(), (name + "X").toStdString());
  EXPECT_EQ(box_->ShownText().toStdString(), (name + "X").toStdString());
  Paint();
  EXPECT_EQ(box_->toolTip().toStdString(), std::string());

  // Left: cut again, from its start.
  other_->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(box_->ShownText().endsWith(kEllipsis));
  EXPECT_EQ(box_->cursorPosition(), 0);
  EXPECT_EQ(box_->text().toStdString(), (name + "X").toStdString());
}

TEST_F(ElidedTextBox, AClickLandsOnTheCharacterSeen) {
  box_->setText(LongName("北部観測網"));
  // Edited at its far end, then left: the box no longer scrolls there.
  box_->setFocus(Qt::TabFocusReason);
  Key(box_, Qt::Key_End);
  Paint();
  other_->setFocus(Qt::TabFocusReason);
  Paint();
  // A click between the second and the third character of the cut text,
  // which begins two pixels into the box's contents.
  QStyleOptionFrame option;
  option.initFrom(box_);
  option.lineWidth = box_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box_);
  const QRect contents = box_->style()->subElementRect(QStyle::SE_LineEditContents, &option, box_);
  const QPoint at(contents.left() + 2 + box_->fontMetrics().horizontalAdvance(box_->text().left(2)),
                  box_->height() / 2);
  QMouseEvent press(QEvent::MouseButtonPress, at, box_->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(box_, &press);
  EXPECT_EQ(box_->cursorPosition(), 2);
  EXPECT_EQ(box_->ShownText().toStdString(), box_->text().toStdString());
}

TEST_F(ElidedTextBox, ATextPutThereByTheProgramIsCutAgain) {
  box_->setText(LongName("北部観測網"));
  box_->setFocus(Qt::TabFocusReason);
  Key(box_, 0, "Y");
  ASSERT_EQ(box_->ShownText().toStdString(), box_->text().toStdString());
  const QString chosen = LongName("南部観測網");
  box_->setText(chosen);
  EXPECT_TRUE(box_->ShownText().endsWith(kEllipsis));
  EXPECT_TRUE(chosen.startsWith(box_->ShownText().chopped(1)));
  EXPECT_EQ(box_->cursorPosition(), 0);
  // A name that fits is shown whole.
  box_->setText(QString::fromUtf8("東部"));
  EXPECT_EQ(box_->ShownText().toStdString(), "東部");
}

// A list whose field takes typing: its entries are cut in the field; what
// is typed there is edited whole and adds no entry.
TEST(ElidedTypingList, CutsItsEntryUntilTypedIn) {
  QWidget window;
  auto* list = new ElidedComboBox(&window);
  list->AllowTyping();
  auto* other = new QLineEdit(&window);
  auto* row = new QHBoxLayout(&window);
  row->addWidget(list);
  row->addWidget(other);
  const QString first = LongName("本庁舎観測"), second = LongName("中央公園観");
  list->addItems({first, second});
  window.resize(400, 40);
  window.show();
  window.activateWindow();
  QApplication::processEvents();
  ASSERT_NE(dynamic_cast<ElidedLineEdit*>(list->lineEdit()), nullptr);
  EXPECT_TRUE(list->ShownText().endsWith(kEllipsis));
  EXPECT_TRUE(first.startsWith(list->ShownText().chopped(1)));

  list->lineEdit()->setFocus(Qt::TabFocusReason);
  QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
  QApplication::sendEvent(list->lineEdit(), &end);
  QKeyEvent z(QEvent::KeyPress, 0, Qt::NoModifier, "Z");
  QApplication::sendEvent(list->lineEdit(), &z);
  EXPECT_EQ(list->ShownText().toStdString(), (first + "Z").toStdString());
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(list->lineEdit(), &enter);
  EXPECT_EQ(list->count(), 2);

  // A choice from the list shows that entry's start, cut.
  list->setCurrentIndex(1);
  EXPECT_EQ(list->currentText().toStdString(), second.toStdString());
  EXPECT_TRUE(list->ShownText().endsWith(kEllipsis));
  EXPECT_TRUE(second.startsWith(list->ShownText().chopped(1)));
}

}  // namespace
}  // namespace orvane::platform
