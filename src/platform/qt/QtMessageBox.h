#pragma once
#include <QMessageBox>
#include <memory>

#include "platform/MessageBox.h"

namespace orvane::platform {
// Makes ShowMessage open a real modal QMessageBox.
void InstallQtMessageResponder();
// The box that ShowMessage opens for `request`, not yet shown: its long
// lines broken between phrases (MessageLines.h) at the width up to which
// the box keeps from breaking them itself.
std::unique_ptr<QMessageBox> MakeMessageBox(const MessageRequest& request, QWidget* parent = nullptr);
}  // namespace orvane::platform
