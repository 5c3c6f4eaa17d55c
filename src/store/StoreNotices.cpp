/*
 * Builds the Japanese log and status texts for data-file problems, each opening with a bracketed
 * tag. LogAndNote writes a text to the group's event log and also to the caller's notes.
 * ReportAnnualResult turns a year-file builder result into those texts.
 */
#include "store/StoreNotices.h"

#include "platform/SystemErrors.h"
#include "store/DataFileText.h"
#include "store/EventLog.h"

namespace orvane {

std::string FileBusyText(const std::string& title) { return "[FileBusy]" + title + "への書き込みができません。"; }

std::string FileErrorText(const std::string& title, int error) {
  const std::string cause = platform::KnownErrorCause(error);
  // The cause in parentheses is added only when KnownErrorCause returns text; otherwise the text
  // ends after the sentence.
  return "[FileError]" + title + "への書き込みができません。" + (cause.empty() ? "" : "(" + cause + ")");
}

std::string DataFolderMadeText(const std::string& folder) {
  return "[FileError]データフォルダ" + folder + "が見つからないため、作り直しました。";
}

std::string OriginalKeptText(const std::string& title, const std::string& sideTitle) {
  return "[FileError]" + title + "に読めない行があるため、元のファイルを" + sideTitle + "として残しました。";
}

std::string FileReadErrorText(const std::string& title) { return "[FileError]" + title + "を読み込めません。"; }

std::string FileMissingText(const std::string& path) { return "[FileNotFound]" + path + "が見当たりません．"; }

namespace {

// Shared ending of the two texts for a mark that gives no usable date.
constexpr const char* kAsksFromTheLookBack = "最大61日前まで遡ってデータを収集し直します。";

}  // namespace

std::string AskAgainMarkUnreadableText(const std::string& title, int error) {
  // Unlike FileErrorText, the parentheses are written whatever ErrorCause returns.
  return "[FileError]" + title + "を読み込めません。(" + platform::ErrorCause(error) + ")" + kAsksFromTheLookBack;
}

std::string AskAgainMarkWithoutDateText(const std::string& title) {
  return "[FileError]" + title + "に日時がありません。" + kAsksFromTheLookBack;
}

std::string AskAgainMarkBadLineText(const std::string& title, const std::string& line, const std::string& fromMonth) {
  return "[FileError]" + title + "の行「" + line + "」を読み込めません。" + fromMonth +
         "以降の年データを作り直します。";
}

namespace {

std::string MarkNotChangedText(const std::string& title, const char* what, int error, const std::string& sideTitle) {
  return "[FileError]" + title + what + "(" + platform::ErrorCause(error) + ")" +
         (sideTitle.empty() ? "" : sideTitle + "として残しました。");
}

}  // namespace

std::string AskAgainMarkNotRemovedText(const std::string& title, int error, const std::string& sideTitle) {
  return MarkNotChangedText(title, "を削除できません。", error, sideTitle);
}

std::string AskAgainMarkNotReplacedText(const std::string& title, int error, const std::string& sideTitle) {
  return MarkNotChangedText(title, "を置き換えられません。", error, sideTitle);
}

void LogAndNote(int groupNo, const std::string& text, std::vector<std::string>& notes) {
  WriteEventLog(groupNo, text);
  notes.push_back(text);
}

void ReportAnnualResult(int groupNo, const AnnualReportResult& result, std::vector<std::string>& notes) {
  // The kept original is reported before the status is checked, so even a Written result can add
  // one note.
  if (!result.keptOriginalAs.empty())
    LogAndNote(groupNo, OriginalKeptText(FileTitle(result.file), FileTitle(result.keptOriginalAs)), notes);
  switch (result.status) {
    case AnnualReportStatus::Written: return;
    // This text takes the full path, while the other cases show only the file title.
    case AnnualReportStatus::MonthFileMissing: LogAndNote(groupNo, FileMissingText(result.file), notes); return;
    case AnnualReportStatus::BadMonthFile:
      LogAndNote(groupNo, FileReadErrorText(FileTitle(result.file)), notes);
      return;
    case AnnualReportStatus::WriteFailed:
      LogAndNote(groupNo, FileErrorText(FileTitle(result.file), result.error), notes);
      return;
  }
}

}  // namespace orvane
