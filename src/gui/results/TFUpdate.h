#pragma once

#include "gui/common/HelpContexts.h"

#include <QColor>
#include <QMainWindow>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace vx {

struct AppStores;
class Settings;
class UpdateService;
struct CheckStatus;
struct DownloadResult;
struct VersionCheck;
enum class CheckEnd;

// "Updates": shows the online update's checks and downloads (the service
// does them) and starts them on the user's wish: a check brings the draw
// history up to date and tells whether the server offers another program
// version; if so, "Download" fetches the installer and "Installieren" hands
// over to it. Created at start; what the start's silent check found is what
// it shows when first opened.
class TFUpdate : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int HelpContext = helpcontext::Update;
    static constexpr int UsageHelpContext = helpcontext::WinningNumbers; // its "Hilfe benutzen" leads to the capture

    TFUpdate(Settings &settings, UpdateService &updates, QWidget *parent = nullptr);
    ~TFUpdate() override;

    // "Abfrage starten": a check that reports failures in message boxes.
    void BAbfrageClick();
    // "Download": the installer.
    void BDownClick();
    // "Installieren": hands over to the installer and ends the program.
    void BitBtn2Click();
    // "Abbrechen": stops the running download and with it the check.
    void BAbbrechenClick();

    // The options window's "Gewinnzahlen" and "Programm-Updates" (CB1, CB3).
    void setDrawCheck(bool on);
    void setVersionCheck(bool on);

    static QColor successColour(); // lime
    static QColor failureColour(); // light red

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *createChoiceRow();
    QGroupBox *createVersionGroup();
    QWidget *createInstallArea();
    void createMenu();

    void showBusy(bool busy);
    void showDownloadRunning(bool running);
    void showStatus(const CheckStatus &status);
    void showVersionCheck(const VersionCheck &check);
    void showCheckEnd(CheckEnd end);
    void showInstallerDownload(const DownloadResult &result);
    void setPanelColour(QFrame *panel, const QColor &colour);

    Settings &m_settings;
    UpdateService &m_updates;
    // The running check was started by "Abfrage starten": it speaks up.
    bool m_manualCheck = false;

    QCheckBox *m_cbDraws = nullptr;
    QCheckBox *m_cbVersion = nullptr;
    QFrame *m_statusPanel = nullptr;
    QLabel *m_statusText = nullptr;
    QPushButton *m_bAbfrage = nullptr;
    QPushButton *m_bAbbrechen = nullptr;
    QLabel *m_installedVersion = nullptr;
    QLabel *m_onlineVersion = nullptr;
    QLabel *m_notCheckedPanel = nullptr;
    QFrame *m_installHint = nullptr;
    QFrame *m_installPanel = nullptr;
    QFrame *m_downloadPart = nullptr;
    QPushButton *m_bDown = nullptr;
    QFrame *m_installPart = nullptr;
};

// Makes the window known to the start sequence and the other windows; it
// shows the run's one update service.
void registerUpdateWindow(AppStores &stores, UpdateService &updates);

} // namespace vx
