#pragma once

#include "gui/common/HelpContexts.h"

#include <QColor>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <optional>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QNetworkAccessManager;
class QPushButton;

namespace vx {

class FileDownload;
class Settings;
struct DownloadRequest;
struct DownloadResult;

// "Updates": brings the draw history up to date from the update server and
// tells whether the server offers another program version; if so, it
// downloads the installer and hands over to it. Created at start, where it
// runs one silent check. Every download runs through the event loop, so
// neither the start nor the windows wait for the server.
class TFUpdate : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int HelpContext = helpcontext::Update;
    static constexpr int UsageHelpContext = helpcontext::WinningNumbers; // its "Hilfe benutzen" leads to the capture
    // A download fails when nothing arrives for so long.
    static constexpr int kStallTimeoutMs = 20000;
    // The draw history and the version file fail when they have not arrived
    // within FileDownload's two minutes; the installer is given an hour, so
    // that even the largest one taken (256 MiB) arrives over a slow line of
    // 0.6 Mbit/s. "Abbrechen" stops it sooner.
    static constexpr int kInstallerTimeoutMs = 60 * 60 * 1000;

    explicit TFUpdate(Settings &settings, QWidget *parent = nullptr);
    ~TFUpdate() override;

    // "Abfrage starten": a check that reports failures in message boxes.
    void BAbfrageClick();
    // "Download": the installer.
    void BDownClick();
    // "Installieren": hands over to the installer and ends the program.
    void BitBtn2Click();
    // "Abbrechen": stops the running download and with it the check.
    void BAbbrechenClick();

    // CB1 and CB3; they follow the settings' checks at start as the
    // options window's "Gewinnzahlen" and "Programm-Updates" change them.
    void setDrawCheck(bool on);
    void setVersionCheck(bool on);

    // A check runs from its start until its last answer has arrived.
    bool checkRunning() const { return m_check.running; }
    bool installerDownloadRunning() const { return m_installerDownload; }
    // Downloads started from now on fail after so long without progress.
    void setStallTimeout(int ms) { m_stallTimeoutMs = ms; }
    // Downloads started from now on fail, whatever the file, when it has not
    // arrived within so long.
    void setTotalTimeout(int ms) { m_totalTimeoutMs = ms; }

    static QColor successColour(); // lime
    static QColor failureColour(); // light red

Q_SIGNALS:
    void checkFinished();
    void installerDownloadFinished(bool ok);

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Check
    {
        bool running = false;
        bool manual = false;
        bool draws = false;
        bool version = false;
        bool drawsShown = false; // the draw fetch's result is in the status panel
    };

    QWidget *createChoiceRow();
    QGroupBox *createVersionGroup();
    QWidget *createInstallArea();
    void createMenu();

    // BAbfrageClick with the sender: only the button's check speaks up.
    void runCheck(bool manual);
    void checkConnection();
    // What became of a draw fetch: taken over or not, the status panel's
    // few words and the reason in full.
    struct DrawFetch
    {
        bool merged = false;
        QString status;
        QString reason;
    };
    // Fetches the server's history and merges its newer draws; answers
    // whether draws were taken over, and why not.
    void GewinnzahlenHolen(std::function<void(const DrawFetch &)> answer);
    void showDrawResult(const DrawFetch &fetch);
    void checkVersion();
    void showVersionResult(const DownloadResult &result);
    void finishCheck();
    // A check the user stopped: a result already shown stays, the rest
    // shows as not done.
    void finishStoppedCheck();
    void showCancelled();

    // One download at a time: they share the probe file. The installer is
    // made executable and given longer.
    void download(const QString &path, const QString &destination, qint64 maxBytes, bool installer,
                  std::function<void(const DownloadResult &)> answer);
    void showBusy();
    void setPanelColour(QFrame *panel, const QColor &colour);

    Settings &m_settings;
    QNetworkAccessManager *m_network = nullptr;
    QPointer<FileDownload> m_download;
    Check m_check;
    bool m_installerDownload = false;
    bool m_cancelled = false; // "Abbrechen" stopped the running download
    int m_stallTimeoutMs = kStallTimeoutMs;
    std::optional<int> m_totalTimeoutMs; // else the limit of each file

    QCheckBox *m_cb1 = nullptr;
    QCheckBox *m_cb3 = nullptr;
    QFrame *m_pcb1 = nullptr;
    QLabel *m_lcb1 = nullptr;
    QPushButton *m_bAbfrage = nullptr;
    QPushButton *m_bAbbrechen = nullptr;
    QLabel *m_pAkt = nullptr;
    QLabel *m_pOnl = nullptr;
    QLabel *m_panel4 = nullptr;
    QFrame *m_panel5 = nullptr;
    QFrame *m_panel6 = nullptr;
    QFrame *m_pDown = nullptr;
    QPushButton *m_bDown = nullptr;
    QFrame *m_pInst = nullptr;
};

// Makes the window known to the start sequence and the other windows.
void registerUpdateWindow();

} // namespace vx
