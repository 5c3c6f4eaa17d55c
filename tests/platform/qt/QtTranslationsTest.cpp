// Qt's own texts after the program's start-up step: Japanese, in the
// standard buttons and in every word of the print dialog.
#include "platform/qt/QtTranslations.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <set>
#include <string>
#include <vector>

#include "platform/qt/QtPrintDevice.h"

namespace orvane::platform {
namespace {

TEST(QtTranslations, StandardButtonsReadJapanese) {
  {
    QDialogButtonBox english(QDialogButtonBox::Cancel);
    ASSERT_EQ(english.button(QDialogButtonBox::Cancel)->text().toStdString(), "Cancel");
  }
  std::unique_ptr<QTranslator> japanese = InstallQtJapanese();
  ASSERT_NE(japanese, nullptr) << "qtbase_ja.qm not found (package qt6-translations-l10n)";
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text().toStdString(), "キャンセル");
  QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Yes)->text().toStdString(), "はい(&Y)");
  japanese.reset();  // the other tests keep Qt's English
}

// The English words of a text: runs of two or more Latin letters (a
// mnemonic's "&" taken out), but for the units, "PDF", "COM" and "OK",
// which Japanese dialogs write so.
std::vector<std::string> EnglishWords(QString text) {
  static const std::set<QString> allowed = {"PDF", "COM", "OK", "mm", "in", "pt", "pc", "DD", "CC"};
  text.remove(u'&');
  std::vector<std::string> words;
  static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
  for (const QRegularExpressionMatch& m : word.globalMatch(text)) {
    if (!allowed.count(m.captured())) words.push_back(m.captured().toStdString());
  }
  return words;
}

// Every text a window shows as it stands: its title, labels, buttons, frame
// titles, the chosen entry of each list box, numbers with their units and
// the names of the tabs (not what a text box holds, such as a file path).
std::vector<QString> VisibleTexts(const QWidget& window) {
  std::vector<QString> texts = {window.windowTitle()};
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&window)) continue;
    if (const auto* label = qobject_cast<const QLabel*>(w)) texts.push_back(label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) texts.push_back(button->text());
    if (const auto* frame = qobject_cast<const QGroupBox*>(w)) texts.push_back(frame->title());
    if (const auto* list = qobject_cast<const QComboBox*>(w)) texts.push_back(list->currentText());
    if (const auto* number = qobject_cast<const QAbstractSpinBox*>(w)) texts.push_back(number->text());
    if (const auto* tabs = qobject_cast<const QTabBar*>(w)) {
      for (int i = 0; i < tabs->count(); ++i) texts.push_back(tabs->tabText(i));
    }
  }
  return texts;
}

// What a dialog shows on each page of its tabs: its English words, each
// with its text, and a picture of each page in the build folder.
std::vector<std::string> EnglishOnEveryPage(QWidget& dialog, const std::string& picture) {
  std::vector<std::string> found;
  const auto look = [&](const std::string& page) {
    QApplication::processEvents();
    for (const QString& text : VisibleTexts(dialog)) {
      for (const std::string& w : EnglishWords(text))
        found.push_back(page + ": \"" + w + "\" in " + text.toStdString());
    }
    EXPECT_TRUE(dialog.grab().save(QString::fromStdString(std::string(ORVANE_BINARY_DIR) + "/" + page + ".png")));
  };
  const QList<QTabWidget*> tabWidgets = dialog.findChildren<QTabWidget*>();
  if (tabWidgets.isEmpty()) look(picture);
  for (QTabWidget* tabs : tabWidgets) {
    for (int i = 0; i < tabs->count(); ++i) {
      tabs->setCurrentIndex(i);
      look(picture + "_" + std::to_string(i + 1));
    }
  }
  return found;
}

class QtJapaneseDialogs : public ::testing::Test {
 protected:
  // As the program installs them: its supplement first, Qt's file after.
  void SetUp() override {
    supplement_ = InstallQtJapaneseSupplement();
    japanese_ = InstallQtJapanese();
    ASSERT_NE(japanese_, nullptr) << "qtbase_ja.qm not found (package qt6-translations-l10n)";
  }
  // The other tests keep Qt's English.
  void TearDown() override {
    japanese_.reset();
    supplement_.reset();
  }

  std::unique_ptr<QTranslator> supplement_;
  std::unique_ptr<QTranslator> japanese_;
};

// The print dialog the print command opens, its options shown, and the
// printer's properties it opens: every word Japanese, each page of their
// tabs drawn into build/platform_print_dialog_N.png and
// build/platform_print_properties_N.png.
TEST_F(QtJapaneseDialogs, ThePrintDialogAndItsPropertiesShowNoEnglishWord) {
  std::vector<std::string> english;
  bool propertiesSeen = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      ADD_FAILURE() << "the print dialog did not open";
      if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget())) other->reject();
      return;
    }
    const auto* buttons = dialog->findChild<QDialogButtonBox*>();
    for (QAbstractButton* b : buttons ? buttons->buttons() : QList<QAbstractButton*>{}) {
      if (buttons->buttonRole(b) == QDialogButtonBox::ResetRole) b->click();  // オプション(&O) >>
    }
    for (const std::string& w : EnglishOnEveryPage(*dialog, "platform_print_dialog")) english.push_back(w);
    QTimer::singleShot(0, [&] {
      auto* properties = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (properties == nullptr || properties == dialog) return;
      propertiesSeen = true;
      for (const std::string& w : EnglishOnEveryPage(*properties, "platform_print_properties")) english.push_back(w);
      properties->reject();
    });
    if (auto* open = dialog->findChild<QPushButton*>("properties")) open->click();
    dialog->reject();
  });
  QtPrintDevice device(nullptr);
  EXPECT_FALSE(device.AskSetup().has_value());
  EXPECT_TRUE(propertiesSeen) << "the properties did not open";
  std::string list;
  for (const std::string& w : english) list += "\n  " + w;
  EXPECT_TRUE(english.empty()) << "English words:" << list;
}

}  // namespace
}  // namespace orvane::platform
