#include "platform/qt/QtMessageBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>

#include "platform/MessageLines.h"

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

// The widest line the box shows without breaking it itself: the box keeps
// to half the screen (at most 500 pixels) and wraps its text beyond that,
// less what stands beside the text (icon, indent, margins), found by
// measuring the box around a line of known width.
int WidestUnbrokenLine(QMessageBox& box, QLabel& label) {
  label.ensurePolished();
  const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
  const int boxLimit = std::min(screen ? screen->availableGeometry().width() / 2 : 500, 500);
  const QString probe(40, QChar(0x3042));  // wider than the buttons
  const QString text = label.text();
  label.setWordWrap(false);
  label.setText(probe);
  box.layout()->activate();
  const int beside = box.layout()->totalMinimumSize().width() - label.fontMetrics().horizontalAdvance(probe);
  label.setText(text);
  // A few pixels to spare for the label's own rounding.
  return boxLimit - beside - 4;
}

MsgResult ShowQt(const MessageRequest& req) {
  const std::unique_ptr<QMessageBox> box = MakeMessageBox(req, QApplication::activeWindow());
  const auto specs = ButtonsOf(req.buttons);
  int clicked = box->exec();
  for (const auto& s : specs)
    if (clicked == s.button) return s.result;
  // Closed with Escape or the window's close button.
  for (const auto& s : specs)
    if (s.result == MsgResult::Cancel || s.result == MsgResult::No) return s.result;
  return specs.front().result;
}

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(const MessageRequest& req, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(IconOf(req.icon), QString::fromStdString(req.title), QString(),
                                           QMessageBox::NoButton, parent);
  box->setTextFormat(Qt::PlainText);
  const auto specs = ButtonsOf(req.buttons);
  for (const auto& s : specs) box->addButton(s.button);
  size_t def = req.defaultButton >= 0 && static_cast<size_t>(req.defaultButton) < specs.size()
                   ? static_cast<size_t>(req.defaultButton)
                   : 0;
  box->setDefaultButton(specs[def].button);
  // The box's own font, as it is shown.
  box->ensurePolished();
  QLabel* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (!label || !box->layout()) {
    box->setText(QString::fromStdString(req.text));
    return box;
  }
  const QFontMetrics metrics = label->fontMetrics();
  const std::vector<std::string> lines =
      BreakMessageLines(req.text, WidestUnbrokenLine(*box, *label), [&](std::string_view line) {
        return metrics.horizontalAdvance(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
      });
  QStringList shown;
  for (const std::string& line : lines) shown << QString::fromStdString(line);
  box->setText(shown.join(u'\n'));
  return box;
}

void InstallQtMessageResponder() { SetMessageResponder(ShowQt); }

}  // namespace orvane::platform
