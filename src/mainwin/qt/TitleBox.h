#pragma once
// The narrow box beside a graph with the element's name written one
// character per line. The right button asks the owner for the context
// menu; the box has no menu of its own.
#include <QLabel>
#include <functional>
#include <string>

namespace orvane {

class TitleBox : public QLabel {
 public:
  TitleBox(const std::string& title, QWidget* parent = nullptr);
  std::function<void(const QPoint& globalPos)> onContextMenu;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace orvane
