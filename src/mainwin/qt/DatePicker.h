#pragma once
// The main window's date picker (DTPicker1), whose calendar pops up in
// Japanese (its heading "2026年12月") with the week from Sunday. Beside the picker's own
// editing field by field, a date is taken whole: with the whole text
// selected, the digits and "/" typed collect into one date, shown as they
// are typed and taken when the typing ends (Enter, Tab, a click, the focus
// leaving); a pasted text is one date too. A text that is no date within
// the picker's range is refused with a message and the date stays; no
// field is ever dropped from what was typed.
//
// Typed into the fields, a "/" right after a field was filled (and the
// picker moved on by itself) is not a second move: "2025/05/06" typed from
// the year field fills the three fields.
#include <QDateEdit>
#include <optional>

namespace orvane {

class DatePicker final : public QDateEdit {
 public:
  explicit DatePicker(QWidget* parent = nullptr);
  // The whole date being typed (nothing while none is).
  std::optional<QString> Typed() const { return typed_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  bool focusNextPrevChild(bool next) override;  // Tab

 private:
  bool WholeTextSelected() const;
  void ShowTyped();
  // The typed date is taken or refused; the typing ends.
  void EndTyping();
  // The typing ends and the date stays.
  void CancelTyping();
  void TakeWholeDate(const QString& text);

  std::optional<QString> typed_;
  bool fieldAdvanced_ = false;  // the last digit filled a field and moved on
};

}  // namespace orvane
