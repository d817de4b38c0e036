#pragma once

#include <QSocketNotifier>
#include <deque>
#include <optional>

namespace vantorel::test {

// The two ends of a pseudo-terminal in raw mode, whose port end is Com1 until it is unplugged.
// The port end is kept open, or the terminal would hang up whenever a dialer closes it.
struct TerminalEnds {
  int modem = -1;
  int port = -1;
};
TerminalEnds PlugInTerminal(int modem_flags = 0);
void Unplug(TerminalEnds& ends);

// A modem on a pseudo-terminal, which is Com1 while it lives. It works in the test's event loop.
// It answers "OK" to every command, except that a dial command takes the next of `DialReplies`;
// when there is none left, the number rings on.
class ScriptedModem {
 public:
  ScriptedModem();
  ScriptedModem(const ScriptedModem&) = delete;
  ScriptedModem& operator=(const ScriptedModem&) = delete;
  ~ScriptedModem();

  std::deque<QByteArray> DialReplies;
  bool Echoes = false;  // sends back each byte before it answers, as a modem after "ATE1" does

  const QByteArray& Received() const { return received_; }
  // Runs the event loop until these bytes have come in, after those last waited for. Throws when
  // they do not come in the time that a very busy machine may need.
  void WaitFor(const QByteArray& bytes);
  void Unplug();

 private:
  void Read();
  void Answer(const QByteArray& command);

  TerminalEnds ends_;
  std::optional<QSocketNotifier> notifier_;
  QByteArray received_;
  qsizetype waited_for_ = 0;
  QByteArray command_;
};

}  // namespace vantorel::test
