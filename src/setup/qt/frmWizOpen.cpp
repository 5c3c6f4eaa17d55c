#include "setup/qt/frmWizOpen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Settings.h"

namespace orvane {

frmWizOpen::frmWizOpen(QWidget* parent) : QDialog(parent) {
  setObjectName("frmWizOpen");
  setWindowTitle(QString::fromUtf8("接続ウィザード"));
  auto* text = new QLabel(QString::fromUtf8("プルベットとの接続を設定します。"), this);
  auto* finish = new QPushButton(QString::fromUtf8("完了"), this);
  auto* cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(finish);
  row->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addLayout(row);
  connect(finish, &QPushButton::clicked, this, [this] { cmdFinish_Click(); });
  connect(cancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmWizOpen::cmdFinish_Click() {
  Setting.RunFirst = 0;
  SaveSettings();
  accept();
  if (onFinished) onFinished();
}

void frmWizOpen::cmdCancel_Click() {
  reject();
  if (onCancelled) onCancelled();
}

}  // namespace orvane
