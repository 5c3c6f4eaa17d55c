#include "platform/qt/QtHelp.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "platform/FileSystem.h"
#include "platform/Help.h"
#include "platform/MessageBox.h"

namespace orvane::platform {

void InstallQtHelpResponder() {
  SetHelpResponder([](int) {
    const std::string path = HelpFilePath();
    // The desktop's viewer opens the file at its start: it takes no topic.
    if (FileExists(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)))) return;
    ShowMessage("ヘルプファイル " + path + " を開けません。", "エラー", MsgIcon::Exclamation);
  });
}

}  // namespace orvane::platform
