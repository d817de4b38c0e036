#include "harness/scripted_modem.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include <QTest>

#include "base/error.h"

namespace vantorel::test {

ScriptedModem::ScriptedModem() : modem_end_(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
  if (modem_end_ < 0 || grantpt(modem_end_) != 0 || unlockpt(modem_end_) != 0)
    throw Error("No pseudo-terminal is to be had");
  const QByteArray device = ptsname(modem_end_);
  port_end_ = open(device.constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  termios raw{};
  tcgetattr(port_end_, &raw);
  cfmakeraw(&raw);
  tcsetattr(port_end_, TCSANOW, &raw);
  qputenv("VANTOREL_COM1", device);

  notifier_.emplace(modem_end_, QSocketNotifier::Read);
  QObject::connect(&*notifier_, &QSocketNotifier::activated, [this] { Read(); });
}

ScriptedModem::~ScriptedModem() { Unplug(); }

void ScriptedModem::Unplug() {
  if (!notifier_) return;
  notifier_.reset();
  close(port_end_);
  close(modem_end_);
  // The terminal's name may be given to another program at once.
  qputenv("VANTOREL_COM1", "/nonexistent");
}

void ScriptedModem::WaitFor(const QByteArray& bytes) {
  if (!QTest::qWaitFor([&] { return received_.indexOf(bytes, waited_for_) >= 0; }, 60'000)) {
    throw Error("The modem never got " + bytes.toStdString() + ", only " +
                QByteArray(received_).replace('\r', '|').toStdString());
  }
  waited_for_ = received_.indexOf(bytes, waited_for_) + bytes.size();
}

void ScriptedModem::Read() {
  char bytes[256];
  const ssize_t count = read(modem_end_, bytes, sizeof bytes);
  for (ssize_t i = 0; i < count; ++i) {
    received_ += bytes[i];
    if (bytes[i] == '\r') {
      Answer(std::exchange(command_, {}));
    } else {
      command_ += bytes[i];
    }
  }
}

void ScriptedModem::Answer(const QByteArray& command) {
  const bool dials = command.startsWith("ATD");
  if (command.isEmpty() || (dials && DialReplies.empty())) return;
  const QByteArray reply = "\r\n" + (dials ? DialReplies.front() : "OK") + "\r\n";
  if (dials) DialReplies.pop_front();
  EXPECT_EQ(write(modem_end_, reply.constData(), reply.size()), reply.size());
}

}  // namespace vantorel::test
