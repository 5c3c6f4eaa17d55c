/*
 * Opens a folder-only dialog over the owner without blocking, which deletes itself when closed and
 * passes the chosen folder to the callback.
 */
#include "platform/qt/FolderBrowser.h"

#include <QFileDialog>

namespace orvane::platform {

void OpenFolderBrowser(QWidget* owner, const std::string& start, std::function<void(const std::string&)> chosen) {
  auto* browser =
      new QFileDialog(owner, QString::fromUtf8("フォルダを選択してください"), QString::fromStdString(start));
  browser->setObjectName("FolderBrowser");
  browser->setFileMode(QFileDialog::Directory);
  browser->setOption(QFileDialog::ShowDirsOnly);
  browser->setAttribute(Qt::WA_DeleteOnClose);
  // With the dialog as the connection's context, the callback cannot run after the dialog is gone.
  // An empty path or an empty callback is dropped.
  QObject::connect(browser, &QFileDialog::fileSelected, browser, [chosen = std::move(chosen)](const QString& folder) {
    if (!folder.isEmpty() && chosen) chosen(folder.toStdString());
  });
  browser->open();
}

}  // namespace orvane::platform
