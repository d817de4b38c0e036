/*
 * Uses a lock file to decide which copy is the first, and a local socket to tell that copy of
 * later ones. The connection is the whole message: no data is sent, and the first copy answers by
 * raising its windows. The constructor only prepares both; Claim() takes the lock and starts
 * listening.
 */
#include "app/single_instance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWidget>

namespace vantorel {
namespace {

// In a folder that is the OS user's alone.
QString SocketFor(const Path& program_dir) {
  // Sixteen hex digits of the digest keep the name short and free of slashes, however long the
  // folder's path is.
  const QByteArray digest =
      QCryptographicHash::hash(QByteArray(program_dir.c_str()), QCryptographicHash::Sha256);
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/vantorel-" +
         digest.toHex().left(16);
}

void Raise(QWidget& window) {
  // Clearing just this one bit lets a maximised window come back maximised.
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.raise();
  window.activateWindow();
}

void RaiseProgram() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->parentWidget() == nullptr) Raise(*window);
  }
  // The modal dialog comes last, or the windows raised before it could cover it.
  if (QWidget* dialog = QApplication::activeModalWidget()) Raise(*dialog);
}

}  // namespace

SingleInstance::SingleInstance(const Path& program_dir)
    : socket_(SocketFor(program_dir)), lock_(socket_ + ".lock") {
  // With 0 a lock does not go stale by age, so a copy that runs for days keeps it. One left by a
  // dead process can still be taken over.
  lock_.setStaleLockTime(0);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  QObject::connect(&server_, &QLocalServer::newConnection, [this] {
    while (QLocalSocket* second_copy = server_.nextPendingConnection()) second_copy->deleteLater();
    RaiseProgram();
  });
}

bool SingleInstance::Claim() {
  // Where no lock can be made at all, a second copy is better than none.
  if (lock_.tryLock() || lock_.error() != QLockFile::LockFailedError) {
    server_.listen(socket_);
    return true;
  }
  QLocalSocket first_copy;
  first_copy.connectToServer(socket_);
  first_copy.waitForConnected(1000);
  return false;
}

}  // namespace vantorel
