#pragma once

#include "common/DownloadFailure.h"

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace vx {

// One file to fetch: where from, where to, and how much of it.
struct DownloadRequest
{
    QUrl address;
    // Replaced (by renaming the probe file) only when the whole body has
    // arrived; it must lie on the probe file's file system.
    QString destination;
    // The body is written here while it arrives. It must lie in a folder no
    // other user may write to: it is created anew and never through a link.
    QString probe;
    qint64 maxBytes = 0; // a larger body is a failure
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Whether an address may be fetched: the first one and every redirect.
    std::function<bool(const QUrl &)> addressAllowed;
    QString agent; // the User-Agent header
    // A failure when nothing arrives for so long (also while connecting).
    int stallTimeoutMs = 20000;
    // A failure when the whole body has not arrived within so long after the
    // start, however steadily it trickles in.
    int totalTimeoutMs = 2 * 60 * 1000;
};

struct DownloadResult
{
    bool ok = false;
    QString reason; // why it failed, in German
    DownloadFailure failure = DownloadFailure::None;
};

// Fetches one file through the network access manager without blocking:
// the answer arrives through the event loop, once. It counts as fetched
// only when the server answers HTTP 200 with a body of at least kMinBytes
// and at most maxBytes bytes, complete as announced, all within the stall
// and the total time-out; an error page is a failure and never reaches a
// file. Cached copies are never taken, TLS errors are never ignored, and
// only redirects that addressAllowed takes are followed.
class FileDownload : public QObject
{
    Q_OBJECT
public:
    using Done = std::function<void(const DownloadResult &)>;
    static constexpr qint64 kMinBytes = 4;
    static constexpr int kMaxRedirects = 5;

    // Starts the download. It belongs to context: when context is deleted
    // first, the download stops without an answer and leaves no file.
    static FileDownload *start(QNetworkAccessManager *network, DownloadRequest request, QObject *context, Done done);
    ~FileDownload() override;

    // Stops the download at the user's wish; the answer is a failure.
    void cancel();

private:
    FileDownload(DownloadRequest request, QObject *context, Done done);
    void begin(QNetworkAccessManager *network);
    int status() const;
    void takeBody();
    void finish();
    void abort(DownloadFailure kind, const QString &reason);
    void fail(DownloadFailure kind, const QString &reason);

    DownloadRequest m_request;
    Done m_done;
    QFile m_probe;
    QPointer<QNetworkReply> m_reply;
    QTimer *m_stall = nullptr;
    QTimer *m_total = nullptr;
    qint64 m_received = 0;
    QString m_failure;
    DownloadFailure m_failureKind = DownloadFailure::None;
    bool m_finished = false;
};

// German text of a network failure, for a status panel or a message.
QString networkFailureText(const QNetworkReply &reply);
// The kind of a network failure.
DownloadFailure networkFailureKind(const QNetworkReply &reply);

// Why a download ended before its end, in German: nothing arrived for the
// stall time-out, the file was not complete within the total time-out, or
// the user stopped it.
QString downloadStalledText();
QString downloadOverdueText(int totalTimeoutMs);
QString downloadCancelledText();

} // namespace vx
