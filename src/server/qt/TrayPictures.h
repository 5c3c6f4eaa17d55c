#pragma once
// The six pictures of the notification icon, 32 x 32: 1 normal (a station
// mast), 2 warning, 3 error, 4 to 6 the frames of the send animation (the
// mast with one, two and three radio waves).
#include <QPixmap>

namespace orvane {

QPixmap TrayPicture(int image);

}  // namespace orvane
