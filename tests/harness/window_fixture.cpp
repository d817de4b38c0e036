/*
 * Runs real windows without a display and plays the user for them. A test queues its expectations;
 * the Watcher, an event filter on the whole application, sees each modal dialog being shown and
 * has Attend called from the event loop. Attend compares the dialog with the front of the queue,
 * checks its look, place and language, and runs the queued script, which has to close it. Failures
 * inside a script become test failures, and TearDown reports the expectations that are left over.
 */
#include "harness/window_fixture.h"

#include <cstring>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include "base/replacement.h"
#include "controls/grid.h"
#include "controls/look.h"
#include "controls/toolkit_texts.h"
#include "core/months.h"
#include "dataset/text.h"

namespace vantorel::test {
namespace {

QString Describe(const QDialog& dialog) {
  const auto* box = qobject_cast<const QMessageBox*>(&dialog);
  if (box == nullptr) return dialog.objectName() + " " + dialog.metaObject()->className();
  return QString("message %1 \"%2\"").arg(box->property("message").toString(), box->text());
}

// Builds the script that presses one button of a message box. The cast needs no check of its own,
// because both ExpectMessage matchers go through Says, which is true for message boxes only.
std::function<void(QDialog&)> Answering(Answer answer) {
  return [answer](QDialog& dialog) {
    // Indexed by the value of `answer`, so the order here must be that of the enumerators of
    // Answer.
    constexpr QMessageBox::StandardButton kButtons[] = {QMessageBox::Ok, QMessageBox::Cancel,
                                                        QMessageBox::Yes, QMessageBox::No};
    QAbstractButton* button =
        static_cast<QMessageBox&>(dialog).button(kButtons[static_cast<int>(answer)]);
    if (button == nullptr) throw Error("the expected answer is not offered");
    // Only a box with a "message" number gets its picture taken, and that before the click, which
    // closes it.
    if (const QVariant number = dialog.property("message"); number.isValid())
      TakePicture(dialog, QString("message-%1").arg(number.toInt()));
    Click(*button);
  };
}

// A box without text never matches, even when `text` is empty, which any string would contain.
bool Says(const QDialog& dialog, const QString& text) {
  const auto* box = qobject_cast<const QMessageBox*>(&dialog);
  return box != nullptr && !box->text().isEmpty() && box->text().contains(text);
}

// The frame that a desktop puts around a window: a title bar and thin borders.
constexpr QMargins kFrame(4, 30, 4, 4);
// A screen of 1024 by 768 less a task bar.
constexpr QSize kRoom(1024, 740);

// What every window must look like, in every language: each button wide enough for its caption
// with the style's padding, and the window on a small screen with its frame.
void CheckLooks(const QWidget& window, bool framed) {
  const std::string name = window.objectName().toStdString();
  if (framed) {
    // The frame adds 8 to the width and 34 to the height, so the largest window that passes is
    // 1016 by 706.
    const QSize framed_size = window.size().grownBy(kFrame);
    EXPECT_TRUE(framed_size.width() <= kRoom.width() && framed_size.height() <= kRoom.height())
        << name << " is " << window.width() << " by " << window.height()
        << ", too large for a screen of 1024 by 768 with its frame and a task bar";
    // The toolkit's other dialogs keep the toolkit's own frame.
    if (dynamic_cast<const TForm*>(&window) != nullptr ||
        qobject_cast<const QMessageBox*>(&window)) {
      EXPECT_GE(window.width(), TitleBarWidth(window))
          << name << " cuts its title \"" << window.windowTitle().toStdString() << '"';
      EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint)
          << name << " offers to be minimised";
      if (qobject_cast<const QMessageBox*>(&window) != nullptr) {
        EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint) << "A message box grows";
      }
    }
  }
  for (const QPushButton* button : window.findChildren<QPushButton*>()) {
    // isVisibleTo asks whether the button would show if the window did, so buttons on hidden
    // panels are passed over.
    if (button->text().isEmpty() || !button->isVisibleTo(&window)) continue;
    int content = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
    if (!button->icon().isNull()) content += button->iconSize().width() + 4;
    EXPECT_GE(button->width(), content + 2 * kButtonPadding)
        << name << ": the button " << button->objectName().toStdString() << " \""
        << button->text().toStdString() << "\" crowds its caption";
  }
}

}  // namespace

void StartApplication() {
  // A process can have only one QApplication; every later fixture uses the first.
  if (QApplication::instance() != nullptr) return;
  const TempFolder folder;
  ReplaceFile(folder / "screen.json",
              R"({"screens": [{"name": "small", "width": 1024, "height": 768}]})");
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + (folder / "screen.json").string()).c_str());
  qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
  // The filter has no captures, as a plain function pointer is needed; it reaches the former
  // handler through this static variable.
  static const QtMessageHandler print = qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext& where, const QString& text) {
        if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR"))
          print(type, where, text);
      });
  // QApplication keeps references to the count and the array, so both have to live as long as it
  // does.
  static int argument_count = 1;
  static char name[] = "vantorel-tests";
  static char* arguments[] = {name, nullptr};
  static auto* const application = new QApplication(argument_count, arguments);
  qputenv("QT_QPA_PLATFORM", "offscreen");  // for the programs that tests start
  // Tests open and close windows one after another; the last one to close must not quit the
  // application.
  application->setQuitOnLastWindowClosed(false);
  // No test may reach a real serial port.
  for (const char* port : {"VANTOREL_COM1", "VANTOREL_COM2", "VANTOREL_COM3", "VANTOREL_COM4"})
    qputenv(port, "/nonexistent");
  QLocale::setDefault(QLocale::c());
  ApplyProgramLook();
}

class WindowTest::Watcher : public QObject {
 public:
  explicit Watcher(WindowTest& test) : test_(test) { qApp->installEventFilter(this); }

  bool eventFilter(QObject* object, QEvent* event) override {
    // Spontaneous show events come from the window system, not from the program opening a window.
    // Returning false lets the event go on to its receiver.
    if (event->type() != QEvent::Show || event->spontaneous()) return false;
    if (const auto* form = dynamic_cast<TForm*>(object)) {
      EXPECT_EQ(form->UntranslatedTexts().join(", "), "")
          << "install/translations/" << object->objectName().toStdString() << ".txt lacks rows";
    }
    if (auto* dialog = qobject_cast<QDialog*>(object); dialog != nullptr && dialog->isModal()) {
      // Waits for the next turn of the event loop, when the show event has been dealt with. With
      // the dialog as context, the call is dropped if the dialog is destroyed first.
      QTimer::singleShot(0, dialog, [this, dialog] { test_.Attend(*dialog); });
    } else if (auto* window = qobject_cast<QWidget*>(object);
               window != nullptr && window->isWindow() && dynamic_cast<TForm*>(object) != nullptr) {
      // The main window and those of its kind are placed by the desktop or by the test.
      QTimer::singleShot(0, window, [window] { CheckLooks(*window, false); });
    }
    return false;
  }

 private:
  WindowTest& test_;
};

// The members are initialised before this body runs, so ADMIN is already logged in and his
// language can be passed to the toolkit.
WindowTest::WindowTest() {
  StartApplication();
  SpeakToolkitIn(admin.User.LanguageIndex);
  ProcessMonthFile(admin);  // as the main window does at the start
  watcher_ = std::make_unique<Watcher>(*this);
}

// Defined here, where Watcher is complete, as unique_ptr needs for deleting it.
WindowTest::~WindowTest() = default;

void WindowTest::TearDown() {
  Settle();
  for (const Expectation& missing : expected_)
    ADD_FAILURE() << "Never shown: " << missing.description.toStdString();
  for (const auto& form : forms_) form->hide();
  forms_.clear();
}

void WindowTest::ExpectMessage(Msg number, Answer answer, const QString& containing) {
  const int wanted = static_cast<int>(number);
  expected_.push_back({QString("message %1 %2").arg(wanted).arg(containing),
                       [=](QDialog& dialog) {
                         // The number and the text must both fit. With `containing` left empty,
                         // any box with this number and some text will do.
                         return dialog.property("message") == wanted && Says(dialog, containing);
                       },
                       Answering(answer)});
}

void WindowTest::ExpectMessage(const QString& containing, Answer answer) {
  expected_.push_back({"a message with \"" + containing + "\"",
                       [=](QDialog& dialog) { return Says(dialog, containing); },
                       Answering(answer)});
}

void WindowTest::ExpectDialog(const QString& form_name, std::function<void(QDialog&)> script) {
  expected_.push_back({form_name, [=](QDialog& dialog) { return dialog.objectName() == form_name; },
                       std::move(script)});
}

void WindowTest::ExpectStockDialog(const char* class_name, std::function<void(QDialog&)> script) {
  // inherits also accepts classes derived from the named one.
  expected_.push_back({class_name, [=](QDialog& dialog) { return dialog.inherits(class_name); },
                       std::move(script)});
}

void WindowTest::SpeakEnglish() {
  constexpr int kEnglish = 2;
  office.ChangeUser("ADMIN", {{"S_LANG", kEnglish}});
  // The row changed above serves the next login; the context that is already in memory has to be
  // told separately.
  admin.User.LanguageIndex = kEnglish;
  SpeakToolkitIn(kEnglish);
  ProcessMonthFile(admin);
}

void WindowTest::ExpectFileDialog(const Path& answer) {
  ExpectStockDialog("QFileDialog", [answer](QDialog& dialog) {
    if (answer.empty()) return dialog.reject();
    // "fileNameEdit" is the name of the line edit in Qt's own file dialog; a native dialog would
    // not have it.
    Find<QLineEdit>(dialog, "fileNameEdit").setText(FromPath(answer));
    dialog.accept();
  });
}

void WindowTest::Show(std::unique_ptr<TChildForm> form) {
  // The reference stays good when forms_ grows, because the vector moves only the pointers.
  TChildForm& shown = *forms_.emplace_back(std::move(form));
  shown.Present();
  shown.resize(1016, 660);  // what a screen of 1024 by 768 leaves for it
  Activate(shown);
  Guard(&shown, [&] { shown.FormActivate(); });
  Settle();
  // A form whose minimum size is larger does not shrink to the size asked for, which shows here.
  EXPECT_EQ(shown.size(), QSize(1016, 660))
      << shown.objectName().toStdString() << " needs more room";
  CheckLooks(shown, false);
}

namespace {

// A box opens over the window that it is about, not at a corner of the screen: over a window that
// is shown and is no combo's list or menu, whenever there is such a window.
void CheckPlace(const QDialog& box, const std::string& shown) {
  const auto stands = [&](const QWidget* window) {
    return window != nullptr && window != &box && window->isVisible() &&
           window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip;
  };
  const QWidget* owner = box.parentWidget() != nullptr ? box.parentWidget()->window() : nullptr;
  // A box without a proper owner passes only if no other window stands either. With the main
  // window visible, a box whose parent is hidden fails.
  if (stands(owner) || std::ranges::none_of(QApplication::topLevelWidgets(), stands)) return;
  ADD_FAILURE() << shown << " opens over "
                << (owner == nullptr ? "no window"
                                     : "the hidden " + owner->objectName().toStdString() + " " +
                                           owner->metaObject()->className());
}

// A box over a Greek window speaks Greek: two English words in a row have slipped in from the code.
// The reasons that the operating system gives for a failed file stay English.
void CheckLanguage(const QDialog& box, const std::string& shown) {
  const TForm* form = TForm::Of(box.parentWidget());
  if (form == nullptr || form->Context().CurrentLanguageCode() != LanguageCode(1)) return;
  // Needs a word with small letters after its first, one space, and a word of two or more small
  // letters: "Cannot open" is caught, "ADMIN" or "COM1 port" is not.
  static const QRegularExpression english(R"(\b[A-Za-z][a-z]+ [a-z]{2,}\b)");
  QString text = static_cast<const QMessageBox&>(box).text();
  // Without a readable translation table a message is told by its number, in English.
  if (text.startsWith("Message ")) return;
  // Cuts out the system's texts for errors 1 to 133 before the search, or "No such file or
  // directory" would count as English from the code.
  for (int reason = 1; reason < 134; ++reason)
    text.remove(QString::fromLocal8Bit(std::strerror(reason)));
  const QRegularExpressionMatch match = english.match(text);
  if (match.hasMatch()) {
    ADD_FAILURE() << shown << " is in English in a Greek window: \""
                  << match.captured().toStdString() << "\" in " << text.toStdString();
  }
}

}  // namespace

void WindowTest::Attend(QDialog& dialog) {
  // The call was put off by the Watcher, and the dialog may have closed in the meantime.
  if (!dialog.isVisible()) return;
  const std::string shown = Describe(dialog).toStdString();
  if (qobject_cast<QMessageBox*>(&dialog) != nullptr || qobject_cast<QFileDialog*>(&dialog))
    CheckPlace(dialog, shown);
  if (qobject_cast<QMessageBox*>(&dialog) != nullptr) CheckLanguage(dialog, shown);
  if (expected_.empty() || !expected_.front().matches(dialog)) {
    ADD_FAILURE() << "Unexpected " << shown
                  << (expected_.empty()
                          ? ""
                          : "; expected " + expected_.front().description.toStdString());
    // The expectation stays in the queue, so that the right dialog can still come; if it does not,
    // TearDown reports it too.
    return dialog.hide();
  }
  // Taken off the queue before the script runs: the script may open a further dialog, whose own
  // Attend must find the next expectation in front.
  const Expectation expectation = std::move(expected_.front());
  expected_.pop_front();
  // Attend is called from Qt's event loop, through which no exception may pass.
  try {
    Activate(dialog);
    CheckLooks(dialog, true);
    expectation.script(dialog);
  } catch (const std::exception& failure) {
    ADD_FAILURE() << "In " << shown << ": " << failure.what();
  }
  // A dialog left open would keep its event loop, and with it the test, waiting forever.
  if (!dialog.isVisible()) return;
  ADD_FAILURE() << shown << " was left open";
  dialog.hide();
}

void SelectColumnOf(TKVDBGrid& grid, std::string_view field) {
  const auto& columns = grid.Columns();
  const auto column =
      std::ranges::find_if(columns, [&](const Field* each) { return each->Name() == field; });
  // A failed assertion leaves only this function; the calling test goes on.
  ASSERT_NE(column, columns.end()) << field;
  // Grid columns are counted with the indicators in front: with one indicator, the third field is
  // column 1 + 2 = 3.
  grid.SelectColumn(grid.IndicatorCount() + static_cast<int>(column - columns.begin()));
}

}  // namespace vantorel::test
