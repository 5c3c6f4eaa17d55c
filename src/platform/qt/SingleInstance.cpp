/*
 * Acquire decides whether this process is the first copy. The first copy holds a lock file for as
 * long as the object lives and listens on a local server of the same name. A later start either
 * sends "raise" to that server or simply gives up.
 */
#include "platform/qt/SingleInstance.h"

#include <unistd.h>

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace orvane::platform {

SingleInstance::SingleInstance(std::string key) : key_(std::move(key)) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::Acquire(bool raiseOther) {
  QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (base.isEmpty()) base = QDir::tempPath();
  // Appending the user id gives each user their own lock and socket name, even in a shared temp
  // folder.
  QString name = QString::fromStdString(key_) + "-" + QString::number(getuid());
  lock_ = std::make_unique<QLockFile>(base + "/" + name + ".lock");
  lock_->setStaleLockTime(0);  // stale only when its process is gone
  // Waits up to 100 ms for the lock before concluding that another copy holds it.
  if (!lock_->tryLock(100)) {
    if (raiseOther) {
      QLocalSocket sock;
      sock.connectToServer(name);
      if (sock.waitForConnected(1000)) {
        sock.write("raise\n");
        sock.waitForBytesWritten(1000);
        sock.disconnectFromServer();
      }
    }
    // The losing copy keeps no lock object.
    lock_.reset();
    return false;
  }
  server_ = std::make_unique<QLocalServer>();
  // Removes the socket left behind by a copy that died, so that listen can take the name again.
  QLocalServer::removeServer(name);
  server_->listen(name);
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
    while (QLocalSocket* s = server_->nextPendingConnection()) {
      QObject::connect(s, &QLocalSocket::readyRead, s, [this, s] {
        // Any message starting with "raise" triggers onRaiseRequest; each socket deletes itself
        // once its client disconnects.
        if (s->readAll().startsWith("raise") && onRaiseRequest) onRaiseRequest();
      });
      QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
    }
  });
  return true;
}

}  // namespace orvane::platform
