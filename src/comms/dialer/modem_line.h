#pragma once

#include <QByteArray>

#include "comms/dialer/dial_settings.h"

namespace vantorel {

// The port and the timer that the dial engine works with. The events come from the event loop.
class ModemLine {
 public:
  virtual ~ModemLine() = default;

  virtual bool Open(const PortSettings& settings) = 0;  // false when it is missing or busy
  virtual bool IsOpen() const = 0;
  virtual void Close() = 0;                         // after what was written has gone out
  virtual void Write(const QByteArray& bytes) = 0;  // does nothing while the port is closed

  virtual void StartTimer(Milliseconds time) = 0;  // runs out once
  virtual void StopTimer() = 0;

  std::function<void(const QByteArray&)> OnData;
  Handler OnTimer;
  Handler OnLost;  // the device is gone, and the port has been closed
};

}  // namespace vantorel
