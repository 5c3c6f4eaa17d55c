#pragma once
// The words of Qt's print dialog that Qt's own Japanese file
// ("qtbase_ja.qm") leaves in English: the page list ("Pages"), double-sided
// printing and its bindings, the properties' "Advanced" tab, their
// conflict messages, and the file types of the folder browser. Each is
// matched by Qt's own context, source text and disambiguation; every other
// text is left to the translators installed beside it.
#include <QTranslator>

namespace orvane::platform {

class QtJapaneseSupplement final : public QTranslator {
 public:
  using QTranslator::QTranslator;

  QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                    int n = -1) const override;
  bool isEmpty() const override { return false; }
};

}  // namespace orvane::platform
