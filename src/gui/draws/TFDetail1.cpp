/*
 * Builds the pattern view around one LiveDrawPatterns over the store and two PatternGridModel
 * grids on it: g1 with every draw and g2 with the result of a run search, only one of them shown
 * at a time. The checkbox switches between them; while it is on, each change to the draws or to
 * the spin box runs Sondieren again and refills g2. The toolbar takes a snapshot of, or repaints,
 * whichever grid is visible, and snapshots go through the shared opener, so their numbering runs
 * across both views.
 */
#include "gui/draws/TFDetail1.h"

#include "app/AppConstants.h"
#include "draws/LiveDrawPatterns.h"

#include "gui/common/Routing.h"
#include "gui/draws/HistoryViewParts.h"
#include "gui/draws/PatternGridModel.h"
#include "gui/draws/SnapshotWindows.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

constexpr int kRowHeight = 16;
constexpr int kDateWidth = 64;
constexpr int kNumberWidth = 18;
constexpr int kRepeaterWidth = 30;
constexpr int kStartRunLength = 6;
// Where the mark sits in a picture of the grid: a to the left of its right
// edge, b above its bottom.
constexpr int kMarkA = 1126;
constexpr int kMarkB = 58;

} // namespace

// The view makes its own LiveDrawPatterns over the store as a child of the window, and both models
// follow it.
TFDetail1::TFDetail1(const DrawHistoryStore &store, std::shared_ptr<SnapshotWindows> snapshots, QWidget *parent)
    : QMainWindow(parent)
    , m_patterns(new LiveDrawPatterns(store, this))
    , m_snapshots(std::move(snapshots))
    , m_allModel(new PatternGridModel(m_patterns, PatternGridModel::Content::AllDraws, this))
    , m_foundModel(new PatternGridModel(m_patterns, PatternGridModel::Content::FoundDraws, this))
{
    setObjectName(u"TFDetail1"_s);
    setWindowTitle(vx::windowTitle(WindowTitle::Plain));

    QToolBar *bar = addViewToolbar(this);
    connect(addCaptionButton(bar, u"BSchliessen"_s, u"window-close"_s, u"Schließen"_s), &QAction::triggered, this,
            &QWidget::close);
    connect(addCaptionButton(bar, u"BAbbild"_s, u"camera-photo"_s, u"Abbild der Muster"_s), &QAction::triggered, this,
            &TFDetail1::BAbbildClick);
    connect(addCaptionButton(bar, u"BNeu"_s, u"view-refresh"_s, u"Muster neu zeichnen"_s), &QAction::triggered, this,
            &TFDetail1::BNeuClick);
    addToolbarSpacer(bar);
    addPartnerBanner(bar, u"Banner"_s, this);

    m_allGrid = createGrid(u"g1"_s, m_allModel);
    m_foundGrid = createGrid(u"g2"_s, m_foundModel);
    // g2 starts hidden, so visibleGrid gives g1 until a search is shown.
    m_foundGrid->hide();

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(createFilter());
    layout->addWidget(m_allGrid, 1);
    layout->addWidget(m_foundGrid, 1);
    setCentralWidget(central);
    addViewHelpKey(this);

    // The window is as wide as g1's columns plus the 4-pixel margins on both sides.
    resize(fullGridWidth(m_allGrid) + 8, 640);

    // The models, made first, have followed a change before the search is made again.
    connect(m_patterns, &LiveDrawPatterns::appended, this, &TFDetail1::searchAgainIfShown);
    connect(m_patterns, &LiveDrawPatterns::changed, this, &TFDetail1::searchAgainIfShown);
    connect(m_patterns, &LiveDrawPatterns::rebuilt, this, &TFDetail1::searchAgainIfShown);
}

QTableView *TFDetail1::createGrid(const QString &name, PatternGridModel *model)
{
    auto *grid = new QTableView(this);
    grid->setObjectName(name);
    grid->setModel(model);
    setUpHistoryGrid(grid, kRowHeight, kDateWidth, kNumberWidth);
    grid->setColumnWidth(PatternGridModel::ColRepeaters, kRepeaterWidth);
    // The minimum width keeps every column in view with no horizontal scroll bar.
    grid->setMinimumWidth(fullGridWidth(grid));
    return grid;
}

QWidget *TFDetail1::createFilter()
{
    auto *filter = new QWidget(this);
    auto *layout = new QHBoxLayout(filter);
    layout->setContentsMargins(0, 0, 0, 0);
    m_cbNur = new QCheckBox(u"Nur Gewinnreihen mit Zahlenfolgen anzeigen aus"_s, filter);
    m_cbNur->setObjectName(u"cbNur"_s);
    m_spinZ = new QSpinBox(filter);
    m_spinZ->setObjectName(u"spinZ"_s);
    m_spinZ->setRange(kMinSearchedRun, kMaxSearchedRun);
    m_spinZ->setSingleStep(1);
    m_spinZ->setValue(kStartRunLength);
    m_foundCount = new QLabel(u"0 gefunden"_s, filter);
    m_foundCount->setObjectName(u"Panel5"_s);
    m_foundCount->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_foundCount->setMinimumWidth(110);
    m_foundCount->hide();
    layout->addWidget(m_cbNur);
    layout->addWidget(m_spinZ);
    layout->addWidget(new QLabel(u"Zahlen"_s, filter));
    layout->addSpacing(20);
    layout->addWidget(m_foundCount);
    layout->addStretch();

    connect(m_cbNur, &QCheckBox::toggled, this, &TFDetail1::filterSwitched);
    connect(m_spinZ, &QSpinBox::valueChanged, this, &TFDetail1::searchAgainIfShown);
    return filter;
}

QTableView *TFDetail1::visibleGrid() const
{
    // isVisibleTo asks whether the grid would show once the window shows, so the answer holds even
    // while the window itself is hidden.
    return m_foundGrid->isVisibleTo(this) ? m_foundGrid : m_allGrid;
}

void TFDetail1::filterSwitched(bool on)
{
    if (on) {
        Sondieren();
        return;
    }
    // Turning the filter off only swaps the grids; the found model keeps its last result until the
    // next search.
    m_foundGrid->hide();
    m_foundCount->hide();
    m_allGrid->show();
}

void TFDetail1::searchAgainIfShown()
{
    if (m_cbNur->isChecked())
        Sondieren();
}

void TFDetail1::Sondieren()
{
    // The run length is the spin box's value; e.g. spinZ 6 finds the draws with a run of exactly
    // six consecutive numbers, and an empty result leaves g2 with its one empty row and "0
    // gefunden".
    const std::vector<int> found = m_patterns->patterns().Sondieren(m_spinZ->value());
    m_foundCount->setText(QString::number(found.size()) + u" gefunden"_s);
    m_foundModel->setFoundDraws(found);
    m_allGrid->hide();
    m_foundGrid->show();
    m_foundCount->show();
}

QWidget *TFDetail1::BAbbildClick()
{
    // The picture window gets an empty caption; kMarkA and kMarkB place the mark.
    return m_snapshots->Schnappschuss(visibleGrid(), QString(), kMarkA, kMarkB, this);
}

void TFDetail1::BNeuClick()
{
    // Only the viewport is repainted; the models are not reset.
    visibleGrid()->viewport()->update();
}

} // namespace vx
