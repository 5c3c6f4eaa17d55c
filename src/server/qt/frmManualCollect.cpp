/*
 * Builds the modal manual-collection dialog from a ManualCollectPanel, loaded from the given time,
 * and three buttons. Run saves the settings, then passes the panel's choice, the follow callback
 * and a pointer to Success to RunManualCollection. The dialog accepts only when the run was made
 * and Success is still set, so any refusal leaves it open.
 */
#include "server/qt/frmManualCollect.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/Settings.h"
#include "platform/Clock.h"

namespace orvane {

frmManualCollect::frmManualCollect(Collector& collector, double now, QWidget* parent)
    : QDialog(parent), collector_(collector) {
  setObjectName("frmManualCollect");
  setWindowTitle(QString::fromUtf8("手動収集"));
  panel = new ManualCollectPanel(this);
  cmdCancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ(&C)"), this);
  cmdRun = new QPushButton(QString::fromUtf8("実行(&R)"), this);
  cmdHelp = new QPushButton(QString::fromUtf8("ヘルプ(&H)"), this);
  cmdRun->setDefault(true);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  buttons->addWidget(cmdCancel);
  buttons->addWidget(cmdRun);
  buttons->addWidget(cmdHelp);
  auto* column = new QVBoxLayout(this);
  column->addWidget(panel);
  column->addLayout(buttons);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdRun, &QPushButton::clicked, this, [this] { cmdRun_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] {
    if (onHelp) onHelp(23);
  });
  panel->Load(now);
}

void frmManualCollect::cmdRun_Click() {
  // Reset at each run, so a refusal in an earlier run cannot keep this one open.
  Success = true;
  // The choices are saved before any test, so a refused run keeps them too.
  SaveSettings();
  ManualCollectHooks hooks;
  hooks.follow = follow;
  hooks.success = &Success;
  const bool ran = RunManualCollection(collector_, panel->Choice(), hooks, platform::NowLocalDate());
  if (ran && Success) accept();
}

}  // namespace orvane
