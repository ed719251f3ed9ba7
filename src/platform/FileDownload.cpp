#include "platform/FileDownload.h"

#include "common/GermanFormat.h"
#include "common/SystemErrors.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <filesystem>
#include <system_error>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

constexpr int kHttpOk = 200;

bool isRedirectStatus(int status)
{
    return status >= 300 && status < 400;
}

// "2 Minuten", "1 Sekunde", "0,5 Sekunden".
QString durationText(int ms)
{
    constexpr int kMinute = 60 * 1000;
    constexpr int kSecond = 1000;
    if (ms >= kMinute && ms % kMinute == 0)
        return ms == kMinute ? u"1 Minute"_s : u"%1 Minuten"_s.arg(formatInteger(ms / kMinute));
    if (ms == kSecond)
        return u"1 Sekunde"_s;
    return u"%1 Sekunden"_s.arg(formatDecimal(ms / double(kSecond), ms % kSecond == 0 ? 0 : 1));
}

} // namespace

QString networkFailureText(const QNetworkReply &reply)
{
    switch (reply.error()) {
    case QNetworkReply::NoError: return {};
    case QNetworkReply::ConnectionRefusedError: return u"Der Server nimmt keine Verbindung an."_s;
    case QNetworkReply::RemoteHostClosedError: return u"Der Server hat die Verbindung vorzeitig beendet."_s;
    case QNetworkReply::HostNotFoundError: return u"Der Server ist nicht zu finden."_s;
    case QNetworkReply::TimeoutError: return u"Der Server antwortet nicht."_s;
    case QNetworkReply::SslHandshakeFailedError:
        return u"Die sichere Verbindung kam nicht zustande: Das Zertifikat des Servers ist nicht vertrauenswürdig."_s;
    case QNetworkReply::TooManyRedirectsError: return u"Der Server leitet zu oft um."_s;
    case QNetworkReply::InsecureRedirectError: return u"Der Server leitet auf eine unsichere Adresse um."_s;
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError: return u"Der Proxy-Server ist nicht erreichbar."_s;
    case QNetworkReply::ContentNotFoundError: return u"Die Datei gibt es auf dem Server nicht."_s;
    case QNetworkReply::ProtocolUnknownError: return u"Die Adresse nennt ein unbekanntes Protokoll."_s;
    default: return u"Netzwerkfehler %1."_s.arg(int(reply.error()));
    }
}

DownloadFailure networkFailureKind(const QNetworkReply &reply)
{
    switch (reply.error()) {
    case QNetworkReply::NoError: return DownloadFailure::None;
    case QNetworkReply::TimeoutError: return DownloadFailure::TimedOut;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError: return DownloadFailure::Unreachable;
    default: return DownloadFailure::Refused;
    }
}

QString downloadStalledText()
{
    return u"Zeitüberschreitung: Vom Server kommt nichts mehr an."_s;
}

QString downloadOverdueText(int totalTimeoutMs)
{
    return u"Zeitüberschreitung: Die Datei kam nicht innerhalb von %1 vollständig an."_s.arg(
        durationText(totalTimeoutMs));
}

QString downloadCancelledText()
{
    return u"Abgebrochen: Sie haben den Abruf beendet."_s;
}

FileDownload::FileDownload(DownloadRequest request, QObject *context, Done done)
    : QObject(context)
    , m_request(std::move(request))
    , m_done(std::move(done))
    , m_stall(new QTimer(this))
    , m_total(new QTimer(this))
{
    m_stall->setSingleShot(true);
    m_stall->setInterval(m_request.stallTimeoutMs);
    connect(m_stall, &QTimer::timeout, this, [this] { abort(DownloadFailure::TimedOut, downloadStalledText()); });
    // Progress restarts the stall time-out, never this one: a server that
    // sends a byte now and then must not keep the download alive for ever.
    m_total->setSingleShot(true);
    m_total->setInterval(m_request.totalTimeoutMs);
    connect(m_total, &QTimer::timeout, this,
            [this] { abort(DownloadFailure::TimedOut, downloadOverdueText(m_request.totalTimeoutMs)); });
}

FileDownload *FileDownload::start(QNetworkAccessManager *network, DownloadRequest request, QObject *context, Done done)
{
    // The system's proxy settings, as every program of the desktop uses them.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    auto *download = new FileDownload(std::move(request), context, std::move(done));
    download->begin(network);
    return download;
}

FileDownload::~FileDownload()
{
    if (m_finished)
        return;
    m_finished = true;
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    m_probe.close();
    QFile::remove(m_request.probe);
}

void FileDownload::begin(QNetworkAccessManager *network)
{
    if (!m_request.addressAllowed || !m_request.addressAllowed(m_request.address)) {
        fail(DownloadFailure::Refused,
             u"Die Adresse „%1“ wird nicht abgerufen."_s.arg(m_request.address.toDisplayString()));
        QMetaObject::invokeMethod(this, &FileDownload::finish, Qt::QueuedConnection);
        return;
    }
    // A leftover of an earlier run goes first; the new file is made afresh,
    // never through a link someone put in its place.
    QFile::remove(m_request.probe);
    m_probe.setFileName(m_request.probe);
    if (!m_probe.open(QIODevice::WriteOnly | QIODevice::NewOnly, m_request.permissions)) {
        fail(DownloadFailure::LocalFile,
             u"Die Datei „%1“ kann nicht angelegt werden: %2"_s.arg(m_request.probe, fileErrorText(m_probe)));
        QMetaObject::invokeMethod(this, &FileDownload::finish, Qt::QueuedConnection);
        return;
    }

    QNetworkRequest request(m_request.address);
    // A fresh copy from the server, never one a cache or a proxy kept.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    request.setHeader(QNetworkRequest::UserAgentHeader, m_request.agent);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    m_reply = network->get(request);

    connect(m_reply, &QNetworkReply::redirected, this, [this](const QUrl &target) {
        m_stall->start();
        if (m_request.addressAllowed(target))
            Q_EMIT m_reply->redirectAllowed();
        else
            abort(DownloadFailure::Refused,
                  u"Der Server leitet auf eine nicht erlaubte Adresse um: „%1“."_s.arg(target.toDisplayString()));
    });
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        m_stall->start();
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (status() == kHttpOk && length.isValid() && length.toLongLong() > m_request.maxBytes)
            abort(DownloadFailure::Refused,
                  u"Die Datei ist mit %1 Byte zu groß."_s.arg(formatInteger(length.toLongLong())));
    });
    connect(m_reply, &QNetworkReply::readyRead, this, &FileDownload::takeBody);
    connect(m_reply, &QNetworkReply::downloadProgress, m_stall, qOverload<>(&QTimer::start));
    connect(m_reply, &QNetworkReply::finished, this, &FileDownload::finish);
    m_stall->start();
    m_total->start();
}

int FileDownload::status() const
{
    return m_reply ? m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
}

void FileDownload::cancel()
{
    abort(DownloadFailure::Cancelled, downloadCancelledText());
}

void FileDownload::abort(DownloadFailure kind, const QString &reason)
{
    fail(kind, reason);
    if (m_finished)
        return;
    // Not from within the reply's own signals: its end comes through the
    // event loop, and with it the download's.
    if (m_reply && m_reply->isRunning())
        QMetaObject::invokeMethod(m_reply, &QNetworkReply::abort, Qt::QueuedConnection);
    else
        finish();
}

void FileDownload::fail(DownloadFailure kind, const QString &reason)
{
    if (!m_failure.isEmpty())
        return;
    m_failure = reason;
    m_failureKind = kind;
}

void FileDownload::takeBody()
{
    if (!m_failure.isEmpty() || !m_reply)
        return;
    m_stall->start();
    const int code = status();
    if (isRedirectStatus(code)) {
        m_reply->readAll(); // the body of a redirect is nothing to keep
        return;
    }
    if (code != kHttpOk) {
        abort(DownloadFailure::Refused, u"Der Server antwortet mit dem Status %1."_s.arg(code));
        return;
    }
    const QByteArray piece = m_reply->readAll();
    if (m_received + piece.size() > m_request.maxBytes) {
        abort(DownloadFailure::Refused, u"Die Datei ist größer als %1 Byte."_s.arg(formatInteger(m_request.maxBytes)));
        return;
    }
    if (m_probe.write(piece) != piece.size()) {
        abort(DownloadFailure::LocalFile,
              u"Die Datei „%1“ kann nicht geschrieben werden: %2"_s.arg(m_request.probe, fileErrorText(m_probe)));
        return;
    }
    m_received += piece.size();
}

void FileDownload::finish()
{
    if (m_finished)
        return;
    // From here on an abort (of a body found bad below) only notes its reason.
    m_finished = true;
    if (m_reply && m_failure.isEmpty() && m_reply->error() != QNetworkReply::NoError)
        fail(networkFailureKind(*m_reply), networkFailureText(*m_reply));
    if (m_reply && m_failure.isEmpty())
        takeBody(); // what arrived with the end
    if (m_reply && m_failure.isEmpty()) {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (status() != kHttpOk)
            fail(DownloadFailure::Refused, u"Der Server antwortet mit dem Status %1."_s.arg(status()));
        else if (length.isValid() && length.toLongLong() != m_received)
            fail(DownloadFailure::Refused, u"Die Datei kam unvollständig an."_s);
        else if (m_received < kMinBytes)
            fail(DownloadFailure::Refused, u"Die Antwort ist mit %1 Byte zu kurz."_s.arg(m_received));
    }
    m_stall->stop();
    m_total->stop();
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->deleteLater();
    }

    if (m_failure.isEmpty() && !m_probe.flush())
        fail(DownloadFailure::LocalFile,
             u"Die Datei „%1“ kann nicht geschrieben werden: %2"_s.arg(m_request.probe, fileErrorText(m_probe)));
#if defined(Q_OS_UNIX)
    // On the disk before it takes the destination's place.
    if (m_failure.isEmpty() && ::fsync(m_probe.handle()) != 0)
        fail(DownloadFailure::LocalFile,
             u"Die Datei „%1“ kann nicht geschrieben werden: %2"_s.arg(m_request.probe, systemErrorText(errno)));
#endif
    m_probe.close();
    if (m_failure.isEmpty()) {
        std::error_code error;
        std::filesystem::rename(QFile::encodeName(m_request.probe).toStdString(),
                                QFile::encodeName(m_request.destination).toStdString(), error);
        if (error)
            fail(DownloadFailure::LocalFile,
                 u"Die Datei „%1“ kann nicht ersetzt werden: %2"_s.arg(m_request.destination,
                                                                       systemErrorText(error.value())));
    }
    if (!m_failure.isEmpty())
        QFile::remove(m_request.probe);

    const DownloadResult result{m_failure.isEmpty(), m_failure, m_failureKind};
    const Done done = std::move(m_done);
    deleteLater();
    if (done)
        done(result);
}

} // namespace vx
