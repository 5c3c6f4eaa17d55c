#pragma once
// The desktop's folder browser ("フォルダを選択してください") as a child of
// the window that opens it: modal to that window only, it returns at once
// and hands the chosen folder over when the user has chosen one. It goes
// away with its window, so a window that closes (the program ending, say)
// never leaves a browser behind or receives an answer after it is gone.
#include <functional>
#include <string>

class QWidget;

namespace orvane::platform {

// Opens the browser over `owner` at the folder `start`; `chosen` receives
// the folder chosen (nothing comes when the browser is cancelled).
void OpenFolderBrowser(QWidget* owner, const std::string& start, std::function<void(const std::string&)> chosen);

}  // namespace orvane::platform
