#pragma once
// Qt's own texts in Japanese: the standard buttons of message boxes and
// dialogs ("キャンセル"), the folder browser, the print dialog. They come
// from Qt's translation file "qtbase_ja.qm" in Qt's translations folder
// (on Debian /usr/share/qt6/translations, package qt6-translations-l10n).
#include <QTranslator>
#include <memory>

namespace orvane::platform {

// Loads and installs Qt's Japanese texts for the application, which must
// exist; they stay installed while the returned translator lives. Null
// when no translation file was found (Qt's texts stay in English).
std::unique_ptr<QTranslator> InstallQtJapanese();

}  // namespace orvane::platform
