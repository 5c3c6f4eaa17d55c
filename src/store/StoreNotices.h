#pragma once
// Log-and-status texts of the data files.
#include <string>
#include <vector>

#include "store/AnnualReport.h"

namespace orvane {

// "[FileBusy]" + title + "への書き込みができません。": another program holds
// the data file open.
std::string FileBusyText(const std::string& title);
// The same for a data file that could not be written for another reason;
// the cause is named when `error` (an errno) is one the program has words
// for (platform/SystemErrors.h), as "…できません。(ディスクの空き容量不足)".
std::string FileErrorText(const std::string& title, int error = 0);
// The data folder was found missing and made again.
std::string DataFolderMadeText(const std::string& folder);
// The original of a data file whose reader could not read every line was
// kept under the side name before the file was rewritten.
std::string OriginalKeptText(const std::string& title, const std::string& sideTitle);
// A data file that could not be read (a line without date or time).
std::string FileReadErrorText(const std::string& title);
// A month file that the year-file builder needs is missing.
std::string FileMissingText(const std::string& path);

// A station's "ask again" mark that could not be read (`error`, named),
// or that holds no date: the collection asks again from as far back as it
// looks.
std::string AskAgainMarkUnreadableText(const std::string& title, int error);
std::string AskAgainMarkWithoutDateText(const std::string& title);
// A mark with its date and a line that cannot be read (`line`, as shown):
// the date stands, and the year rows from `fromMonth` ("2026/12") on are
// rebuilt in that line's place.
std::string AskAgainMarkBadLineText(const std::string& title, const std::string& line, const std::string& fromMonth);
// A mark that could not be removed, or replaced by a new one (`error`,
// named), set aside under `sideTitle` (empty: it could not be).
std::string AskAgainMarkNotRemovedText(const std::string& title, int error, const std::string& sideTitle);
std::string AskAgainMarkNotReplacedText(const std::string& title, int error, const std::string& sideTitle);

// Logs `text` for the group and adds it to `notes`, the texts the caller
// hands on to the operator's status bar.
void LogAndNote(int groupNo, const std::string& text, std::vector<std::string>& notes);

// Logs and notes what kept the year-file builder from writing; the rebuild
// is skipped and the collection goes on.
void ReportAnnualResult(int groupNo, const AnnualReportResult& result, std::vector<std::string>& notes);

}  // namespace orvane
