/*
 * Edits the data-folder setting. The box starts from the stored setting, and the browse button
 * fills it through the replaceable BrowseForFolder hook. OK refuses an empty or rule-breaking
 * text. Otherwise it stores the text in the settings, tells the owner through onFolderChanged,
 * saves the settings and closes. Cancel closes without storing anything. Both owner callbacks, and
 * the hook, may be empty.
 */
#include "app/qt/frmDataFolder.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/EntryTexts.h"
#include "app/Settings.h"
#include "platform/MessageBox.h"
#include "platform/qt/FolderBrowser.h"
#include "platform/qt/TypingLimit.h"

namespace orvane {

// Defaults to the platform's folder browser; assigning an empty function makes the browse button
// do nothing.
std::function<void(QWidget*, const std::string&, std::function<void(const std::string&)>)>
    frmDataFolder::BrowseForFolder = platform::OpenFolderBrowser;

frmDataFolder::frmDataFolder(QWidget* parent) : QDialog(parent) {
  setObjectName("frmDataFolder");
  setWindowTitle(QString::fromUtf8("データ格納フォルダ"));
  fraDataFolder = new QGroupBox(QString::fromUtf8("フォルダ設定"), this);
  txtPath = new QLineEdit(fraDataFolder);
  txtPath->setObjectName("txtPath");
  // A longer paste stays whole, for OK to refuse.
  platform::LimitTyping(txtPath, EntryRule(EntryText::DataFolder).maxLength);
  cmdPath = new QPushButton(QString::fromUtf8("選択"), fraDataFolder);
  cmdPath->setObjectName("cmdPath");
  auto* row = new QHBoxLayout(fraDataFolder);
  row->addWidget(txtPath, 1);
  row->addWidget(cmdPath);
  cmdOK = new QPushButton(QString::fromUtf8("OK(&O)"), this);
  cmdOK->setObjectName("cmdOK");
  cmdCancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ(&C)"), this);
  cmdCancel->setObjectName("cmdCancel");
  cmdHelp = new QPushButton(QString::fromUtf8("ヘルプ(&H)"), this);
  cmdHelp->setObjectName("cmdHelp");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  buttons->addWidget(cmdHelp);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fraDataFolder);
  layout->addLayout(buttons);
  resize(480, 140);

  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdPath, &QPushButton::clicked, this, [this] { cmdPath_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] {
    // Help passes its fixed context number only when the owner has set a handler; otherwise the
    // button does nothing.
    if (onHelp) onHelp(198);
  });
  // Form_Load
  txtPath->setText(QString::fromStdString(Setting.DataFolder));
}

void frmDataFolder::cmdPath_Click() {
  // Always starts from the stored folder, not from what the box holds now.
  if (!BrowseForFolder) return;
  BrowseForFolder(this, Setting.DataFolder, [this](const std::string& chosen) {
    // A cancelled or empty answer leaves the box as it was.
    if (!chosen.empty()) txtPath->setText(QString::fromStdString(chosen));
  });
}

void frmDataFolder::cmdOK_Click() {
  // An empty box is refused with its own message before the entry rule is checked.
  if (txtPath->text().isEmpty()) {
    platform::ShowMessage("フォルダを設定してください。", "エラー", platform::MsgIcon::Exclamation);
    return;
  }
  // A folder the registry would not give back as it is would be lost, or
  // another folder used, at the next start.
  if (auto refused = CheckEntryText(EntryText::DataFolder, txtPath->text().toStdString())) {
    platform::ShowMessage(*refused, "エラー", platform::MsgIcon::Exclamation);
    return;
  }
  // Setting already holds the new folder by the time the owner's callback and SaveSettings run.
  Setting.DataFolder = txtPath->text().toStdString();
  if (onFolderChanged) onFolderChanged(Setting.DataFolder);
  SaveSettings();
  accept();
}

}  // namespace orvane
