#include "platform/qt/ImageSurface.h"

#include <QString>
#include <algorithm>

namespace orvane::platform {

ImageSurface::ImageSurface(int widthPixels, int heightPixels, Color background)
    : PainterSurface(kTwipsPerPixel, background),
      image_(std::max(1, widthPixels), std::max(1, heightPixels), QImage::Format_RGB32) {
  Begin(&image_);
  DoClear();
}

// The painter must be closed before the image it paints on goes away.
ImageSurface::~ImageSurface() { End(); }

void ImageSurface::Resize(int widthPixels, int heightPixels) {
  End();
  image_ = QImage(std::max(1, widthPixels), std::max(1, heightPixels), QImage::Format_RGB32);
  Begin(&image_);
  Cls();
}

void ImageSurface::DoClear() { image_.fill(Background()); }

}  // namespace orvane::platform
