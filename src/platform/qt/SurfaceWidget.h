#pragma once
// Shows an ImageSurface, as a picture box shows what was drawn on it. The
// widget owns its surface and keeps it the size of the widget; `resized`
// lets the owner redraw after a resize.
#include <QWidget>
#include <functional>

#include "platform/qt/ImageSurface.h"

namespace orvane::platform {

class SurfaceWidget : public QWidget {
 public:
  explicit SurfaceWidget(QWidget* parent = nullptr);

  ImageSurface& Surface() { return surface_; }
  void SetResizeHandler(std::function<void(ImageSurface&)> handler);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  ImageSurface surface_;
  std::function<void(ImageSurface&)> onResize_;
};

}  // namespace orvane::platform
