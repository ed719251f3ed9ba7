/*
 * Builds the balance window, which totals what a set of tickets would have won and cost over a
 * period of the draw history. The tickets come either from the main window's open tickets,
 * reloaded through an OpenTicketsSource while m_usesOpenTickets is set, or from files the player
 * picks. computeClick passes the tickets' TSchein values, the indices of the two date boxes and
 * the Plus 5 stake to computeBalance. A good result is kept in m_balance and fills three models,
 * the chart and the CSV export; a failed one clears them all through forgetBalance.
 * registerBilanzWindow gives the router a factory that wires each new window to the session's
 * tickets and the Plus 5 stake setting.
 */
#include "gui/evaluation/TFBilanz.h"

#include "app/AppConstants.h"
#include "app/AppStores.h"
#include "app/Folders.h"
#include "common/GermanFormat.h"
#include "draws/DrawDateListModel.h"
#include "draws/DrawHistoryStore.h"
#include "tickets/TicketFile.h"

#include "gui/common/BalanceChart.h"
#include "gui/common/FormControls.h"
#include "gui/common/GridSetup.h"
#include "gui/common/Pictures.h"
#include "gui/common/Routing.h"
#include "gui/common/SystemServices.h"
#include "gui/common/UserDialogs.h"
#include "gui/common/WindowRouter.h"
#include "gui/evaluation/BalanceModels.h"
#include "gui/evaluation/Plus5StakeSetting.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

// Row height for every grid here; the totals grid's fixed height is also computed from it.
constexpr int kRowHeight = 18;
const QString kCsvFilter = u"Bilanz als Text (*.csv);;Alle Dateien (*)"_s;

// Native separators and German quotation marks, for naming a file in messages.
QString fileName(const QString &path)
{
    return u"„"_s + QDir::toNativeSeparators(path) + u"“"_s;
}

QTableView *grid(const QString &name, QAbstractItemModel *model, QWidget *parent)
{
    auto *view = new QTableView(parent);
    view->setObjectName(name);
    view->setModel(model);
    setUpGrid(view, kRowHeight);
    return view;
}

// Cents to euro for the chart, keeping order and size; for example 1250 becomes 12.5 and -300
// becomes -3.0.
std::vector<double> euroOf(const std::vector<double> &cents)
{
    std::vector<double> euro;
    euro.reserve(cents.size());
    for (double c : cents)
        euro.push_back(c / 100.0);
    return euro;
}

} // namespace

// The three models are made in the initializer list because createLeftPanel and createResultArea
// attach them to their grids.
TFBilanz::TFBilanz(DrawHistoryStore &store, QWidget *parent)
    : QMainWindow(parent)
    , m_store(store)
    , m_plus5StakeCents(kDefaultPlus5StakeCents)
    , m_drawModel(new BalanceDrawModel(this))
    , m_totalsModel(new BalanceTotalsModel(this))
    , m_hitModel(new HitTallyModel(this))
{
    setObjectName(u"TFBilanz"_s);
    // Must run before forgetBalance, which disables m_export, and it creates the action the CSV
    // menu item mirrors.
    createMenuAndToolbar();

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(u"SplitBilanz"_s);
    splitter->addWidget(createLeftPanel());
    splitter->addWidget(createResultArea());
    // Only the result area takes extra width; the left panel keeps its size.
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);

    // Fills both period boxes with the store's draw dates through one list model made for this
    // window.
    showPeriodDates(m_fromDate, m_toDate, new DrawDateListModel(&m_store, this));
    connect(&m_store, &DrawHistoryStore::drawsAppended, this, &TFBilanz::drawsAppended);
    // Repeats the stake from the initializer only to write the Plus 5 label, which exists only
    // after createLeftPanel.
    setPlus5StakeCents(m_plus5StakeCents);
    // Starts with no balance: empty grids and chart, export disabled.
    forgetBalance();
    showTicketList();

    addHelpKey(this, HelpContext);
    resize(1100, 720);
    setWindowTitle(vx::windowTitle(WindowTitle::Bilanz));
}

TFBilanz::~TFBilanz() = default;

// --- Layout ---------------------------------------------------------------

void TFBilanz::createMenuAndToolbar()
{
    QToolBar *bar = addWindowToolbar(this);
    addCloseButton(bar, this);
    connect(addToolButton(bar, u"BOpen"_s, u"document-open"_s, u"Spielschein-Dateien wählen..."_s), &QAction::triggered,
            this, &TFBilanz::chooseTicketFiles);
    m_export = addToolButton(bar, u"BExport"_s, u"x-office-spreadsheet"_s, u"Tabelle als CSV speichern..."_s);
    connect(m_export, &QAction::triggered, this, &TFBilanz::exportCsvClick);
    addRouteButtons(bar, {RouteButton::Gewinnchancen, RouteButton::Statistik, RouteButton::Tippcenter});
    addToolsAndHelpButtons(bar, this, HelpContext);

    QMenuBar *menus = menuBar();
    QMenu *datei = menus->addMenu(u"&Datei"_s);
    connect(datei->addAction(u"&Offene Spielscheine verwenden"_s), &QAction::triggered, this,
            &TFBilanz::useOpenTickets);
    connect(datei->addAction(u"Spielschein-Dateien &wählen..."_s), &QAction::triggered, this,
            &TFBilanz::chooseTicketFiles);
    datei->addSeparator();
    QAction *exportCsv = datei->addAction(u"Tabelle als &CSV speichern..."_s);
    exportCsv->setObjectName(u"ActionExportCsv"_s);
    connect(exportCsv, &QAction::triggered, this, &TFBilanz::exportCsvClick);
    // The menu item follows the toolbar action's enabled state, so showBalance and forgetBalance
    // only switch m_export.
    connect(m_export, &QAction::enabledChanged, exportCsv, &QAction::setEnabled);
    datei->addSeparator();
    connect(datei->addAction(u"&Beenden"_s), &QAction::triggered, this, &QWidget::close);
    QMenu *analyse = menus->addMenu(u"&Analyse"_s);
    routeTo(analyse->addAction(u"&Gewinnauswertung"_s), WindowId::Auswertung);
    routeTo(analyse->addAction(u"&Rückblick"_s), WindowId::Rueckblick);
    addToolsMenu(this);
    addExtrasMenu(this);
    addHelpMenu(this, HelpContext);
}

QWidget *TFBilanz::createLeftPanel()
{
    auto *left = new QWidget;
    left->setObjectName(u"PLinks"_s);
    auto *layout = new QVBoxLayout(left);

    auto *tickets = new QGroupBox(u"Spielscheine"_s, left);
    tickets->setObjectName(u"GrScheine"_s);
    auto *ticketLayout = new QVBoxLayout(tickets);
    m_ticketSource = new QLabel(tickets);
    m_ticketSource->setObjectName(u"LQuelle"_s);
    m_ticketSource->setWordWrap(true);
    ticketLayout->addWidget(m_ticketSource);
    m_ticketList = new QListWidget(tickets);
    m_ticketList->setObjectName(u"LScheine"_s);
    // The list only shows which tickets count, so nothing in it can be selected.
    m_ticketList->setSelectionMode(QAbstractItemView::NoSelection);
    m_ticketList->setMinimumHeight(90);
    ticketLayout->addWidget(m_ticketList, 1);
    auto *ticketButtons = new QHBoxLayout;
    auto *open = new QPushButton(u"Offene Scheine"_s, tickets);
    open->setObjectName(u"BOffene"_s);
    connect(open, &QPushButton::clicked, this, &TFBilanz::useOpenTickets);
    auto *choose = new QPushButton(u"Dateien wählen..."_s, tickets);
    choose->setObjectName(u"BDateien"_s);
    connect(choose, &QPushButton::clicked, this, &TFBilanz::chooseTicketFiles);
    ticketButtons->addWidget(open);
    ticketButtons->addWidget(choose);
    ticketLayout->addLayout(ticketButtons);
    m_plus5Stake = new QLabel(tickets);
    m_plus5Stake->setObjectName(u"LPlus5Einsatz"_s);
    m_plus5Stake->setWordWrap(true);
    ticketLayout->addWidget(m_plus5Stake);
    layout->addWidget(tickets, 1);

    auto *period = new QGroupBox(u"Zeitraum"_s, left);
    period->setObjectName(u"GrZeitraum"_s);
    auto *periodLayout = new QGridLayout(period);
    m_fromDate = dateBox(u"Combo1"_s, period);
    m_toDate = dateBox(u"Combo2"_s, period);
    periodLayout->addWidget(new QLabel(u"von:"_s, period), 0, 0);
    periodLayout->addWidget(m_fromDate, 0, 1);
    periodLayout->addWidget(new QLabel(u"bis:"_s, period), 1, 0);
    periodLayout->addWidget(m_toDate, 1, 1);
    auto *compute = new QPushButton(picture(u"media-playback-start"_s), u"Berechnen"_s, period);
    compute->setObjectName(u"BBerechnen"_s);
    compute->setMinimumHeight(34);
    connect(compute, &QPushButton::clicked, this, &TFBilanz::computeClick);
    periodLayout->addWidget(compute, 2, 0, 1, 2);
    layout->addWidget(period);

    auto *totals = new QGroupBox(u"Summen"_s, left);
    totals->setObjectName(u"GrSummen"_s);
    auto *totalsLayout = new QVBoxLayout(totals);
    m_totalsGrid = grid(u"GSummen"_s, m_totalsModel, totals);
    setGridColumnWidth(m_totalsGrid, BalanceTotalsModel::CaptionColumn, 70, u"Tatsächlich"_s);
    // Stake through balance columns, both ends included, get the width of a sample amount.
    for (int c = BalanceTotalsModel::StakeColumn; c <= BalanceTotalsModel::BalanceColumn; ++c)
        setGridColumnWidth(m_totalsGrid, c, 70, u"-100.000,00"_s);
    setGridColumnWidth(m_totalsGrid, BalanceTotalsModel::ReturnColumn, 60, u"100.000,00 %"_s);
    m_totalsGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_totalsGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Width is the header length and height is the header plus RowCount rows of kRowHeight, each
    // plus both frames; with the scroll bars off, the whole table shows without scrolling.
    m_totalsGrid->setFixedSize(m_totalsGrid->horizontalHeader()->length() + 2 * m_totalsGrid->frameWidth(),
                               m_totalsGrid->horizontalHeader()->sizeHint().height()
                                   + BalanceTotalsModel::RowCount * kRowHeight + 2 * m_totalsGrid->frameWidth());
    totalsLayout->addWidget(m_totalsGrid);
    layout->addWidget(totals);
    return left;
}

QWidget *TFBilanz::createResultArea()
{
    // Chart above the tabs, both sharing the height equally through the stretch factors below.
    auto *split = new QSplitter(Qt::Vertical);
    split->setObjectName(u"SplitErgebnis"_s);
    m_chart = new BalanceChart(u"ChartSaldo"_s, split);
    split->addWidget(m_chart);

    auto *tabs = new QTabWidget(split);
    tabs->setObjectName(u"PCBilanz"_s);
    m_drawGrid = grid(u"GZiehungen"_s, m_drawModel, tabs);
    setGridColumnWidth(m_drawGrid, BalanceDrawModel::DateColumn, 80, u"00.00.0000"_s);
    // Every column from the stake column to the last gets the amount width.
    for (int c = BalanceDrawModel::StakeColumn; c < BalanceDrawModel::ColumnCount; ++c)
        setGridColumnWidth(m_drawGrid, c, 90, u"-100.000,00"_s);
    tabs->addTab(m_drawGrid, u"Ausspielungen"_s);
    m_hitGrid = grid(u"GTreffer"_s, m_hitModel, tabs);
    for (int c = 0; c < HitTallyModel::ColumnCount; ++c)
        setGridColumnWidth(m_hitGrid, c, 80, u"100.000,00"_s);
    tabs->addTab(m_hitGrid, u"Trefferzahlen"_s);
    split->addWidget(tabs);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    return split;
}

// --- Tickets and period ---------------------------------------------------

void TFBilanz::setOpenTicketsSource(const OpenTicketsSource *source)
{
    // The pointer is not owned; the list is rebuilt only when it currently shows open tickets.
    m_openTickets = source;
    if (m_usesOpenTickets)
        showTicketList();
}

void TFBilanz::setPlus5StakeCents(qint64 cents)
{
    // Only the next computation uses the new stake; a balance already shown is not recomputed.
    m_plus5StakeCents = cents;
    m_plus5Stake->setText(u"Plus 5: %1 € je Ziehung für jeden Schein, der mit fünfstelliger Zahl an Plus 5 "
                          u"teilnimmt."_s.arg(formatCents(cents)));
}

void TFBilanz::showTicketList()
{
    // In open-ticket mode the list is reloaded from the source every time, and no source gives an
    // empty list; in file mode m_tickets stays as chosen.
    if (m_usesOpenTickets)
        m_tickets = m_openTickets ? m_openTickets->openTickets() : std::vector<TicketOnFile>{};
    m_ticketSource->setText(m_usesOpenTickets ? u"Die offenen Spielscheine:"_s : u"Gewählte Dateien:"_s);
    m_ticketList->clear();
    for (const TicketOnFile &t : m_tickets) {
        auto *item = new QListWidgetItem(t.caption, m_ticketList);
        item->setToolTip(QDir::toNativeSeparators(t.path));
    }
    // An empty selection shows a placeholder line that names the current mode.
    if (m_tickets.empty())
        m_ticketList->addItem(m_usesOpenTickets ? u"(kein Spielschein geöffnet)"_s : u"(keine Datei gewählt)"_s);
}

void TFBilanz::useOpenTickets()
{
    m_usesOpenTickets = true;
    showTicketList();
}

void TFBilanz::chooseTicketFiles()
{
    // A cancelled dialog returns an empty list and leaves mode and tickets unchanged.
    const QStringList files
        = dialogs().openFileNames(this, u"Spielschein-Dateien wählen"_s, dataFolder(), ticketFileFilter());
    if (files.isEmpty())
        return;
    std::vector<TicketOnFile> chosen;
    QStringList failures;
    // Files that cannot be read are collected and reported together, while the readable ones are
    // still used.
    for (const QString &path : files) {
        TicketOnFile t;
        QString error;
        if (!ScheinLesen(path, t.ticket, &error)) {
            failures.append(fileName(path) + u": "_s + error);
            continue;
        }
        t.path = path;
        t.caption = QFileInfo(path).fileName();
        chosen.push_back(std::move(t));
    }
    if (!failures.isEmpty())
        dialogs().error(this, u"Nicht gelesen:\n"_s + failures.join(u'\n'));
    // If no file could be read, the previous tickets and mode stay in place.
    if (chosen.empty())
        return;
    m_usesOpenTickets = false;
    m_tickets = std::move(chosen);
    showTicketList();
}

void TFBilanz::drawsAppended()
{
    // The new draws join both lists; the chosen start stays and the newest
    // draw becomes the end.
    m_toDate->setCurrentIndex(m_toDate->count() - 1);
}

// --- Balance --------------------------------------------------------------

void TFBilanz::showFor(const std::vector<TicketOnFile> &tickets, int start, int end)
{
    // Shows the given tickets in file mode over the draws at indices start to end, then brings the
    // window forward and computes at once.
    m_usesOpenTickets = false;
    m_tickets = tickets;
    showTicketList();
    m_fromDate->setCurrentIndex(start);
    m_toDate->setCurrentIndex(end);
    show();
    raise();
    activateWindow();
    computeClick();
}

void TFBilanz::computeClick()
{
    // Reloads the open tickets so that ones opened or closed since the list was last shown are
    // counted.
    if (m_usesOpenTickets)
        showTicketList();
    std::vector<TSchein> tickets;
    tickets.reserve(m_tickets.size());
    for (const TicketOnFile &t : m_tickets)
        tickets.push_back(t.ticket);
    // The whole draw list goes in with the two box indices; checking the period and the tickets is
    // left to computeBalance, and its message is shown on failure.
    BalanceResult result = computeBalance(m_store.draws(), m_fromDate->currentIndex(), m_toDate->currentIndex(),
                                          tickets, m_plus5StakeCents);
    if (!result.ok()) {
        // Clears the earlier result so the grids, chart and export do not show a balance that no
        // longer matches the inputs.
        forgetBalance();
        dialogs().error(this, result.message);
        return;
    }
    m_balance = std::move(result);
    showBalance();
}

void TFBilanz::showBalance()
{
    // Requires m_balance to be set; computeClick stores it just before this call.
    const BalanceResult &r = *m_balance;
    m_drawModel->setBalance(r);
    m_totalsModel->setBalance(r);
    m_hitModel->setBalance(r);
    std::vector<double> dates;
    std::vector<double> balance;
    std::vector<double> expected;
    // One chart point per draw: its date, the running balance and the expected balance after i+1
    // draws, so index 0 gives the expected value after one draw.
    for (std::size_t i = 0; i < r.draws.size(); ++i) {
        dates.push_back(r.draws[i].date);
        balance.push_back(double(r.draws[i].balanceCents));
        expected.push_back(r.expectedBalanceAfterCents(qint64(i + 1)).toDouble());
    }
    // Balances are held in cents and shown on the chart in euro.
    m_chart->showLines(dates, u"Saldo"_s, euroOf(balance), u"erwarteter Saldo"_s, euroOf(expected));
    // The newest draw is in the last row.
    m_drawGrid->scrollToBottom();
    m_export->setEnabled(true);
}

void TFBilanz::forgetBalance()
{
    m_balance.reset();
    // A default result empties the draw and hit grids, while the totals model has its own clear.
    const BalanceResult nothing;
    m_drawModel->setBalance(nothing);
    m_totalsModel->clear();
    m_hitModel->setBalance(nothing);
    m_chart->clearLines();
    m_export->setEnabled(false);
}

void TFBilanz::exportCsvClick()
{
    // No export without a computed balance.
    if (!m_balance)
        return;
    const QString path
        = dialogs().saveFileName(this, u"Bilanz als CSV speichern"_s, dataFolder(), kCsvFilter, u"csv"_s);
    if (path.isEmpty())
        return;
    QString error;
    // On a write error the dialog names the file and the reason; on success it reports how many
    // draws were written.
    if (!saveBalanceCsv(path, *m_balance, &error)) {
        dialogs().error(this,
                        fileName(path) + u" kann nicht geschrieben werden: "_s + error
                            + u"\n\nDie Bilanz ist nicht gespeichert."_s);
        return;
    }
    dialogs().information(this,
                          u"Die Bilanz von %1 Ausspielungen ist nach %2 geschrieben."_s.arg(
                              formatInteger(qint64(m_balance->draws.size())), fileName(path)));
}

namespace {

// The tickets open in the main window, as the session holds them; a file
// that was not there when it was opened has no ticket to count.
class SessionTickets final : public OpenTicketsSource
{
public:
    explicit SessionTickets(const TicketSession &session)
        : m_session(session)
    {
    }
    // Open tickets without a loaded ticket are skipped; the others are copied with caption, path
    // and ticket.
    std::vector<TicketOnFile> openTickets() const override
    {
        std::vector<TicketOnFile> tickets;
        for (const OpenTicket &open : m_session.tickets())
            if (open.ticket)
                tickets.push_back({open.caption, open.path, *open.ticket});
        return tickets;
    }

private:
    // Held by reference, so the session must outlive this source.
    const TicketSession &m_session;
};

} // namespace

void registerBilanzWindow(AppStores &stores)
{
    // The shared source is captured by value in the factory, so it lives as long as the router
    // keeps that factory; each window gets only a raw pointer to it.
    auto source = std::make_shared<SessionTickets>(stores.tickets);
    WindowRouter::instance().registerWindow(WindowId::Bilanz, u"TFBilanz"_s, WindowRouter::Mode::OpenOrRestore,
                                            [&stores, source] {
                                                // stores is captured by reference, so it must
                                                // outlive every window the router creates.
                                                auto *balance = new TFBilanz(stores.draws);
                                                balance->setOpenTicketsSource(source.get());
                                                // The callback keeps each window's Plus 5 stake in
                                                // step with the setting.
                                                followPlus5Stake(stores.settings, balance, [balance](qint64 cents) {
                                                    balance->setPlus5StakeCents(cents);
                                                });
                                                return balance;
                                            });
}

} // namespace vx
