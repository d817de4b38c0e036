/*
 * Talks with the notifier in text lines over two local sockets. The server opened by Listen brings
 * its messages in through Serve and Receive, while Post opens a socket to the announced handle on
 * demand and carries ours out. Both directions depend on handles where 0 means none: without our
 * own the notifier is not started, and without the notifier's Post sends nothing.
 */
#include "core/notifier_link.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

#include "dataset/text.h"

namespace vantorel {

QString NotifierLink::SocketName(uint16_t handle) { return QString("vantorel-%1").arg(handle); }

void NotifierLink::Start(const ServerFolders& folders, const CurrentUser& user) {
  Listen();
  const QString program = QStandardPaths::findExecutable("NVANTORE.EXE");
  if (own_handle_ == 0 || program.isEmpty()) return;
  QProcess::startDetached(program,
                          {QString::number(user.CurrentUserId), FromPath(folders.BaseDir / ""),
                           FromPath(user.PrivateDir), QString::number(own_handle_),
                           QString::number(user.LanguageIndex)});
}

void NotifierLink::EnableNotifications(bool enabled) {
  notifications_enabled_ = enabled;
  Post(enabled ? 3 : 2);
}

void NotifierLink::PostPreferences(const CurrentUser& user) {
  // As they are, even a 0: what the notifier makes of that is its own business.
  Post(1, user.MailTimerMinutes);
  Post(2, 0, user.FormColor);
}

void NotifierLink::Listen() {
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  QObject::connect(server_.get(), &QLocalServer::newConnection, [this] {
    while (QLocalSocket* peer = server_->nextPendingConnection()) {
      QObject::connect(peer, &QLocalSocket::readyRead, [this, peer] { Serve(*peer); });
      QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    }
  });
  // Handles run from 1 to 65535, as the upper bound is exclusive. After 20 failed attempts the
  // handle stays 0.
  for (int attempt = 0; attempt < 20 && own_handle_ == 0; ++attempt) {
    const auto handle = static_cast<uint16_t>(QRandomGenerator::global()->bounded(1, 0x10000));
    // Listening with access options would take over the name from whoever has it.
    QLocalSocket probe;
    probe.connectToServer(SocketName(handle));
    if (!probe.waitForConnected(50) && server_->listen(SocketName(handle))) own_handle_ = handle;
  }
}

// Only whole lines are taken; the rest of a partial one waits for the next readyRead. All are
// answered before any is handled, so a slow handler does not keep the sender waiting.
void NotifierLink::Serve(QLocalSocket& peer) {
  QByteArrayList lines;
  while (peer.canReadLine()) {
    lines << peer.readLine().simplified();
    peer.write("0\n");
  }
  // The socket may be gone after a handler that shows a message.
  for (const QByteArray& line : lines) {
    const QByteArrayList words = line.split(' ');
    // "1030 77" becomes message 6 with first 77. A missing word counts as 0, so an empty line
    // gives -1024, which Receive ignores.
    Receive(words.value(0).toInt() - kUserMessage, words.value(1).toInt());
  }
}

void NotifierLink::Receive(int message, int first) {
  if (message == 6) {
    notifier_handle_ = static_cast<uint16_t>(first);
    // A socket to the former handle must go, or Post would keep using it while it is connected.
    out_.reset();
    Fire(OnAnnounced);
  }
  if (message == 4 && first == 0) Fire(OnRefreshSchedule);
  if (message == 4 && first == 1) Fire(OnRefreshMail);
}

bool NotifierLink::Post(int message, uint32_t first, uint32_t second) {
  if (notifier_handle_ == 0) return false;
  if (!out_ || out_->state() != QLocalSocket::ConnectedState) {
    out_ = std::make_unique<QLocalSocket>();
    // Answers still owed on the old socket can no longer arrive.
    unanswered_ = 0;
    out_->connectToServer(SocketName(notifier_handle_));
    if (!out_->waitForConnected(200)) return false;
  }
  out_->write(QString("%1 %2 %3\n").arg(kUserMessage + message).arg(first).arg(second).toLatin1());
  out_->flush();
  // True means written, not answered; Send does the waiting.
  ++unanswered_;
  return true;
}

void NotifierLink::Send(int message) {
  if (!Post(message)) return;
  const QDeadlineTimer deadline(std::chrono::seconds(3));
  // Answers do not say what they belong to, so those owed to earlier posts are awaited too, all
  // within the same three seconds.
  while (unanswered_ > 0 && !deadline.hasExpired()) {
    if (out_->canReadLine()) {
      out_->readLine();
      --unanswered_;
    } else if (!out_->waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
      return;
    }
  }
}

}  // namespace vantorel
