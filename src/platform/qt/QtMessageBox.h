#pragma once
namespace orvane::platform {
// Makes ShowMessage open a real modal QMessageBox.
void InstallQtMessageResponder();
}  // namespace orvane::platform
