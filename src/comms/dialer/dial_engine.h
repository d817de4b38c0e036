#pragma once

#include "comms/dialer/modem_line.h"

namespace vantorel {

// The numbers that a dialer tries in turn, pass after pass.
class DialPlan {
 public:
  virtual ~DialPlan() = default;

  // The number whose turn it is, as stored. Empty when the turn is to be passed over.
  virtual QString TakeTurn() = 0;
  virtual void Advance() = 0;  // after the last turn, to the first one of the next pass
  virtual void AdvanceAfterHangUp() { Advance(); }

  int Pass = 0;
};

// What the three dialers do differently with the modem.
struct DialerTraits {
  Milliseconds first_answer_time;  // for the first command after Dial
  Milliseconds answer_time;        // for the other commands before the number
  Milliseconds pass_over_time;     // spent on a turn without a number
  bool hang_up_needs_ok;           // otherwise any reply will do
};
inline constexpr DialerTraits kSingleDialer{Milliseconds(10'000), Milliseconds(10'000),
                                            Milliseconds(1000), true};
inline constexpr DialerTraits kManualDialer{Milliseconds(3000), Milliseconds(10'000),
                                            Milliseconds(1000), false};
inline constexpr DialerTraits kBatchDialer{Milliseconds(3000), Milliseconds(5000),
                                           Milliseconds(100), true};

// The dialogue with the modem: prepares it, then dials the plan's numbers until it is stopped or
// the passes are used up. The modem only dials. A person's answer it does not notice, and when
// another modem answers, it is made to hang up.
class DialEngine {
 public:
  enum class DialState {
    Initialising,
    Dialling,
    HangingUp,
    Stopped,
    SettingDialTime,
    SettingAutoAnswer,
    Pausing
  };

  // Takes over the line's events.
  DialEngine(ModemLine& line, DialPlan& plan, DialSettings settings, DialerTraits traits);
  DialEngine(const DialEngine&) = delete;
  DialEngine& operator=(const DialEngine&) = delete;

  // These three return false, and leave the engine stopped, when the port cannot be opened.
  bool OpenPort();
  bool Dial();
  bool Restart();  // drops the call in progress, after the plan has been moved by hand
  void Stop();     // frees the line for the telephone, and closes the port

  std::function<void(const QString& dialled)> OnTurn;  // empty for a turn that is passed over
  std::function<void(const QString&)> OnTraffic;       // each text sent, and each reply
  // After either of these the engine is stopped; after a failure the port stays open.
  std::function<void(Msg)> OnFailure;
  Handler OnPassesUsedUp;

 private:
  struct Outgoing {
    QString text;
    Milliseconds wait;  // for what follows it
  };

  void Receive(const QByteArray& bytes);
  void HandleModemResponse(const QString& reply);
  void TimerRanOut();

  void SendInitCommand(Milliseconds answer_time);
  void SetAutoAnswer();
  void DialCurrentSlot(Milliseconds pass_over_time);
  void Pause(Milliseconds time);
  Milliseconds RedialPause() const;
  void HangupSequence();
  void HangupStep(bool first);
  void FinishHangupSequence();
  bool EndIfPassesUsedUp();

  void SendCommand(const QString& text, Milliseconds wait);
  void SendRaw(const QString& text, Milliseconds wait);
  void Transmit(const Outgoing& outgoing);
  void Halt();
  void Fail(Msg message);

  ModemLine& line_;
  DialPlan& plan_;
  const DialSettings settings_;
  const DialerTraits traits_;

  DialState state_ = DialState::Stopped;
  QString init_rest_;
  QString hang_up_rest_;
  std::optional<Outgoing> held_back_;  // for a slow modem, until the timer runs out
  QString LastSent;             // as sent, terminator and all: an echoing modem sends it back
  QString ReplyBuffer;          // the line that the modem is saying
  bool RestartPending = false;  // the plan has been moved already, so a hang-up must not
};

}  // namespace vantorel
