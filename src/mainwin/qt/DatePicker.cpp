#include "mainwin/qt/DatePicker.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QToolButton>

#include "mainwin/TypedDate.h"
#include "mainwin/qt/PickerDates.h"
#include "platform/MessageBox.h"

namespace orvane {

namespace {

bool IsAsciiDigit(const QString& text) { return text.size() == 1 && text[0] >= u'0' && text[0] <= u'9'; }

// The calendar's heading reads as a Japanese date, "2026年12月": the year
// button moves before the month button and a "年" follows it. Qt keeps
// setting both buttons' texts (the year a bare number, which its year
// editor reads back) and keeps the room of the year button, while its
// number is edited, with the empty item that follows it; so the buttons
// and that item move, and the "年" is a label of its own.
void PutTheYearBeforeTheMonth(QCalendarWidget& calendar) {
  QWidget* bar = calendar.findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
  auto* month = calendar.findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
  auto* year = calendar.findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
  auto* layout = bar ? qobject_cast<QBoxLayout*>(bar->layout()) : nullptr;
  if (!layout || !month || !year) return;
  const int monthAt = layout->indexOf(month);
  // Qt's order: the month, the year's room, the year.
  if (monthAt < 0 || layout->indexOf(year) != monthAt + 2 || !layout->itemAt(monthAt + 1)->spacerItem()) return;
  QLayoutItem* yearRoom = layout->takeAt(monthAt + 1);
  layout->removeWidget(year);
  layout->insertWidget(monthAt, year);
  layout->insertItem(monthAt + 1, yearRoom);
  auto* yearMark = new QLabel(QStringLiteral("年"), bar);
  yearMark->setObjectName(QStringLiteral("yearMark"));
  yearMark->setFont(year->font());  // bold, as the buttons
  yearMark->setForegroundRole(QPalette::HighlightedText);
  layout->insertWidget(monthAt + 2, yearMark);
}

}  // namespace

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
  // The calendar speaks Japanese whatever the system's locale: the heading
  // "2026年12月", the days "日" to "土", the week from Sunday. A popup is
  // a window of its own and takes no locale from the picker, so its
  // calendar gets one too.
  const QLocale japanese(QLocale::Japanese, QLocale::Japan);
  setLocale(japanese);
  setCalendarPopup(true);
  if (QCalendarWidget* calendar = calendarWidget()) {
    calendar->setLocale(japanese);
    calendar->setFirstDayOfWeek(Qt::Sunday);
    PutTheYearBeforeTheMonth(*calendar);
  }
}

bool DatePicker::WholeTextSelected() const {
  const QLineEdit* edit = lineEdit();
  return !edit->text().isEmpty() && edit->selectedText() == edit->text();
}

void DatePicker::keyPressEvent(QKeyEvent* e) {
  if (e->matches(QKeySequence::Paste)) {
    CancelTyping();
    TakeWholeDate(QGuiApplication::clipboard()->text());
    return;
  }
  const QString text = e->text();
  const bool digit = IsAsciiDigit(text);
  const bool slash = text == QStringLiteral("/");
  if (typed_) {
    if (digit || slash) {
      if (static_cast<size_t>(typed_->size()) < kTypedDateLongest) *typed_ += text;
      ShowTyped();
      return;
    }
    if (e->key() == Qt::Key_Backspace) {
      typed_->chop(1);
      ShowTyped();
      return;
    }
    if (e->key() == Qt::Key_Escape) {
      CancelTyping();
      return;
    }
    EndTyping();
    // Enter ends the typing and no more: the picker's own Enter would
    // announce the date a second time.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
  } else if (digit && WholeTextSelected()) {
    // The selected text would take no single digit: the typing starts a
    // whole date instead.
    typed_ = text;
    fieldAdvanced_ = false;
    ShowTyped();
    return;
  } else if (slash && fieldAdvanced_) {
    fieldAdvanced_ = false;
    return;
  }
  const Section before = currentSection();
  QDateEdit::keyPressEvent(e);
  fieldAdvanced_ = digit && currentSection() != before;
}

void DatePicker::focusOutEvent(QFocusEvent* e) {
  EndTyping();
  QDateEdit::focusOutEvent(e);
}

void DatePicker::mousePressEvent(QMouseEvent* e) {
  EndTyping();
  QDateEdit::mousePressEvent(e);
}

void DatePicker::wheelEvent(QWheelEvent* e) {
  EndTyping();
  QDateEdit::wheelEvent(e);
}

bool DatePicker::focusNextPrevChild(bool next) {
  EndTyping();
  return QDateEdit::focusNextPrevChild(next);
}

// The picker's own text handling never sees the date being typed: it would
// take none of its first digits, and it would mend what it can ("5" to
// "05", the 30th of February to the 28th).
void DatePicker::ShowTyped() {
  QLineEdit* edit = lineEdit();
  const QSignalBlocker block(edit);
  const QValidator* validator = edit->validator();
  edit->setValidator(nullptr);
  edit->setText(*typed_);
  edit->setValidator(validator);
}

void DatePicker::EndTyping() {
  if (!typed_) return;
  const QString typed = *typed_;
  typed_.reset();
  if (typed.isEmpty()) {
    setDate(date());  // everything erased: the date stays
    return;
  }
  TakeWholeDate(typed);
}

void DatePicker::CancelTyping() {
  if (!typed_) return;
  typed_.reset();
  setDate(date());
}

void DatePicker::TakeWholeDate(const QString& text) {
  const std::optional<double> taken = TypedPickerDate(text.toStdString());
  // The date shown again before a message: the box takes the focus.
  setDate(taken ? DateOfSerial(*taken) : date());
  if (!taken) {
    platform::ShowMessage(RefusedDateText(text.trimmed().toStdString()), "入力値エラー",
                          platform::MsgIcon::Exclamation);
  }
}

}  // namespace orvane
