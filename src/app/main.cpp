// usage: vantorel [LOGIN PASSWORD]
#include <sys/resource.h>

#include <QApplication>
#include <cstring>
#include <iostream>

#include "app/login.h"
#include "app/main_window.h"
#include "app/single_instance.h"
#include "app/termination.h"
#include "dataset/text.h"

namespace vantorel {
namespace {

// Others can read a process's arguments, so the password does not stay there.
Credentials TakeCredentials(int argc, char** argv) {
  Credentials given;
  if (argc > 1) given.login = QString::fromLocal8Bit(argv[1]);
  if (argc > 2) given.password = QString::fromLocal8Bit(argv[2]);
  for (int i = 2; i < argc; ++i) explicit_bzero(argv[i], std::strlen(argv[i]));
  return given;
}

void AllowEnoughOpenFiles() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  // Each of a hundred tables has its index and its lock.
  limit.rlim_cur = std::max(limit.rlim_cur, std::min<rlim_t>(limit.rlim_max, 1024));
  setrlimit(RLIMIT_NOFILE, &limit);
}

std::unique_ptr<TMainForm> CreateMainWindow(AppContext& context) {
  try {
    return std::make_unique<TMainForm>(context);
  } catch (const Error& failure) {
    if (failure.Kind() != Fault::MissingValue) ShowFailure(nullptr, failure);
    throw;
  }
}

int Run(Credentials given) {
  const Path program_dir = ToPath(QApplication::applicationDirPath());
  SingleInstance instance(program_dir);
  if (!instance.Claim()) {
    std::cerr << "vantorel: the program is running already.\n";
    return EXIT_SUCCESS;
  }
  AllowEnoughOpenFiles();

  AppContext context(ReadServerRoot(program_dir));
  const LoginResult login = Login(context, std::move(given));
  if (login == LoginResult::Cancelled) throw Error("The login was cancelled.");
  if (login == LoginResult::Denied) throw Error("Access Denied");

  TerminationWatch termination;
  const std::unique_ptr<TMainForm> window = CreateMainWindow(context);
  termination.OnSignal = [&] { window->EndSession(); };
  window->OnClosed = [] { QApplication::exit(EXIT_SUCCESS); };
  window->Start();
  return QApplication::exec();
}

}  // namespace
}  // namespace vantorel

int main(int argc, char** argv) {
  vantorel::Credentials given = vantorel::TakeCredentials(argc, argv);
  argc = 1;  // a login or a password is never an option of Qt's
  const QApplication application(argc, argv);
  QApplication::setApplicationName("Vantorel");
  QApplication::setQuitOnLastWindowClosed(false);
  // The toolkit's own dialogs, which speak the user's language, not the desktop's.
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  vantorel::ApplyProgramLook();
  try {
    return vantorel::Run(std::move(given));
  } catch (const std::exception& failure) {
    std::cerr << "vantorel: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
