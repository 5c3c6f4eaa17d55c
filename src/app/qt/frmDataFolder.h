#pragma once
// Where the user sets the folder of the data files ("データ格納フォルダ").
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <string>

namespace orvane {

class frmDataFolder : public QDialog {
 public:
  explicit frmDataFolder(QWidget* parent = nullptr);

  QGroupBox* fraDataFolder;
  QLineEdit* txtPath;
  QPushButton* cmdPath;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;

  // Set by the owner. After OK has stored the folder in the settings:
  // points the views at it, gives it to the server and rebuilds the view.
  std::function<void(const std::string& folder)> onFolderChanged;
  // Opens the help topic with the given context number.
  std::function<void(int context)> onHelp;

  // The folder-browse dialog over `owner`, opened at `start`: hands the
  // chosen folder to `chosen`, nothing when cancelled. The desktop's own
  // browser goes away with its window; tests answer in its place.
  static std::function<void(QWidget* owner, const std::string& start, std::function<void(const std::string&)> chosen)>
      BrowseForFolder;

  void cmdOK_Click();
  void cmdPath_Click();
};

}  // namespace orvane
