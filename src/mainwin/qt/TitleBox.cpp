/*
 * Builds the vertical title label: each character of the title on its own line in a framed
 * 12-point box, and a right press hands its screen position to onContextMenu.
 */
#include "mainwin/qt/TitleBox.h"

#include <QMouseEvent>

namespace orvane {

namespace {

// Example: "雨量" gives "雨\n量"; an empty title gives an empty text.
QString OneCharacterPerLine(const std::string& title) {
  const QString text = QString::fromStdString(title);
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (i) out += '\n';
    out += text[i];
  }
  return out;
}

}  // namespace

TitleBox::TitleBox(const std::string& title, QWidget* parent) : QLabel(OneCharacterPerLine(title), parent) {
  QFont f = font();
  f.setPointSize(12);
  setFont(f);
  setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  setContextMenuPolicy(Qt::NoContextMenu);
}

void TitleBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton && onContextMenu) onContextMenu(event->globalPosition().toPoint());
  QLabel::mousePressEvent(event);
}

}  // namespace orvane
