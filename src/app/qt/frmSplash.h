#pragma once
// Shown while the server starts.
#include <QLabel>
#include <QWidget>

namespace orvane {

class frmSplash : public QWidget {
 public:
  frmSplash();
  QLabel* lblVersion;
};

}  // namespace orvane
