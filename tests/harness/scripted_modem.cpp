/*
 * Plays a modem for code that dials through Com1: PlugInTerminal opens a raw pseudo-terminal and
 * puts its device name in VANTOREL_COM1, and a notifier calls Read when bytes arrive at the modem
 * end. Read collects them up to a carriage return and hands the command to Answer. This happens in
 * the event loop, so a test must let it run, as WaitFor does.
 */
#include "harness/scripted_modem.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include <QTest>

#include "base/error.h"

namespace vantorel::test {

TerminalEnds PlugInTerminal(int modem_flags) {
  TerminalEnds ends{posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | modem_flags)};
  if (ends.modem < 0 || grantpt(ends.modem) != 0 || unlockpt(ends.modem) != 0)
    throw Error("No pseudo-terminal is to be had");
  // ptsname returns a static buffer that a later call may overwrite, so the name is copied at
  // once.
  const QByteArray device = ptsname(ends.modem);
  ends.port = open(device.constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  termios raw{};
  tcgetattr(ends.port, &raw);
  cfmakeraw(&raw);
  tcsetattr(ends.port, TCSANOW, &raw);
  qputenv("VANTOREL_COM1", device);
  return ends;
}

void Unplug(TerminalEnds& ends) {
  close(std::exchange(ends.port, -1));
  close(std::exchange(ends.modem, -1));
  // The terminal's name may be given to another program at once.
  qputenv("VANTOREL_COM1", "/nonexistent");
}

ScriptedModem::ScriptedModem() : ends_(PlugInTerminal()) {
  notifier_.emplace(ends_.modem, QSocketNotifier::Read);
  QObject::connect(&*notifier_, &QSocketNotifier::activated, [this] { Read(); });
}

ScriptedModem::~ScriptedModem() { Unplug(); }

void ScriptedModem::Unplug() {
  // After a test has unplugged the modem itself, the destructor finds no notifier and does
  // nothing.
  if (!notifier_) return;
  // The notifier goes first, since it must not watch a descriptor that is already closed.
  notifier_.reset();
  test::Unplug(ends_);
}

void ScriptedModem::WaitFor(const QByteArray& bytes) {
  if (!QTest::qWaitFor([&] { return received_.indexOf(bytes, waited_for_) >= 0; }, 60'000)) {
    throw Error("The modem never got " + bytes.toStdString() + ", only " +
                QByteArray(received_).replace('\r', '|').toStdString());
  }
  // Moves past the match, so that waiting twice for the same bytes needs them to come twice.
  waited_for_ = received_.indexOf(bytes, waited_for_) + bytes.size();
}

void ScriptedModem::Read() {
  char bytes[256];
  const ssize_t count = read(ends_.modem, bytes, sizeof bytes);
  if (Echoes && count > 0) {
    EXPECT_EQ(write(ends_.modem, bytes, count), count);
  }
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
  EXPECT_EQ(write(ends_.modem, reply.constData(), reply.size()), reply.size());
}

}  // namespace vantorel::test
