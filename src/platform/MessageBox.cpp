/*
 * Holds the responder and the before and after hooks in function-local statics. ShowMessage runs
 * the before hook, then either asks the responder or prints the box and takes its default answer,
 * then runs the after hook.
 */
#include "platform/MessageBox.h"

#include <iostream>

namespace orvane::platform {
namespace {
MessageResponder& Responder() {
  static MessageResponder r;
  return r;
}
std::function<void()>& Before() {
  static std::function<void()> f;
  return f;
}
std::function<void()>& After() {
  static std::function<void()> f;
  return f;
}
}  // namespace

MsgResult DefaultAnswer(const MessageRequest& r) {
  // One row per MsgButtons value in declaration order and one column per button index; a set with
  // fewer than three buttons repeats its last answer.
  static const MsgResult kButtons[][3] = {
      {MsgResult::Ok, MsgResult::Ok, MsgResult::Ok},           {MsgResult::Ok, MsgResult::Cancel, MsgResult::Cancel},
      {MsgResult::Abort, MsgResult::Retry, MsgResult::Ignore}, {MsgResult::Yes, MsgResult::No, MsgResult::Cancel},
      {MsgResult::Yes, MsgResult::No, MsgResult::No},          {MsgResult::Retry, MsgResult::Cancel, MsgResult::Cancel},
  };
  // An index outside 0..2 picks the first button: YesNo with 1 gives No, and with 5 gives Yes.
  int i = r.defaultButton < 0 || r.defaultButton > 2 ? 0 : r.defaultButton;
  return kButtons[static_cast<int>(r.buttons)][i];
}

MsgResult ShowMessage(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons,
                      int defaultButton) {
  MessageRequest req{text, title, icon, buttons, defaultButton};
  // The hooks also run around the default answer, not only around a responder's dialog.
  if (Before()) Before()();
  MsgResult result;
  if (Responder()) {
    result = Responder()(req);
  } else {
    std::cerr << "[" << title << "] " << text << "\n";
    result = DefaultAnswer(req);
  }
  if (After()) After()();
  return result;
}

void SetMessageResponder(MessageResponder responder) { Responder() = std::move(responder); }

void SetMessageHooks(std::function<void()> before, std::function<void()> after) {
  Before() = std::move(before);
  After() = std::move(after);
}

}  // namespace orvane::platform
