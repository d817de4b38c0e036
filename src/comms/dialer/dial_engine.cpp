/*
 * Drives the modem as a state machine moved on by two events, a reply line and the end of the
 * timer. The usual path is the init commands, auto answer, dial time, then dialling and pausing in
 * turn, with a hang-up sequence when another modem answers. Each command starts the one timer, so
 * its end means something different in each state. The plan decides which number comes next and
 * counts the passes.
 */
#include "comms/dialer/dial_engine.h"

namespace vantorel {
namespace {

using enum DialEngine::DialState;

constexpr Milliseconds kRestartAnswerTime{5000};
constexpr Milliseconds kHangUpAnswerTime{5000};
constexpr Milliseconds kShortestPause{100};
// Below this speed a modem needs a moment between its reply and the next command.
constexpr int kFastBaud = 4800;
constexpr Milliseconds kSlowModemWait{220};
constexpr int kReplyBufferSize = 255;

bool ContainsAny(const QString& reply, const QStringList& words) {
  return std::ranges::any_of(words, [&](const QString& word) { return reply.contains(word); });
}

}  // namespace

DialEngine::DialEngine(ModemLine& line, DialPlan& plan, DialSettings settings, DialerTraits traits)
    : line_(line), plan_(plan), settings_(std::move(settings)), traits_(traits) {
  line.OnData = [this](const QByteArray& bytes) { Receive(bytes); };
  line.OnTimer = [this] { TimerRanOut(); };
  line.OnLost = [this] {
    if (state_ != Stopped) Fail(Msg::ModemNotResponding);
  };
}

bool DialEngine::OpenPort() { return line_.IsOpen() || line_.Open(settings_.port); }

bool DialEngine::Dial() {
  if (!OpenPort()) return false;
  // init_rest_ holds the init commands still to be sent; each OK sends the next until it is empty.
  init_rest_ = settings_.init;
  SendInitCommand(traits_.first_answer_time);
  return true;
}

bool DialEngine::Restart() {
  Halt();
  line_.Close();
  if (!OpenPort()) return false;
  RestartPending = true;
  // True here only says that the port was opened; the engine is stopped again and OnPassesUsedUp
  // has fired.
  if (EndIfPassesUsedUp()) return true;
  init_rest_ = settings_.init;
  SendInitCommand(kRestartAnswerTime);
  return true;
}

void DialEngine::Stop() {
  // Halted first, so that nothing the modem still says is handled.
  Halt();
  line_.Write("\r");  // any character makes a modem give up dialling
  line_.Close();
}

// A reply is a whole line of the modem's own. An echoing modem sends back each command first, and
// a number such as "555 BOOK" must not be taken for the modem's "OK".
void DialEngine::Receive(const QByteArray& bytes) {
  for (const char byte : bytes) {
    // Checked for each byte, because handling a reply may stop the engine or hold back a command;
    // the remaining bytes then belong to nothing awaited.
    if (state_ == Stopped || held_back_) return;
    if (byte != '\r' && byte != '\n') {
      // Only the last 255 characters are kept: of 300 without a line end, the first 45 are lost.
      ReplyBuffer = (ReplyBuffer + QChar::fromLatin1(byte)).right(kReplyBufferSize);
      continue;
    }
    // The buffer is emptied before the reply is handled. The second half of a CR LF pair ends an
    // empty line, which is skipped.
    const QString reply = AsReplyText(std::exchange(ReplyBuffer, {}));
    if (reply.isEmpty() || reply == AsReplyText(LastSent)) continue;
    if (reply.contains("OK") || ContainsAny(reply, settings_.connect_words) ||
        ContainsAny(reply, settings_.ending_words)) {
      HandleModemResponse(reply);
    }
  }
}

void DialEngine::HandleModemResponse(const QString& reply) {
  Fire(OnTraffic, reply);
  const bool ok = reply.contains("OK");
  switch (state_) {
    case Initialising:
      if (ok && !init_rest_.isEmpty()) return SendInitCommand(traits_.answer_time);
      // After a restart the reply may still be about the call that was dropped.
      if (ok || std::exchange(RestartPending, false)) return SetAutoAnswer();
      return HangupSequence();
    case SettingAutoAnswer:
      if (!ok) return Fail(Msg::AutoAnswerRefused);
      state_ = SettingDialTime;
      return SendCommand(settings_.dial_time_command, traits_.answer_time);
    case SettingDialTime:
      return ok ? DialCurrentSlot(RedialPause()) : Fail(Msg::DialTimeRefused);
    case HangingUp:
      if (!ok && traits_.hang_up_needs_ok) return Fail(Msg::ModemNotResponding);
      return hang_up_rest_.isEmpty() ? FinishHangupSequence() : HangupStep(false);
    case Dialling:
    case Pausing:
      // A call that has ended leads to a pause, and the timer then advances the plan. A late reply
      // of this kind during the pause starts the pause again. What is left is a connect word, so
      // the line must be hung up.
      if (ok || ContainsAny(reply, settings_.ending_words)) return Pause(RedialPause());
      return HangupSequence();
    case Stopped:
      return;
  }
}

void DialEngine::TimerRanOut() {
  if (state_ == Stopped) return;
  // A held-back command has not been sent yet, so this is the end of its delay and not a missing
  // answer. It must come before the checks of the state.
  if (held_back_) return Transmit(*std::exchange(held_back_, std::nullopt));
  if (state_ == Initialising) return HangupSequence();
  if (state_ == HangingUp && !hang_up_rest_.isEmpty()) return HangupStep(false);
  if (state_ == Pausing) {
    plan_.Advance();
    if (!EndIfPassesUsedUp()) DialCurrentSlot(traits_.pass_over_time);
    return;
  }
  line_.Write("\r");
  Fail(Msg::ModemNotResponding);
}

void DialEngine::SendInitCommand(Milliseconds answer_time) {
  state_ = Initialising;
  SendCommand(FirstCommand(init_rest_, settings_.terminator_marker), answer_time);
}

void DialEngine::SetAutoAnswer() {
  state_ = SettingAutoAnswer;
  SendCommand(settings_.auto_answer_command, traits_.answer_time);
}

// The state and timer are set before OnTurn fires, so a handler that stops or restarts the engine
// is not overruled. A turn without a number is a pause too, after which the plan advances.
void DialEngine::DialCurrentSlot(Milliseconds pass_over_time) {
  const QString number = plan_.TakeTurn();
  if (number.isEmpty()) {
    Pause(pass_over_time);
    return Fire(OnTurn, QString());
  }
  const QString dialled = settings_.AdjustAreaCode(number);
  state_ = Dialling;
  SendCommand(settings_.dial_prefix + dialled, settings_.redial.DialTimeout());
  Fire(OnTurn, dialled);
}

void DialEngine::Pause(Milliseconds time) {
  state_ = Pausing;
  line_.StartTimer(time);
}

Milliseconds DialEngine::RedialPause() const {
  // A pause of 0 in the settings becomes 100 ms.
  return std::max<Milliseconds>(settings_.redial.pause, kShortestPause);
}

void DialEngine::HangupSequence() {
  state_ = HangingUp;
  hang_up_rest_ = settings_.hang_up;
  HangupStep(true);
}

// Sends one piece of the hang-up text and keeps the rest for the next reply or timer end. For text
// A, pause P and text B: A goes out without a terminator, P is waited, P is waited again, and B
// goes out as a command.
void DialEngine::HangupStep(bool first) {
  const auto [text, pause, rest] = SplitBracket(hang_up_rest_);
  hang_up_rest_ = rest;
  if (pause.isEmpty()) return SendCommand(text, kHangUpAnswerTime);
  if (text.isEmpty()) return line_.StartTimer(ParseDelay(pause));
  if (!first && rest.isEmpty()) return SendCommand(text, ParseDelay(pause));
  // The pause is waited twice: for the modem's reply to the text, and again before the rest.
  hang_up_rest_.prepend(pause);
  SendRaw(text, ParseDelay(pause));
}

void DialEngine::FinishHangupSequence() {
  if (!std::exchange(RestartPending, false)) plan_.AdvanceAfterHangUp();
  if (!EndIfPassesUsedUp()) SetAutoAnswer();
}

bool DialEngine::EndIfPassesUsedUp() {
  // With 3 attempts, pass 3 is still dialled and pass 4 ends the work.
  if (plan_.Pass <= settings_.redial.attempts) return false;
  Stop();
  Fire(OnPassesUsedUp);
  return true;
}

void DialEngine::SendCommand(const QString& text, Milliseconds wait) {
  SendRaw(text + settings_.terminator, wait);
}

void DialEngine::SendRaw(const QString& text, Milliseconds wait) {
  // At 9600 baud the text goes out at once; at 2400 it waits 220 ms, and the wait for its answer
  // starts only in Transmit().
  if (settings_.port.Baud >= kFastBaud) return Transmit({text, wait});
  held_back_ = {text, wait};
  line_.StartTimer(kSlowModemWait);
}

void DialEngine::Transmit(const Outgoing& outgoing) {
  LastSent = outgoing.text;
  // The start of an older line must not be joined to the answer to this command.
  ReplyBuffer.clear();
  line_.Write(outgoing.text.toLatin1());
  line_.StartTimer(outgoing.wait);
  Fire(OnTraffic, outgoing.text);
}

// Leaves the port open; Stop() and Restart() close it themselves.
void DialEngine::Halt() {
  state_ = Stopped;
  line_.StopTimer();
  held_back_.reset();
  ReplyBuffer.clear();
}

void DialEngine::Fail(Msg message) {
  Halt();
  Fire(OnFailure, message);
}

}  // namespace vantorel
