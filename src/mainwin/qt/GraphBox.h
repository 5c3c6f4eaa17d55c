#pragma once
// A picture box of a graph: shows what was drawn on its image surface. Its
// surface takes the box's size as soon as the layout sets it, shown or not,
// so a view can be drawn while its page is hidden. The right button asks
// the owner for the context menu.
#include <QWidget>
#include <functional>

#include "platform/qt/ImageSurface.h"

namespace orvane {

class GraphBox : public QWidget {
 public:
  explicit GraphBox(QWidget* parent = nullptr);

  // The surface to draw on, or to read what it shows; the box shows it
  // again at the next paint.
  platform::ImageSurface& Surface();
  // Place and size in the parent (pixels); a new size clears the picture.
  void SetBoxGeometry(const QRect& rect);

  std::function<void(const QPoint& globalPos)> onContextMenu;
  // Runs before the picture is painted or handed out: a drawing left for
  // later is made then.
  std::function<void()> beforeUse;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void FitSurface(const QSize& size);
  platform::ImageSurface surface_;
};

}  // namespace orvane
