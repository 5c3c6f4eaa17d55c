/*
 * Builds the spin entry from a right-aligned text box with two small arrow buttons stacked beside
 * it. Each arrow click goes through Step, which lets clsUpDown rewrite the text one step up or
 * down within the range.
 */
#include "setup/qt/UpDownBox.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "setup/clsUpDown.h"
#include "setup/qt/EntryBoxes.h"

namespace orvane {

UpDownBox::UpDownBox(const UpDownRange& range, QWidget* parent) : QWidget(parent), range_(range) {
  text_ = new SelectAllLineEdit(this);
  text_->setAlignment(Qt::AlignRight);
  text_->setFixedWidth(72);
  up_ = new QToolButton(this);
  down_ = new QToolButton(this);
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {up_, down_}) {
    b->setFixedSize(18, 11);
    // A held arrow repeats its click, and each repeat is a separate step. Without focus, the
    // arrows leave the caret in the text box.
    b->setAutoRepeat(true);
    b->setFocusPolicy(Qt::NoFocus);
  }
  auto* arrows = new QVBoxLayout;
  arrows->setSpacing(0);
  arrows->setContentsMargins(0, 0, 0, 0);
  arrows->addWidget(up_);
  arrows->addWidget(down_);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  layout->addWidget(text_);
  layout->addLayout(arrows);
  connect(up_, &QToolButton::clicked, this, [this] { UpClick(); });
  connect(down_, &QToolButton::clicked, this, [this] { DownClick(); });
}

int32_t UpDownBox::TextError() const {
  return clsUpDown::TextError(text_->text().toStdString(), range_.high, range_.low, range_.decimals);
}

void UpDownBox::Step(int16_t direction) {
  // Only text that clsUpDown::TextError rates 1 is stepped. Any other result leaves the text as
  // typed.
  if (TextError() != 1) return;
  std::string text = text_->text().toStdString();
  clsUpDown::Create(text, range_.high, range_.low, range_.decimals, direction, range_.step);
  // The box is written only when Create changed the text, so an unchanged value leaves the box
  // untouched.
  if (QString::fromStdString(text) != text_->text()) text_->setText(QString::fromStdString(text));
}

}  // namespace orvane
