#pragma once

#include "platform/FileDownload.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace vx {

class DrawHistoryStore;
class Settings;

// What a check looks at: the draws, the offered program version, or both.
struct UpdateChecks
{
    bool draws = false;
    bool version = false;
};

// What the status panel shows of the last check or installer download.
struct CheckStatus
{
    enum class Tone {
        Neutral, // a check runs
        Good,    // the draws were taken over
        Bad,     // they were not, or the download failed or was stopped
    };
    Tone tone = Tone::Neutral;
    QString text;   // a few words; empty while a check runs that fetches no draws
    QString reason; // in full
};

// What became of the version part of a check.
struct VersionCheck
{
    enum class State {
        NotChecked, // not asked for, no connection, or stopped
        Fetching,
        Failed,
        Found,
    };
    State state = State::NotChecked;
    QString offered;           // Found: the server's version text
    bool otherVersion = false; // Found: it differs from this program's, an older one as well as a newer one
    QString reason;            // Failed: why
};

enum class CheckEnd {
    Done,
    NoConnection, // the system reports no internet connection: nothing was fetched
    Stopped,      // "Abbrechen": what was not done yet was left undone
};

enum class InstallerStart {
    Started,
    Busy,         // a check or the installer download runs
    NoConnection, // the system reports no internet connection
};

// What the service asks of the system; the program gives the system's own
// services, tests scripted ones.
struct UpdateSystem
{
    std::function<bool()> internetConnected;
    // Starts a program on its own, in the given folder; false when it did not start.
    std::function<bool(const QString &program, const QStringList &arguments, const QString &folder)> startProgram;
    // Ends this program at once, without the closing steps of the windows.
    std::function<void()> endProgram;
};

// The online update: brings the draw history up to date from the update
// server (through the store, which tells the windows), finds the program
// version the server offers, downloads the installer and hands over to it.
// One run at a time, a check or the installer download, and one download at
// a time: they share the probe file. Every download runs through the event
// loop, so nothing waits for the server; each step's outcome arrives as a
// signal. It asks the user nothing: the window over it does.
class UpdateService : public QObject
{
    Q_OBJECT
public:
    // A download fails when nothing arrives for so long.
    static constexpr int kStallTimeoutMs = 20000;
    // The draw history and the version file fail when they have not arrived
    // within FileDownload's two minutes; the installer is given an hour, so
    // that even the largest one taken (256 MiB) arrives over a slow line of
    // 0.6 Mbit/s. cancel() stops it sooner.
    static constexpr int kInstallerTimeoutMs = 60 * 60 * 1000;
    // The pause before a check asks for the connection, so that the cleared
    // status panel shows first.
    static constexpr int kCheckPauseMs = 200;

    UpdateService(DrawHistoryStore &draws, const Settings &settings, UpdateSystem system, QObject *parent = nullptr);
    ~UpdateService() override;

    // Starts a check; false (and nothing happens) while a run is on.
    bool startCheck(UpdateChecks checks);
    // Downloads the installer into the data folder, ready to start.
    InstallerStart startInstallerDownload();
    // Stops the running download and with it the check; the answer comes
    // through the event loop, as a failure.
    void cancel();
    // Starts the downloaded installer and the clean-up script, then ends the
    // program; false when the installer did not start.
    bool handOffToInstaller();

    // A check runs from its start until its last answer has arrived.
    bool checkRunning() const { return m_check.has_value(); }
    bool installerDownloadRunning() const { return m_installerDownload; }
    bool busy() const { return checkRunning() || m_installerDownload; }

    // Downloads started from now on fail after so long without progress.
    void setStallTimeout(int ms) { m_stallTimeoutMs = ms; }
    // Downloads started from now on fail, whatever the file, when it has not
    // arrived within so long.
    void setTotalTimeout(int ms) { m_totalTimeoutMs = ms; }

Q_SIGNALS:
    // A check or the installer download started or ended.
    void busyChanged(bool busy);
    // A download runs: cancel() can stop it.
    void downloadRunningChanged(bool running);
    void statusChanged(const CheckStatus &status);
    void versionCheckChanged(const VersionCheck &check);
    void checkFinished(CheckEnd end);
    void installerDownloadFinished(const DownloadResult &result);

private:
    struct Check
    {
        UpdateChecks checks;
        bool drawsShown = false; // the draw fetch's outcome has been told
    };

    void checkConnection();
    // Fetches the server's history and merges its newer draws; answers what
    // the status panel shows of it.
    void GewinnzahlenHolen(std::function<void(const CheckStatus &)> answer);
    void checkVersion();
    VersionCheck versionFound(const DownloadResult &result) const;
    // A check the user stopped: an outcome already told stays, the rest
    // shows as not done.
    void finishStoppedCheck();
    void finishCheck(CheckEnd end);
    CheckStatus cancelledStatus() const;
    void startCleanupScript();

    void download(const QString &path, const QString &destination, qint64 maxBytes, bool installer,
                  std::function<void(const DownloadResult &)> answer);

    DrawHistoryStore &m_draws;
    const Settings &m_settings;
    UpdateSystem m_system;
    QNetworkAccessManager *m_network = nullptr;
    QPointer<FileDownload> m_download;
    std::optional<Check> m_check;
    bool m_installerDownload = false;
    bool m_cancelled = false; // cancel() stopped the running download
    int m_stallTimeoutMs = kStallTimeoutMs;
    std::optional<int> m_totalTimeoutMs; // else the limit of each file
};

} // namespace vx
