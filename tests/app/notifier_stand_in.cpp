// Plays the notifier for the tests. It notes its arguments and every message in NOTIFIER.LOG of the
// private folder. It answers a changed schedule by asking for a refresh of the schedule, and "show
// reminders" by asking for one of the mail. While a file HANG is in that folder it answers nothing.
#include <QCoreApplication>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  const QString folder = arguments.value(2);
  QFile log(folder + "/NOTIFIER.LOG");
  if (!log.open(QIODevice::Append | QIODevice::Unbuffered)) return 1;
  log.write(arguments.join('\n').toUtf8() + '\n');

  QLocalServer server;
  auto handle = static_cast<quint16>(QCoreApplication::applicationPid());
  while (handle == 0 || !server.listen(QString("vantorel-%1").arg(handle))) ++handle;

  QLocalSocket program;
  const auto serve = [&](QLocalSocket* peer) {
    while (peer->canReadLine()) {
      const QByteArray line = peer->readLine();
      log.write(line);
      if (QFile::exists(folder + "/HANG")) continue;
      peer->write("0\n");
      if (line == "1029 3 0\n") program.write("1028 0 0\n");
      if (line == "1029 2 0\n") program.write("1028 1 0\n");
    }
  };
  QObject::connect(&server, &QLocalServer::newConnection, [&] {
    QLocalSocket* peer = server.nextPendingConnection();
    QObject::connect(peer, &QLocalSocket::readyRead, [&serve, peer] { serve(peer); });
  });
  QObject::connect(&program, &QLocalSocket::disconnected, &QCoreApplication::quit);
  program.connectToServer("vantorel-" + arguments.value(3));
  if (!program.waitForConnected()) return 1;
  program.write(QString("1030 %1 0\n").arg(handle).toLatin1());
  return QCoreApplication::exec();
}
