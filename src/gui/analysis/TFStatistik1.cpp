/*
 * Builds the number statistics window: a grid of the numbers with their counts, a period chosen by
 * two date boxes, a choice of three sort views, and a scatter legend below. The box indices are
 * mirrored into m_start and m_end by their change signals, and the store's signals only move the
 * boxes. computeAndShow checks the period, recounts frequencies and the scatter scale for the two
 * frequency views, and lays the chosen view into the grid model; at creation it fills the grid in
 * number order only. BChartsClick hands on the frequencies of the last count.
 */
#include "gui/analysis/TFStatistik1.h"

#include "analysis/AnalysisSupport.h"
#include "app/AppConstants.h"
#include "draws/DrawDateListModel.h"
#include "draws/DrawHistoryStore.h"

#include "gui/analysis/ScatterLegend.h"
#include "gui/analysis/StatisticsGridModel.h"
#include "gui/analysis/StatisticsMenus.h"
#include "gui/common/FormControls.h"
#include "gui/common/Routing.h"
#include "gui/common/UserDialogs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

// The horizontal pitch of the grid cells; the vertical pitch is passed for both row heights of the
// grid.
constexpr int kCellPitchX = 37; // 36 wide and the gap
constexpr int kCellPitchY = 19; // 18 high and the gap
constexpr int kTopHeight = 22;  // PTop1

// Takes the font by value, so the widget's own font changes only when the bolded copy is set back.
QFont boldFont(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

TFStatistik1::TFStatistik1(const DrawHistoryStore &store, QWidget *parent)
    : QMainWindow(parent)
    , m_store(store)
{
    setObjectName(u"TFStatistik1"_s);
    createStatisticsToolbar(this, u"BitBtn1"_s, false, HelpContext);
    createMenu();

    auto *central = new QWidget(this);
    auto *layout = new QGridLayout(central);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setHorizontalSpacing(16);
    layout->addWidget(createNumberPanel(), 0, 0, Qt::AlignTop);

    auto *side = new QVBoxLayout;
    side->addWidget(createPeriodGroup());
    side->addWidget(createViewGroup());
    m_bSort = fixedButton(u"BSort"_s, u"Auswertung\nstarten"_s, 120, 44, central);
    m_bCharts = fixedButton(u"BCharts"_s, u"Charts\nanzeigen"_s, 120, 44, central);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_bSort);
    buttons->addWidget(m_bCharts);
    buttons->addStretch();
    side->addLayout(buttons);
    m_periodLabel = new QLabel(central);
    m_periodLabel->setObjectName(u"Label1"_s);
    m_periodLabel->setFont(boldFont(m_periodLabel->font()));
    m_periodLabel->setWordWrap(true);
    // Reserves two lines for the period summary, which stays empty until the first user run, so
    // the side column keeps its height when the text appears.
    m_periodLabel->setMinimumHeight(m_periodLabel->fontMetrics().lineSpacing() * 2 + 4);
    side->addWidget(m_periodLabel);
    side->addStretch();
    layout->addLayout(side, 0, 1);

    m_scatterBox = new QGroupBox(u"Streuintervalle nach Standardabweichung"_s, central);
    m_scatterBox->setObjectName(u"Gr3"_s);
    // Hiding the scatter box in the most-absent view keeps its space, so the window does not
    // reflow between views.
    QSizePolicy keepSpace = m_scatterBox->sizePolicy();
    keepSpace.setRetainSizeWhenHidden(true);
    m_scatterBox->setSizePolicy(keepSpace);
    m_legend = new ScatterLegend(m_scatterBox);
    auto *legendLayout = new QVBoxLayout(m_scatterBox);
    legendLayout->addWidget(m_legend);
    layout->addWidget(m_scatterBox, 1, 0, 1, 2);
    // Row 2 holds nothing; its stretch takes the spare height and keeps the panels at the top.
    layout->setRowStretch(2, 1);
    setCentralWidget(central);

    connect(m_bSort, &QPushButton::clicked, this, &TFStatistik1::BSortClick);
    connect(m_bCharts, &QPushButton::clicked, this, &TFStatistik1::BChartsClick);
    // Connected before followDrawHistory, so later index changes caused by the store's signals
    // reach m_start and m_end through these lambdas.
    connect(m_fromDate, &QComboBox::currentIndexChanged, this, [this](int index) { m_start = index; });
    connect(m_toDate, &QComboBox::currentIndexChanged, this, [this](int index) { m_end = index; });
    followDrawHistory();
    // An automatic first count needs at least two draws in the period; with one draw m_end is 0,
    // and with none it stays below 0, so nothing is computed.
    if (m_start < m_end)
        computeAndShow(Run::Creation);

    resize(sizeHint());
    setWindowTitle(vx::windowTitle(WindowTitle::Statistik1));
}

void TFStatistik1::createMenu()
{
    addTicketAndAnalysisMenus(this, true);
    QMenuBar *menus = menuBar();
    QMenu *update = menus->addMenu(u"A&ktualisierung"_s);
    routeTo(update->addAction(u"&Allgemeine Aktualisierungsprüfung"_s), WindowId::Update);
    addToolsMenu(this);
    addExtrasMenu(this);
    QMenu *hilfe = addHelpMenu(this);
    hilfe->addSeparator();
    routeTo(hilfe->addAction(u"In&fo..."_s), WindowId::Info);
}

QWidget *TFStatistik1::createNumberPanel()
{
    auto *p1 = new QFrame;
    p1->setObjectName(u"P1"_s);
    p1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto *layout = new QVBoxLayout(p1);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->setSpacing(2);

    m_chartHeader = new QLabel(p1);
    m_chartHeader->setObjectName(u"PTop1"_s);
    m_chartHeader->setFont(boldFont(m_chartHeader->font()));
    m_chartHeader->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_chartHeader->setFixedHeight(kTopHeight);
    m_expectedPanel = new QLabel(u"P = "_s, m_chartHeader);
    m_expectedPanel->setObjectName(u"Panel1"_s);
    m_expectedPanel->setFont(boldFont(m_expectedPanel->font()));
    m_expectedPanel->setAlignment(Qt::AlignCenter);
    m_expectedPanel->setMinimumWidth(80);
    m_expectedPanel->setAutoFillBackground(true);
    QPalette expected = m_expectedPanel->palette();
    expected.setColor(QPalette::Window, QColor(111, 111, 111));
    expected.setColor(QPalette::WindowText, QColor(251, 253, 179));
    m_expectedPanel->setPalette(expected);
    QSizePolicy keepSpace = m_expectedPanel->sizePolicy();
    keepSpace.setRetainSizeWhenHidden(true);
    m_expectedPanel->setSizePolicy(keepSpace);
    auto *top = new QHBoxLayout(m_chartHeader);
    top->setContentsMargins(0, 0, 0, 0);
    top->addStretch();
    top->addWidget(m_expectedPanel);
    layout->addWidget(m_chartHeader);

    m_model = new StatisticsGridModel(this);
    m_grid = createNumberGridView(m_model, u"GZahlen"_s, kCellPitchX, kCellPitchY, kCellPitchY, p1);
    layout->addWidget(m_grid);
    return p1;
}

QWidget *TFStatistik1::createPeriodGroup()
{
    auto *group = new QGroupBox(u"Auswertungs-Zeitraum"_s);
    group->setObjectName(u"GroupBox1"_s);
    auto *grid = new QGridLayout(group);
    m_fromDate = dateBox(u"Co1"_s, group, 16);
    m_toDate = dateBox(u"Co2"_s, group, 16);
    grid->addWidget(new QLabel(u"Datum"_s, group), 0, 1);
    grid->addWidget(new QLabel(u"von"_s, group), 1, 0);
    grid->addWidget(m_fromDate, 1, 1);
    grid->addWidget(new QLabel(u"Datum"_s, group), 2, 1);
    grid->addWidget(new QLabel(u"bis"_s, group), 3, 0);
    grid->addWidget(m_toDate, 3, 1);
    return group;
}

QWidget *TFStatistik1::createViewGroup()
{
    auto *group = new QGroupBox(u"Sortiert nach..."_s);
    group->setObjectName(u"RG1"_s);
    auto *column = new QVBoxLayout(group);
    m_viewChoice = new QButtonGroup(group);
    const QString items[] = {u"...Nummern 1 - 70"_s, u"...Häufigkeit absteigend"_s, u"...meist ausgeblieben "_s};
    for (int i = 0; i < 3; ++i) {
        auto *item = new QRadioButton(items[i], group);
        m_viewChoice->addButton(item, i);
        column->addWidget(item);
    }
    m_viewChoice->button(0)->setChecked(true);
    return group;
}

void TFStatistik1::followDrawHistory()
{
    showPeriodDates(m_fromDate, m_toDate, new DrawDateListModel(&m_store, this));
    // The period starts at the first draw and ends wherever the end box stands after it was
    // filled.
    m_start = 0;
    m_end = m_toDate->currentIndex();
    // The boxes' model has followed the store before these run.
    connect(&m_store, &DrawHistoryStore::drawsAppended, this, &TFStatistik1::chooseNewestEnd);
    connect(&m_store, &DrawHistoryStore::historyReplaced, this, &TFStatistik1::chooseWholeHistory);
}

void TFStatistik1::chooseWholeHistory()
{
    // The members are set again below because a box whose index does not change emits no
    // currentIndexChanged.
    chooseWholePeriod(m_fromDate, m_toDate);
    m_start = 0;
    m_end = m_toDate->currentIndex();
}

void TFStatistik1::chooseNewestEnd()
{
    // m_end follows through the end box's change lambda; if the index was already the last one, no
    // signal comes and m_end is already right.
    m_toDate->setCurrentIndex(m_toDate->count() - 1);
}

void TFStatistik1::BSortClick()
{
    computeAndShow(Run::User);
}

void TFStatistik1::computeAndShow(Run run)
{
    const std::vector<TGewZahlen> &draws = m_store.draws();
    // A refused period leaves the grid, scale and labels as they were.
    if (!isStatisticsPeriod(m_start, m_end, int(draws.size()))) {
        dialogs().error(this, periodRefusalMessage());
        return;
    }
    // The button ids 0 to 2 from createViewGroup are cast straight to StatisticsView, so the order
    // of the radio buttons has to match that enumeration.
    const auto view = StatisticsView(m_viewChoice->checkedId());
    // The most-absent view keeps the frequencies and scale of the previous count, which the chart
    // button then still hands on.
    if (view != StatisticsView::MostAbsent) {
        m_statistics.start = m_start;
        m_statistics.end = m_end;
        m_statistics.frequency = countFrequencies(draws, m_start, m_end);
        m_scale = computeScatterScale(m_statistics.drawCount());
        showScatter();
    }
    if (run == Run::Creation) {
        // The numbers stay in their own slots; header and summary stay empty.
        m_model->setSlots(layoutStatisticsView(StatisticsView::ByNumber, m_statistics, m_scale).slots);
        return;
    }
    // The absences always belong to the chosen period; the frequencies (and
    // so the chart) to the last period counted in view 0 or 1.
    NumberStatistics shown = m_statistics;
    if (view == StatisticsView::MostAbsent)
        shown.absence = countAbsences(draws, m_start, m_end);
    const StatisticsViewLayout layout = layoutStatisticsView(view, shown, m_scale);
    m_scatterBox->setVisible(layout.showScatter);
    m_expectedPanel->setVisible(layout.showScatter);
    m_model->setSlots(layout.slots);
    m_chartHeader->setText(layout.header);
    // The bounds are inclusive: start 0 and end 99 give a summary of 100 draws.
    m_periodLabel->setText(periodSummaryText(m_end - m_start + 1));
}

void TFStatistik1::showScatter()
{
    m_expectedPanel->setText(m_scale.expectedPanelText());
    m_legend->showScale(m_scale);
}

void TFStatistik1::BChartsClick()
{
    Q_EMIT chartRequested(m_statistics.frequency);
}

} // namespace vx
