#include "platform/qt/QtMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/MessageBox.h"

namespace orvane::platform {
namespace {

struct ButtonSpec {
  QMessageBox::StandardButton button;
  MsgResult result;
};

std::vector<ButtonSpec> ButtonsOf(MsgButtons b) {
  using SB = QMessageBox::StandardButton;
  switch (b) {
    case MsgButtons::Ok: return {{SB::Ok, MsgResult::Ok}};
    case MsgButtons::OkCancel: return {{SB::Ok, MsgResult::Ok}, {SB::Cancel, MsgResult::Cancel}};
    case MsgButtons::AbortRetryIgnore:
      return {{SB::Abort, MsgResult::Abort}, {SB::Retry, MsgResult::Retry}, {SB::Ignore, MsgResult::Ignore}};
    case MsgButtons::YesNoCancel:
      return {{SB::Yes, MsgResult::Yes}, {SB::No, MsgResult::No}, {SB::Cancel, MsgResult::Cancel}};
    case MsgButtons::YesNo: return {{SB::Yes, MsgResult::Yes}, {SB::No, MsgResult::No}};
    case MsgButtons::RetryCancel: return {{SB::Retry, MsgResult::Retry}, {SB::Cancel, MsgResult::Cancel}};
  }
  return {{SB::Ok, MsgResult::Ok}};
}

QMessageBox::Icon IconOf(MsgIcon i) {
  switch (i) {
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

MsgResult ShowQt(const MessageRequest& req) {
  QMessageBox box(IconOf(req.icon), QString::fromStdString(req.title), QString::fromStdString(req.text),
                  QMessageBox::NoButton, QApplication::activeWindow());
  auto specs = ButtonsOf(req.buttons);
  for (const auto& s : specs) box.addButton(s.button);
  size_t def = req.defaultButton >= 0 && static_cast<size_t>(req.defaultButton) < specs.size()
                   ? static_cast<size_t>(req.defaultButton)
                   : 0;
  box.setDefaultButton(specs[def].button);
  int clicked = box.exec();
  for (const auto& s : specs)
    if (clicked == s.button) return s.result;
  // Closed with Escape or the window's close button.
  for (const auto& s : specs)
    if (s.result == MsgResult::Cancel || s.result == MsgResult::No) return s.result;
  return specs.front().result;
}

}  // namespace

void InstallQtMessageResponder() { SetMessageResponder(ShowQt); }

}  // namespace orvane::platform
