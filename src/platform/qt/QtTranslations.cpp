/*
 * Installs Qt's Japanese texts from the qtbase file in Qt's translations path, and the program's
 * supplement for what that file lacks. Each installed translator stays in effect while the
 * returned pointer lives.
 */
#include "platform/qt/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include "platform/qt/QtJapaneseSupplement.h"

namespace orvane::platform {

std::unique_ptr<QTranslator> InstallQtJapanese() {
  auto translator = std::make_unique<QTranslator>();
  // When the load fails, null is returned before anything is installed.
  if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return nullptr;
  }
  QCoreApplication::installTranslator(translator.get());
  return translator;
}

std::unique_ptr<QTranslator> InstallQtJapaneseSupplement() {
  auto translator = std::make_unique<QtJapaneseSupplement>();
  QCoreApplication::installTranslator(translator.get());
  return translator;
}

}  // namespace orvane::platform
