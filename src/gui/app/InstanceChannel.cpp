#include "gui/app/InstanceChannel.h"

#include "app/AppConstants.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

// How long a second start waits for the running program to take its call.
constexpr int kCallTimeoutMs = 2000;

} // namespace

InstanceChannel::InstanceChannel(const QString &dataFolder, QObject *parent)
    : QObject(parent)
{
    // One name per folder however it is written, short enough for any
    // socket path.
    QString folder = QDir(dataFolder).canonicalPath();
    if (folder.isEmpty())
        folder = QDir(dataFolder).absolutePath();
    const QByteArray hash = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256);
    m_name = productName().toLower() + u'-' + QString::fromLatin1(hash.toHex().left(24));
}

bool InstanceChannel::listen()
{
    if (!m_server) {
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket *call = m_server->nextPendingConnection()) {
                call->deleteLater();
                Q_EMIT frontRequested();
            }
        });
    }
    if (m_server->isListening())
        return true;
    if (m_server->listen(m_name))
        return true;
    // The folder's lock is ours, so a socket of that name is a crashed run's.
    QLocalServer::removeServer(m_name);
    return m_server->listen(m_name);
}

bool InstanceChannel::callRunningInstance() const
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kCallTimeoutMs))
        return false;
    socket.disconnectFromServer();
    return true;
}

} // namespace vx
