#pragma once
// Every message box of the program goes through ShowMessage. The window
// layer installs a responder that shows a real dialog; tests install one
// that records the box and answers it, so nothing ever blocks.
#include <functional>
#include <string>

namespace orvane::platform {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgResult { Ok, Cancel, Abort, Retry, Ignore, Yes, No };

struct MessageRequest {
  std::string text;
  std::string title;
  MsgIcon icon = MsgIcon::None;
  MsgButtons buttons = MsgButtons::Ok;
  int defaultButton = 0;  // 0-based index among the buttons
};

using MessageResponder = std::function<MsgResult(const MessageRequest&)>;

MsgResult ShowMessage(const std::string& text, const std::string& title, MsgIcon icon,
                      MsgButtons buttons = MsgButtons::Ok, int defaultButton = 0);

// Installs the responder; an empty one restores the default, which writes
// the box to standard error and answers with its default button.
void SetMessageResponder(MessageResponder responder);

// Called before and after every box (the server window keeps a flag so its
// notification icon ignores clicks while a box is open).
void SetMessageHooks(std::function<void()> before, std::function<void()> after);

// The answer a box gets from its default button.
MsgResult DefaultAnswer(const MessageRequest& request);

}  // namespace orvane::platform
