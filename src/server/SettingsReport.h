#pragma once
// How the start-up reports settings it could not use (app/SettingsNotices.h).
#include "app/SettingsNotices.h"

namespace orvane {

// The notice's line goes into the log of every group in use, where the
// program's own lines (its start and version) go, so it is in the log
// window and the log files beside the link's lines. With no group in use
// there is no such log: the line goes to standard error.
void LogSettingsNotice(const SettingsNotice& notice);

// Logged as above, then shown in a message box ("設定エラー").
void ReportSettingsNotice(const SettingsNotice& notice);

}  // namespace orvane
