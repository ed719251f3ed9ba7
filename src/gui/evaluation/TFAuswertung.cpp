/*
 * Main window with the winning-number entry on the left and the tickets on the right. The left
 * side holds a date box, the 70-number field, the Plus 5 field, new, save and capture buttons, and
 * a news view. The right side holds ticket tabs, the evaluation choices and result tabs. The
 * DrawHistoryStore m_draws feeds the date boxes through DrawDateListModel. The TicketSession
 * m_tickets opens, closes and evaluates tickets and answers with signals that add and remove tabs.
 * An evaluation runs from BAuswertenClick through m_tickets.evaluate and the evaluated signal to
 * showEvaluation, which builds the result tabs.
 */
#include "gui/evaluation/TFAuswertung.h"
#include "gui/common/Pictures.h"

#include "app/AppConstants.h"
#include "app/AppStores.h"
#include "app/Folders.h"
#include "common/Clock.h"
#include "common/GermanFormat.h"
#include "draws/DrawDateListModel.h"
#include "draws/DrawEntry.h"
#include "draws/KenoRules.h"
#include "evaluation/TicketEvaluation.h"
#include "settings/Settings.h"
#include "settings/SettingsFile.h"
#include "tickets/TicketSession.h"

#include "gui/common/FormControls.h"
#include "gui/common/HelpContexts.h"
#include "gui/common/NumberField.h"
#include "gui/common/Routing.h"
#include "gui/common/SystemServices.h"
#include "gui/common/UserDialogs.h"
#include "gui/draws/DrawCsvTransfer.h"
#include "gui/evaluation/TFrFrame1.h"
#include "gui/evaluation/TFrFrame2.h"
#include "gui/evaluation/TicketTableModel.h"
#include "gui/tickets/TicketEntryAccess.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

constexpr int kHelpContext = helpcontext::MainWindow;

// The box lists `dates` and shows "wählen..." until a date is chosen.
void showDates(QComboBox *box, QAbstractItemModel *dates)
{
    // The signals are blocked so that setting the model and clearing the selection do not fire
    // currentIndexChanged, and therefore do not run showDraw.
    const QSignalBlocker block(box);
    box->setModel(dates);
    box->setCurrentIndex(-1);
}

// The id of the open ticket on a ticket tab, 0 for no tab.
int ticketIdOf(const QWidget *page)
{
    // Ticket tabs carry their ticket id in the Tag property, and a page without that property also
    // gives 0.
    return page ? page->property("Tag").toInt() : 0;
}

} // namespace

TFAuswertung::TFAuswertung(AppStores &stores, QWidget *parent)
    : QMainWindow(parent)
    , m_tickets(stores.tickets)
    , m_draws(stores.draws)
    , m_settings(stores.settings)
{
    setObjectName(u"TFAuswertung"_s);
    // Tahoma at the inherited point size applies to the window and all its children.
    setFont(QFont(u"Tahoma"_s, font().pointSize()));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(248, 248, 248));
    setPalette(pal);

    createMenuAndToolbar();
    auto *central = new QWidget(this);
    auto *columns = new QHBoxLayout(central);
    columns->setContentsMargins(10, 10, 8, 10);
    columns->addWidget(createDrawGroup(), 0);
    columns->addWidget(createTicketGroup(), 1);
    setCentralWidget(central);

    QString error;
    // A failed load is reported, but the window still opens with whatever the store then holds.
    if (!m_draws.load(historyPath(), &error))
        dialogs().error(this, error);
    // Combo1 has its own date list that keeps a pending new draw as its last entry. The two period
    // boxes share one list without it, so the new draw cannot be chosen as a period bound.
    showDates(m_drawDate, new DrawDateListModel(&m_draws, {.withPendingDraw = true}, m_drawDate));
    auto *periodDates = new DrawDateListModel(&m_draws, this);
    showDates(m_fromDate, periodDates);
    showDates(m_toDate, periodDates);
    // These connections are made before loadSettingsAndTickets, so the tickets it opens can reach
    // addTicketTab.
    connect(&m_draws, &DrawHistoryStore::drawsAppended, this, &TFAuswertung::drawsAppended);
    connect(&m_tickets, &TicketSession::ticketOpened, this, &TFAuswertung::addTicketTab);
    connect(&m_tickets, &TicketSession::ticketClosed, this, &TFAuswertung::removeTicketTab);
    connect(&m_tickets, &TicketSession::evaluated, this, &TFAuswertung::showEvaluation);
    loadSettingsAndTickets();

    // The window is at least 799 by 725 pixels, and larger if the layout asks for more.
    resize(qMax(799, sizeHint().width()), qMax(725, sizeHint().height()));
    setWindowTitle(vx::windowTitle(WindowTitle::Auswertung));
    addHelpKey(this, kHelpContext);
}

QString TFAuswertung::historyPath() const
{
    return dataFilePath(historyFileName());
}

void TFAuswertung::loadSettingsAndTickets()
{
    Settings &settings = m_settings;
    // A file added in the options window opens here at once when asked.
    connect(&settings, &Settings::ticketFileAdded, this, [this](const QString &path, bool openNow) {
        if (openNow)
            SpielscheinOeffnen(path);
    });
    QString error;
    // When the settings fail to load, no ticket slot is opened.
    if (!settings.load(&error)) {
        dialogs().error(this, error);
        return;
    }
    // Slots whose file is gone are skipped silently and keep their path.
    for (const QString &ticket : ticketSlotPaths(settings.record()))
        if (QFileInfo::exists(ticket))
            SpielscheinOeffnen(ticket);
}

// --- Layout ---------------------------------------------------------------

void TFAuswertung::createMenuAndToolbar()
{
    QToolBar *bar = addWindowToolbar(this);
    addCloseButton(bar, this);
    // This toolbar button and the Datei menu entry both lead to BOpen1Click.
    connect(addToolButton(bar, u"BOpen"_s, u"document-open"_s, u"Spielschein-Datei öffnen..."_s), &QAction::triggered,
            this, &TFAuswertung::BOpen1Click);
    addRouteButtons(bar,
                    {RouteButton::Eingabe, RouteButton::Copy, RouteButton::Druck, RouteButton::Statistik,
                     RouteButton::Tippcenter, RouteButton::SysTest, RouteButton::Bilanz, RouteButton::Muster2,
                     RouteButton::Muster1, RouteButton::Update});
    addToolsAndHelpButtons(bar, this, kHelpContext);

    QMenuBar *menus = menuBar();
    QMenu *datei = menus->addMenu(u"&Datei"_s);
    routeTo(datei->addAction(u"&Neuer Spielschein"_s), WindowId::Eingabe);
    connect(datei->addAction(u"Spielschein-Datei ö&ffnen..."_s), &QAction::triggered, this, &TFAuswertung::BOpen1Click);
    datei->addSeparator();
    QAction *importDraws = datei->addAction(u"Ziehungen &importieren (CSV)..."_s);
    importDraws->setObjectName(u"ActionImportDraws"_s);
    // Import and export both act on m_draws directly.
    connect(importDraws, &QAction::triggered, this, [this] { importDrawsFromCsv(this, m_draws); });
    QAction *exportDraws = datei->addAction(u"Ziehungen e&xportieren (CSV)..."_s);
    exportDraws->setObjectName(u"ActionExportDraws"_s);
    connect(exportDraws, &QAction::triggered, this, [this] { exportDrawsToCsv(this, m_draws); });
    datei->addSeparator();
    // Beenden closes the window, which runs closeEvent with its questions about unsaved work.
    connect(datei->addAction(u"&Beenden"_s), &QAction::triggered, this, &QWidget::close);
    QMenu *tipps = menus->addMenu(u"&Tippreihen bilden"_s);
    routeTo(tipps->addAction(u"&Eingabe"_s), WindowId::Eingabe);
    routeTo(tipps->addAction(u"&Tippcenter"_s), WindowId::Tippcenter);
    QMenu *analyse = menus->addMenu(u"&Analyse"_s);
    routeTo(analyse->addAction(u"Gewinnreihen-Statisti&k"_s), WindowId::Statistik1);
    routeTo(analyse->addAction(u"Tippreihen-&Analyse"_s), WindowId::Analyse);
    routeTo(analyse->addAction(u"&Bilanz"_s), WindowId::Bilanz);
    routeTo(analyse->addAction(u"&Rückblick"_s), WindowId::Rueckblick);
    QMenu *update = menus->addMenu(u"A&ktualisierung"_s);
    routeTo(update->addAction(u"&Allgemeine Aktualisierungsprüfung"_s), WindowId::Update);
    addToolsMenu(this);
    addExtrasMenu(this);
    QMenu *hilfe = addHelpMenu(this, kHelpContext);
    hilfe->addSeparator();
    routeTo(hilfe->addAction(u"In&fo..."_s), WindowId::Info);
}

void TFAuswertung::showWindow(WindowId id)
{
    // All routing goes through the WindowRouter singleton.
    WindowRouter::instance().show(id);
}

QWidget *TFAuswertung::createDrawGroup()
{
    // Created without a parent; the column layout in the constructor adopts it.
    m_drawsBox = new QGroupBox(u"Gewinnreihen"_s);
    m_drawsBox->setObjectName(u"Gr1"_s);
    QWidget *content = boldCaptionContent(m_drawsBox);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *top = new QGridLayout;
    top->addWidget(new QLabel(u"Datum"_s, content), 0, 0);
    m_drawDate = dateBox(u"Combo1"_s, content);
    top->addWidget(m_drawDate, 1, 0, Qt::AlignTop);
    top->addWidget(new QLabel(u"Gewinnreihen ergänzen"_s, content), 0, 1);
    m_bNeu = fixedButton(u"BNeu"_s, u"Neue\nZahlen"_s, 77, 38, content);
    top->addWidget(m_bNeu, 1, 1);
    m_bZwischenablage = fixedButton(u"BZwischenablage"_s, u"Zahlen aus\nZwischenablage"_s, 136, 38, content);
    top->addWidget(m_bZwischenablage, 1, 2);
    layout->addLayout(top);
    layout->addWidget(createNumberArea());

    m_newsBox = new QGroupBox(content);
    m_newsBox->setObjectName(u"Gr3"_s);
    auto *gr3 = new QVBoxLayout(m_newsBox);
    m_bAktuell = fixedButton(u"BAktuell"_s, u"Gibt es\nNeues?"_s, 109, 38, m_newsBox);
    gr3->addWidget(m_bAktuell);
    m_webArea = new QWidget(m_newsBox);
    m_webArea->setMinimumHeight(150);
    auto *webLayout = new QVBoxLayout(m_webArea);
    webLayout->setContentsMargins(0, 0, 0, 0);
    gr3->addWidget(m_webArea, 1);
    layout->addWidget(m_newsBox, 1);

    // Every change of Combo1, including the one made by selectNewestDates, loads that draw into
    // the field.
    connect(m_drawDate, &QComboBox::currentIndexChanged, this, &TFAuswertung::showDraw);
    connect(m_bNeu, &QPushButton::clicked, this, &TFAuswertung::BNeuClick);
    // Announces the date now on Combo1 to all followers, then shows the capture window.
    connect(m_bZwischenablage, &QPushButton::clicked, this, [this] {
        Q_EMIT shownDrawChanged(m_drawDate->currentText());
        showWindow(WindowId::Gewinnzahlen);
    });
    connect(m_bAktuell, &QPushButton::clicked, this, &TFAuswertung::BAktuellClick);
    return m_drawsBox;
}

QWidget *TFAuswertung::createNumberArea()
{
    auto *area = new QWidget;
    area->setObjectName(u"PZahlen"_s);
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);

    m_numberPanel = new QFrame(area);
    m_numberPanel->setObjectName(u"P50"_s);
    // The size matches the hand-placed children: a header 22 pixels high, and the field starting
    // at y 24.
    m_numberPanel->setFixedSize(317, 201);
    m_numberPanel->setAutoFillBackground(true);
    QPalette green = m_numberPanel->palette();
    green.setColor(QPalette::Window, QColor(117, 255, 148));
    m_numberPanel->setPalette(green);

    auto *header = new QFrame(m_numberPanel);
    header->setObjectName(u"P50h"_s);
    header->setGeometry(0, 0, 317, 22);
    header->setAutoFillBackground(true);
    QPalette light = header->palette();
    light.setColor(QPalette::Window, QColor(196, 255, 210));
    header->setPalette(light);
    auto *caption = boldLabel(u"  20 aus 70"_s, header);
    caption->setGeometry(0, 0, 200, 22);
    auto *clear = new QToolButton(header);
    clear->setObjectName(u"Image1"_s);
    clear->setIcon(picture(u"edit-clear"_s));
    clear->setToolTip(u"Zahlenfeld leeren"_s);
    clear->setAutoRaise(true);
    // Sits at the header's right edge: 317 - 22 = 295 from the left, a 20-pixel button one pixel
    // below the top.
    clear->setGeometry(317 - 22, 1, 20, 20);
    connect(clear, &QToolButton::clicked, this, &TFAuswertung::Image1Click);

    // The button of row i, column j sits at left 31 j - 29, top 25 i - 1.
    m_field = new NumberField(m_numberPanel);
    m_field->move(2, 24);
    connect(m_field, &NumberField::numberClicked, this, &TFAuswertung::BLot50UrClick);
    layout->addWidget(m_numberPanel);

    auto *p8 = new QFrame(area);
    p8->setObjectName(u"P8"_s);
    p8->setFixedHeight(50);
    p8->setAutoFillBackground(true);
    QPalette yellow = p8->palette();
    yellow.setColor(QPalette::Window, QColor(251, 253, 179));
    p8->setPalette(yellow);
    auto *row = new QHBoxLayout(p8);
    row->addWidget(new QLabel(u"Plus 5"_s, p8));
    m_plus5 = plus5Field(u"Edit1"_s, u"99999"_s, p8);
    m_plus5->setFixedSize(62, 24);
    m_plus5->setAlignment(Qt::AlignCenter);
    QFont editFont = m_plus5->font();
    editFont.setBold(true);
    editFont.setPixelSize(13);
    m_plus5->setFont(editFont);
    m_plus5->setStyleSheet(u"QLineEdit { background: rgb(255,255,6); }"_s);
    row->addWidget(m_plus5);
    auto *del = new QToolButton(p8);
    del->setObjectName(u"BDel2"_s);
    del->setIcon(picture(u"edit-clear"_s));
    del->setToolTip(u"Plus 5-Zahl löschen"_s);
    connect(del, &QToolButton::clicked, this, &TFAuswertung::BDel2Click);
    row->addWidget(del);
    row->addStretch();
    m_saveDraw = fixedButton(u"BSave1"_s, u"Speichern"_s, 104, 38, p8);
    connect(m_saveDraw, &QPushButton::clicked, this, &TFAuswertung::BSave1Click);
    row->addWidget(m_saveDraw);
    layout->addWidget(p8);
    // The panel width plus the 1-pixel margin on each side: 317 + 2 = 319.
    area->setFixedWidth(m_numberPanel->width() + 2);
    return area;
}

QWidget *TFAuswertung::createTicketGroup()
{
    m_evaluationBox = new QGroupBox(u"Spielreihen-Auswertung"_s);
    m_evaluationBox->setObjectName(u"Gr2"_s);
    QWidget *content = boldCaptionContent(m_evaluationBox);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *top = new QHBoxLayout;
    auto *open1 = fixedButton(u"BOpen1"_s, u"Spielschein-\nDatei öffnen"_s, 110, 38, content);
    connect(open1, &QPushButton::clicked, this, &TFAuswertung::BOpen1Click);
    top->addWidget(open1);
    auto *eigene2 = fixedButton(u"BEigene2"_s, u"Eigene\neingeben"_s, 90, 38, content);
    connect(eigene2, &QPushButton::clicked, this, &TFAuswertung::BEingabeClick);
    top->addWidget(eigene2);
    auto *hint = boldLabel(u"Es können mehrere Dateien gleichzeitig eingelesen werden."_s, content);
    hint->setStyleSheet(u"color: red;"_s);
    hint->setWordWrap(true);
    top->addWidget(hint, 1);
    layout->addLayout(top);

    // The info page shows while no ticket is open. addTicketTab and removeTicketTab switch between
    // it and the ticket tabs.
    m_ticketStack = new QStackedWidget(content);
    m_pInfo = new QWidget;
    m_pInfo->setObjectName(u"PInfo"_s);
    auto *info = new QGridLayout(m_pInfo);
    auto *picture = new QLabel(m_pInfo);
    picture->setPixmap(vx::picture(u"dialog-information"_s).pixmap(48, 48));
    info->addWidget(picture, 0, 0, 3, 1, Qt::AlignTop);
    info->addWidget(boldLabel(u"Hallo!"_s, m_pInfo), 0, 1);
    auto *text1
        = new QLabel(u"Keine Angst, das Bild verschwindet, sobald eine Datei mit Tippreihen geladen wird."_s, m_pInfo);
    text1->setWordWrap(true);
    info->addWidget(text1, 1, 1);
    auto *text2 = new QLabel(u"Geben Sie Ihre eigenen Tippreihen ein oder laden Sie einen Demo-Schein."_s, m_pInfo);
    text2->setWordWrap(true);
    info->addWidget(text2, 2, 1);
    auto *eigene = fixedButton(u"BEigene"_s, u"Eigene\neingeben"_s, 90, 38, m_pInfo);
    connect(eigene, &QPushButton::clicked, this, &TFAuswertung::BEingabeClick);
    auto *demo = fixedButton(u"BDemo"_s, u"Demo-\nSchein"_s, 90, 38, m_pInfo);
    connect(demo, &QPushButton::clicked, this, &TFAuswertung::BDemoClick);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(eigene);
    buttons->addWidget(demo);
    buttons->addStretch();
    info->addLayout(buttons, 3, 1);
    info->setRowStretch(4, 1);
    // Closing a ticket tab only asks the session to close the ticket. The tab itself is removed in
    // removeTicketTab once ticketClosed arrives.
    m_ticketTabs = new QTabWidget;
    m_ticketTabs->setObjectName(u"PC1"_s);
    m_ticketTabs->setDocumentMode(true);
    // The ticket file stays where it is.
    makePagesClosable(m_ticketTabs, [this](QWidget *page) { closeTicketTab(page); });
    m_ticketStack->addWidget(m_pInfo);
    m_ticketStack->addWidget(m_ticketTabs);
    layout->addWidget(m_ticketStack, 2);

    layout->addWidget(createEvaluationPanel());

    m_resultTabs = new QTabWidget(content);
    m_resultTabs->setObjectName(u"PCF1"_s);
    m_resultTabs->setDocumentMode(true);
    // Result tabs have no session behind them and are removed at once.
    makePagesClosable(m_resultTabs, [this](QWidget *page) { removePage(m_resultTabs, page); });
    // The ticket area and the result tabs share the spare height in the ratio 2 to 3.
    layout->addWidget(m_resultTabs, 3);
    return m_evaluationBox;
}

QWidget *TFAuswertung::createEvaluationPanel()
{
    auto *panel = new QFrame;
    panel->setObjectName(u"PAuswertung"_s);
    panel->setFixedHeight(73);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto *grid = new QGridLayout(panel);
    grid->addWidget(boldLabel(u"Auswertung"_s, panel), 0, 0);
    grid->addWidget(boldLabel(u"für:"_s, panel), 1, 0);
    m_fromDateLabel = new QLabel(u"Datum"_s, panel);
    m_fromDateLabel->setObjectName(u"Label4"_s);
    grid->addWidget(m_fromDateLabel, 0, 1);
    m_fromDate = dateBox(u"ComboBox1"_s, panel);
    grid->addWidget(m_fromDate, 1, 1);
    m_cbBis = new QCheckBox(u"bis:"_s, panel);
    m_cbBis->setObjectName(u"CBbis"_s);
    QFont bold = m_cbBis->font();
    bold.setBold(true);
    m_cbBis->setFont(bold);
    grid->addWidget(m_cbBis, 1, 2);
    m_toDate = dateBox(u"Combo2"_s, panel);
    // The end date counts only while bis: is checked, so its box starts disabled.
    m_toDate->setEnabled(false);
    grid->addWidget(m_toDate, 1, 3);
    m_cbAlle = new QCheckBox(u"Sämtliche Dateien\nzusammen auswerten"_s, panel);
    m_cbAlle->setObjectName(u"CBAlle"_s);
    // Evaluating all tickets together is the default. addTicketTab and removeTicketTab enable the
    // box only while more than one ticket tab is open.
    m_cbAlle->setChecked(true);
    m_cbAlle->setEnabled(false);
    grid->addWidget(m_cbAlle, 0, 4, 2, 1);
    m_bAuswerten = fixedButton(u"BAuswerten"_s, u"Auswerten"_s, 120, 38, panel);
    grid->addWidget(m_bAuswerten, 0, 5, 2, 1);
    grid->setColumnStretch(6, 1);

    // The date label starts enabled and then follows "bis:", as the program
    // has always done.
    connect(m_cbBis, &QCheckBox::toggled, this, [this](bool on) {
        m_toDate->setEnabled(on);
        m_fromDateLabel->setEnabled(on);
    });
    connect(m_bAuswerten, &QPushButton::clicked, this, &TFAuswertung::BAuswertenClick);
    return panel;
}

// --- Showing and closing --------------------------------------------------

void TFAuswertung::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Only the first show picks the newest dates; later shows keep the player's choice.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    selectNewestDates();
}

void TFAuswertung::closeEvent(QCloseEvent *event)
{
    // A cancel in either question keeps the window open.
    if (!unsavedWorkSettled()) {
        event->ignore();
        return;
    }
    // The capture window stores its position and options at every end.
    if (QWidget *capture = WindowRouter::instance().existing(WindowId::Gewinnzahlen))
        capture->close();
    event->accept();
    // Closing this window ends the whole application.
    QApplication::quit();
}

namespace {

// Ja saves and goes on when that worked, Nein goes on without saving,
// Abbrechen stays.
bool savedOrLetGo(QWidget *parent, const QString &question, const std::function<bool()> &save)
{
    switch (dialogs().question(parent, question)) {
    // A save that fails also keeps the caller from going on.
    case UserDialogs::Answer::Yes: return save();
    case UserDialogs::Answer::No: return true;
    case UserDialogs::Answer::Cancel: break;
    }
    return false;
}

} // namespace

bool TFAuswertung::unsavedWorkSettled()
{
    // The entry window is asked only if it already exists and offers UnsavedTicketPages. Otherwise
    // the cast gives null and this step passes.
    auto *entry = dynamic_cast<UnsavedTicketPages *>(WindowRouter::instance().existing(WindowId::Eingabe));
    if (entry && entry->hasUnsavedPages()
        && !savedOrLetGo(this, u"Es gibt ungespeicherte Spielscheine. Vor dem Beenden speichern?"_s,
                         [entry] { return entry->saveUnsavedPages(); }))
        return false;
    // Without marks on a pending draw nothing can be lost, and closing goes on.
    return !newDrawHasNumbers()
        || savedOrLetGo(this, u"Die neuen Gewinnzahlen sind noch nicht gespeichert. Vor dem Beenden speichern?"_s,
                        [this] {
                            // Saving counts as done only when the store holds no pending draw
                            // afterwards.
                            BSave1Click();
                            return !newDrawPending();
                        });
}

bool TFAuswertung::newDrawPending() const
{
    return m_draws.hasPendingDraw();
}

bool TFAuswertung::newDrawHasNumbers() const
{
    // The added draw is the last entry of Combo1 while it is pending.
    return newDrawPending() && m_drawDate->currentIndex() == m_drawDate->count() - 1 && m_field->markedCount() > 0;
}

void TFAuswertung::selectNewestDates()
{
    // count - 1 selects the newest date. On an empty list it becomes -1, which selects nothing.
    for (QComboBox *box : {m_fromDate, m_toDate, m_drawDate})
        box->setCurrentIndex(box->count() - 1); // Combo1 shows the draw
}

void TFAuswertung::drawsAppended()
{
    // The period ends with the newest draw, and Combo1 shows it, or keeps
    // showing the new draw being entered, which the date list keeps last.
    selectNewestDates();
}

// --- Number field ---------------------------------------------------------

void TFAuswertung::BLot50UrClick(int number)
{
    // When the field refuses the toggle, the player is told that twenty numbers are already
    // chosen.
    if (m_field->toggle(number) == NumberField::Toggle::Refused)
        dialogs().information(this,
                              u"Sie haben bereits zwanzig Zahlen gewählt!\n\n"
                              u"Für eine Änderung der Auswahl demarkieren Sie bitte zunächst eine der "
                              u"gewählten Zahlen."_s);
}

void TFAuswertung::Image1Click()
{
    m_field->clear();
}

void TFAuswertung::BDel2Click()
{
    m_plus5->clear();
}

void TFAuswertung::enterDrawNumbers(const QList<int> &numbers, const QString &plus5)
{
    // The field is cleared first. Each number then goes through BLot50UrClick, so it is marked or
    // refused just as a click would be.
    Image1Click();
    for (int number : numbers)
        BLot50UrClick(number);
    m_plus5->setText(plus5);
}

void TFAuswertung::followShownDraw(QObject *receiver, std::function<void(const QString &dateText)> show)
{
    // The connection is tied to receiver and ends when receiver is destroyed.
    connect(this, &TFAuswertung::shownDrawChanged, receiver, std::move(show));
}

std::optional<DrawNumbersAccess::ScreenPlace> TFAuswertung::drawsGroupPlace() const
{
    if (!isVisible() || !m_drawsBox->isVisible())
        return std::nullopt;
    // The group's top-left corner, mapped to global coordinates, combines with the group's size to
    // give its place on screen.
    return ScreenPlace{frameGeometry(), QRect(m_drawsBox->mapToGlobal(QPoint(0, 0)), m_drawsBox->size()),
                       screen()->availableGeometry()};
}

void TFAuswertung::showDraw(int index)
{
    const std::vector<TGewZahlen> &draws = m_draws.draws();
    const TGewZahlen *draw = nullptr;
    // An index equal to the number of saved draws is the pending draw, the last entry of Combo1.
    // With 100 saved draws, for example, index 100 is the pending one.
    const bool pending = m_draws.hasPendingDraw() && index >= 0 && std::size_t(index) == draws.size();
    if (index >= 0 && std::size_t(index) < draws.size())
        draw = &draws[std::size_t(index)];
    else if (pending)
        draw = &*m_draws.pendingDraw();
    // Draws that came before the new draw move its row; its marks stay.
    const bool alreadyShown = pending && m_pendingShown;
    // Remembered so that a later call on the still-pending row leaves the player's marks as they
    // are.
    m_pendingShown = pending;
    if (draw && !alreadyShown) {
        Image1Click();
        // Only slots holding a valid KENO number are marked; any other value is skipped.
        for (std::uint8_t n : draw->GZ)
            if (isKenoNumber(n))
                BLot50UrClick(n);
        m_plus5->setText(draw->plus5Text());
    }
    // An index of -1, as left by showDates, loads nothing and announces nothing.
    if (index >= 0)
        Q_EMIT shownDrawChanged(m_drawDate->itemText(index));
}

// --- New draws and corrections --------------------------------------------

void TFAuswertung::BNeuClick()
{
    // The new draw is dated today as a day count. If the store refuses, its message is shown and
    // nothing changes.
    const NewDraw added = m_draws.startNewDraw(daysFromDate(today()));
    if (!added.draw) {
        dialogs().error(this, added.message);
        return;
    }
    Image1Click();
    m_plus5->clear();
    // Reset so that showDraw, triggered by the index change below, treats the pending row as newly
    // shown.
    m_pendingShown = false;
    m_drawDate->setCurrentIndex(m_drawDate->count() - 1);
}

void TFAuswertung::BSave1Click()
{
    // The store receives the Combo1 row, the marked numbers and the raw Plus 5 text, and decides
    // what to save. A refusal without a message shows nothing.
    const DrawSave saved = m_draws.saveDraw(m_drawDate->currentIndex(), m_field->marked(), m_plus5->text());
    if (saved.outcome == DrawSaveOutcome::Refused && !saved.message.isEmpty())
        dialogs().error(this, saved.message);
}

// --- Tickets ----------------------------------------------------------------

void TFAuswertung::BOpen1Click()
{
    // A cancelled dialog gives an empty list and opens nothing.
    const QStringList files = dialogs().openFileNames(this, u"Datei wählen"_s, dataFolder(), ticketFileFilter());
    for (const QString &file : files)
        SpielscheinOeffnen(file);
}

void TFAuswertung::BDemoClick()
{
    const QString demo = dataFilePath(demoTicketFileName());
    // A missing demo file is caught before opening and gets its own message.
    if (!QFileInfo::exists(demo)) {
        dialogs().error(this,
                        u"Die Demo-Datei wurde nicht gefunden, offensichtlich wurde sie gelöscht.\n\n"
                        u"Ich muss abbrechen."_s);
        return;
    }
    SpielscheinOeffnen(demo);
}

void TFAuswertung::SpielscheinOeffnen(const QString &path)
{
    QString error;
    // On success the tab comes from the ticketOpened signal, not from here.
    if (!m_tickets.open(path, &error))
        dialogs().error(this, error);
}

void TFAuswertung::addTicketTab(int id)
{
    const OpenTicket *opened = m_tickets.ticket(id);
    // The tab is made even when the session holds no ticket for this id; it then shows only its
    // caption.
    TFrFrame1 *frame = ScheinTabAnlegen(m_ticketTabs, id, opened->caption);
    if (opened->ticket)
        frame->model()->setTicket(*opened->ticket);
    // The new tab marks the numbers of the last evaluation, as the existing tabs do.
    frame->model()->setDrawnNumbers(m_tickets.drawnNumbers());
    // Evaluating all tickets together becomes possible only with two or more tabs.
    m_cbAlle->setEnabled(m_ticketTabs->count() > 1);
    m_ticketStack->setCurrentWidget(m_ticketTabs);
}

void TFAuswertung::closeTicketTab(QWidget *page)
{
    m_tickets.close(ticketIdOf(page));
}

void TFAuswertung::removeTicketTab(int id)
{
    // Tabs are matched by their Tag id, and only the first match is removed.
    for (int i = 0; i < m_ticketTabs->count(); ++i) {
        if (ticketIdOf(m_ticketTabs->widget(i)) == id) {
            removePage(m_ticketTabs, m_ticketTabs->widget(i));
            break;
        }
    }
    m_cbAlle->setEnabled(m_ticketTabs->count() > 1);
    // The info page comes back once the last tab is gone.
    if (m_ticketTabs->count() == 0)
        m_ticketStack->setCurrentWidget(m_pInfo);
}

void TFAuswertung::BAuswertenClick()
{
    EvaluationChoice choice;
    // These are indices into the period boxes, -1 when nothing is chosen. The session judges
    // whether they form a valid period and supplies the refusal text.
    choice.start = m_fromDate->currentIndex();
    choice.end = m_toDate->currentIndex();
    choice.bis = m_cbBis->isChecked();
    choice.allTickets = m_cbAlle->isChecked();
    QString refusal;
    // The ticket of the current tab is passed along, or 0 when no tab is open.
    if (!m_tickets.evaluate(m_draws.draws(), choice, ticketIdOf(m_ticketTabs->currentWidget()), &refusal))
        dialogs().error(this, refusal);
}

void TFAuswertung::showEvaluation()
{
    const EvaluationResult &result = m_tickets.lastEvaluation();
    // The tickets evaluated, in the order the results name them.
    std::vector<TicketOnFile> evaluated;
    for (const OpenTicket &open : m_tickets.tickets())
        if (open.ticket)
            evaluated.push_back({open.caption, open.path, *open.ticket});
    const int first = result.period.start;
    // The index of the period's last draw: start 10 with 5 draw sets gives 14.
    const int last = first + int(result.period.sets.size()) - 1;
    // Result tabs keep counting from the session's next result number.
    int number = m_tickets.firstResultNumber();
    for (const TicketResult &ticket : result.tickets) {
        TFrFrame2 *frame = ErgebnisTabAnlegen(m_resultTabs, number++, ticket.tabCaption);
        m_resultTabs->setTabToolTip(m_resultTabs->currentIndex(), ticket.caption + u": "_s + result.periodTitle);
        frame->setRows(ticket.rows);
        frame->setTitle(result.periodTitle);
        frame->fillLegend();
        // A balance is offered only when the result's ticket index names an entry in evaluated.
        if (std::size_t(ticket.ticketIndex) < evaluated.size())
            offerBalance(frame->grid(), {evaluated[std::size_t(ticket.ticketIndex)]}, first, last);
    }
    // Every ticket tab then marks the numbers drawn in this evaluation.
    const NumberSet drawn = m_tickets.drawnNumbers();
    for (int i = 0; i < m_ticketTabs->count(); ++i)
        if (auto *frame = m_ticketTabs->widget(i)->findChild<TFrFrame1 *>())
            frame->model()->setDrawnNumbers(drawn);
}

void TFAuswertung::offerBalance(QWidget *grid, std::vector<TicketOnFile> tickets, int start, int end)
{
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The lambda holds its own copies of the tickets and the period. It has the grid as its
    // context, so it goes away with the grid.
    connect(grid, &QWidget::customContextMenuRequested, grid, [this, grid, tickets, start, end](const QPoint &at) {
        auto *menu = new QMenu(grid);
        menu->setObjectName(u"ResultMenu"_s);
        // The menu deletes itself once it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        QAction *balance = menu->addAction(picture(u"office-chart-line"_s), u"Bilanz dieses Scheins..."_s);
        connect(balance, &QAction::triggered, this, [this, tickets, start, end] {
            // The window the router returns is given the tickets only if it offers BalanceAccess.
            if (auto *window = dynamic_cast<BalanceAccess *>(WindowRouter::instance().show(WindowId::Bilanz, this)))
                window->showFor(tickets, start, end);
        });
        menu->popup(grid->mapToGlobal(at));
    });
}

// --- Routing ------------------------------------------------------------------

void TFAuswertung::BEingabeClick()
{
    showWindow(WindowId::Eingabe);
}

void TFAuswertung::BAktuellClick()
{
    // Without an internet connection, no page is loaded.
    if (!systemServices().internetConnected()) {
        dialogs().information(this, u"Für den Seiten-Aufruf muss eine Verbindung zum Internet bestehen."_s);
        return;
    }
    const QUrl news(newsPageUrl());
    // A view made earlier simply loads the page again.
    if (m_newsView) {
        m_newsView->setUrl(news);
        return;
    }
    // The web engine is heavy to start and may not start at all here: it is
    // checked once, apart from this process, before the first view is made.
    m_bAktuell->setEnabled(false);
    systemServices().checkWebEngine(this, [this, news](bool usable) {
        m_bAktuell->setEnabled(true);
        if (!usable) {
            offerDefaultBrowser(news);
            return;
        }
        // The view is created only after the check reports that the web engine works.
        m_newsView = new QWebEngineView(m_webArea);
        m_newsView->setObjectName(u"web1"_s);
        m_webArea->layout()->addWidget(m_newsView);
        connect(m_newsView->page(), &QWebEnginePage::renderProcessTerminated, this,
                [this](QWebEnginePage::RenderProcessTerminationStatus status) {
                    // A render process that ended abnormally leads to an offer to open the current
                    // page in the default browser.
                    if (status != QWebEnginePage::NormalTerminationStatus)
                        offerDefaultBrowser(m_newsView->url());
                });
        m_newsView->setUrl(news);
    });
}

void TFAuswertung::offerDefaultBrowser(const QUrl &page)
{
    // Only a Yes opens the page in the default browser.
    if (dialogs().question(this,
                           u"Die eingebaute Web-Ansicht kann auf diesem Rechner nicht arbeiten.\n\n"
                           u"Soll die Seite stattdessen im Standard-Browser geöffnet werden?"_s)
        == UserDialogs::Answer::Yes)
        systemServices().openUrl(page);
}

} // namespace vx
