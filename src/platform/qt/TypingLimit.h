#pragma once
// A text box that stops the operator's typing at a number of characters
// but never cuts a text it is given: a text the program puts in (a name read
// from the settings file), a paste or a drop stays whole, so the window's
// check at OK can refuse it by its limit instead of the box dropping its
// end unseen.
#include <QLineEdit>

namespace orvane::platform {

// Typed characters (keys and input-method commits) that would make the text
// of `box` longer than `maxLength` are dropped, as a box limited to that
// length drops them; the box itself takes a text of any length.
void LimitTyping(QLineEdit* box, int maxLength);

}  // namespace orvane::platform
