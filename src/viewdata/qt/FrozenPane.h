#pragma once
// One frozen part of a report grid: the header rows, the label column or
// their corner. It shows the grid's own model, selection and delegate and
// hands clicks, the context button and the wheel back to the grid.
#include <QTableView>
#include <functional>

namespace orvane {

class FrozenPane : public QTableView {
  Q_OBJECT

 public:
  explicit FrozenPane(QWidget* grid);

  std::function<void()> onLeftRelease;               // after the selection moved
  std::function<void(const QPoint&)> onContextMenu;  // global position
  std::function<void(int)> onWheel;                  // vertical angle delta

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
};

}  // namespace orvane
