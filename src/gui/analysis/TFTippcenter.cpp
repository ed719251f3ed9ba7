/*
 * Builds the tip center window: rows per game for type, method and lock, a proposal panel with
 * number slots and a transfer tick box per game, a period chosen by two date boxes, a frequency
 * grid with scatter legend and the list of past draws. The widgets write their choices straight
 * into the games of m_generator through lambdas. BStartClick counts the frequencies of the chosen
 * period, has the generator form tips from them and redraws every game row; BScheinClick plans the
 * transfer of the generated tips, opens the entry window, adds a page if the plan asks for one and
 * ticks the numbers there. Settings presets set the type and method boxes, whose change signals
 * then carry them into the generator.
 */
#include "gui/analysis/TFTippcenter.h"
#include "gui/common/Pictures.h"

#include "analysis/CombinationSearch.h"
#include "app/AppConstants.h"
#include "app/AppStores.h"
#include "common/Messages.h"
#include "draws/DrawDateListModel.h"
#include "draws/DrawHistory.h"
#include "draws/DrawHistoryStore.h"
#include "settings/Settings.h"
#include "settings/SettingsFile.h"

#include "gui/analysis/DrawListModel.h"
#include "gui/analysis/ScatterLegend.h"
#include "gui/analysis/StatisticsGridModel.h"
#include "gui/common/FormControls.h"
#include "gui/common/GridSetup.h"
#include "gui/common/Routing.h"
#include "gui/common/SystemServices.h"
#include "gui/common/UserDialogs.h"
#include "gui/common/WindowRouter.h"
#include "gui/tickets/TicketEntryAccess.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

// The two pictures of ImageList1: 0 locked, 1 open.
enum LockPicture { LockedPicture = 0, OpenPicture = 1 };
// Tags of the lock buttons.
constexpr int kOpenTag = 1;
constexpr int kLockedTag = 11;

constexpr int kGameRowPitch = 45;    // GR1
constexpr int kProposalPitch = 23;   // Gr4
constexpr int kPlacePitch = 30;      // Platz panels, 27 wide
constexpr int kFrequencyPitchX = 46; // Gr3: 45 wide and the gap
constexpr int kNumberRowHeight = 16; // number label and frequency panel: 37 per row of numbers
constexpr int kValueRowHeight = 21;
constexpr int kHistoryRowHeight = 18;
// The least height of the area below the menu bar, applied when the constructor sizes the window.
constexpr int kClientHeight = 655;
const QColor kProposalBackground{196, 255, 210};

QIcon lockPicture(LockPicture lock)
{
    return picture(lock == LockedPicture ? u"object-locked"_s : u"object-unlocked"_s);
}

// A Base background filled in by the widget, so an empty slot still shows as a sunken field.
QLabel *sunkenPanel(const QString &name, QWidget *parent)
{
    auto *panel = new QLabel(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Base);
    return panel;
}

} // namespace

// The generator starts with a clock-seeded random index; setRandomIndex can replace it later.
TFTippcenter::TFTippcenter(Settings &settings, const DrawHistoryStore &draws, QWidget *parent)
    : QMainWindow(parent)
    , m_draws(draws)
    , m_generator(clockSeededRandomIndex())
    , m_frequencyModel(new StatisticsGridModel(this))
    , m_historyModel(new DrawListModel(this))
{
    setObjectName(u"TFTippcenter"_s);
    setWindowTitle(vx::windowTitle(WindowTitle::Tippcenter));
    createMenuAndToolbar();

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(10, 6, 10, 10);
    layout->setSpacing(8);
    layout->addWidget(createIntroduction());
    auto *columns = new QHBoxLayout;
    columns->setSpacing(12);
    auto *left = new QVBoxLayout;
    auto *gamesAndPeriod = new QHBoxLayout;
    gamesAndPeriod->addWidget(createGameGroup(), 0, Qt::AlignTop);
    gamesAndPeriod->addWidget(createPeriodAndButtons(), 0, Qt::AlignTop);
    left->addLayout(gamesAndPeriod);
    left->addWidget(createProposalGroup(), 0, Qt::AlignLeft);
    left->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(createFrequencyGroup());
    right->addWidget(createHistoryGroup(), 1);
    columns->addLayout(left);
    columns->addLayout(right, 1);
    layout->addLayout(columns, 1);
    setCentralWidget(central);

    fillPeriodLists();
    showHistory();
    // With at least one draw the frequencies of the whole history, 0 to m_end, are shown at once;
    // an empty store leaves the grid unfilled.
    if (m_end >= 0)
        showFrequencies(0, m_end);

    connect(&m_draws, &DrawHistoryStore::drawsAppended, this, &TFTippcenter::drawsAppended);
    addHelpKey(this, HelpContext);

    const QSize hint = sizeHint();
    // The window is at least kClientHeight plus the menu bar high: with a 24 pixel menu bar that
    // is 679 unless the size hint asks for more.
    resize(hint.width(), qMax(kClientHeight + menuBar()->sizeHint().height(), hint.height()));

    // Presets go in only when a settings file exists.
    if (settings.exists())
        applyPresets(settings.record());
    // On a presets transfer, games whose preset gives no numbers to tip are skipped, so they keep
    // their current type and method.
    connect(&settings, &Settings::presetsTransferred, this,
            [this, &settings] { applyPresets(settings.record(), PresetGames::WithType); });
}

TFTippcenter::~TFTippcenter() = default;

// --- Layout ---------------------------------------------------------------

void TFTippcenter::createMenuAndToolbar()
{
    QToolBar *bar = addWindowToolbar(this);
    addCloseButton(bar, this);
    addRouteButtons(
        bar,
        {RouteButton::Eingabe, RouteButton::Druck, RouteButton::Statistik, RouteButton::SysTest, RouteButton::Update});
    addToolsAndHelpButtons(bar, this, HelpContext, u"BitBtn6"_s);

    QMenuBar *menus = menuBar();
    menus->setObjectName(u"MM1"_s);
    QMenu *datei = menus->addMenu(u"&Datei"_s);
    routeTo(datei->addAction(u"&Neuer Spielschein"_s), WindowId::Eingabe);
    datei->addSeparator();
    connect(datei->addAction(u"&Beenden"_s), &QAction::triggered, this, &QWidget::close);
    QMenu *analyse = menus->addMenu(u"&Analyse"_s);
    analyse->addAction(u"&Gewinnauswertung"_s)->setEnabled(false);
    routeTo(analyse->addAction(u"Gewinnreihen-Statisti&k"_s), WindowId::Statistik1);
    routeTo(analyse->addAction(u"Tippreihen-&Analyse"_s), WindowId::Analyse);
    addToolsMenu(this);
    addExtrasMenu(this);
    addHelpMenu(this, UsageHelpContext);
}

QWidget *TFTippcenter::createIntroduction()
{
    auto *text = new QLabel(u"Der Varnaplex kann Ihnen Tipps für Ihren KENO-Schein geben. Sie bestimmen auf welcher "
                            u"Grundlage, d. h. wie viele Ausspielungen ausgewertet werden und ob Restanten, Favoriten, "
                            u"ein Mischung von beidem oder der Zufall die Basiszahlen liefern."_s);
    text->setObjectName(u"LText"_s);
    text->setWordWrap(true);
    return text;
}

// Places each row by hand at top = 45 * g: for game 1 the label sits at y 20, the boxes at y 35
// and the lock at y 27, so the 36 pixel lock centres on the boxes.
QGroupBox *TFTippcenter::createGameGroup()
{
    auto *gr1 = new QGroupBox(u"KENO-Typen"_s);
    gr1->setObjectName(u"GR1"_s);
    const QStringList types = comboTypItems();
    const QStringList methods = comboWieItems();
    int right = 0;
    for (int g = 1; g <= kTipGames; ++g) {
        GameRow &r = row(g);
        const int top = kGameRowPitch * g;
        const QString number = QString::number(g);
        auto *game = new QLabel(u"Spiel "_s + number, gr1);
        game->move(10, top - 25);
        r.type = choiceBox(u"ComboTyp"_s + number, gr1, 10);
        r.type->addItems(types);
        r.type->setCurrentIndex(0);
        // The tag property holds the game number, 1 upwards.
        r.type->setProperty("tag", g);
        fitComboWidth(r.type, 40);
        r.type->move(10, top - 10);
        auto *how = new QLabel(u"Bilde die Tippreihen..."_s, gr1);
        r.method = choiceBox(u"ComboWie"_s + number, gr1, 5);
        r.method->addItems(methods);
        r.method->setCurrentIndex(0);
        // The method box starts at x 60 or 10 pixels right of the type box, whichever is further
        // right.
        const int methodLeft = qMax(60, r.type->x() + r.type->width() + 10);
        fitComboWidth(r.method, 170);
        r.method->move(methodLeft, top - 10);
        how->move(methodLeft, top - 25);
        r.lock = new QToolButton(gr1);
        r.lock->setObjectName(u"SpBut"_s + number);
        r.lock->setFixedSize(36, 36);
        r.lock->setIconSize(QSize(24, 24));
        r.lock->move(r.method->x() + r.method->width(), top - 18);
        right = qMax(right, r.lock->x() + r.lock->width());
        // The first picture follows the generator's lock state for this game.
        showLock(g);

        // Connected only after the boxes are filled and set to item 0, so CoMusterChange does not
        // run here; it needs the proposal slots, which createProposalGroup builds later.
        connect(r.type, &QComboBox::currentIndexChanged, this, [this, g] { CoMusterChange(g); });
        connect(r.method, &QComboBox::currentIndexChanged, this,
                [this, g](int index) { m_generator.game(g).method = index; });
        connect(r.lock, &QToolButton::clicked, this, [this, g] { spbMusterClick(g); });
    }
    // The width reaches 10 pixels past the rightmost lock button of any row.
    gr1->setFixedSize(right + 10, kGameRowPitch * kTipGames + 28);
    return gr1;
}

QGroupBox *TFTippcenter::createProposalGroup()
{
    auto *gr4 = new QGroupBox(u"Tipp-Vorschläge"_s);
    gr4->setObjectName(u"Gr4"_s);
    gr4->setAutoFillBackground(true);
    QPalette palette = gr4->palette();
    palette.setColor(QPalette::Window, kProposalBackground);
    gr4->setPalette(palette);
    auto *forTicket = new QLabel(u"für Schein"_s, gr4);
    forTicket->setObjectName(u"LSchein"_s);
    // The slots start at x 60, or further right when the text "Spiel 6:" and the gaps need more
    // room.
    const int placesLeft = qMax(60, 10 + gr4->fontMetrics().horizontalAdvance(u"Spiel 6:"_s) + 8);
    int right = 0;
    for (int g = 1; g <= kTipGames; ++g) {
        GameRow &r = row(g);
        // Slot k of game g sits at x placesLeft + (k - 1) * 30 and y (g - 1) * 23 + 25: with
        // placesLeft 60, game 2 slot 3 lands at x 120, y 48, named "Platz203".
        const int top = (g - 1) * kProposalPitch + 25;
        r.label = new QLabel(u"Spiel "_s + QString::number(g) + u':', gr4);
        r.label->setObjectName(u"SpielLabel"_s + QString::number(g));
        r.label->move(10, top);
        // Label, slots and tick box stay hidden until CoMusterChange shows them for a type above
        // 0.
        r.label->hide();
        for (int k = 1; k <= kTipSlots; ++k) {
            QLabel *place = sunkenPanel(u"Platz"_s + QString::number(100 * g + k), gr4);
            place->setGeometry(placesLeft + (k - 1) * kPlacePitch, top, 27, 18);
            place->hide();
            r.places[std::size_t(k - 1)] = place;
        }
        r.transfer = new QCheckBox(gr4);
        r.transfer->setObjectName(u"CBokay"_s + QString::number(g));
        r.transfer->move(placesLeft + kTipSlots * kPlacePitch + 15, top);
        r.transfer->hide();
        right = r.transfer->x() + r.transfer->sizeHint().width();
        // The tick writes the transfer choice into the generator; showGame blocks this signal when
        // it redraws.
        connect(r.transfer, &QCheckBox::toggled, this, [this, g](bool on) { m_generator.game(g).transfer = on; });
    }
    // Above the tick boxes.
    forTicket->move(qMax(0, row(1).transfer->x() + 7 - forTicket->sizeHint().width() / 2), 8);
    right = qMax(right, forTicket->x() + forTicket->sizeHint().width());
    // The height runs to the bottom of the last row of 18 pixel slots plus a 10 pixel margin.
    gr4->setFixedSize(right + 10, (kTipGames - 1) * kProposalPitch + 25 + 18 + 10);
    return gr4;
}

QWidget *TFTippcenter::createPeriodAndButtons()
{
    auto *area = new QWidget;
    auto *column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    auto *group = new QGroupBox(area);
    group->setObjectName(u"GrZeitraum"_s);
    auto *grid = new QGridLayout(group);
    grid->addWidget(boldLabel(u"Auswertungszeitraum für\nRestanten und Favoriten"_s, group), 0, 0, 1, 2);
    m_fromDate = dateBox(u"Combo1"_s, group, 24);
    m_toDate = dateBox(u"Combo2"_s, group, 24);
    grid->addWidget(new QLabel(u"von:"_s, group), 1, 0);
    grid->addWidget(m_fromDate, 1, 1);
    grid->addWidget(new QLabel(u"bis:"_s, group), 2, 0);
    grid->addWidget(m_toDate, 2, 1);
    column->addWidget(group);

    m_bStart = fixedButton(u"BStart"_s, u"Tipps\ngenerieren"_s, 150, 44, area);
    m_bStart->setIcon(lockPicture(OpenPicture));
    m_bStart->setProperty("ImageIndex", int(OpenPicture));
    m_toTicket = fixedButton(u"BSchein"_s, u"In Spielschein\nübertragen"_s, 150, 44, area);
    m_toTicket->setIcon(picture(u"go-next"_s));
    column->addSpacing(6);
    column->addWidget(m_bStart);
    column->addWidget(m_toTicket);
    column->addStretch();

    // The period members follow the boxes; BStartClick validates them before use.
    connect(m_fromDate, &QComboBox::currentIndexChanged, this, [this](int index) { m_start = index; });
    connect(m_toDate, &QComboBox::currentIndexChanged, this, [this](int index) { m_end = index; });
    connect(m_bStart, &QPushButton::clicked, this, &TFTippcenter::BStartClick);
    connect(m_toTicket, &QPushButton::clicked, this, &TFTippcenter::BScheinClick);
    return area;
}

QGroupBox *TFTippcenter::createFrequencyGroup()
{
    auto *gr3 = new QGroupBox(u"Häufigkeit der Zahlen 1 bis 70"_s);
    gr3->setObjectName(u"Gr3"_s);
    auto *layout = new QVBoxLayout(gr3);
    layout->setContentsMargins(10, 6, 10, 8);
    layout->setSpacing(4);

    // The number above each frequency, as the statistics window has them.
    m_frequencyGrid
        = createNumberGridView(m_frequencyModel, u"GStat"_s, kFrequencyPitchX, kNumberRowHeight, kValueRowHeight, gr3);
    layout->addWidget(m_frequencyGrid);

    auto *lStreu = new QLabel(u"Streuintervalle nach Standardabweichung"_s, gr3);
    lStreu->setObjectName(u"LStreu"_s);
    layout->addWidget(lStreu);
    m_legend = new ScatterLegend(gr3, QSize(65, 18), 7);
    layout->addWidget(m_legend);
    return gr3;
}

QGroupBox *TFTippcenter::createHistoryGroup()
{
    m_historyBox = new QGroupBox;
    m_historyBox->setObjectName(u"Gr5"_s);
    auto *layout = new QVBoxLayout(m_historyBox);
    layout->setContentsMargins(6, 6, 6, 6);
    m_historyGrid = new QTableView(m_historyBox);
    m_historyGrid->setObjectName(u"G1"_s);
    m_historyGrid->setModel(m_historyModel);
    setUpGrid(m_historyGrid, kHistoryRowHeight);
    // The date column is at least 65 pixels, or wide enough for "00.00.0000" plus 8.
    const int dateWidth = qMax(65, m_historyGrid->fontMetrics().horizontalAdvance(u"00.00.0000"_s) + 8);
    setGridColumnWidth(m_historyGrid, SearchResult::DateColumn, dateWidth);
    setGridColumnWidth(m_historyGrid, SearchResult::Plus5Column, 36, u"00000"_s);
    for (int c = SearchResult::FirstNumberColumn; c < SearchResult::ColumnCount; ++c)
        setGridColumnWidth(m_historyGrid, c, 22);
    m_historyGrid->setMinimumHeight(120);
    // Every column in view; only the rows scroll.
    m_historyGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_historyGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Taken from the header length after every column width is set, so all columns fit beside the
    // always-on vertical scroll bar without a horizontal one.
    m_historyGrid->setMinimumWidth(m_historyGrid->horizontalHeader()->length() + m_historyGrid->verticalScrollBar()->sizeHint().width()
                          + 2 * m_historyGrid->frameWidth());
    layout->addWidget(m_historyGrid);
    return m_historyBox;
}

// --- Period and history ---------------------------------------------------

void TFTippcenter::fillPeriodLists()
{
    showPeriodDates(m_fromDate, m_toDate, new DrawDateListModel(&m_draws, this));
    m_start = 0;
    // The period starts at the first draw and ends where the end box stands after filling.
    m_end = m_toDate->currentIndex();
}

void TFTippcenter::showHistory()
{
    m_historyModel->setDraws(m_draws.draws());
    m_historyBox->setTitle(historyCaptionText(m_historyModel->draws()));
    m_historyGrid->scrollToBottom(); // the newest draws
}

void TFTippcenter::drawsAppended()
{
    // The new draws join both lists and the newest becomes the end of the
    // period; the chosen start stays, so the period is not narrowed to the
    // new draw without a word.
    m_toDate->setCurrentIndex(m_toDate->count() - 1);
    // Reloads the whole list from the store and scrolls to the newest draw; the frequencies are
    // not recounted until the next start.
    showHistory();
}

void TFTippcenter::showFrequencies(int start, int end)
{
    NumberStatistics statistics;
    statistics.start = start;
    statistics.end = end;
    statistics.frequency = countFrequencies(m_draws.draws(), start, end);
    // Kept for BStartClick, which hands these frequencies to the generator.
    m_frequency = statistics.frequency;
    // The scale depends only on the number of draws in the period, and the legend shows the same
    // scale.
    m_scale = computeScatterScale(statistics.drawCount());
    m_frequencyModel->setSlots(layoutStatisticsView(StatisticsView::ByNumber, statistics, m_scale).slots);
    m_legend->showScale(m_scale);
}

// --- Games ----------------------------------------------------------------

void TFTippcenter::CoMusterChange(int game)
{
    GameRow &r = row(game);
    // The type is the number of numbers in the tip: type 5 shows slots 1 to 5, while type 0 hides
    // the slots, the label and the tick box.
    const int type = tipTypeOfItem(r.type->currentIndex());
    m_generator.game(game).setType(type);
    showGame(game); // a cut tip leaves no numbers behind in the panels
    for (int k = 1; k <= kTipSlots; ++k)
        r.places[std::size_t(k - 1)]->setVisible(k <= type);
    r.label->setVisible(type > 0);
    r.transfer->setVisible(type > 0);
}

void TFTippcenter::spbMusterClick(int game)
{
    TipGame &g = m_generator.game(game);
    // Toggles the lock; the picture, tag and tooltip follow from the generator's new state.
    g.locked = !g.locked;
    showLock(game);
}

void TFTippcenter::showLock(int game)
{
    QToolButton *lock = row(game).lock;
    const bool locked = m_generator.game(game).locked;
    const LockPicture picture = locked ? LockedPicture : OpenPicture;
    // Tag 11 marks a locked button, tag 1 an open one.
    lock->setProperty("tag", locked ? kLockedTag : kOpenTag);
    lock->setProperty("ImageIndex", int(picture));
    lock->setIcon(lockPicture(picture));
    lock->setToolTip(locked ? u"Gesperrt: der Tipp bleibt beim Generieren erhalten"_s
                            : u"Offen: der Tipp wird beim Generieren neu gebildet"_s);
}

void TFTippcenter::showGame(int game)
{
    GameRow &r = row(game);
    const TipGame &g = m_generator.game(game);
    for (int k = 1; k <= kTipSlots; ++k) {
        const int number = g.tip[std::size_t(k - 1)];
        // A slot value of 0 or less shows as an empty panel.
        r.places[std::size_t(k - 1)]->setText(number > 0 ? QString::number(number) : QString());
    }
    {
        // Blocked so that redrawing the tick does not run the toggled lambda and write back into
        // the generator.
        const QSignalBlocker block(r.transfer);
        r.transfer->setChecked(g.transfer);
    }
    showLock(game);
}

void TFTippcenter::applyPresets(const TEinstellungen &record, PresetGames games)
{
    for (int g = 1; g <= kTipGames; ++g) {
        // With WithType, a game whose preset has no type, or one mapping to tip type 0, is skipped
        // whole, its method included.
        const std::optional<int> type = comboTypPreset(record, g - 1);
        if (games == PresetGames::WithType && tipTypeOfItem(type.value_or(0)) == 0)
            continue;
        // Changing the index fires the type box's signal, so CoMusterChange passes the type on and
        // shows or hides the slots; an unchanged index fires nothing.
        if (type)
            row(g).type->setCurrentIndex(*type);
        if (const std::optional<int> method = comboWiePreset(record, g - 1))
            row(g).method->setCurrentIndex(*method);
    }
}

void TFTippcenter::setRandomIndex(RandomIndex random)
{
    m_generator.setRandomIndex(std::move(random));
}

// --- Generate and transfer ------------------------------------------------

void TFTippcenter::BStartClick()
{
    // A refused period changes neither the frequencies nor the tips.
    if (!isValidPeriod(m_start, m_end, m_draws.size())) {
        dialogs().error(this, periodRefusalMessage());
        return;
    }
    showFrequencies(m_start, m_end);
    // Redraws every game, locked ones too, then reports each game number that the generator
    // returned as lacking a method.
    const std::vector<int> withoutMethod = m_generator.generate(m_frequency);
    for (int g = 1; g <= kTipGames; ++g)
        showGame(g);
    for (int g : withoutMethod)
        dialogs().error(this, missingMethodMessage(g));
}

void TFTippcenter::BScheinClick()
{
    // Planned once without a page only to find whether anything would be transferred, before any
    // window is opened.
    if (planTransfer(m_generator.games(), nullptr).isEmpty()) {
        dialogs().error(this, nothingToTransferMessage());
        return;
    }
    WindowRouter &router = WindowRouter::instance();
    // Only an entry window offering TicketEntryAccess can take the tips; otherwise nothing
    // happens.
    auto *entry = dynamic_cast<TicketEntryAccess *>(router.create(WindowId::Eingabe));
    if (!entry)
        return;
    const int newest = entry->pageCount();
    // The plan is made against the newest page, if there is one, and says whether a new page is
    // needed.
    const TransferPlan plan = planTransfer(m_generator.games(), newest > 0 ? &entry->pageTicket(newest) : nullptr);
    if (plan.newPage)
        entry->BNeuClick();
    // Read after any new page, so the numbers go to the last page.
    const int page = entry->pageCount();
    for (const TipTransfer &t : plan.transfers)
        for (int number : t.numbers)
            entry->tickNumber(page, t.field, number);
    router.show(WindowId::Eingabe);
}

void registerTippcenterWindow(AppStores &stores)
{
    // The factory keeps stores by reference, so the stores must outlive the router's registration.
    WindowRouter::instance().registerWindow(WindowId::Tippcenter, u"TFTippcenter"_s, WindowRouter::Mode::OpenOrRestore,
                                            [&stores] { return new TFTippcenter(stores.settings, stores.draws); });
}

} // namespace vx
