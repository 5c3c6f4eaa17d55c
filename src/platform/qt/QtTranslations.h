#pragma once
// Qt's own texts in Japanese: the standard buttons of message boxes and
// dialogs ("キャンセル"), the folder browser, the print dialog. They come
// from Qt's translation file "qtbase_ja.qm" in Qt's translations folder
// (on Debian /usr/share/qt6/translations, package qt6-translations-l10n),
// and the few words that file lacks from the program's own supplement
// (QtJapaneseSupplement.h).
#include <QTranslator>
#include <memory>

namespace orvane::platform {

// Loads and installs Qt's Japanese texts for the application, which must
// exist; they stay installed while the returned translator lives. Null
// when no translation file was found (Qt's texts stay in English).
std::unique_ptr<QTranslator> InstallQtJapanese();

// Installs the program's own Japanese for the words Qt's file lacks; it
// stays installed while the returned translator lives. Install it before
// Qt's file: the translator installed last is asked first, so Qt's own
// word stays wherever Qt has one.
std::unique_ptr<QTranslator> InstallQtJapaneseSupplement();

}  // namespace orvane::platform
