// orvane: collector and viewer of the Pluvet weather-observation network.
#include <QApplication>
#include <QMainWindow>

#include "platform/qt/QtMessageBox.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  orvane::platform::InstallQtMessageResponder();
  QMainWindow top;
  top.setWindowTitle(QString::fromUtf8("Tessival 「オルヴェイン」"));
  top.resize(800, 600);
  top.show();
  return app.exec();
}
