#pragma once

// A web server on 127.0.0.1 for the tests of the online update, answering
// each path with a canned response. Header only: the tests that use it link
// Qt6::Network themselves. With a certificate it speaks TLS (QSslServer).

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <utility>

namespace vx::test {

struct CannedResponse
{
    int status = 200;
    QByteArray body;
    QList<std::pair<QByteArray, QByteArray>> headers;
    bool silent = false;         // takes the request and never answers
    qint64 announcedLength = -1; // a Content-Length other than the body's
    bool withoutLength = false;  // no Content-Length, and the connection stays open: a body without end
    int trickleMs = 0;           // the body goes out one byte every so many milliseconds
};

class LocalHttpServer
{
public:
    // Plain HTTP.
    LocalHttpServer()
        : m_server(std::make_unique<QTcpServer>())
    {
        listen();
    }

    // TLS with the self-signed certificate checked in beside this file.
    static std::unique_ptr<LocalHttpServer> withSelfSignedCertificate()
    {
        auto server = std::unique_ptr<LocalHttpServer>(new LocalHttpServer(nullptr));
        auto ssl = std::make_unique<QSslServer>();
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(QSslCertificate(readFile(QStringLiteral("selfsigned-cert.pem"))));
        configuration.setPrivateKey(QSslKey(readFile(QStringLiteral("selfsigned-key.pem")), QSsl::Ec));
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        ssl->setSslConfiguration(configuration);
        server->m_server = std::move(ssl);
        server->listen();
        return server;
    }

    void answer(const QString &path, CannedResponse response) { m_responses.insert(path, std::move(response)); }
    // "Location: target" with the given 3xx status.
    void redirect(const QString &path, const QUrl &target, int status = 302)
    {
        answer(path, {status, QByteArray("moved"), {{"Location", target.toEncoded()}}, false, -1});
    }

    QUrl base(const QString &scheme = QStringLiteral("http")) const
    {
        return QUrl(scheme + QStringLiteral("://127.0.0.1:") + QString::number(m_server->serverPort()) + u'/');
    }
    int requests(const QString &path) const { return m_requests.value(path); }
    int totalRequests() const
    {
        int total = 0;
        for (int n : m_requests)
            total += n;
        return total;
    }
    // The header lines of the latest request for the path, as sent.
    QByteArray lastHeaders(const QString &path) const { return m_headers.value(path); }
    // Accepted connections, also those that never sent a request.
    int connections() const { return m_connections; }
    // From now on nobody listens at base(): a connection is refused.
    void stopListening() { m_server->close(); }

private:
    explicit LocalHttpServer(std::nullptr_t) { }

    static QByteArray readFile(const QString &name)
    {
        QFile file(QStringLiteral(VARNAPLEX_TEST_TLS_DIR "/") + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void listen()
    {
        m_server->listen(QHostAddress::LocalHost);
        QObject::connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, m_server.get(), [this] {
            while (QTcpSocket *socket = m_server->nextPendingConnection()) {
                ++m_connections;
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [this, socket, buffer] { received(socket, *buffer); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    void received(QTcpSocket *socket, QByteArray &buffer)
    {
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        // One request per connection: the answer closes it.
        if (end < 0 || socket->property("answered").toBool())
            return;
        socket->setProperty("answered", true);
        const QByteArray head = buffer.left(end);
        buffer.clear();
        const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
        const QString path = QString::fromLatin1(requestLine.value(1)).mid(1);
        ++m_requests[path];
        m_headers.insert(path, head.mid(head.indexOf("\r\n") + 2));
        const auto it = m_responses.constFind(path);
        const CannedResponse response
            = it != m_responses.constEnd() ? *it : CannedResponse{404, QByteArray("not found"), {}, false, -1};
        if (response.silent)
            return;
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(response.status) + " Canned\r\n";
        const qint64 length = response.announcedLength >= 0 ? response.announcedLength : response.body.size();
        if (!response.withoutLength)
            reply += "Content-Length: " + QByteArray::number(length) + "\r\n";
        reply += "Connection: close\r\n";
        for (const auto &[name, value] : response.headers)
            reply += name + ": " + value + "\r\n";
        reply += "\r\n";
        if (response.trickleMs <= 0) {
            socket->write(reply + response.body);
            closeAfter(socket, response);
            return;
        }
        socket->write(reply);
        // The timer goes with the socket when the client hangs up.
        auto *trickle = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        QObject::connect(trickle, &QTimer::timeout, socket, [socket, trickle, sent, response] {
            if (*sent < response.body.size()) {
                socket->write(response.body.mid(*sent, 1));
                ++*sent;
            }
            if (*sent == response.body.size()) {
                trickle->stop();
                closeAfter(socket, response);
            }
        });
        trickle->start(response.trickleMs);
    }

    static void closeAfter(QTcpSocket *socket, const CannedResponse &response)
    {
        // A body without a length goes on and on, as far as the client knows.
        if (!response.withoutLength)
            socket->disconnectFromHost();
    }

    std::unique_ptr<QTcpServer> m_server;
    QHash<QString, CannedResponse> m_responses;
    QHash<QString, int> m_requests;
    QHash<QString, QByteArray> m_headers;
    int m_connections = 0;
};

} // namespace vx::test
