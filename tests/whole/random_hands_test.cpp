// Random keys, clicks and commands over every window that they happen to open.
// VANTOREL_RANDOM_STEPS lengthens the run, VANTOREL_RANDOM_SEED varies it, and
// VANTOREL_RANDOM_TRACE prints each step. A run fails, naming its last steps, when a box opens over
// another, when boxes keep opening without end, and when a step does not return within
// VANTOREL_RANDOM_PATIENCE seconds.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <set>
#include <thread>

#include "app/main_window.h"
#include "dataset/text.h"
#include "harness/fake_desktop.h"
#include "harness/scripted_modem.h"
#include "harness/window_fixture.h"
#include "sample/sample_data.h"
#include "whole.h"

namespace vantorel::test {
namespace {

// What the dataset layer and the C++ library say when a window misuses them.
bool BlamesTheProgram(const QString& message) {
  static const QStringList kSigns = {"is not being edited",
                                     "cannot move at this moment",
                                     "' not found",
                                     "is not open",
                                     "There is no change to save",
                                     "must be the lookup table",
                                     "cannot hold a value",
                                     "is calculated",
                                     "too few key fields",
                                     "has no tag",
                                     "is damaged",
                                     "::",
                                     "bad ",
                                     "bad_"};
  return std::ranges::any_of(kSigns, [&](const QString& sign) { return message.contains(sign); });
}

// One refusal at a time: a box over another means that one mistake is told twice, or that the first
// could not be answered before the second came. Boxes may follow each other only so long before
// the run is taken as caught in a loop that nobody at the keys could leave. A dialog with one box
// over it is a dialog's own refusal.
constexpr int kMostBoxesOpen = 1;
constexpr int kLongestAnswering = 300;

// Ends the process when the hands have not moved for a while: the program is caught somewhere that
// no event reaches.
class Watchdog {
 public:
  explicit Watchdog(std::chrono::seconds patience) : patience_(patience) {
    thread_ = std::thread([this] { Watch(); });
  }
  ~Watchdog() {
    {
      const std::scoped_lock lock(mutex_);
      over_ = true;
    }
    woken_.notify_one();
    thread_.join();
  }

  void Moved(const QStringList& trail) {
    const std::scoped_lock lock(mutex_);
    last_move_ = std::chrono::steady_clock::now();
    trail_ = trail.join("\n      ").toStdString();
  }

 private:
  void Watch() {
    std::unique_lock lock(mutex_);
    while (!woken_.wait_for(lock, std::chrono::seconds(1), [this] { return over_; })) {
      if (std::chrono::steady_clock::now() - last_move_ < patience_) continue;
      std::cerr << "A step has not returned in " << patience_.count() << " seconds, after "
                << trail_ << std::endl;
      std::_Exit(EXIT_FAILURE);
    }
  }

  const std::chrono::seconds patience_;
  std::mutex mutex_;
  std::condition_variable woken_;
  bool over_ = false;
  std::chrono::steady_clock::time_point last_move_ = std::chrono::steady_clock::now();
  std::string trail_;
  std::thread thread_;
};

class RandomHands {
 public:
  RandomHands(TMainForm& main, const Path& scratch, unsigned seed)
      : main_(main),
        scratch_(scratch),
        dice_(seed),
        watchdog_(std::chrono::seconds(Setting("VANTOREL_RANDOM_PATIENCE", 120))) {}

  // After the last step a late check may still open a box, before the run has ended or as the
  // windows close: it is answered as long as the hands are there.
  void KeepAnswering() {
    if (!late_.children().isEmpty()) return;
    auto* answerer = new QTimer(&late_);
    QObject::connect(answerer, &QTimer::timeout, [this] {
      QWidget* front = QApplication::activeModalWidget();
      if (front == nullptr || !busy_in_.empty()) return;
      busy_in_.emplace_back(front);
      watchdog_.Moved(trail_);
      if (!AnswerStockDialog(*front)) front->close();
      busy_in_.pop_back();
    });
    answerer->start(10);
  }

  // An action that opens a dialog does not return until it closes, so each step comes from a timer.
  void Run(int steps) {
    steps_left_ = steps;
    QEventLoop loop;
    finished_ = [&] { loop.quit(); };
    Schedule();
    loop.exec();
  }

  std::set<QString> FormsSeen;

 private:
  void Schedule() {
    QTimer::singleShot(0, &main_, [this] { Step(); });
  }

  void Step() {
    QWidget* front = QApplication::activePopupWidget();
    if (front == nullptr) front = QApplication::activeModalWidget();
    if (steps_left_ <= 0 && front == nullptr) {
      KeepAnswering();
      return finished_();
    }
    Schedule();
    // A step that arrives in the middle of another's work, with no dialog between, waits its turn.
    if (!busy_in_.empty() && (front == nullptr || busy_in_.contains(front))) return;
    busy_in_.emplace_back(front);
    watchdog_.Moved(trail_);
    if (front != nullptr && --steps_left_ < 0) {
      front->hide();
    } else if (front == nullptr || !AnswerStockDialog(*front)) {
      if (front == nullptr) --steps_left_;
      answers_in_a_row_ = 0;
      Act(front != nullptr ? *front : main_);
    }
    busy_in_.pop_back();
  }

  // A box over another, or a box that the answer to a box opens again and again.
  void NoteBox(const QString& text) {
    int open = 0;
    for (const QWidget* window : QApplication::topLevelWidgets())
      open += window->isVisible() && qobject_cast<const QMessageBox*>(window) != nullptr ? 1 : 0;
    if (open <= kMostBoxesOpen && ++answers_in_a_row_ <= kLongestAnswering) return;
    std::cerr << (open > kMostBoxesOpen ? "Boxes open over each other (" : "Boxes keep opening (")
              << open << " open, " << answers_in_a_row_ << " answered in a row), the last \""
              << text.toStdString() << "\", after\n      " << trail_.join("\n      ").toStdString()
              << std::endl;
    std::_Exit(EXIT_FAILURE);
  }

  bool AnswerStockDialog(QWidget& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
      Trace("message " + box->text());
      NoteBox(box->text());
      EXPECT_FALSE(BlamesTheProgram(box->text()))
          << box->text().toStdString() << "\nafter " << trail_.join("\n      ").toStdString();
      Pick(box->buttons())->click();
    } else if (auto* files = qobject_cast<QFileDialog*>(&dialog);
               files != nullptr && !dice_.OneIn(3)) {
      // Never by wandering through the machine's folders.
      files->setOption(QFileDialog::DontConfirmOverwrite);
      const QString name = FromPath(scratch_ / ("file" + std::to_string(dice_.Below(2)) + "." +
                                                files->defaultSuffix().toStdString()));
      if (files->acceptMode() == QFileDialog::AcceptOpen && !QFile::exists(name))
        return files->close();
      Find<QLineEdit>(*files, "fileNameEdit").setText(name);
      static_cast<QDialog*>(files)->accept();
    } else if (dynamic_cast<TForm*>(&dialog) == nullptr) {
      dialog.close();
    } else {
      return false;
    }
    return true;
  }

  void Act(QWidget& window) {
    if (!window.isActiveWindow()) window.activateWindow();
    QWidget* form = &window == &main_ && main_.ActiveWindow() != nullptr && !dice_.OneIn(12)
                        ? main_.ActiveWindow()
                        : &window;
    FormsSeen.insert(form->objectName());
    const int kind = dice_.Below(100);
    if (kind < 2 && form != &main_) {
      Trace("close " + form->objectName());
      form->close();
    } else if (kind < 10 || (form == &main_ && kind < 70)) {
      ChooseCommand(*form);
    } else if (kind < 60) {
      UseMouse(*form);
    } else if (QWidget* focused = window.focusWidget(); focused != nullptr && MayTouch(*focused)) {
      UseKeys(*focused);
    }
  }

  // Leaving ends the run, and a mistyped path would reach outside the installation.
  static bool MayTouch(const QObject& component) {
    const QString name = component.objectName();
    return name != "ExitItem" && name != "AdminExitItem" && name != "ExitButton" &&
           name != "S_PPATH" && !component.property("text").toString().contains("/tmp") &&
           !component.property("text").toString().startsWith('/');
  }

  void ChooseCommand(QWidget& form) {
    QList<QAction*> commands;
    for (QAction* action : form.findChildren<QAction*>()) {
      bool usable = !action->objectName().isEmpty() && action->isEnabled() && action->isVisible() &&
                    MayTouch(*action) && TForm::Of(action) == TForm::Of(&form);
      for (auto* menu = qobject_cast<QMenu*>(action->parent()); menu != nullptr;
           menu = qobject_cast<QMenu*>(menu->parent())) {
        usable = usable && menu->menuAction()->isEnabled() && menu->menuAction()->isVisible();
      }
      if (usable) commands << action;
    }
    if (commands.isEmpty()) return;
    QAction* command = Pick(commands);
    Trace("choose " + command->objectName());
    command->trigger();
  }

  void UseMouse(QWidget& form) {
    QList<QWidget*> controls;
    for (QWidget* widget : form.findChildren<QWidget*>()) {
      const bool passive = widget->layout() != nullptr || widget->inherits("QLabel");
      if (widget->isVisible() && widget->isEnabled() && !passive && MayTouch(*widget) &&
          TForm::Of(widget) == TForm::Of(&form))
        controls << widget;
    }
    if (controls.isEmpty()) return;
    const QPointer control = Pick(controls);
    const auto spot = [&] {
      return QPoint(dice_.Below(std::max(control->width(), 1)),
                    dice_.Below(std::clamp(control->height(), 1, dice_.OneIn(2) ? 120 : 2000)));
    };
    QPoint at = spot();
    Trace(QString("click %1 in %2/%3 at %4,%5")
              .arg(control->objectName(), form.objectName(), control->parent()->objectName())
              .arg(at.x())
              .arg(at.y()));
    const Qt::KeyboardModifiers keys = dice_.OneIn(8) ? Qt::ControlModifier : Qt::NoModifier;
    const auto send = [&](QEvent::Type type) {
      if (control && control->isVisible()) SendMouse(*control, type, at, keys);
    };
    send(QEvent::MouseButtonPress);
    if (control && dice_.OneIn(6)) {
      send(QEvent::MouseMove);
      at = spot();
      send(QEvent::MouseMove);
    }
    send(QEvent::MouseButtonRelease);
    if (!control || control->inherits("QAbstractButton") || !dice_.OneIn(4)) return;
    Trace("and again");
    send(QEvent::MouseButtonDblClick);
    send(QEvent::MouseButtonRelease);
  }

  void UseKeys(QWidget& focused) {
    static const QList<Qt::Key> kKeys = {
        Qt::Key_Tab,    Qt::Key_Tab,       Qt::Key_Backtab, Qt::Key_Return,   Qt::Key_Return,
        Qt::Key_Escape, Qt::Key_Up,        Qt::Key_Down,    Qt::Key_Down,     Qt::Key_Left,
        Qt::Key_Right,  Qt::Key_Home,      Qt::Key_End,     Qt::Key_PageDown, Qt::Key_Insert,
        Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_F2};
    static const QStringList kTexts = {"a",           "br",        "Ωμέγα", "0",        "1",  "15",
                                       "99999999999", "12/3/2026", "10:30", "O'B\"@|,", "-1", " "};
    if (!focused.isVisible() || !focused.isEnabled()) return;
    const QPointer window = focused.window();
    if (dice_.OneIn(2)) {
      const Qt::Key key = Pick(kKeys);
      Trace("press " + QKeySequence(key).toString() + " in " + focused.objectName());
      return Send(focused, key, {}, dice_.OneIn(8) ? Qt::ControlModifier : Qt::NoModifier);
    }
    const QString text = dice_.Pick(kTexts);
    Trace("type " + text + " in " + focused.objectName());
    for (const QChar letter : text) {
      QWidget* target = window && window->isVisible() ? window->focusWidget() : nullptr;
      if (target != nullptr && MayTouch(*target))
        Send(*target, letter.toUpper().unicode(), letter, {});
    }
  }

  static void Send(QWidget& target, int key, const QString& text, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&target, &press);
  }

  template <typename T>
  T Pick(const QList<T>& choices) {
    return choices[dice_.Below(static_cast<int>(choices.size()))];
  }

  void Trace(const QString& step) {
    if (qEnvironmentVariableIsSet("VANTOREL_RANDOM_TRACE")) std::cerr << step.toStdString() << '\n';
    trail_ << step;
    // Of a run of boxes only the last few stay, so that the steps which led to it stay in view.
    qsizetype boxes = 0;
    while (boxes < trail_.size() && trail_[trail_.size() - 1 - boxes].startsWith("message "))
      ++boxes;
    if (boxes > 4) trail_.removeAt(trail_.size() - boxes);
    if (trail_.size() > 12) trail_.removeFirst();
  }

  TMainForm& main_;
  Path scratch_;
  sample::Dice dice_;
  int steps_left_ = 0;
  QList<QPointer<QWidget>> busy_in_;
  Handler finished_;
  QStringList trail_;
  int answers_in_a_row_ = 0;
  Watchdog watchdog_;
  QObject late_;
};

class RandomHandsTest : public testing::TestWithParam<int> {};

TEST_P(RandomHandsTest, BreakNothing) {
  StartApplication();
  const FakeDesktop desktop;
  const TempFolder scratch;
  QDir::setCurrent(FromPath(scratch.Location()));
  ScriptedModem modem;
  modem.DialReplies.assign(20, "BUSY");
  Office office;
  if (GetParam() > 0) {
    AppContext filler(office.Root());
    filler.Now = [&] { return office.Now; };
    filler.User = CurrentUser::From(Table(filler.Users()).Lookup("S_LOGIN", {"ADMIN"}));
    filler.AssignFiles(DatabaseKind::Shared);
    sample::FillOffice(filler, GetParam());
  }

  AppContext& admin = office.LogIn("ADMIN");
  {
    std::optional<RandomHands> hands;
    TMainForm main(admin);
    main.Start();
    Activate(main);
    hands.emplace(main, scratch.Location(), Setting("VANTOREL_RANDOM_SEED", 1));
    hands->Run(Setting("VANTOREL_RANDOM_STEPS", 1500));
    hands->KeepAnswering();
    main.hide();
    std::cout
        << hands->FormsSeen.size() << " forms: "
        << QStringList(hands->FormsSeen.begin(), hands->FormsSeen.end()).join(' ').toStdString()
        << '\n';
  }
  ExpectSoundTables(admin);
  QDir::setCurrent(QDir::tempPath());
}

INSTANTIATE_TEST_SUITE_P(EmptyAndFilled, RandomHandsTest, testing::Values(0, 60));

}  // namespace
}  // namespace vantorel::test
