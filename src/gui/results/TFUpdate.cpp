/*
 * Builds the update window: a choice of what to check (draws, program version), a coloured status
 * panel, the installed and offered versions, and an area where a hint is swapped for download and
 * install controls. The window starts work on an UpdateService and otherwise only reacts to the
 * service's signals: busy state, running download, status, version-check result, end of a check
 * and installer download result. m_manualCheck is set when this window's button starts a check and
 * cleared at the check's end, so failure messages pop up only for checks the user asked for here.
 * The two checkboxes are filled from the settings record at creation and again whenever the
 * settings announce a StartChecks change.
 */
#include "gui/results/TFUpdate.h"

#include "app/AppConstants.h"
#include "app/AppStores.h"
#include "app/Folders.h"
#include "results/UpdateStatus.h"
#include "settings/Settings.h"

#include "gui/common/FormControls.h"
#include "gui/common/Pictures.h"
#include "gui/common/Routing.h"
#include "gui/common/SystemServices.h"
#include "gui/common/UserDialogs.h"
#include "gui/common/WindowRouter.h"
#include "platform/UpdateService.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

// The data folder with the platform's separators, as named in the messages about starting
// update.exe by hand.
QString shownFolder()
{
    return QDir::toNativeSeparators(dataFolder());
}

// The background is auto-filled, so the Window colour that setPanelColour puts in the palette is
// actually painted.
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

// Works on a copy of the widget's font, so only this widget turns bold.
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

// Shared by the "nicht geprüft" panel and the Bad status tone.
QColor TFUpdate::failureColour()
{
    return QColor(255, 128, 128);
}

TFUpdate::TFUpdate(Settings &settings, UpdateService &updates, QWidget *parent)
    : QMainWindow(parent)
    , m_settings(settings)
    , m_updates(updates)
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

    addHelpKey(this, HelpContext);

    // The options window holds the settings flags in its two boxes; it
    // fills them from the settings record, as the boxes here are filled,
    // and they follow its clicks through the record.
    const auto showStartChecks = [this] {
        // The flags are stored as numbers: any nonzero value ticks the box, and zero clears it.
        setDrawCheck(m_settings.record().Gewinnreihen != 0);
        setVersionCheck(m_settings.record().Updates != 0);
    };
    // Without a settings file the boxes keep their default, unchecked state until a StartChecks
    // change arrives.
    if (m_settings.exists())
        showStartChecks();
    // The lambda holds a copy of showStartChecks, which captures this. Using this as the context
    // object ends the connection when the window is destroyed.
    connect(&m_settings, &Settings::changed, this, [showStartChecks](Settings::Changes what) {
        if (what.testFlag(Settings::Change::StartChecks))
            showStartChecks();
    });

    connect(&m_updates, &UpdateService::busyChanged, this, &TFUpdate::showBusy);
    connect(&m_updates, &UpdateService::downloadRunningChanged, this, &TFUpdate::showDownloadRunning);
    connect(&m_updates, &UpdateService::statusChanged, this, &TFUpdate::showStatus);
    connect(&m_updates, &UpdateService::versionCheckChanged, this, &TFUpdate::showVersionCheck);
    connect(&m_updates, &UpdateService::checkFinished, this, &TFUpdate::showCheckEnd);
    connect(&m_updates, &UpdateService::installerDownloadFinished, this, &TFUpdate::showInstallerDownload);
    // Takes over the service's state at creation, so the buttons are already disabled if a check
    // is running before the window exists.
    showBusy(m_updates.busy());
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
    m_cbDraws = new QCheckBox(u"Gewinnzahlen aktualisieren"_s, gr1);
    m_cbDraws->setObjectName(u"CB1"_s);
    m_cbVersion = new QCheckBox(u"Prüfen, ob neuere\nProgrammversion verfügbar ist"_s, gr1);
    m_cbVersion->setObjectName(u"CB3"_s);
    choices->addWidget(m_cbDraws);
    choices->addWidget(m_cbVersion);
    layout->addWidget(gr1, 1);

    m_statusPanel = panel(u"PCB1"_s, row);
    auto *status = new QVBoxLayout(m_statusPanel);
    m_statusText = new QLabel(m_statusPanel);
    m_statusText->setObjectName(u"LCB1"_s);
    m_statusText->setAlignment(Qt::AlignCenter);
    status->addWidget(m_statusText);
    // As wide as its longest text needs, at the font it is shown in.
    int widest = 0;
    for (const QString &text : updateStatusTexts())
        widest = qMax(widest, m_statusText->fontMetrics().horizontalAdvance(text));
    const QMargins margins = status->contentsMargins() + m_statusPanel->contentsMargins();
    m_statusPanel->setFixedSize(qMax(150, widest + margins.left() + margins.right() + 8), 40);
    layout->addWidget(m_statusPanel, 0, Qt::AlignVCenter);

    auto *buttons = new QVBoxLayout;
    m_bAbfrage = fixedButton(u"BAbfrage"_s, u"Abfrage\nstarten"_s, 100, 44, row);
    connect(m_bAbfrage, &QPushButton::clicked, this, &TFUpdate::BAbfrageClick);
    buttons->addWidget(m_bAbfrage);
    // Usable only while a download runs, of the check or of the installer.
    m_bAbbrechen = fixedButton(u"BAbbrechen"_s, u"Abbrechen"_s, 100, 30, row);
    // Stays disabled until showDownloadRunning(true) enables it.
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
    m_installedVersion = textPanel(u"PAkt"_s, productVersion(), group);
    grid->addWidget(m_installedVersion, 0, 1);
    grid->addWidget(new QLabel(u"Aktuelle Version"_s, group), 1, 0);
    m_onlineVersion = textPanel(u"POnl"_s, QString(), group);
    setBold(m_onlineVersion);
    grid->addWidget(m_onlineVersion, 1, 1);
    m_notCheckedPanel = textPanel(u"Panel4"_s, u"nicht geprüft"_s, group);
    // Hidden until the service reports a version check as NotChecked.
    setPanelColour(m_notCheckedPanel, failureColour());
    m_notCheckedPanel->hide();
    grid->addWidget(m_notCheckedPanel, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    return group;
}

QWidget *TFUpdate::createInstallArea()
{
    // Panel6 lies over Panel5 in the same place and covers it when shown.
    auto *area = new QWidget(this);
    // Both panels go into cell (0, 0) of this grid, so they overlap. raise() keeps Panel6 on top
    // whenever it is visible.
    auto *stack = new QGridLayout(area);
    stack->setContentsMargins(0, 0, 0, 0);

    m_installHint = panel(u"Panel5"_s, area);
    setPanelColour(m_installHint, QColor(0, 0, 128));
    auto *hint = new QVBoxLayout(m_installHint);
    QLabel *label4 = wrappedLabel(u"Label4"_s,
                                  u"Wenn die Update-Prüfung positiv verläuft, dann wird hier ein Download- und ein "
                                  u"Installations- Button eingeblendet."_s,
                                  m_installHint);
    label4->setAlignment(Qt::AlignCenter);
    QPalette white = label4->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    label4->setPalette(white);
    setBold(label4);
    hint->addWidget(label4);
    stack->addWidget(m_installHint, 0, 0);

    m_installPanel = panel(u"Panel6"_s, area);
    auto *parts = new QHBoxLayout(m_installPanel);
    m_downloadPart = panel(u"PDown"_s, m_installPanel);
    auto *down = new QVBoxLayout(m_downloadPart);
    down->addWidget(
        wrappedLabel(u"LDown"_s, u"Nach Abschluss des Downloads wird der Button [Installieren] sichtbar."_s, m_downloadPart));
    m_bDown = fixedButton(u"BDown"_s, u"Download"_s, 100, 30, m_downloadPart);
    connect(m_bDown, &QPushButton::clicked, this, &TFUpdate::BDownClick);
    down->addWidget(m_bDown, 0, Qt::AlignHCenter);
    parts->addWidget(m_downloadPart, 1);

    m_installPart = panel(u"PInst"_s, m_installPanel);
    auto *install = new QVBoxLayout(m_installPart);
    QLabel *warning = wrappedLabel(u"LInst"_s,
                                   u"Wenn die Installation startet, wird das Programm beendet.   Das Update ist in das "
                                   u"Programm- verzeichnis zu installieren."_s,
                                   m_installPart);
    QPalette red = warning->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    warning->setPalette(red);
    setBold(warning);
    install->addWidget(warning);
    QPushButton *bitBtn2 = fixedButton(u"BitBtn2"_s, u"Installieren"_s, 100, 30, m_installPart);
    connect(bitBtn2, &QPushButton::clicked, this, &TFUpdate::BitBtn2Click);
    install->addWidget(bitBtn2, 0, Qt::AlignHCenter);
    // The install button's part appears only after showInstallerDownload receives a successful
    // result.
    m_installPart->hide();
    parts->addWidget(m_installPart, 1);
    // Shown only when a Found version check reports otherVersion; until then, Panel5's hint is
    // what shows.
    m_installPanel->hide();
    stack->addWidget(m_installPanel, 0, 0);
    m_installPanel->raise();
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
    // Refreshed on every show, not only at creation.
    m_installedVersion->setText(productVersion());
    QMainWindow::showEvent(event);
}

void TFUpdate::setDrawCheck(bool on)
{
    m_cbDraws->setChecked(on);
}

void TFUpdate::setVersionCheck(bool on)
{
    m_cbVersion->setChecked(on);
}

// --- What the service does ----------------------------------------------

void TFUpdate::BAbfrageClick()
{
    // The flags go in the order draws, then version. m_manualCheck is set only when startCheck
    // reports that the check started.
    if (m_updates.startCheck({m_cbDraws->isChecked(), m_cbVersion->isChecked()}))
        m_manualCheck = true;
}

void TFUpdate::BAbbrechenClick()
{
    m_updates.cancel();
}

void TFUpdate::BDownClick()
{
    // Only NoConnection gets a message here; other outcomes of startInstallerDownload pass without
    // one.
    if (m_updates.startInstallerDownload() == InstallerStart::NoConnection)
        dialogs().information(this,
                              u"Für den Download der Installations-Datei muss eine Verbindung zum Internet "
                              u"bestehen.\n\nIch breche ab."_s);
}

void TFUpdate::showBusy(bool busy)
{
    // The cancel button is not touched here; showDownloadRunning alone governs it.
    m_bAbfrage->setEnabled(!busy);
    m_bDown->setEnabled(!busy);
}

void TFUpdate::showDownloadRunning(bool running)
{
    // The busy cursor covers the whole window for as long as a download runs.
    if (running)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
    m_bAbbrechen->setEnabled(running);
}

void TFUpdate::showStatus(const CheckStatus &status)
{
    switch (status.tone) {
    // Neutral takes the palette's button colour, so the panel looks ordinary, with no success or
    // failure colour.
    case CheckStatus::Tone::Neutral: setPanelColour(m_statusPanel, palette().color(QPalette::Button)); break;
    case CheckStatus::Tone::Good: setPanelColour(m_statusPanel, successColour()); break;
    case CheckStatus::Tone::Bad: setPanelColour(m_statusPanel, failureColour()); break;
    }
    m_statusText->setText(status.text);
    // The reason goes into the tooltip, so the detail is seen on hover while the panel shows only
    // the short text.
    m_statusPanel->setToolTip(status.reason);
}

void TFUpdate::showVersionCheck(const VersionCheck &check)
{
    switch (check.state) {
    // Only NotChecked shows Panel4 and only Fetching hides it; Failed and Found leave it as it is.
    case VersionCheck::State::NotChecked: m_notCheckedPanel->show(); break;
    case VersionCheck::State::Fetching: m_notCheckedPanel->hide(); break;
    case VersionCheck::State::Failed:
        // The message appears only for a check started here, but the reason always goes into the
        // tooltip. The shown online version stays as it was.
        if (m_manualCheck)
            dialogs().information(this, u"Die Aktualisierung hat leider nicht geklappt.\n"_s);
        m_onlineVersion->setToolTip(check.reason);
        break;
    case VersionCheck::State::Found:
        m_installedVersion->setText(productVersion());
        m_onlineVersion->setText(check.offered);
        m_onlineVersion->setToolTip(QString());
        // This also hides the install panel again when a later check finds the same version.
        m_installPanel->setVisible(check.otherVersion);
        break;
    }
}

void TFUpdate::showCheckEnd(CheckEnd end)
{
    // Cleared at every end of a check, whatever its outcome, so later checks not started here stay
    // silent.
    if (end == CheckEnd::NoConnection && m_manualCheck)
        dialogs().information(this, u"Für die Aktualisierung muss eine Verbindung zum Internet bestehen."_s);
    m_manualCheck = false;
}

void TFUpdate::showInstallerDownload(const DownloadResult &result)
{
    if (result.ok)
        m_installPart->show();
    else if (result.failure != DownloadFailure::Cancelled) // else the user knows why
        dialogs().information(this, u"Der Download ist gescheitert. Versuchen Sie es bitte später noch einmal."_s);
}

// --- Installation -----------------------------------------------------------

void TFUpdate::BitBtn2Click()
{
    // Reused in both the question and the cancellation message.
    const QString manualStart = u"durch Doppelklick auf die Datei \"update.exe\" im Verzeichnis "_s + shownFolder();
    const UserDialogs::Answer answer = dialogs().question(
        this,
        u"Um die Installation durchführen zu können, muss das Programm jetzt geschlossen werden. Das Update "
        u"wird gestartet und ersetzt die Programm-Datei. Wenn etwas schief läuft, bitte das Update manuell "_s
            + manualStart + u" starten.\n\nSoll fortgefahren werden?"_s);
    // Any answer other than Yes counts as a refusal and leaves the service untouched.
    if (answer != UserDialogs::Answer::Yes) {
        dialogs().information(this,
                              u"Installation wurde auf Ihren Wunsch abgebrochen. Sie können das Update manuell "_s
                                  + manualStart + u" starten.\n\nZuvor muss das Programm geschlossen werden."_s);
        return;
    }
    // A failed hand-off gets a message that names the product and the folder of update.exe, for a
    // manual start.
    if (!m_updates.handOffToInstaller())
        dialogs().information(this,
                              u"Update konnte nicht gestartet werden. Bitte schließen Sie "_s + productName()
                                  + u" und starten Sie das Update manuell durch Doppelklick auf die Datei "
                                    u"\"update.exe\" im Verzeichnis "_s
                                  + shownFolder() + u'.');
}

void registerUpdateWindow(AppStores &stores, UpdateService &updates)
{
    // Captures stores and updates by reference, so both must outlive every window the router
    // creates from this factory.
    WindowRouter::instance().registerWindow(WindowId::Update, u"TFUpdate"_s, WindowRouter::Mode::Show,
                                            [&stores, &updates] { return new TFUpdate(stores.settings, updates); });
}

} // namespace vx
