#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <list>

#include "main_window_fixture.h"

namespace vantorel::test {

// A display of its own with a window manager, for the real program. What runs on it ends with it.
class Desktop {
 public:
  Desktop() {
    QProcess& server = Run("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-noreset"});
    if (!Eventually([&] { return server.canReadLine(); })) throw Error("Xvfb did not start");
    environment_.insert("DISPLAY", ':' + server.readLine().trimmed());
    environment_.insert("QT_QPA_PLATFORM", "xcb");
    for (const char* folder : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "TMPDIR"})
      environment_.insert(folder, folder_.Location().c_str());
    const Path ready = folder_ / "ready";
    Run("openbox", {"--sm-disable", "--startup", QString("touch '%1'").arg(ready.c_str())});
    if (!Eventually([&] { return Exists(ready); })) throw Error("openbox did not start");
  }

  ~Desktop() {
    for (; !processes_.empty(); processes_.pop_back()) {
      processes_.back().terminate();
      if (!processes_.back().waitForFinished(5000)) processes_.back().kill();
    }
  }

  // For the programs started from now on.
  void Set(const QString& variable, const QString& value) { environment_.insert(variable, value); }

  QProcess& Run(const QString& program, const QStringList& arguments = {}) {
    QProcess& process = processes_.emplace_back();
    process.setProcessEnvironment(environment_);
    process.start(program, arguments);
    return process;
  }

  // Returns what xdotool prints. Keys are pressed at a brisk typist's pace, so that a menu that a
  // key opens is there for the next one even on a busy machine.
  QString Do(QStringList command) {
    if (command.size() > 2 && command[0] == "key" && !command.contains("--delay"))
      command = QStringList{"key", "--delay", "60"} + command.mid(1);
    QProcess& tool = Run("xdotool", command);
    tool.waitForFinished(60'000);
    const QString printed = tool.readAllStandardOutput().trimmed();
    processes_.pop_back();
    return printed;
  }

  // Waits until a window whose title has this text, or is this text, has the keyboard, and
  // returns its id.
  QString AwaitWindow(const QString& title, bool whole_title = false) {
    QString window;
    if (!Eventually([&] {
          window = Do({"getwindowfocus"});
          const QString name = Do({"getwindowname", window});
          if (name.isEmpty() || name == "Openbox") GiveBackTheKeyboard(title);
          return whole_title ? name == title : name.contains(title);
        })) {
      throw Error("No window \"" + title.toStdString() + "\" came to the front, only \"" +
                  Do({"getwindowname", window}).toStdString() + '"');
    }
    return window;
  }

  // Waits until the keyboard has left the window of this title, and returns the one that has it.
  QString AwaitAnotherWindow(const QString& title) {
    QString window;
    if (!Eventually([&] {
          window = Do({"getwindowfocus"});
          const QString name = Do({"getwindowname", window});
          return !name.isEmpty() && name != "Openbox" && name != title;
        })) {
      throw Error("The keyboard never left \"" + title.toStdString() + '"');
    }
    return window;
  }

  QString TitleOf(const QString& window) { return Do({"getwindowname", window}); }

  // Waits for a window whose title has this text, brings it to the front and returns its id. The
  // window manager does not give the keyboard to a new program's window while another has it.
  QString Activate(const QString& title) {
    QString found;
    if (!Eventually([&] {
          found = Do({"search", "--name", QRegularExpression::escape(title)});
          return !found.isEmpty();
        })) {
      throw Error("No window \"" + title.toStdString() + "\" came up");
    }
    Do({"windowactivate", "--sync", found.split('\n').first()});
    return AwaitWindow(title);
  }

  // Clicks a point of the window; a coordinate below 0 counts from its right or bottom edge.
  void Click(const QString& window, int x, int y, const QString& button = "1") {
    const QStringList size =
        Do({"getwindowgeometry", window}).split("Geometry: ").last().split('x');
    if (x < 0) x += size[0].toInt();
    if (y < 0) y += size[1].toInt();
    Do({"mousemove", "--window", window, QString::number(x), QString::number(y), "click", button});
  }

  // On a busy machine the window manager sometimes keeps the keyboard itself when a dialog has
  // closed. A user would click the window that he sees; so does this.
  void GiveBackTheKeyboard(const QString& title) {
    const QString found =
        Do({"search", "--onlyvisible", "--name", QRegularExpression::escape(title)}).split('\n')[0];
    if (!found.isEmpty()) Do({"windowactivate", found});
  }

  void Type(const QString& text) { Do({"type", QString(text).replace('\n', '\r')}); }
  void Press(const QString& key) { Do({"key", key}); }

 private:
  TempFolder folder_;
  QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
  std::list<QProcess> processes_;
};

}  // namespace vantorel::test
