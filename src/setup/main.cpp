// vantorel-setup ROOT [--program-dir DIR]

#include <termios.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <iostream>

#include "base/error.h"
#include "setup/installation.h"

namespace vantorel {
namespace {

// Runs the set-up from the command line. Run reads the two folders and either joins an installed
// root without asking anything or goes on to InstallNewRoot, which settles the administrator's
// password before it installs. Failures reach main as exceptions and end in EXIT_FAILURE, while a
// wrong number of arguments prints the help and returns 2.
constexpr int kWrongUsage = 2;

QString AskUnseen(const char* question) {
  termios normal{};
  tcgetattr(STDIN_FILENO, &normal);
  termios unseen = normal;
  // ECHO off hides what is typed; ECHONL still shows the Enter, so that the next output begins on
  // a new line.
  unseen.c_lflag = (unseen.c_lflag & ~ECHO) | ECHONL;
  tcsetattr(STDIN_FILENO, TCSANOW, &unseen);
  // The question goes to the error stream and so stays visible when standard output is redirected.
  std::cerr << question;
  std::string answer;
  std::getline(std::cin, answer);
  tcsetattr(STDIN_FILENO, TCSANOW, &normal);
  // The check waits until the terminal is back to normal, or the exception would leave echo off. A
  // bare Enter is no failure and gives an empty answer; the end of the input without any text is
  // one.
  if (!std::cin) throw Error("No password was entered.");
  return QString::fromStdString(answer);
}

// Empty when the user leaves the choice to the set-up.
QString ChosenPassword() {
  const QString given = qEnvironmentVariable("VANTOREL_ADMIN_PASSWORD");
  // The environment variable wins over the question. Without a terminal there is nobody to ask, so
  // an unset variable returns empty and InstallNewRoot makes up a password.
  if (!given.isEmpty() || !isatty(STDIN_FILENO)) return given;
  for (;;) {
    const QString typed = AskUnseen("Password for ADMIN (just Enter makes one up): ");
    // An empty first answer returns at once, without the second question.
    if (typed.isEmpty() || AskUnseen("Once more: ") == typed) return typed;
    std::cerr << "The two differ.\n";
  }
}

QString GeneratedPassword() {
  constexpr int kLength = 12;
  // There are 32 characters, so each adds 5 bits and twelve make 60. All are capitals or digits,
  // which the change to capitals before hashing leaves as they are.
  const QString alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";  // nothing to mistake for 0 or 1
  QString password;
  while (password.size() < kLength) {
    password += alphabet[QRandomGenerator::system()->bounded(alphabet.size())];
  }
  return password;
}

void InstallNewRoot(InstallationOptions options) {
  const QString chosen = ChosenPassword();
  // The password is kept in this function's copy of the options, from which `report` can still
  // show it after Install.
  options.admin_password = chosen.isEmpty() ? GeneratedPassword() : chosen;
  const auto report = [&] {
    std::cout << "Vantorel is installed in " << options.root.string() << ". Log in as ADMIN.\n";
    if (chosen.isEmpty()) {
      std::cout << "The password is " << options.admin_password.toStdString()
                << " and is shown only this once.\n";
    }
  };
  try {
    Install(options);
  } catch (const std::exception&) {
    // When only the program folder's pointer failed, the root stays and needs its password.
    if (IsInstalled(options.root)) report();
    // The exception goes on to main, so the exit code tells of the failure even when the password
    // has been shown.
    throw;
  }
  report();
}

int Run(const QCoreApplication& application) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Lays out a Vantorel server root, or joins this workstation to one that exists.\n"
      "The first administrator's password may be given in VANTOREL_ADMIN_PASSWORD.");
  parser.addHelpOption();
  parser.addPositionalArgument("ROOT", "The folder that all users share.");
  const QCommandLineOption program_dir("program-dir", "The folder of the program vantorel.", "DIR",
                                       QCoreApplication::applicationDirPath());
  parser.addOption(program_dir);
  // This ends the program by itself on --help or an unknown option.
  parser.process(application);
  if (parser.positionalArguments().size() != 1) {
    std::cerr << parser.helpText().toStdString();
    return kWrongUsage;
  }

  const InstallationOptions options{.root = parser.positionalArguments().front().toStdString(),
                                    .program_dir = parser.value(program_dir).toStdString()};
  if (IsInstalled(options.root)) {
    // The password stays empty here; Install reads it just when it lays out a root.
    Install(options);
    std::cout << "Vantorel uses the installation in " << options.root.string() << ".\n";
  } else {
    InstallNewRoot(options);
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace vantorel

int main(int argc, char** argv) {
  // The application object must exist before Run, which asks for applicationDirPath.
  const QCoreApplication application(argc, argv);
  try {
    return vantorel::Run(application);
  } catch (const std::exception& failure) {
    std::cerr << "vantorel-setup: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
