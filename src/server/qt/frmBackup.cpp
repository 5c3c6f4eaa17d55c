/*
 * Runs the backup dialog. cmdOK_Click checks the typed folder, asks for confirmation, builds a
 * BackupPlan and starts a BackupCopier. A zero-interval timer then calls CopyStep again and again,
 * copying stepBytes at a time and updating the caption and bar. While the copier exists
 * (Copying()), the destination is locked and OK, Cancel, Esc and the close box do nothing. A
 * finished copy saves the destination into the settings and accepts the dialog, while Failed drops
 * the copier and returns the window to its idle state.
 */
#include "server/qt/frmBackup.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/EntryTexts.h"
#include "app/Settings.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/qt/FolderBrowser.h"

namespace orvane {

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }
const char* const kFrameCaption = "設定保存先フォルダの指定";

void SettingError(const std::string& text) {
  platform::ShowMessage(text, "設定エラー", platform::MsgIcon::Exclamation);
}

}  // namespace

frmBackup::frmBackup(QWidget* parent) : QDialog(parent) {
  setObjectName("frmBackup");
  setWindowTitle(U("バックアップ"));
  Frame1 = new QGroupBox(U(kFrameCaption), this);
  Text1 = new QLineEdit(Frame1);
  Text1->setMinimumWidth(320);
  Text1->setMaxLength(EntryRule(EntryText::BackupFolder).maxLength);
  cmdPath = new QPushButton(U("参照"), Frame1);
  cmdOK = new QPushButton(U("OK"), this);
  cmdCancel = new QPushButton(U("ｷｬﾝｾﾙ"), this);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setTextVisible(false);
  auto* row = new QHBoxLayout(Frame1);
  row->addWidget(Text1, 1);
  row->addWidget(cmdPath);
  auto* buttons = new QHBoxLayout();
  buttons->addWidget(ProgressBar1, 1);
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  auto* column = new QVBoxLayout(this);
  column->addWidget(Frame1);
  column->addLayout(buttons);
  connect(cmdPath, &QPushButton::clicked, this, [this] { cmdPath_Click(); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
  // The default browser has this window as parent; replacing BrowseForFolder changes how the
  // folder is picked without touching cmdPath_Click.
  BrowseForFolder = [this](const std::string& start, std::function<void(const std::string&)> chosen) {
    platform::OpenFolderBrowser(this, start, std::move(chosen));
  };
  // An interval of 0 fires whenever the event loop is free, so the copy runs as many short steps
  // instead of one blocking loop.
  step_.setInterval(0);
  connect(&step_, &QTimer::timeout, this, [this] { CopyStep(); });

  // Form_Load: the last destination.
  Text1->setText(QString::fromStdString(Setting.BackupPath));
  ProgressBar1->hide();
}

// Stopping the timer keeps a pending timeout from calling CopyStep while the window is being
// destroyed.
frmBackup::~frmBackup() { step_.stop(); }

void frmBackup::cmdPath_Click() {
  if (Copying() || !BrowseForFolder) return;
  BrowseForFolder(Setting.BackupPath, [this](const std::string& chosen) {
    // The browser's answer may come later, so the copy state is checked again; an empty answer
    // (cancel) changes nothing.
    if (!chosen.empty() && !Copying()) Text1->setText(QString::fromStdString(chosen));
  });
}

void frmBackup::LockDestination(bool locked) {
  Text1->setEnabled(!locked);
  cmdPath->setEnabled(!locked);
}

void frmBackup::cmdOK_Click() {
  if (Copying()) return;
  const std::string d = Text1->text().toStdString();
  // The empty check comes first, so an empty field never reaches the entry rule or the
  // confirmation.
  if (d.empty()) return SettingError("保存先フォルダを設定してください");
  // The folder is kept in the settings file for the next backup.
  if (auto refused = CheckEntryText(EntryText::BackupFolder, d)) return SettingError(*refused);
  if (platform::ShowMessage(d + "へ保存します。よろしいですか？", "入力確認", platform::MsgIcon::None,
                            platform::MsgButtons::OkCancel) != platform::MsgResult::Ok)
    return;
  // The destination is checked only after confirmation. A folder inside the data folder has its
  // own message, and any other refusal is reported as not found.
  if (auto refusal = CheckBackupDestination(d, Setting.DataFolder)) {
    if (*refusal == BackupRefusal::kInsideDataFolder)
      return SettingError("データ格納フォルダの中には保存できません。確認してください。");
    return SettingError("保存先フォルダ指定が見つかりません。確認してください。");
  }
  BackupPlan plan;
  plan.destination = d;
  plan.dataFolder = Setting.DataFolder;
  // The file the program saves, not a file of that name in the working folder.
  plan.settingsFile = SettingsFilePath();
  plan.now = platform::NowLocalDate();
  copier_ = std::make_unique<BackupCopier>(plan);
  destination_ = d;
  // If Begin fails, Failed resets the copier, so Copying() is false again and the buttons stay
  // usable.
  if (!copier_->Begin()) return Failed(copier_->Error());
  cmdOK->setEnabled(false);
  cmdCancel->setEnabled(false);
  LockDestination(true);
  // The bar's value is the index of the last finished file, hence 0 to count − 1. max keeps an
  // empty list at a range of 0..0.
  ProgressBar1->setRange(0, std::max(0, copier_->FileCount() - 1));
  ProgressBar1->setValue(0);
  ProgressBar1->show();
  step_.start();
}

void frmBackup::CopyStep() {
  if (!copier_) return;
  const BackupCopier::Step s = copier_->Next(stepBytes);
  if (s == BackupCopier::Step::kFailed) return Failed(copier_->Error());
  if (s == BackupCopier::Step::kFileDone || s == BackupCopier::Step::kFinished) {
    // FilesDone counts finished files: with 3 of 10 done, index is 2 and the bar shows 2 within
    // 0..9.
    const int index = copier_->FilesDone() - 1;
    // Files written since the copy started make the count grow.
    const std::string caption = BackupPercentText(index, copier_->FileCount());
    Frame1->setTitle(QString::fromStdString(caption));
    ProgressBar1->setRange(0, std::max(0, copier_->FileCount() - 1));
    ProgressBar1->setValue(index);
    if (onProgress) onProgress(copier_->FilesDone(), caption);
  }
  if (s != BackupCopier::Step::kFinished) return;
  step_.stop();
  // The skipped list is taken before reset, since the copier that holds it goes away.
  const std::vector<std::string> skipped = copier_->Skipped();
  copier_.reset();
  // The destination is stored only after a complete copy, so a failed one leaves the previous
  // folder for the next opening.
  Setting.BackupPath = destination_;
  SaveSettings();
  // Working files the collector removed after the list was taken are not in
  // the backup: the operator is told which, so as not to look for them there.
  if (!skipped.empty())
    platform::ShowMessage(BackupSkippedText(skipped), "バックアップ", platform::MsgIcon::Information);
  accept();
}

void frmBackup::Failed(std::string error) {  // by value: the copier that owns the text goes first
  step_.stop();
  copier_.reset();
  platform::ShowMessage("バックアップに失敗しました。\r\n" + error, "エラー", platform::MsgIcon::Exclamation);
  // This restores the frame's own caption, which CopyStep replaced with the progress text.
  Frame1->setTitle(U(kFrameCaption));
  ProgressBar1->hide();
  cmdOK->setEnabled(true);
  cmdCancel->setEnabled(true);
  LockDestination(false);
}

void frmBackup::reject() {
  if (Copying()) return;  // Esc and the close box wait for the copy
  QDialog::reject();
}

void frmBackup::closeEvent(QCloseEvent* e) {
  // The close box is refused while copying, just as reject refuses Esc and Cancel.
  if (Copying()) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

}  // namespace orvane
