#pragma once
// A serial port as the communication controls see it: open with line
// settings, write raw bytes, read everything waiting, the last failure, and
// one callback for port events. Event codes and error numbers keep the
// meanings the radio link logs: 2 bytes received, 4 DSR changed, 1011 device
// lost; 8002 no such port, 8018 port not open, 8021 device cannot be driven.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::platform {

struct SerialSettings {
  int baud = 4800;
  char parity = 'n';
  int dataBits = 8;
  int stopBits = 2;
  bool rtsCts = true;
  int inputBufferSize = 4096;
  int outputBufferSize = 4096;
};

// "4800,n,8,2" -> settings (handshaking and buffers keep their defaults).
bool ParseSerialSettings(std::string_view text, SerialSettings& out);

class SerialPort {
 public:
  static constexpr int kEventReceive = 2;
  static constexpr int kEventDsr = 4;
  static constexpr int kEventDeviceLost = 1011;
  static constexpr int kErrInvalidPort = 8002;
  static constexpr int kErrPortNotOpen = 8018;
  static constexpr int kErrDevice = 8021;

  virtual ~SerialPort() = default;
  // Returns 0 or an error number.
  virtual int Open(const std::string& device, const SerialSettings& settings) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  // Writes all bytes; returns 0 or an error number.
  virtual int Write(std::string_view bytes) = 0;
  // Every byte waiting at the port, zero bytes included.
  virtual std::string ReadAll() = 0;
  // The DSR line of the open port; nothing when the device cannot report
  // its lines (a pseudo-terminal) or the port is closed.
  virtual std::optional<bool> DsrLine() const { return std::nullopt; }
  // The error number of the last operation that failed since the previous
  // call (0 when none), forgotten by the call. A failure the port meets by
  // itself, such as the device vanishing under a pending read, counts too.
  virtual int TakeLastError() { return 0; }

  // Port events (codes above), raised on the UI thread.
  std::function<void(int eventCode)> onEvent;
};

// Maps a serial port number (1-based) to a device and makes ports.
class SerialPortFactory {
 public:
  virtual ~SerialPortFactory() = default;
  virtual std::unique_ptr<SerialPort> Create() = 0;
};

}  // namespace orvane::platform
