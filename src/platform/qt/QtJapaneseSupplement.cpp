/*
 * Supplies Japanese text for a fixed set of Qt's own dialog strings, keyed by context, source text
 * and disambiguation. translate scans the table in order and returns the first exact match.
 * Anything else gets an empty string, which Qt takes as no translation.
 */
#include "platform/qt/QtJapaneseSupplement.h"

#include <cstring>

namespace orvane::platform {
namespace {

// One table entry; a query must match all three keys byte for byte.
struct SupplementWord {
  const char* context;
  const char* source;
  const char* disambiguation;  // "" where Qt gives none
  const char* japanese;
};

// clang-format off
constexpr SupplementWord kSupplementWords[] = {
    // The print dialog's options: the page list (offered by printers that
    // take one) and double-sided printing.
    {"QPrintSettingsOutput", "Pages", "", "ページ指定"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. "
     "E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.", "",
     "ページまたは範囲を「,」で区切って指定します。範囲は二つの数を「-」でつないで指定します。"
     "例: 3,5-7,9 は 3、5、6、7、9 ページを印刷します。"},
    {"QPrintSettingsOutput", "Double Sided Printing", "", "両面印刷"},
    {"QPrintSettingsOutput", "Off", "", "しない"},
    {"QPrintSettingsOutput", "Long side binding", "", "長辺とじ"},
    {"QPrintSettingsOutput", "Short side binding", "", "短辺とじ"},
    // The print dialog's checks when it is confirmed.
    {"QPrintDialog", "Invalid Pages Definition", "", "ページ指定の誤り"},
    {"QPrintDialog",
     "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges "
     "and make sure ranges do not intersect with each other.", "",
     "%1 は正しい書き方ではありません。ページと範囲は「,」で区切り、範囲は「-」でつなぎ、"
     "範囲どうしが重ならないようにしてください。"},
    {"QPrintDialog", "Duplex Settings Conflicts", "", "両面印刷の設定の競合"},
    {"QPrintDialog", "There are conflicts in duplex settings. Do you want to fix them?", "",
     "両面印刷の設定が競合しています。修正しますか?"},
    // The printer's properties.
    {"QPrintPropertiesWidget", "Advanced", "", "詳細設定"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.", "",
     "一部のオプションが競合しています。修正してください。"},
    {"QPrintPropertiesDialog", "Page Setup Conflicts", "", "ページ設定の競合"},
    {"QPrintPropertiesDialog", "There are conflicts in page setup options. Do you want to fix them?", "",
     "ページ設定のオプションが競合しています。修正しますか?"},
    {"QPrintPropertiesDialog", "Advanced Option Conflicts", "", "詳細設定の競合"},
    {"QPrintPropertiesDialog", "There are conflicts in some advanced options. Do you want to fix them?", "",
     "一部の詳細設定が競合しています。修正しますか?"},
    // The type column of the folder browser and of the output file's
    // completion.
    {"QAbstractFileIconProvider", "Folder", "All other platforms", "フォルダ"},
    {"QAbstractFileIconProvider", "Drive", "", "ドライブ"},
};
// clang-format on

bool Same(const char* a, const char* b) { return std::strcmp(a ? a : "", b) == 0; }

}  // namespace

// The plural count n is ignored, so no entry varies by number.
QString QtJapaneseSupplement::translate(const char* context, const char* sourceText, const char* disambiguation,
                                        int /*n*/) const {
  for (const SupplementWord& word : kSupplementWords) {
    // A null argument compares as "". For example, "Folder" in QAbstractFileIconProvider matches
    // only with the disambiguation "All other platforms"; the same source text with a null or
    // different disambiguation falls through to the empty result.
    if (Same(context, word.context) && Same(sourceText, word.source) && Same(disambiguation, word.disambiguation)) {
      return QString::fromUtf8(word.japanese);
    }
  }
  // An empty QString, for any text not in the table.
  return {};
}

}  // namespace orvane::platform
