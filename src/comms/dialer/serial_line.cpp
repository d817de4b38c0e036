#include "comms/dialer/serial_line.h"

#include <termios.h>

namespace vantorel {
namespace {

QString DeviceOf(int com_number) {
  return qEnvironmentVariable(qPrintable(QString("VANTOREL_COM%1").arg(com_number)),
                              QString("/dev/ttyS%1").arg(com_number - 1));
}

bool MeansDeviceIsGone(QSerialPort::SerialPortError error) {
  return error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
         error == QSerialPort::WriteError;
}

}  // namespace

SerialLine::SerialLine(const std::function<void(const Handler&)>& guard) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);  // a modem measures the silence around "+++"
  QObject::connect(&timer_, &QTimer::timeout, [this, guard] { guard([this] { Fire(OnTimer); }); });
  QObject::connect(&port_, &QSerialPort::readyRead,
                   [this, guard] { guard([this] { Fire(OnData, port_.readAll()); }); });
  // Queued, because the port reports an error from inside the call that has met it.
  const auto failed = [this, guard](QSerialPort::SerialPortError error) {
    if (!IsOpen() || !MeansDeviceIsGone(error) || !MeansDeviceIsGone(port_.error())) return;
    port_.close();
    guard([this] { Fire(OnLost); });
  };
  QObject::connect(&port_, &QSerialPort::errorOccurred, &timer_, failed, Qt::QueuedConnection);
}

bool SerialLine::Open(const PortSettings& settings) {
  constexpr QSerialPort::Parity kParities[] = {QSerialPort::NoParity, QSerialPort::OddParity,
                                               QSerialPort::EvenParity, QSerialPort::MarkParity,
                                               QSerialPort::SpaceParity};
  port_.setPortName(DeviceOf(settings.ComNumber));
  port_.setBaudRate(settings.Baud);
  port_.setParity(kParities[static_cast<int>(settings.ParityBit)]);
  port_.setDataBits(settings.DataBits == 7 ? QSerialPort::Data7 : QSerialPort::Data8);
  port_.setStopBits(settings.StopBits == 1 ? QSerialPort::OneStop : QSerialPort::TwoStop);
  if (!port_.open(QIODevice::ReadWrite)) return false;
  port_.clear(QSerialPort::Input);  // what the modem said about an earlier call
  return true;
}

void SerialLine::Close() {
  if (!IsOpen()) return;
  // Closing puts the port's former speed back, which would garble what is still on its way.
  tcdrain(port_.handle());
  port_.close();
}

void SerialLine::Write(const QByteArray& bytes) {
  if (!IsOpen()) return;
  port_.write(bytes);
  port_.flush();
}

}  // namespace vantorel
