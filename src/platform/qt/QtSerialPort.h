/*
 * Each QtSerialPort owns one QSerialPort. Its constructor turns readyRead and errorOccurred into
 * onEvent calls. Errors stay in lastError_ until TakeLastError clears them.
 */
#pragma once
// SerialPort on QSerialPort: works with real devices and pseudo-terminals.
#include <QObject>
#include <QSerialPort>
#include "platform/SerialPort.h"

namespace orvane::platform {

class QtSerialPort final : public QObject, public SerialPort {
 public:
  QtSerialPort();
  int Open(const std::string& device, const SerialSettings& settings) override;
  void Close() override;
  bool IsOpen() const override;
  int Write(std::string_view bytes) override;
  std::string ReadAll() override;
  std::optional<bool> DsrLine() const override;
  int TakeLastError() override;

 private:
  void OnError(QSerialPort::SerialPortError error);
  QSerialPort port_;
  // Open clears this flag, so each opening reports at most one device loss.
  bool lostReported_ = false;
  int lastError_ = 0;
};

class QtSerialPortFactory final : public SerialPortFactory {
 public:
  std::unique_ptr<SerialPort> Create() override { return std::make_unique<QtSerialPort>(); }
};

}  // namespace orvane::platform
