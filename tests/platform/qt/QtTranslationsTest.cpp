// Qt's own texts after the program's start-up step: Japanese.
#include "platform/qt/QtTranslations.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>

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

}  // namespace
}  // namespace orvane::platform
