#pragma once
// The screen's drawing surface: a QImage at 15 twips per logical pixel,
// shown by a graph box of the main window as a picture box shows what was
// drawn on it.
#include <QImage>
#include <string>

#include "platform/qt/PainterSurface.h"

namespace orvane::platform {

class ImageSurface : public PainterSurface {
 public:
  static constexpr double kTwipsPerPixel = 15.0;

  ImageSurface(int widthPixels, int heightPixels, Color background = Rgb(255, 255, 255));
  ~ImageSurface() override;

  double Width() const override { return image_.width() * kTwipsPerPixel; }
  double Height() const override { return image_.height() * kTwipsPerPixel; }

  // Resizes (and clears) the image, as a resized picture box does.
  void Resize(int widthPixels, int heightPixels);
  const QImage& Image() const { return image_; }

 protected:
  void DoClear() override;

 private:
  QImage image_;
};

}  // namespace orvane::platform
