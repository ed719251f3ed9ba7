#include "platform/UpdateService.h"

#include "app/AppConstants.h"
#include "app/Folders.h"
#include "common/PrivateFolder.h"
#include "common/SafeFile.h"
#include "draws/DrawHistoryStore.h"
#include "results/CleanupScript.h"
#include "results/DrawMerge.h"
#include "results/UpdateServer.h"
#include "results/UpdateStatus.h"
#include "results/VersionFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryFile>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace vx {

UpdateService::UpdateService(DrawHistoryStore &draws, const Settings &settings, UpdateSystem system, QObject *parent)
    : QObject(parent)
    , m_draws(draws)
    , m_settings(settings)
    , m_system(std::move(system))
    , m_network(new QNetworkAccessManager(this))
{
}

UpdateService::~UpdateService() = default;

// --- The check ------------------------------------------------------------

bool UpdateService::startCheck(UpdateChecks checks)
{
    if (busy())
        return false;
    m_check = Check{checks, false};
    m_cancelled = false;
    Q_EMIT busyChanged(true);
    Q_EMIT statusChanged({CheckStatus::Tone::Neutral, checks.draws ? checkRunningStatus() : QString(), {}});
    QTimer::singleShot(kCheckPauseMs, this, &UpdateService::checkConnection);
    return true;
}

void UpdateService::checkConnection()
{
    const UpdateChecks checks = m_check->checks;
    if (!m_system.internetConnected()) {
        if (checks.draws)
            Q_EMIT statusChanged({CheckStatus::Tone::Bad, noConnectionStatus(), {}});
        if (checks.version)
            Q_EMIT versionCheckChanged({});
        finishCheck(CheckEnd::NoConnection);
        return;
    }
    if (!checks.draws) {
        checkVersion();
        return;
    }
    GewinnzahlenHolen([this](const CheckStatus &status) {
        if (m_cancelled) {
            finishStoppedCheck();
            return;
        }
        Q_EMIT statusChanged(status);
        m_check->drawsShown = true;
        checkVersion();
    });
}

void UpdateService::GewinnzahlenHolen(std::function<void(const CheckStatus &)> answer)
{
    const QString copy = downloadFolder() + historyFileName();
    download(historyDownloadPath(), copy, kMaxHistoryFileSize, false,
             [this, copy, answer = std::move(answer)](const DownloadResult &result) {
                 const auto failed = [&answer](const QString &text, const QString &reason) {
                     answer({CheckStatus::Tone::Bad, text, reason});
                 };
                 if (!result.ok) {
                     failed(downloadFailureStatus(result.failure), result.reason);
                     return;
                 }
                 QByteArray bytes;
                 QString error;
                 if (!readWholeFile(copy, bytes, &error, kMaxHistoryFileSize)) {
                     failed(downloadFailureStatus(DownloadFailure::LocalFile), error);
                     return;
                 }
                 // A history that could not be read completely must not be
                 // written over with what was read of it.
                 if (!m_draws.isComplete()) {
                     failed(incompleteHistoryStatus(), unreadHistoryMergeText());
                     return;
                 }
                 // The windows that show draws follow the store.
                 const DrawMerge merge = m_draws.mergeDownloaded(bytes);
                 const bool merged = merge.outcome == DrawMerge::Outcome::Merged;
                 answer({merged ? CheckStatus::Tone::Good : CheckStatus::Tone::Bad, mergeStatus(merge.outcome),
                         mergeOutcomeText(merge)});
             });
}

void UpdateService::checkVersion()
{
    if (!m_check->checks.version) {
        Q_EMIT versionCheckChanged({});
        finishCheck(CheckEnd::Done);
        return;
    }
    Q_EMIT versionCheckChanged({VersionCheck::State::Fetching, {}, false, {}});
    const QString local = dataFilePath(versionFileName());
    QFile::remove(local);
    download(versionDownloadPath(), local, kMaxVersionFileSize, false, [this](const DownloadResult &result) {
        if (m_cancelled) {
            finishStoppedCheck();
            return;
        }
        Q_EMIT versionCheckChanged(versionFound(result));
        finishCheck(CheckEnd::Done);
    });
}

VersionCheck UpdateService::versionFound(const DownloadResult &result) const
{
    QString reason = result.reason;
    std::optional<QString> offered;
    if (result.ok)
        offered = readVersionFile(dataFilePath(versionFileName()), &reason);
    if (!offered)
        return {VersionCheck::State::Failed, {}, false, reason};
    // Any other version is offered, an older one as well as a newer one.
    return {VersionCheck::State::Found, *offered, *offered != productVersion(), {}};
}

void UpdateService::finishStoppedCheck()
{
    if (!m_check->drawsShown)
        Q_EMIT statusChanged(cancelledStatus());
    if (m_check->checks.version)
        Q_EMIT versionCheckChanged({});
    finishCheck(CheckEnd::Stopped);
}

void UpdateService::finishCheck(CheckEnd end)
{
    m_check.reset();
    Q_EMIT busyChanged(false);
    Q_EMIT checkFinished(end);
}

CheckStatus UpdateService::cancelledStatus() const
{
    return {CheckStatus::Tone::Bad, downloadFailureStatus(DownloadFailure::Cancelled), downloadCancelledText()};
}

// --- Downloads ------------------------------------------------------------

void UpdateService::download(const QString &path, const QString &destination, qint64 maxBytes, bool installer,
                             std::function<void(const DownloadResult &)> answer)
{
    QString error;
    if (!ensurePrivateFolder(downloadFolder(), &error)) {
        QTimer::singleShot(0, this, [answer = std::move(answer), error] {
            answer({false, error, DownloadFailure::LocalFile});
        });
        return;
    }
    const QUrl base = updateBaseAddress(m_settings);
    DownloadRequest request;
    request.address = updateFileAddress(base, path);
    request.destination = destination;
    request.probe = downloadFolder() + probeFileName();
    request.maxBytes = maxBytes;
    request.permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (installer) {
        request.permissions |= QFileDevice::ExeOwner;
        request.totalTimeoutMs = kInstallerTimeoutMs;
    }
    if (m_totalTimeoutMs)
        request.totalTimeoutMs = *m_totalTimeoutMs;
    request.addressAllowed = [base](const QUrl &address) { return isAllowedUpdateAddress(address, base); };
    request.agent = productName();
    request.stallTimeoutMs = m_stallTimeoutMs;
    m_download = FileDownload::start(m_network, std::move(request), this,
                                     [this, answer = std::move(answer)](const DownloadResult &result) {
                                         m_download = nullptr;
                                         Q_EMIT downloadRunningChanged(false);
                                         answer(result);
                                     });
    Q_EMIT downloadRunningChanged(true);
}

void UpdateService::cancel()
{
    if (!m_download)
        return;
    // The probe file goes and the destination stays as it was.
    m_cancelled = true;
    m_download->cancel();
}

InstallerStart UpdateService::startInstallerDownload()
{
    if (busy())
        return InstallerStart::Busy;
    if (!m_system.internetConnected())
        return InstallerStart::NoConnection;
    QFile::remove(dataFilePath(oldInstallerFileName()));
    m_installerDownload = true;
    m_cancelled = false;
    Q_EMIT busyChanged(true);
    download(installerDownloadPath(), dataFilePath(installerFileName()), kMaxInstallerSize, true,
             [this](const DownloadResult &result) {
                 m_installerDownload = false;
                 Q_EMIT busyChanged(false);
                 if (!result.ok && m_cancelled)
                     Q_EMIT statusChanged(cancelledStatus());
                 Q_EMIT installerDownloadFinished(result);
             });
    return InstallerStart::Started;
}

// --- The hand-off ---------------------------------------------------------

bool UpdateService::handOffToInstaller()
{
    if (!m_system.startProgram(dataFilePath(installerFileName()), {}, dataFolder()))
        return false;
    startCleanupScript();
    m_system.endProgram();
    return true;
}

void UpdateService::startCleanupScript()
{
    // It waits for this program to end and removes what the update left in
    // the download folder, then itself.
    QTemporaryFile script(downloadFolder() + u"uisXXXXXX.sh"_s);
    script.setAutoRemove(false);
    if (!ensurePrivateFolder(downloadFolder()) || !script.open())
        return;
    const QString path = script.fileName();
    const CleanupScript cleanup{QCoreApplication::applicationPid(),
                                {downloadFolder() + probeFileName(), downloadFolder() + historyFileName()},
                                path};
    const QByteArray text = cleanupScriptText(cleanup).toUtf8();
    const bool written = script.write(text) == text.size() && script.flush();
    script.close();
    if (!written || !m_system.startProgram(u"/bin/sh"_s, {path}, downloadFolder()))
        QFile::remove(path);
}

} // namespace vx
