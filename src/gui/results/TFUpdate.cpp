#include "gui/results/TFUpdate.h"

#include "app/AppConstants.h"
#include "app/AppState.h"
#include "app/Folders.h"
#include "common/GermanFormat.h"
#include "common/PrivateFolder.h"
#include "common/SafeFile.h"
#include "draws/DrawHistoryStore.h"
#include "results/CleanupScript.h"
#include "results/DrawMerge.h"
#include "results/UpdateServer.h"
#include "results/VersionFile.h"
#include "settings/Settings.h"

#include "gui/common/FormControls.h"
#include "gui/common/Pictures.h"
#include "gui/common/Routing.h"
#include "gui/common/SystemServices.h"
#include "gui/common/UserDialogs.h"
#include "gui/common/WindowRouter.h"
#include "platform/FileDownload.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryFile>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

// The pause before a check asks for the connection, so that the cleared
// status panel shows first.
constexpr int kCheckPauseMs = 200;

// What the status panel says of the draw fetch, in a few words; its tool
// tip gives the reason in full.
const QString kStatusRunning = u"Abfrage läuft …"_s;
const QString kStatusNoConnection = u"Keine Internetverbindung"_s;
const QString kStatusIncompleteHistory = u"Nicht übernommen"_s;

QString failureStatus(DownloadFailure failure)
{
    switch (failure) {
    case DownloadFailure::Unreachable: return u"Server nicht erreichbar"_s;
    case DownloadFailure::TimedOut: return u"Zeitüberschreitung"_s;
    case DownloadFailure::Refused: return u"Antwort unbrauchbar"_s;
    case DownloadFailure::LocalFile: return u"Lokaler Dateifehler"_s;
    case DownloadFailure::Cancelled: return u"Abgebrochen"_s;
    case DownloadFailure::None: break;
    }
    return {};
}

QString mergeStatus(DrawMerge::Outcome outcome)
{
    switch (outcome) {
    case DrawMerge::Outcome::Merged: return u"Aktualisiert"_s;
    case DrawMerge::Outcome::NothingNewer: return u"Nichts aktuelleres online"_s;
    case DrawMerge::Outcome::BadDownload: return u"Fehlerhafte Ziehungen"_s;
    case DrawMerge::Outcome::WriteFailed: return u"Nicht gespeichert"_s;
    }
    return {};
}

// Every text the status panel shows, so that it is made wide enough for each.
QStringList statusTexts()
{
    QStringList texts = {kStatusRunning, kStatusNoConnection, kStatusIncompleteHistory};
    for (auto failure : {DownloadFailure::Unreachable, DownloadFailure::TimedOut, DownloadFailure::Refused,
                         DownloadFailure::LocalFile, DownloadFailure::Cancelled})
        texts.append(failureStatus(failure));
    for (auto outcome : {DrawMerge::Outcome::Merged, DrawMerge::Outcome::NothingNewer, DrawMerge::Outcome::BadDownload,
                         DrawMerge::Outcome::WriteFailed})
        texts.append(mergeStatus(outcome));
    return texts;
}

QString shownFolder()
{
    return QDir::toNativeSeparators(dataFolder());
}

QFrame *panel(const QString &name, QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setAutoFillBackground(true);
    return frame;
}

// A panel that is nothing but its text.
QLabel *textPanel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    label->setMinimumHeight(24);
    return label;
}

QLabel *wrappedLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

void setBold(QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

} // namespace

QColor TFUpdate::successColour()
{
    return QColor(0, 255, 0);
}

QColor TFUpdate::failureColour()
{
    return QColor(255, 128, 128);
}

TFUpdate::TFUpdate(Settings &settings, QWidget *parent)
    : QMainWindow(parent)
    , m_settings(settings)
    , m_network(new QNetworkAccessManager(this))
{
    setObjectName(u"TFUpdate"_s);
    setWindowTitle(vx::windowTitle(WindowTitle::Update));
    createMenu();

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    QLabel *label1 = wrappedLabel(u"Label1"_s,
                                  u"Aktualisieren Sie hier Gewinnzahlen und Gewinnquoten oder prüfen Sie, ob eine "
                                  u"neue Programmversion verfügbar ist."_s,
                                  central);
    setBold(label1);
    layout->addWidget(label1);
    layout->addWidget(createChoiceRow());
    layout->addWidget(createVersionGroup());
    layout->addWidget(createInstallArea(), 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    QPushButton *close = fixedButton(u"BitBtn8"_s, u"Schließen"_s, 100, 30, central);
    close->setIcon(picture(u"window-close"_s));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    bottom->addWidget(close);
    layout->addLayout(bottom);
    setCentralWidget(central);
    resize(560, 520);

    auto *f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, [] { Hilfe(HelpContext); });

    // The options window holds the settings flags in its two boxes; it
    // fills them from the settings record, as the boxes here are filled,
    // and they follow its clicks through the record.
    const auto showStartChecks = [this] {
        setDrawCheck(m_settings.record().Gewinnreihen != 0);
        setVersionCheck(m_settings.record().Updates != 0);
    };
    if (m_settings.exists())
        showStartChecks();
    connect(&m_settings, &Settings::changed, this, [showStartChecks](Settings::Changes what) {
        if (what.testFlag(Settings::Change::StartChecks))
            showStartChecks();
    });
    // The silent check at start; its answers arrive while the program runs.
    runCheck(false);
}

TFUpdate::~TFUpdate() = default;

// --- Layout ---------------------------------------------------------------

void TFUpdate::createMenu()
{
    addHelpMenu(this, UsageHelpContext);
}

QWidget *TFUpdate::createChoiceRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *gr1 = new QGroupBox(u"Wählen Sie..."_s, row);
    gr1->setObjectName(u"GR1"_s);
    auto *choices = new QVBoxLayout(gr1);
    m_cb1 = new QCheckBox(u"Gewinnzahlen aktualisieren"_s, gr1);
    m_cb1->setObjectName(u"CB1"_s);
    m_cb3 = new QCheckBox(u"Prüfen, ob neuere\nProgrammversion verfügbar ist"_s, gr1);
    m_cb3->setObjectName(u"CB3"_s);
    choices->addWidget(m_cb1);
    choices->addWidget(m_cb3);
    layout->addWidget(gr1, 1);

    m_pcb1 = panel(u"PCB1"_s, row);
    auto *status = new QVBoxLayout(m_pcb1);
    m_lcb1 = new QLabel(m_pcb1);
    m_lcb1->setObjectName(u"LCB1"_s);
    m_lcb1->setAlignment(Qt::AlignCenter);
    status->addWidget(m_lcb1);
    // As wide as its longest text needs, at the font it is shown in.
    int widest = 0;
    for (const QString &text : statusTexts())
        widest = qMax(widest, m_lcb1->fontMetrics().horizontalAdvance(text));
    const QMargins margins = status->contentsMargins() + m_pcb1->contentsMargins();
    m_pcb1->setFixedSize(qMax(150, widest + margins.left() + margins.right() + 8), 40);
    layout->addWidget(m_pcb1, 0, Qt::AlignVCenter);

    auto *buttons = new QVBoxLayout;
    m_bAbfrage = fixedButton(u"BAbfrage"_s, u"Abfrage\nstarten"_s, 100, 44, row);
    connect(m_bAbfrage, &QPushButton::clicked, this, &TFUpdate::BAbfrageClick);
    buttons->addWidget(m_bAbfrage);
    // Usable only while a download runs, of the check or of the installer.
    m_bAbbrechen = fixedButton(u"BAbbrechen"_s, u"Abbrechen"_s, 100, 30, row);
    m_bAbbrechen->setEnabled(false);
    connect(m_bAbbrechen, &QPushButton::clicked, this, &TFUpdate::BAbbrechenClick);
    buttons->addWidget(m_bAbbrechen);
    layout->addLayout(buttons);
    layout->setAlignment(buttons, Qt::AlignVCenter);
    return row;
}

QGroupBox *TFUpdate::createVersionGroup()
{
    auto *group = new QGroupBox(u"Programmversion"_s, this);
    group->setObjectName(u"GroupBox1"_s);
    auto *grid = new QGridLayout(group);
    grid->addWidget(new QLabel(u"Installierte Version"_s, group), 0, 0);
    m_pAkt = textPanel(u"PAkt"_s, productVersion(), group);
    grid->addWidget(m_pAkt, 0, 1);
    grid->addWidget(new QLabel(u"Aktuelle Version"_s, group), 1, 0);
    m_pOnl = textPanel(u"POnl"_s, QString(), group);
    setBold(m_pOnl);
    grid->addWidget(m_pOnl, 1, 1);
    m_panel4 = textPanel(u"Panel4"_s, u"nicht geprüft"_s, group);
    setPanelColour(m_panel4, failureColour());
    m_panel4->hide();
    grid->addWidget(m_panel4, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    return group;
}

QWidget *TFUpdate::createInstallArea()
{
    // Panel6 lies over Panel5 in the same place and covers it when shown.
    auto *area = new QWidget(this);
    auto *stack = new QGridLayout(area);
    stack->setContentsMargins(0, 0, 0, 0);

    m_panel5 = panel(u"Panel5"_s, area);
    setPanelColour(m_panel5, QColor(0, 0, 128));
    auto *hint = new QVBoxLayout(m_panel5);
    QLabel *label4 = wrappedLabel(u"Label4"_s,
                                  u"Wenn die Update-Prüfung positiv verläuft, dann wird hier ein Download- und ein "
                                  u"Installations- Button eingeblendet."_s,
                                  m_panel5);
    label4->setAlignment(Qt::AlignCenter);
    QPalette white = label4->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    label4->setPalette(white);
    setBold(label4);
    hint->addWidget(label4);
    stack->addWidget(m_panel5, 0, 0);

    m_panel6 = panel(u"Panel6"_s, area);
    auto *parts = new QHBoxLayout(m_panel6);
    m_pDown = panel(u"PDown"_s, m_panel6);
    auto *down = new QVBoxLayout(m_pDown);
    down->addWidget(
        wrappedLabel(u"LDown"_s, u"Nach Abschluss des Downloads wird der Button [Installieren] sichtbar."_s, m_pDown));
    m_bDown = fixedButton(u"BDown"_s, u"Download"_s, 100, 30, m_pDown);
    connect(m_bDown, &QPushButton::clicked, this, &TFUpdate::BDownClick);
    down->addWidget(m_bDown, 0, Qt::AlignHCenter);
    parts->addWidget(m_pDown, 1);

    m_pInst = panel(u"PInst"_s, m_panel6);
    auto *install = new QVBoxLayout(m_pInst);
    QLabel *warning = wrappedLabel(u"LInst"_s,
                                   u"Wenn die Installation startet, wird das Programm beendet.   Das Update ist in das "
                                   u"Programm- verzeichnis zu installieren."_s,
                                   m_pInst);
    QPalette red = warning->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    warning->setPalette(red);
    setBold(warning);
    install->addWidget(warning);
    QPushButton *bitBtn2 = fixedButton(u"BitBtn2"_s, u"Installieren"_s, 100, 30, m_pInst);
    connect(bitBtn2, &QPushButton::clicked, this, &TFUpdate::BitBtn2Click);
    install->addWidget(bitBtn2, 0, Qt::AlignHCenter);
    m_pInst->hide();
    parts->addWidget(m_pInst, 1);
    m_panel6->hide();
    stack->addWidget(m_panel6, 0, 0);
    m_panel6->raise();
    return area;
}

void TFUpdate::setPanelColour(QFrame *frame, const QColor &colour)
{
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, colour);
    frame->setPalette(palette);
}

void TFUpdate::showEvent(QShowEvent *event)
{
    m_pAkt->setText(productVersion());
    QMainWindow::showEvent(event);
}

void TFUpdate::setDrawCheck(bool on)
{
    m_cb1->setChecked(on);
}

void TFUpdate::setVersionCheck(bool on)
{
    m_cb3->setChecked(on);
}

// --- The check ------------------------------------------------------------

void TFUpdate::BAbfrageClick()
{
    runCheck(true);
}

void TFUpdate::runCheck(bool manual)
{
    if (m_check.running || m_installerDownload)
        return;
    m_check = {true, manual, m_cb1->isChecked(), m_cb3->isChecked(), false};
    m_cancelled = false;
    m_bAbfrage->setEnabled(false);
    m_bDown->setEnabled(false);
    m_lcb1->setText(m_check.draws ? kStatusRunning : QString());
    m_pcb1->setToolTip(QString());
    setPanelColour(m_pcb1, palette().color(QPalette::Button));
    QTimer::singleShot(kCheckPauseMs, this, &TFUpdate::checkConnection);
}

void TFUpdate::checkConnection()
{
    if (!systemServices().internetConnected()) {
        if (m_check.manual)
            dialogs().information(this, u"Für die Aktualisierung muss eine Verbindung zum Internet bestehen."_s);
        if (m_check.draws) {
            setPanelColour(m_pcb1, failureColour());
            m_lcb1->setText(kStatusNoConnection);
        }
        if (m_check.version)
            m_panel4->show();
        finishCheck();
        return;
    }
    if (!m_check.draws) {
        checkVersion();
        return;
    }
    GewinnzahlenHolen([this](const DrawFetch &fetch) {
        if (m_cancelled) {
            finishStoppedCheck();
            return;
        }
        showDrawResult(fetch);
        m_check.drawsShown = true;
        checkVersion();
    });
}

void TFUpdate::GewinnzahlenHolen(std::function<void(const DrawFetch &)> answer)
{
    const QString copy = downloadFolder() + historyFileName();
    download(
        historyDownloadPath(), copy, kMaxHistoryFileSize, false,
        [this, copy, answer = std::move(answer)](const DownloadResult &result) {
            if (!result.ok) {
                answer({false, failureStatus(result.failure), result.reason});
                return;
            }
            QByteArray bytes;
            QString error;
            if (!readWholeFile(copy, bytes, &error, kMaxHistoryFileSize)) {
                answer({false, failureStatus(DownloadFailure::LocalFile), error});
                return;
            }
            // A history that could not be read completely must not be
            // written over with what was read of it.
            DrawHistoryStore &store = appState().drawStore;
            if (!store.isComplete()) {
                answer({false, kStatusIncompleteHistory, unreadHistoryMergeText()});
                return;
            }
            // The windows that show draws follow the store.
            const DrawMerge merge = store.mergeDownloaded(bytes);
            answer({merge.outcome == DrawMerge::Outcome::Merged, mergeStatus(merge.outcome), mergeOutcomeText(merge)});
        });
}

void TFUpdate::showDrawResult(const DrawFetch &fetch)
{
    setPanelColour(m_pcb1, fetch.merged ? successColour() : failureColour());
    m_lcb1->setText(fetch.status);
    m_pcb1->setToolTip(fetch.reason);
}

void TFUpdate::checkVersion()
{
    if (!m_check.version) {
        m_panel4->show();
        finishCheck();
        return;
    }
    m_panel4->hide();
    QFile::remove(dataFilePath(versionFileName()));
    download(versionDownloadPath(), dataFilePath(versionFileName()), kMaxVersionFileSize, false,
             [this](const DownloadResult &result) {
                 if (m_cancelled) {
                     finishStoppedCheck();
                     return;
                 }
                 showVersionResult(result);
                 finishCheck();
             });
}

void TFUpdate::showVersionResult(const DownloadResult &result)
{
    QString reason = result.reason;
    std::optional<QString> offered;
    if (result.ok)
        offered = readVersionFile(dataFilePath(versionFileName()), &reason);
    if (!offered) {
        if (m_check.manual)
            dialogs().information(this, u"Die Aktualisierung hat leider nicht geklappt.\n"_s);
        m_pOnl->setToolTip(reason);
        return;
    }
    m_pAkt->setText(productVersion());
    m_pOnl->setText(*offered);
    m_pOnl->setToolTip(QString());
    // Any other version is offered, an older one as well as a newer one.
    m_panel6->setVisible(*offered != productVersion());
}

void TFUpdate::finishStoppedCheck()
{
    if (!m_check.drawsShown)
        showCancelled();
    if (m_check.version)
        m_panel4->show();
    finishCheck();
}

void TFUpdate::showCancelled()
{
    setPanelColour(m_pcb1, failureColour());
    m_lcb1->setText(failureStatus(DownloadFailure::Cancelled));
    m_pcb1->setToolTip(downloadCancelledText());
}

void TFUpdate::finishCheck()
{
    m_check.running = false;
    m_bAbfrage->setEnabled(true);
    m_bDown->setEnabled(true);
    Q_EMIT checkFinished();
}

// --- Downloads ------------------------------------------------------------

void TFUpdate::download(const QString &path, const QString &destination, qint64 maxBytes, bool installer,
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
    setCursor(Qt::BusyCursor);
    m_download = FileDownload::start(m_network, std::move(request), this,
                                     [this, answer = std::move(answer)](const DownloadResult &result) {
                                         unsetCursor();
                                         m_download = nullptr;
                                         m_bAbbrechen->setEnabled(false);
                                         answer(result);
                                     });
    m_bAbbrechen->setEnabled(true);
}

void TFUpdate::BAbbrechenClick()
{
    if (!m_download)
        return;
    // The answer comes through the event loop, as a failure; the probe file
    // goes and the destination stays as it was.
    m_cancelled = true;
    m_download->cancel();
}

void TFUpdate::BDownClick()
{
    if (m_check.running || m_installerDownload)
        return;
    if (!systemServices().internetConnected()) {
        dialogs().information(this,
                              u"Für den Download der Installations-Datei muss eine Verbindung zum Internet "
                              u"bestehen.\n\nIch breche ab."_s);
        return;
    }
    QFile::remove(dataFilePath(oldInstallerFileName()));
    m_installerDownload = true;
    m_cancelled = false;
    m_bDown->setEnabled(false);
    m_bAbfrage->setEnabled(false);
    download(installerDownloadPath(), dataFilePath(installerFileName()), kMaxInstallerSize, true,
             [this](const DownloadResult &result) {
                 m_installerDownload = false;
                 m_bDown->setEnabled(true);
                 m_bAbfrage->setEnabled(true);
                 if (result.ok)
                     m_pInst->show();
                 else if (m_cancelled)
                     showCancelled(); // the user knows why
                 else
                     dialogs().information(
                         this, u"Der Download ist gescheitert. Versuchen Sie es bitte später noch einmal."_s);
                 Q_EMIT installerDownloadFinished(result.ok);
             });
}

// --- Installation -----------------------------------------------------------

void TFUpdate::BitBtn2Click()
{
    const QString manualStart = u"durch Doppelklick auf die Datei \"update.exe\" im Verzeichnis "_s + shownFolder();
    const UserDialogs::Answer answer = dialogs().question(
        this,
        u"Um die Installation durchführen zu können, muss das Programm jetzt geschlossen werden. Das Update "
        u"wird gestartet und ersetzt die Programm-Datei. Wenn etwas schief läuft, bitte das Update manuell "_s
            + manualStart + u" starten.\n\nSoll fortgefahren werden?"_s);
    if (answer != UserDialogs::Answer::Yes) {
        dialogs().information(this,
                              u"Installation wurde auf Ihren Wunsch abgebrochen. Sie können das Update manuell "_s
                                  + manualStart + u" starten.\n\nZuvor muss das Programm geschlossen werden."_s);
        return;
    }
    const QString installer = dataFilePath(installerFileName());
    if (!systemServices().startProgram(installer, {}, dataFolder())) {
        dialogs().information(this,
                              u"Update konnte nicht gestartet werden. Bitte schließen Sie "_s + productName()
                                  + u" und starten Sie das Update manuell durch Doppelklick auf die Datei "
                                    u"\"update.exe\" im Verzeichnis "_s
                                  + shownFolder() + u'.');
        return;
    }
    // The clean-up script: it waits for this program to end and removes what
    // the update left in the download folder, then itself.
    QTemporaryFile script(downloadFolder() + u"uisXXXXXX.sh"_s);
    script.setAutoRemove(false);
    if (ensurePrivateFolder(downloadFolder()) && script.open()) {
        const QString path = script.fileName();
        const CleanupScript cleanup{QCoreApplication::applicationPid(),
                                    {downloadFolder() + probeFileName(), downloadFolder() + historyFileName()},
                                    path};
        const QByteArray text = cleanupScriptText(cleanup).toUtf8();
        const bool written = script.write(text) == text.size() && script.flush();
        script.close();
        if (!written || !systemServices().startProgram(u"/bin/sh"_s, {path}, downloadFolder()))
            QFile::remove(path);
    }
    systemServices().endProgram();
}

void registerUpdateWindow()
{
    WindowRouter::instance().registerWindow(WindowId::Update, u"TFUpdate"_s, WindowRouter::Mode::Show,
                                            [] { return new TFUpdate(appState().settings); });
}

} // namespace vx
