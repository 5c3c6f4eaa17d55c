#include "platform/qt/QtSerialPort.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>

namespace orvane::platform {

QtSerialPort::QtSerialPort() {
  QObject::connect(&port_, &QSerialPort::readyRead, this, [this] {
    if (onEvent) onEvent(kEventReceive);
  });
  QObject::connect(&port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) { OnError(e); });
}

namespace {

// The device behind an open port has hung up: a USB adapter pulled, the
// peer of a pseudo-terminal closed.
bool HungUp(int fd) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace

void QtSerialPort::OnError(QSerialPort::SerialPortError error) {
  // A device that vanished is the "device lost" event, reported once per
  // opening. Qt calls it a resource error when a write meets it; while
  // nothing is written it reports read errors, again and again (a hung-up
  // device reads as its end), and then the device itself is asked.
  if (lostReported_ || !port_.isOpen()) return;
  const bool readOrWrite =
      error == QSerialPort::ReadError || error == QSerialPort::WriteError || error == QSerialPort::UnknownError;
  if (error != QSerialPort::ResourceError && !(readOrWrite && HungUp(static_cast<int>(port_.handle())))) return;
  lostReported_ = true;
  lastError_ = kErrDevice;
  // Closed at once: the port's lock file goes with it, so that the device
  // can be opened again as soon as it is back.
  Close();
  if (onEvent) onEvent(kEventDeviceLost);
}

int QtSerialPort::Open(const std::string& device, const SerialSettings& s) {
  Close();
  lostReported_ = false;
  port_.setPortName(QString::fromStdString(device));
  port_.setReadBufferSize(0);  // unlimited: never drop bytes
  if (!port_.open(QIODevice::ReadWrite)) {
    auto e = port_.error();
    port_.clearError();
    lastError_ = e == QSerialPort::DeviceNotFoundError ? kErrInvalidPort : kErrDevice;
    return lastError_;
  }
  port_.setBaudRate(s.baud);
  port_.setDataBits(static_cast<QSerialPort::DataBits>(s.dataBits));
  port_.setStopBits(s.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
  switch (s.parity) {
    case 'e': port_.setParity(QSerialPort::EvenParity); break;
    case 'o': port_.setParity(QSerialPort::OddParity); break;
    case 'm': port_.setParity(QSerialPort::MarkParity); break;
    case 's': port_.setParity(QSerialPort::SpaceParity); break;
    default: port_.setParity(QSerialPort::NoParity); break;
  }
  port_.setFlowControl(s.rtsCts ? QSerialPort::HardwareControl : QSerialPort::NoFlowControl);
  // Settings a pseudo-terminal cannot take are not failures of the open.
  port_.clearError();
  return 0;
}

void QtSerialPort::Close() {
  if (port_.isOpen()) port_.close();
}

bool QtSerialPort::IsOpen() const { return port_.isOpen(); }

int QtSerialPort::Write(std::string_view bytes) {
  if (!port_.isOpen()) return lastError_ = kErrPortNotOpen;
  qint64 n = port_.write(bytes.data(), static_cast<qint64>(bytes.size()));
  if (n != static_cast<qint64>(bytes.size())) return lastError_ = kErrDevice;
  port_.flush();
  return 0;
}

std::string QtSerialPort::ReadAll() {
  if (!port_.isOpen()) return {};
  QByteArray b = port_.readAll();
  return std::string(b.constData(), static_cast<size_t>(b.size()));
}

// Asked of the device itself: Qt would report a device that cannot tell its
// lines as an error of the port.
std::optional<bool> QtSerialPort::DsrLine() const {
  if (!port_.isOpen()) return std::nullopt;
  int lines = 0;
  if (::ioctl(static_cast<int>(port_.handle()), TIOCMGET, &lines) != 0) return std::nullopt;
  return (lines & TIOCM_DSR) != 0;
}

}  // namespace orvane::platform

namespace orvane::platform {

int QtSerialPort::TakeLastError() {
  const int e = lastError_;
  lastError_ = 0;
  return e;
}

}  // namespace orvane::platform
