#pragma once

#include <QSerialPort>
#include <QTimer>

#include "comms/dialer/modem_line.h"

namespace vantorel {

// A real port. Com1 is /dev/ttyS0, or the device that VANTOREL_COM1 names; and so on.
class SerialLine : public ModemLine {
 public:
  // Every event is entered through `guard`.
  explicit SerialLine(const std::function<void(const Handler&)>& guard);
  ~SerialLine() override { port_.disconnect(); }

  bool Open(const PortSettings& settings) override;
  bool IsOpen() const override { return port_.isOpen(); }
  void Close() override;
  void Write(const QByteArray& bytes) override;

  void StartTimer(Milliseconds time) override { timer_.start(time); }
  void StopTimer() override { timer_.stop(); }

 private:
  QSerialPort port_;
  QTimer timer_;
};

}  // namespace vantorel
