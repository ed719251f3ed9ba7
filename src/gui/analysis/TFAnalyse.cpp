#include "gui/analysis/TFAnalyse.h"
#include "gui/common/Pictures.h"

#include "analysis/CombinationIndex.h"
#include "analysis/CombinationSearch.h"
#include "app/AppConstants.h"
#include "app/AppStores.h"
#include "common/GermanFormat.h"
#include "common/Messages.h"
#include "draws/DrawDateListModel.h"
#include "draws/DrawHistory.h"
#include "draws/DrawHistoryStore.h"

#include "gui/analysis/AnalyseNumberField.h"
#include "gui/analysis/AnalyseRankingModel.h"
#include "gui/analysis/AnalyseSearchModel.h"
#include "gui/analysis/AnalyseStyle.h"
#include "gui/common/BackgroundRun.h"
#include "gui/common/Colours.h"
#include "gui/common/FormControls.h"
#include "gui/common/GridSetup.h"
#include "gui/common/HelpContexts.h"
#include "gui/common/Routing.h"
#include "gui/common/SystemServices.h"
#include "gui/common/UserDialogs.h"
#include "gui/common/WebPages.h"
#include "gui/common/WindowRouter.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

constexpr int kHelpContext = helpcontext::Analysis;
constexpr int kRowHeight = 18;

enum RankingPicture { StartPicture = 0, AbortPicture = 1 };

QLabel *panel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumHeight(22);
    return label;
}

QLabel *greenPanel(const QString &name, QWidget *parent)
{
    QLabel *label = panel(name, QString(), parent);
    paintAnalysePanel(label, kAnalysePanelGreen, kAnalyseLime, true);
    return label;
}

QTableView *grid(const QString &name, QAbstractItemModel *model, std::initializer_list<int> widths, QWidget *parent)
{
    auto *view = new QTableView(parent);
    view->setObjectName(name);
    view->setModel(model);
    setUpGrid(view, kRowHeight);
    int column = 0;
    for (int width : widths)
        setGridColumnWidth(view, column++, width);
    return view;
}

} // namespace

TFAnalyse::TFAnalyse(const DrawHistoryStore &draws, QWidget *parent)
    : QMainWindow(parent)
    , m_draws(draws)
    , m_searchModel(new AnalyseSearchModel(this))
    , m_topsModel(new AnalyseRankingModel(this))
    , m_flopsModel(new AnalyseRankingModel(this))
{
    m_searchRun = new BackgroundRun(this);
    m_rankingRun = new BackgroundRun(this);
    setObjectName(u"TFAnalyse"_s);
    createMenuAndToolbar();

    auto *central = new QWidget(this);
    auto *columns = new QHBoxLayout(central);
    columns->setContentsMargins(0, 0, 8, 8);
    QWidget *left = createLeftPanel();
    columns->addWidget(left, 0);
    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 10, 0, 0);
    right->addWidget(createSearchResult(), 1);
    right->addWidget(createRankingGroup(), 0);
    columns->addLayout(right, 1);
    setCentralWidget(central);

    showPeriodDates();
    choosePeriod(0);

    connect(m_searchRun, &BackgroundRun::progressed, this,
            [this](qint64 done, qint64) { m_searchProgress->setValue(int(qMin<qint64>(done, m_searchProgress->maximum()))); });
    connect(m_rankingRun, &BackgroundRun::progressed, this, [this](qint64 done, qint64 total) {
        m_rankingProgress->setValue(int(done));
        Q_EMIT rankingProgressed(done, total);
    });
    connect(m_rankingRun, &BackgroundRun::ended, this,
            [this](bool completed) { Q_EMIT rankingEnded(completed && m_rankingCompleted); });
    connect(&m_draws, &DrawHistoryStore::drawsAppended, this, &TFAnalyse::drawDateAppended);
    // A loaded history: the period runs from the oldest to the newest draw again.
    connect(&m_draws, &DrawHistoryStore::historyReplaced, this, [this] { choosePeriod(0); });

    const QSize hint = sizeHint();
    resize(qMax(left->width() + 606, hint.width()), qMax(600 + menuBar()->sizeHint().height(), hint.height()));
    setWindowTitle(vx::windowTitle(WindowTitle::Analyse));
    addHelpKey(this, kHelpContext);
}

TFAnalyse::~TFAnalyse() = default;

// --- Layout ---------------------------------------------------------------

void TFAnalyse::createMenuAndToolbar()
{
    QToolBar *bar = addWindowToolbar(this);

    addCloseButton(bar, this);
    addRouteButtons(bar,
                    {RouteButton::Eingabe, RouteButton::Druck, RouteButton::Statistik, RouteButton::Tippcenter,
                     RouteButton::Update});
    addToolsAndHelpButtons(bar, this, kHelpContext);
    // The partner page behind the picture at the right of the toolbar.
    addPartnerBanner(bar, u"Image5"_s, this);

    QMenuBar *menus = menuBar();
    menus->setObjectName(u"MM1"_s);
    QMenu *datei = menus->addMenu(u"&Datei"_s);
    connect(datei->addAction(u"&Beenden"_s), &QAction::triggered, this, &QWidget::close);
    QMenu *tipps = menus->addMenu(u"&Tippreihen bilden"_s);
    routeTo(tipps->addAction(u"&Eingabe"_s), WindowId::Eingabe);
    routeTo(tipps->addAction(u"&Tippcenter"_s), WindowId::Tippcenter);
    QMenu *analyse = menus->addMenu(u"&Analyse"_s);
    routeTo(analyse->addAction(u"&Gewinnauswertung"_s), WindowId::Auswertung);
    routeTo(analyse->addAction(u"Gewinnreihen-&Statistik"_s), WindowId::Statistik1);
    analyse->addAction(u"Tippreihen-&Analyse"_s)->setEnabled(false);
    QMenu *update = menus->addMenu(u"A&ktualisierung"_s);
    routeTo(update->addAction(u"&Allgemeine Aktualisierungsprüfung"_s), WindowId::Update);
    routeTo(update->addAction(u"&Manuelle Quotenaktualisierung"_s), WindowId::Gewinnzahlen);
    addToolsMenu(this);
    addExtrasMenu(this);
    addHelpMenu(this, kHelpContext);
}

QWidget *TFAnalyse::createLeftPanel()
{
    auto *left = new QWidget;
    left->setObjectName(u"PLinks"_s);
    auto *layout = new QVBoxLayout(left);
    layout->setContentsMargins(10, 10, 10, 0);
    layout->setSpacing(10);
    m_field = new AnalyseNumberField(left);
    layout->addWidget(m_field);
    layout->addWidget(createSearchSettings());
    m_lInfo = new QLabel(left);
    m_lInfo->setObjectName(u"LInfo"_s);
    m_lInfo->setWordWrap(true);
    auto *pInfo = greenPanel(u"PInfo"_s, left);
    pInfo->setMinimumHeight(40);
    auto *infoLayout = new QVBoxLayout(pInfo);
    infoLayout->setContentsMargins(4, 2, 4, 2);
    infoLayout->addWidget(m_lInfo);
    layout->addWidget(pInfo);
    m_searchProgress = new QProgressBar(left);
    m_searchProgress->setObjectName(u"PBar2"_s);
    m_searchProgress->setTextVisible(false);
    m_searchProgress->setFixedHeight(16);
    layout->addWidget(m_searchProgress);
    layout->addStretch();
    left->setFixedWidth(m_field->width() + 20);
    return left;
}

QWidget *TFAnalyse::createSearchSettings()
{
    auto *gr1 = new QGroupBox(u"Such-Modalitäten"_s);
    gr1->setObjectName(u"Gr1"_s);
    gr1->setFixedWidth(m_field->width());
    auto *layout = new QGridLayout(gr1);
    m_occurrenceMode = new QRadioButton(u"Nur Auftreten der Auswahl suchen"_s, gr1);
    m_occurrenceMode->setObjectName(u"RG1"_s);
    m_occurrenceMode->setChecked(true);
    m_combinationMode = new QRadioButton(u"Aus der Auswahl alle Kombi-\nnationen suchen aus..."_s, gr1);
    m_combinationMode->setObjectName(u"RG2"_s);
    m_comboAuswahl = choiceBox(u"ComboAuswahl"_s, gr1);
    for (int i = kMinSearchSize; i <= kMaxSearchSize; ++i)
        m_comboAuswahl->addItem(QString::number(i) + u" Zahlen"_s);
    m_comboAuswahl->setCurrentIndex(-1);
    layout->addWidget(m_occurrenceMode, 0, 0, 1, 3);
    layout->addWidget(m_combinationMode, 1, 0, 1, 2);
    layout->addWidget(m_comboAuswahl, 1, 2);

    layout->addWidget(new QLabel(u"Auswertungszeitraum"_s, gr1), 2, 0, 1, 3);
    layout->addWidget(new QLabel(u"Datum"_s, gr1), 3, 1);
    layout->addWidget(new QLabel(u"von:"_s, gr1), 4, 0);
    m_fromDate = choiceBox(u"Combo1"_s, gr1);
    layout->addWidget(m_fromDate, 4, 1);
    layout->addWidget(new QLabel(u"bis:"_s, gr1), 5, 0);
    m_toDate = choiceBox(u"Combo2"_s, gr1);
    layout->addWidget(m_toDate, 5, 1);
    m_bSuche = new QPushButton(u"Suchen"_s, gr1);
    m_bSuche->setObjectName(u"BSuche"_s);
    m_bSuche->setMinimumHeight(38);
    layout->addWidget(m_bSuche, 4, 2, 2, 1);
    layout->setColumnStretch(1, 1);

    connect(m_comboAuswahl, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            m_combinationMode->setChecked(true);
    });
    connect(m_fromDate, &QComboBox::currentIndexChanged, this, [this](int index) { m_start = index; });
    connect(m_toDate, &QComboBox::currentIndexChanged, this, [this](int index) { m_end = index; });
    connect(m_bSuche, &QPushButton::clicked, this, &TFAnalyse::BSucheClick);
    return gr1;
}

QWidget *TFAnalyse::createSearchResult()
{
    auto *area = new QWidget;
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pOben = panel(u"POben"_s, u"  Suchergebnis"_s, area);
    QFont bold = m_pOben->font();
    bold.setBold(true);
    m_pOben->setFont(bold);
    layout->addWidget(m_pOben);
    // The date column widens for fonts in which a date needs more than its 65 pixels.
    const int dateWidth = qMax(65, area->fontMetrics().horizontalAdvance(u"00.00.0000"_s) + 8);
    m_searchGrid = grid(u"G1"_s, m_searchModel, {dateWidth, 40}, area);
    for (int c = SearchResult::FirstNumberColumn; c < SearchResult::ColumnCount; ++c)
        setGridColumnWidth(m_searchGrid, c, 22);
    m_searchGrid->setMinimumHeight(120);
    layout->addWidget(m_searchGrid, 1);
    m_pErgebnis = greenPanel(u"PErgebnis"_s, area);
    layout->addWidget(m_pErgebnis);
    return area;
}

QWidget *TFAnalyse::createRankingGroup()
{
    auto *group = new QGroupBox(u"Häufigste und seltenste Kombinationen aus 2, 3, 4 und 5 Zahlen"_s);
    group->setObjectName(u"GrRanking"_s);
    auto *layout = new QHBoxLayout(group);
    layout->addWidget(createRankingControls());

    auto list = [group](const QString &headerName, const QString &header, QTableView *view) {
        auto *column = new QVBoxLayout;
        column->setSpacing(0);
        QLabel *title = panel(headerName, header, group);
        title->setAlignment(Qt::AlignCenter);
        column->addWidget(title);
        column->addWidget(view);
        return column;
    };
    m_topsGrid = grid(u"GK1"_s, m_topsModel, {45, 95, 45}, group);
    m_flopsGrid = grid(u"GK2"_s, m_flopsModel, {45, 95, 45}, group);
    for (QTableView *view : {m_topsGrid, m_flopsGrid}) {
        view->setMinimumHeight(9 * kRowHeight + 30);
        view->setMinimumWidth(view->horizontalHeader()->length() + 24);
    }
    m_rankingProgress = new QProgressBar(group);
    m_rankingProgress->setObjectName(u"PBar"_s);
    m_rankingProgress->setOrientation(Qt::Vertical);
    m_rankingProgress->setTextVisible(false);
    m_rankingProgress->setFixedWidth(14);
    layout->addLayout(list(u"Panel5"_s, u"Tops"_s, m_topsGrid));
    layout->addWidget(m_rankingProgress);
    layout->addLayout(list(u"Panel7"_s, u"Flops"_s, m_flopsGrid));
    return group;
}

QWidget *TFAnalyse::createRankingControls()
{
    auto *controls = new QWidget;
    auto *layout = new QVBoxLayout(controls);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label7 = new QLabel(u"Kombination aus"_s, controls);
    label7->setObjectName(u"Label7"_s);
    layout->addWidget(label7);
    m_comboKombi = choiceBox(u"ComboKombi"_s, controls);
    for (int k = kMinRankingSize; k <= kMaxRankingSize; ++k)
        m_comboKombi->addItem(QString::number(k) + u" Zahlen"_s);
    m_comboKombi->setCurrentIndex(-1);
    layout->addWidget(m_comboKombi);

    auto *rgAusw = new QGroupBox(u"Auswertungszeitraum"_s, controls);
    rgAusw->setObjectName(u"RGAusw"_s);
    auto *radios = new QVBoxLayout(rgAusw);
    m_rgAusw = new QButtonGroup(rgAusw);
    const QStringList items{u"gesamt"_s, u"wie links festgelegt"_s};
    for (int i = 0; i < items.size(); ++i) {
        auto *radio = new QRadioButton(items[i], rgAusw);
        radio->setObjectName(u"RGAusw"_s + QString::number(i));
        radio->setChecked(i == 0);
        m_rgAusw->addButton(radio, i);
        radios->addWidget(radio);
    }
    layout->addWidget(rgAusw);

    m_bStart = new QPushButton(controls);
    m_bStart->setObjectName(u"BStart"_s);
    m_bStart->setMinimumHeight(38);
    setRankingIdle(true);
    connect(m_bStart, &QPushButton::clicked, this, &TFAnalyse::BStartClick);
    layout->addWidget(m_bStart);

    m_pStatus = panel(u"PStatus"_s, QString(), controls);
    m_pStatus->setAlignment(Qt::AlignCenter);
    setRankingStatus(RankingStatus::Waiting);
    m_pRoutinen = panel(u"PRoutinen"_s, u"Prüfroutinen:"_s, controls);
    m_pErwartung = panel(u"PErwartung"_s, u"Erwartungswert:"_s, controls);
    m_pDauer = panel(u"PDauer"_s, u"Dauer:"_s, controls);
    for (QLabel *l : {m_pStatus, m_pRoutinen, m_pErwartung, m_pDauer})
        layout->addWidget(l);
    layout->addStretch();
    return controls;
}

// --- Period lists ---------------------------------------------------------

void TFAnalyse::showPeriodDates()
{
    const DrawHistoryStore &store = m_draws;
    const QSignalBlocker block1(m_fromDate);
    const QSignalBlocker block2(m_toDate);
    // A period holds two draws at least: it cannot start with the newest.
    m_fromDate->setModel(new DrawDateListModel(&store, {.leaveOutNewest = 1}, this));
    m_toDate->setModel(new DrawDateListModel(&store, this));
}

void TFAnalyse::choosePeriod(int startChoice)
{
    {
        const QSignalBlocker block1(m_fromDate);
        const QSignalBlocker block2(m_toDate);
        m_fromDate->setCurrentIndex(m_fromDate->count() > 0 ? qBound(0, startChoice, m_fromDate->count() - 1) : -1);
        m_toDate->setCurrentIndex(m_toDate->count() - 1);
    }
    m_start = qMax(0, m_fromDate->currentIndex());
    m_end = m_toDate->currentIndex();
}

void TFAnalyse::drawDateAppended()
{
    // The new draws joined both lists; the chosen start stays and the
    // newest draw becomes the end.
    choosePeriod(m_fromDate->currentIndex());
}

// --- Search ---------------------------------------------------------------

void TFAnalyse::BMusterClick(int number)
{
    m_field->BMusterClick(number);
}

void TFAnalyse::BitBtn5Click()
{
    m_field->clearSelection();
}

bool TFAnalyse::searchRunning() const
{
    return m_searchRun->isRunning();
}

void TFAnalyse::BSucheClick()
{
    if (m_searchRun->isRunning())
        return;
    SearchRequest request;
    request.selection = m_field->selection();
    request.mode = m_combinationMode->isChecked() ? SearchMode::Combinations : SearchMode::Occurrence;
    request.size = m_comboAuswahl->currentIndex() + kMinSearchSize;
    request.start = m_start;
    request.end = m_end;
    const std::vector<TGewZahlen> &draws = m_draws.draws();

    const SearchRefusal refusal = checkSearchRequest(request, int(draws.size()));
    if (refusal == SearchRefusal::Period) {
        dialogs().error(this, searchRefusalMessage(refusal));
        return;
    }
    const int n = request.end - request.start + 1;
    m_searchProgress->setRange(0, qMax(1, n - 1));
    m_searchProgress->setValue(0);
    if (request.mode == SearchMode::Combinations)
        m_searchModel->blank();
    if (refusal != SearchRefusal::None) {
        dialogs().error(this, searchRefusalMessage(refusal));
        return;
    }

    // The worker searches its own copy of the history.
    auto history = std::make_shared<const std::vector<TGewZahlen>>(draws);
    auto result = std::make_shared<SearchResult>();
    const bool started = m_searchRun->start(
        [history, result, request](const ProgressCallback &progress) {
            *result = runSearch(*history, request, progress);
        },
        [this, result] { searchFinished(std::move(*result)); });
    if (!started) {
        dialogs().error(this, threadRefusalMessage());
        return;
    }
    m_bSuche->setEnabled(false);
    m_lInfo->setText(searchInfoText(request));
    connect(
        m_searchRun, &BackgroundRun::ended, this, [this] { m_bSuche->setEnabled(true); }, Qt::SingleShotConnection);
}

void TFAnalyse::searchFinished(SearchResult result)
{
    m_searchProgress->setValue(m_searchProgress->maximum());
    m_pErgebnis->setText(result.resultText());
    m_lInfo->setText(result.infoText(true));
    m_pOben->setText(result.headerText());
    m_searchModel->setResult(std::move(result));
    m_searchGrid->scrollToTop();
    Q_EMIT searchEnded();
}

void TFAnalyse::Image5Click()
{
    openPartnerPage(this);
}

// --- Ranking --------------------------------------------------------------

bool TFAnalyse::rankingRunning() const
{
    return m_rankingRun->isRunning();
}

bool TFAnalyse::rankingWorkerBusy() const
{
    return m_rankingRun->isWorkerBusy();
}

void TFAnalyse::setRankingIdle(bool idle)
{
    const RankingPicture picture = idle ? StartPicture : AbortPicture;
    m_bStart->setText(idle ? u"Start"_s : u"Abbruch"_s);
    m_bStart->setIcon(vx::picture(idle ? u"media-playback-start"_s : u"media-playback-stop"_s));
    m_bStart->setProperty("ImageIndex", int(picture));
}

void TFAnalyse::setRankingStatus(RankingStatus status)
{
    m_pStatus->setText(rankingStatusText(status));
    paintAnalysePanel(m_pStatus, toColor(rankingStatusColour(status)), Qt::black, false);
}

void TFAnalyse::clearRankingGrids()
{
    m_topsModel->clear();
    m_flopsModel->clear();
}

void TFAnalyse::BStartClick()
{
    if (m_rankingRun->isRunning()) {
        abortRanking();
        return;
    }
    const std::vector<TGewZahlen> &draws = m_draws.draws();
    if (draws.empty())
        return;
    if (m_comboKombi->currentIndex() < 0) {
        dialogs().error(this, searchRefusalMessage(SearchRefusal::NoSize));
        return;
    }
    RankingRequest request;
    request.size = m_comboKombi->currentIndex() + kMinRankingSize;
    request.start = 0;
    request.end = int(draws.size()) - 1;
    if (m_rgAusw->checkedId() == 1) {
        request.start = m_start;
        request.end = m_end;
    }
    // Refused before anything changes, so the status never claims a run.
    if (!isValidPeriod(request.start, request.end, int(draws.size()))) {
        dialogs().error(this, periodRefusalMessage());
        return;
    }

    const int n = request.end - request.start + 1;
    const int size = request.size;
    // The worker ranks its own copy of the history.
    auto history = std::make_shared<const std::vector<TGewZahlen>>(draws);
    auto result = std::make_shared<RankingResult>();
    const bool started = m_rankingRun->start(
        [history, result, request = std::move(request)](const ProgressCallback &progress) {
            RankingRequest withProgress = request;
            withProgress.progress = progress;
            *result = runRanking(*history, withProgress);
        },
        [this, result] { rankingFinished(*result); });
    if (!started) {
        dialogs().error(this, threadRefusalMessage());
        return;
    }

    if (m_topsModel->holdsCombinations() || m_flopsModel->holdsCombinations())
        clearRankingGrids();
    setRankingIdle(false);
    setRankingStatus(RankingStatus::Checking);
    m_rankingClock.start();
    m_rankingCompleted = false;
    m_pErwartung->setText(rankingExpectationText(n, size));
    m_pRoutinen->setText(rankingChecksText(n, size));
    m_rankingProgress->setRange(0, int(binomial(kHighestNumber, size)));
    m_rankingProgress->setValue(0);
}

void TFAnalyse::abortRanking()
{
    m_rankingRun->abort();
    setRankingStatus(RankingStatus::Aborted);
    clearRankingGrids();
    m_rankingProgress->setValue(0);
    setRankingIdle(true);
}

void TFAnalyse::rankingFinished(const RankingResult &result)
{
    setRankingIdle(true);
    if (result.outcome != RankingOutcome::Finished) {
        m_rankingProgress->setValue(0);
        return;
    }
    m_rankingCompleted = true;
    m_rankingProgress->setValue(m_rankingProgress->maximum());
    m_pDauer->setText(rankingDurationText(m_rankingClock.elapsed()));
    m_topsModel->setList(result.tops);
    m_flopsModel->setList(result.flops);
    setRankingStatus(RankingStatus::Finished);
}

void registerAnalyseWindow(AppStores &stores)
{
    WindowRouter::instance().registerWindow(WindowId::Analyse, u"TFAnalyse"_s, WindowRouter::Mode::OpenOrRestore,
                                            [&stores] { return new TFAnalyse(stores.draws); });
}

} // namespace vx
