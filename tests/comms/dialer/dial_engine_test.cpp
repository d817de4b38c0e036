/*
 * Tests the parsers of the dial settings and then the dial engine, without waiting for its pauses.
 * ScriptedLine joins the engine to a pseudo-terminal, holds its timer still until a script lets it
 * run out, and writes down what is sent. FixedPlan hands out the numbers. Play builds an engine
 * from a Call, carries out the script step by step and returns the story, which FollowsTheModem
 * compares with the expected one.
 */
#include "comms/dialer/dial_engine.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QTest>

#include "comms/dialer/serial_line.h"
#include "harness/scripted_modem.h"
#include "harness/window_fixture.h"

namespace vantorel::test {
namespace {

TEST(DialSettingsTest, PortTextsAreReadWithTheirDefaults) {
  // Values outside the accepted ones are replaced: 57600 baud becomes 19200, 5 data bits become 8,
  // and stop bits of 1.5 and 3 become 1 and 2. A port without a number is 2, and a missing speed
  // is 2400.
  const std::pair<const char*, PortSettings> cases[] = {
      {"COM1,9600,NONE,8,1", {1, 9600, Parity::None, 8, 1}},
      {"Com4,38400,Even,7,2", {4, 38400, Parity::Even, 7, 2}},
      {"Com3,57600,Mark,5,1.5", {3, 19200, Parity::Mark, 8, 1}},
      {"Com,110,x,,3", {2, 110, Parity::None, 8, 2}},
      {"", {2, 2400, Parity::None, 8, 1}}};
  for (const auto& [text, port] : cases) EXPECT_TRUE(SetupPort(text) == port) << text;

  const RedialSettings redial = ParseRedialSettings("");
  EXPECT_EQ(
      std::tuple(redial.rings, redial.DialTimeout().count(), redial.pause.count(), redial.attempts),
      std::tuple(0, 90, 1, 0));
}

TEST(DialSettingsTest, BracketsAreMarkersPausesAndPlaceholders) {
  // Times are in seconds, with a point or a comma before the decimals. What does not read as a
  // number, such as [A13] or [1.], gives 1.5 seconds, and 90 seconds are cut to 60.
  const std::pair<const char*, int> pauses[] = {{"[2.5]", 2500}, {"[2,5]", 2500}, {"[3]", 3000},
                                                {"[A13]", 1500}, {"[1.]", 1500},  {"[90]", 60000}};
  for (const auto& [text, time] : pauses) EXPECT_EQ(ParseDelay(text).count(), time) << text;
  // The number after the A, in either case, is a character code, so [a10] is a line feed. A marker
  // that is empty, unclosed or without the A falls back to the carriage return.
  EXPECT_EQ(ParseTerminator("[a10]"), '\n');
  for (const char* marker : {"", "[A", "[Ax]", "[10]"}) EXPECT_EQ(ParseTerminator(marker), '\r');
  // Only the first bracketed part takes the number, so [x] stays, and so does a bracket that is
  // never closed.
  EXPECT_EQ(InsertNumber("ATS0=[n]&W[x]", 3), "ATS0=3&W[x]");
  EXPECT_EQ(InsertNumber("ATS0=[", 3), "ATS0=[");

  QString series = "[A13]AT[1]Z[A13][A13]ATE0";
  // Each call takes one command off the front of the series. Markers in front of it are passed
  // over, also when doubled, while the pause [1] is no separator and stays within its command.
  EXPECT_EQ(FirstCommand(series, "[A13]"), "AT[1]Z");
  EXPECT_EQ(FirstCommand(series, "[A13]"), "ATE0");
  EXPECT_EQ(series, "");
}

TEST(DialSettingsTest, ANumberGetsOrLosesTheAreaCodeAndCarriesNoCommand) {
  // With R the 91 is taken off "91 5" but not off "91", where nothing would be left to dial. With
  // A it is put before 5 but not doubled in "(91)5". The last row loses the semicolon, the line
  // ends and the terminator #, so H1 and ATZ stay mere characters of the number.
  const std::array<const char*, 3> cases[] = {{"R", "91 5", "5"},
                                              {"R", "91", "91"},
                                              {"A", "5", "915"},
                                              {"A", "(91)5", "915"},
                                              {"I", "91 5", "91 5"},
                                              {"", "91-5", "915"},
                                              {"I", "1;H1\rATZ\n#2»", "1H1ATZ2"}};
  DialSettings settings;
  settings.area_prefix = "91";
  settings.terminator = '#';
  for (const auto& [treatment, stored, dialled] : cases) {
    settings.area_treatment = treatment;
    EXPECT_EQ(settings.AdjustAreaCode(stored), dialled) << stored;
  }
}

// A modem on a pseudo-terminal, which says only what the script gives it, on the real port of
// Com1, whose clock only moves when it is told to. It notes all that happens on the line.
class ScriptedLine : public SerialLine {
 public:
  // The base class is built before events_ exists, so the handler must not be called until
  // construction is over.
  ScriptedLine() : SerialLine([this](const Handler& event) { Enter(event); }) {
    StartApplication();
    // Note reads until nothing is left, which would hang on an end that blocks.
    ends_ = PlugInTerminal(O_NONBLOCK);
  }
  ScriptedLine(const ScriptedLine&) = delete;
  ScriptedLine& operator=(const ScriptedLine&) = delete;
  ~ScriptedLine() override {
    // Once the port is closed, AwaitPort returns at once, so Unplug does not wait for an event
    // that cannot come.
    Close();
    Unplug();
  }

  void StartTimer(Milliseconds time) override { timer = time; }
  void StopTimer() override { timer.reset(); }

  void RunOutTimer() {
    if (!timer) return;
    // The timer is cleared before OnTimer runs, because OnTimer may start the next one, and
    // clearing it afterwards would lose that.
    Note(QString("(%1)").arg(std::exchange(timer, std::nullopt)->count()));
    OnTimer();
  }
  void Say(const QByteArray& reply) {
    // What the port sent earlier is noted before the reply goes out, so that the story keeps
    // causes ahead of their effects.
    Note();
    EXPECT_EQ(write(ends_.modem, reply.constData(), reply.size()), reply.size());
    AwaitPort([&] { return Waiting() == 0; });
  }
  void Unplug() {
    if (ends_.modem < 0) return;
    // The last bytes are read now, as the terminal cannot be read after it is unplugged.
    Note();
    test::Unplug(ends_);
    AwaitPort([] { return true; });
  }

  // What the port has sent since the last note comes first.
  void Note(const QString& event = {}) {
    char bytes[1024];
    for (ssize_t count = 0;
         ends_.modem >= 0 && (count = read(ends_.modem, bytes, sizeof bytes)) > 0;)
      sent_ += QByteArray(bytes, count);
    // The bytes gathered since the last note make one entry, however many reads they took.
    if (!sent_.isEmpty()) story << QString::fromLatin1(std::exchange(sent_, {})).replace('\r', '|');
    if (!event.isEmpty()) story << event;
  }

  std::optional<Milliseconds> timer;
  QStringList story;

 private:
  void Enter(const Handler& event) {
    ++events_;
    event();
  }
  int Waiting() const {
    int count = 0;
    // A port end that is gone counts as having nothing waiting, so Say does not wait for bytes
    // that nobody will read.
    return ends_.port >= 0 && ioctl(ends_.port, FIONREAD, &count) == 0 ? count : 0;
  }
  // Until the port has had its event about it; a closed port has none.
  void AwaitPort(const std::function<bool()>& done) {
    const int before = events_;
    if (!IsOpen()) return;
    EXPECT_TRUE(QTest::qWaitFor([&] { return events_ > before && done(); }, 10'000));
  }

  TerminalEnds ends_;
  int events_ = 0;
  QByteArray sent_;
};

// A number comes up again until the engine calls Advance, which is how a redial of the same number
// differs from a move to the next. Pass goes up when the turn returns to the first number, with
// two numbers at every second Advance.
struct FixedPlan : DialPlan {
  QString TakeTurn() override { return numbers[turn]; }
  void Advance() override {
    turn = (turn + 1) % numbers.size();
    if (turn == 0) ++Pass;
  }

  QStringList numbers;
  qsizetype turn = 0;
};

// The script's steps are the lines that the modem says, or the bytes as they stand where they hold
// a line end; "-" for silence until the timer runs out, "skip", "stop" and "lost". In the story,
// "|" is a carriage return and "(n)" so many milliseconds.
struct Call {
  const char* name;
  QString script;
  QString story;
  QStringList numbers = {"1", "2"};
  // The fields are rings, dial time, pause and repeats, with times in seconds. The 5 gives the
  // (5000) in the stories, and a last field of 0 allows one pass over the numbers.
  const char* redial = "0,60,5,0";
  DialerTraits traits = kSingleDialer;
  // This waits 1 second, sends +++ with no carriage return, waits 1.2 seconds and sends H, which
  // reads "(1000) +++ (1200) H|" in a story.
  const char* hang_up = "[1]+++[1.2]H";
  int baud = 9600;
};

QString Play(const Call& call) {
  DialSettings settings;
  settings.port.ComNumber = 1;
  settings.port.Baud = call.baud;
  settings.redial = ParseRedialSettings(call.redial);
  settings.dial_prefix = "D";
  settings.area_treatment = "I";  // numbers are dialled as they stand
  settings.terminator_marker = "[A13]";
  settings.init = "Z[A13]E";
  settings.hang_up = call.hang_up;
  settings.auto_answer_command = "S0";
  settings.dial_time_command = "S7";
  settings.connect_words = QStringList{"CONNECT"};
  settings.ending_words = QStringList{"BUSY", "ERROR", "NOCARRIER"};
  // The line and the plan are declared before the engine that refers to them, so they are
  // destroyed after it.
  ScriptedLine line;
  FixedPlan plan;
  plan.numbers = call.numbers;
  DialEngine engine(line, plan, settings, call.traits);
  engine.OnFailure = [&](Msg number) { line.Note(QString("#%1").arg(static_cast<int>(number))); };
  engine.OnPassesUsedUp = [&] { line.Note("end"); };

  engine.Dial();
  // A comma always ends a step, so the modem cannot say one. It also lets a reply arrive in
  // pieces: O and K in two steps are two separate writes.
  for (const QString& step : call.script.split(',')) {
    line.Note();
    if (step == "-") {
      line.RunOutTimer();
    } else if (step == "skip") {
      // The plan is moved on first, as Restart dials whichever number has its turn.
      plan.Advance();
      engine.Restart();
    } else if (step == "stop") {
      engine.Stop();
    } else if (step == "lost") {
      line.Unplug();
    } else if (step.contains('\r') || step.contains('\n')) {
      line.Say(step.toLatin1());
    } else {
      line.Say("\r\n" + step.toLatin1() + "\r\n");
    }
  }
  line.Note();
  return line.story.join(' ');
}

TEST(DialEngineTest, FollowsTheModem) {
  // The four replies answer Z, E, S0 and S7 in turn, after which the first number is dialled.
  const QString ready = "OK,OK,OK,OK,";
  const QString set_up = "Z| E| S0| S7| ";
  // In "busy", BUSY starts the 5 second pause, "-" runs it out and D2 follows. The lower-case "no
  // carrier" still matches NOCARRIER, and after the second pause the only pass is over, so a lone
  // carriage return goes out before "end". Other timers are adjusted: a pause of 0 runs for 100
  // ms, a dial time of 200 seconds is waited for 230, and at 2400 baud 220 ms pass before each
  // set-up command.
  const Call calls[] = {
      {"busy", ready + "BUSY,-,\r\nno carrier\r\n,-", set_up + "D1| (5000) D2| (5000) | end"},
      {"a second pass",
       ready + "ERROR,-,BUSY,-",
       set_up + "D1| (100) D1| (100) | end",
       {"1"},
       "0,60,0,1"},
      {"empty turns", ready + "-,-", set_up + "(5000) (1000) D3|", {"", "", "3"}},
      {"connect", ready + "CONNECT 2400,-,OK,-,OK,OK,OK",
       set_up + "D1| (1000) +++ (1200) H| S0| S7| D2|"},
      {"no pass beyond the limit through a hang-up",
       ready + "CONNECT,-,-,-,OK",
       set_up + "D1| (1000) +++ (1200) (1200) H| | end",
       {"1"}},
      {"a refused hang-up", ready + "CONNECT,-,ERROR,-", set_up + "D1| (1000) +++ #99"},
      {"any reply ends the manual dialer's hang-up",
       ready + "CONNECT,NO CARRIER",
       set_up + "D1| H| S0|",
       {"1"},
       "0,60,5,1",
       kManualDialer,
       "H"},
      {"a hang-up that ends with a pause",
       "ERROR,-,-,-",
       "Z| (1000) H| (2000) | #99",
       {"1"},
       "0,60,5,0",
       kSingleDialer,
       "[1]H[2]"},
      {"silence from the start", "-,-,-,-,-,-",
       "Z| (10000) (1000) +++ (1200) (1200) H| (5000) | #99"},
      {"silence in the batch dialer", "OK,OK,-", "Z| E| S0| (5000) | #99", {"1"}, "", kBatchDialer},
      {"a long time-out, after which nothing moves on",
       ready + "-,NO CARRIER,-",
       set_up + "D1| (230000) | #99",
       {"1", "2"},
       "0,200,90,3"},
      {"a long pause", ready + "BUSY,-", set_up + "D1| (90000) D2|", {"1", "2"}, "0,60,90,0"},
      {"auto-answer refused", "OK,OK,ERROR,-", "Z| E| S0| #97"},
      {"dial time refused", "OK,OK,OK,ERROR,-", set_up + "#98"},
      {"echo, pieces and noise",
       "Z\r,\r\nO,K\r\n,E\r\r\nOK\r\n," + QString(600, '~') + "\r\n,\r\n\1o,k\r\n",
       "Z| E| S0| S7|"},
      {"an echoing modem, whose numbers hold its words",
       ready + "D555 BOOK\r,BUSY,-,D2 ERROR\r,\r\nNO CARRIER\r\n,-,D3 BUSY\r,-",
       set_up + "D555 BOOK| (5000) D2 ERROR| (5000) D3 BUSY| (90000) | #99",
       {"555 BOOK", "2 ERROR", "3 BUSY"},
       "0,60,5,1"},
      {"the echo of a bare text is no reply",
       "ERROR,+ok\r,-",
       "Z| +OK (1000)",
       {"1"},
       "",
       kSingleDialer,
       "+OK[1]H"},
      {"a skip, with a late word about the dropped call", ready + "skip,NO CARRIER,OK,OK,skip",
       set_up + "D1| Z| S0| S7| D2| | end"},
      {"a hang-up after a skip does not skip again",
       ready + "skip,-,OK,OK,OK",
       set_up + "D1| Z| (5000) H| S0| S7| D2|",
       {"1", "2"},
       "",
       kSingleDialer,
       "H"},
      {"stop", ready + "stop,BUSY,-,lost", set_up + "D1| |"},
      {"unplugged", ready + "lost,-", set_up + "D1| #99"},
      {"a slow modem",
       "-,OK,-,OK,stop,-",
       "(220) Z| (220) E| |",
       {"1"},
       "",
       kSingleDialer,
       "H",
       2400}};
  // The name of the case is printed with a mismatch, since the loop goes on to the others.
  for (const Call& call : calls)
    EXPECT_EQ(Play(call).toStdString(), call.story.toStdString()) << call.name;
}

}  // namespace
}  // namespace vantorel::test
