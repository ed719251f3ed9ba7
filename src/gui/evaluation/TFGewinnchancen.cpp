/*
 * Builds a window with one grid per KENO type, from kMinKenoType to kMaxKenoType, and one Plus 5
 * grid, laid out three to a row inside a scroll area. Each grid is a table view over its own
 * ChancesTableModel. The stake combo drives showKenoChances, which refills every type model at the
 * chosen stake code. The Plus 5 grid and its box title are refilled from m_plus5StakeCents
 * whenever setPlus5StakeCents stores a new value. The window's width is taken from the grid views
 * after their first fill, and registerGewinnchancenWindow keeps the Plus 5 stake tied to the
 * settings.
 */
#include "gui/evaluation/TFGewinnchancen.h"

#include "app/AppConstants.h"
#include "app/AppStores.h"
#include "common/GermanFormat.h"
#include "draws/KenoRules.h"
#include "evaluation/ExpectedReturn.h"

#include "gui/common/FormControls.h"
#include "gui/common/GridSetup.h"
#include "gui/common/Routing.h"
#include "gui/common/SystemServices.h"
#include "gui/common/WindowRouter.h"
#include "gui/evaluation/Plus5StakeSetting.h"
#include "gui/evaluation/ChancesTableModel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

constexpr int kRowHeight = 18;
// Grids per layout row: the grid at place p goes to row p / 3, column p % 3, so place 4 lands in
// row 1, column 1.
constexpr int kGridColumns = 3;

QString plus5Caption(qint64 stakeCents)
{
    return u"Plus 5 (Einsatz %1 € je Ziehung)"_s.arg(formatCents(stakeCents));
}

} // namespace

TFGewinnchancen::TFGewinnchancen(QWidget *parent)
    : QMainWindow(parent)
    , m_plus5StakeCents(kDefaultPlus5StakeCents)
{
    setObjectName(u"TFGewinnchancen"_s);
    createMenuAndToolbar();

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    auto *top = new QHBoxLayout;
    auto *stakeLabel = new QLabel(u"Einsatz je Spielfeld:"_s, central);
    m_stake = choiceBox(u"ComboEinsatz"_s, central);
    // Code 0 of kStakeEuro gets no entry, so combo index = code - 1. stakeCode and setStakeCode
    // both rely on this: index 2 is code 3.
    for (int code = 1; code < int(kStakeEuro.size()); ++code)
        m_stake->addItem(stakeCaption(code));
    m_stake->setCurrentIndex(0);
    stakeLabel->setBuddy(m_stake);
    top->addWidget(stakeLabel);
    top->addWidget(m_stake);
    top->addSpacing(16);
    auto *intro = new QLabel(u"Die Wahrscheinlichkeiten sind exakt aus 20 gezogenen von 70 Zahlen berechnet. Die "
                             u"gelb hinterlegte Erwartung ist der Gewinn, der im Mittel vieler Spiele auf ein Spiel "
                             u"entfällt – weniger als der Einsatz."_s,
                             central);
    intro->setObjectName(u"LErklaerung"_s);
    intro->setWordWrap(true);
    top->addWidget(intro, 1);
    layout->addLayout(top);

    // Created without a parent; setWidget on the scroll area takes ownership of it.
    auto *grids = new QWidget;
    auto *gridLayout = new QGridLayout(grids);
    int place = 0;
    // place advances with type, so after the loop it is the first free cell, and the Plus 5 box
    // goes there.
    for (int type = kMinKenoType; type <= kMaxKenoType; ++type, ++place) {
        auto *group = new QGroupBox(u"KENO-Typ %1"_s.arg(type), grids);
        group->setObjectName(u"GrTyp"_s + QString::number(type));
        auto *model = new ChancesTableModel(u"Treffer"_s, this);
        m_typeModels[type] = model;
        addGrid(group, u"GTyp"_s + QString::number(type), model);
        gridLayout->addWidget(group, place / kGridColumns, place % kGridColumns, Qt::AlignTop);
    }
    m_plus5Group = new QGroupBox(grids);
    m_plus5Group->setObjectName(u"GrPlus5"_s);
    m_plus5Model = new ChancesTableModel(u"Endziffern"_s, this);
    addGrid(m_plus5Group, u"GPlus5"_s, m_plus5Model);
    gridLayout->addWidget(m_plus5Group, place / kGridColumns, place % kGridColumns, Qt::AlignTop);
    // An empty stretching row below the last row of grids keeps the boxes packed at the top when
    // the window is taller than they are.
    gridLayout->setRowStretch(place / kGridColumns + 1, 1);

    auto *scroll = new QScrollArea(central);
    scroll->setObjectName(u"ScrollGrids"_s);
    scroll->setWidgetResizable(true);
    scroll->setWidget(grids);
    layout->addWidget(scroll, 1);
    setCentralWidget(central);

    // Connected only after the combo is filled and set to index 0, so building it fires nothing;
    // the next line does the first fill explicitly.
    connect(m_stake, &QComboBox::currentIndexChanged, this, &TFGewinnchancen::showKenoChances);
    showKenoChances();
    showPlus5Chances();

    addHelpKey(this, HelpContext);
    // Three grids side by side, each in its box, measured once they hold their rows.
    int gridWidth = 0;
    for (const QTableView *view : grids->findChildren<QTableView *>())
        gridWidth = qMax(gridWidth, view->width());
    // Each of the three columns gets the widest grid plus three layout spacings, then room for a
    // vertical scroll bar and 40 px. With grids 330 px wide and spacing 6, the three columns take
    // 3 × (330 + 18) = 1044 px before the scroll bar and margin. The height is fixed at 760.
    resize(kGridColumns * (gridWidth + 3 * gridLayout->spacing()) + scroll->verticalScrollBar()->sizeHint().width()
               + 40,
           760);
    setWindowTitle(vx::windowTitle(WindowTitle::Gewinnchancen));
}

void TFGewinnchancen::createMenuAndToolbar()
{
    QToolBar *bar = addWindowToolbar(this);
    addCloseButton(bar, this);
    addRouteButtons(bar, {RouteButton::Bilanz, RouteButton::Tippcenter, RouteButton::Statistik});
    addToolsAndHelpButtons(bar, this, HelpContext);

    addViewerMenus(this,
                   {{u"&Gewinnauswertung"_s, WindowId::Auswertung},
                    {u"&Bilanz"_s, WindowId::Bilanz},
                    {u"&Rückblick"_s, WindowId::Rueckblick}},
                   HelpContext);
}

QTableView *TFGewinnchancen::addGrid(QGroupBox *group, const QString &name, ChancesTableModel *model)
{
    // The group gets one table view bound to the model, 18 px rows and no scroll bars of its own.
    // Columns are sized to sample texts so the largest values fit.
    auto *layout = new QVBoxLayout(group);
    auto *view = new QTableView(group);
    view->setObjectName(name);
    view->setModel(model);
    setUpGrid(view, kRowHeight);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setGridColumnWidth(view, ChancesTableModel::HitsColumn, 56, u"10"_s);
    setGridColumnWidth(view, ChancesTableModel::ProbabilityColumn, 110, u"0,000000000000"_s);
    setGridColumnWidth(view, ChancesTableModel::OddsColumn, 80, u"2.147.181"_s);
    setGridColumnWidth(view, ChancesTableModel::PayoutColumn, 80, u"1.000.000,00"_s);
    layout->addWidget(view);
    // Runs on every reset, so spans and size always match the current rows.
    connect(model, &QAbstractItemModel::modelReset, view, [view, model] {
        // The two rows of the expectation: their caption spans the columns
        // of chance and odds.
        view->clearSpans();
        // Spans are set only when the model holds rows; an empty table keeps none.
        if (model->rowCount() > 0) {
            // Starting at column 0 with width PayoutColumn, the span covers every column before
            // the payout column, which stays a cell of its own.
            view->setSpan(model->expectationRow(), 0, 1, ChancesTableModel::PayoutColumn);
            view->setSpan(model->expectationRow() + 1, 0, 1, ChancesTableModel::PayoutColumn);
        }
        // The view is fixed to exactly its header plus all rows, so it never scrolls inside
        // itself. With a 20 px header, 12 rows and a 1 px frame, the height is 20 + 216 + 2 = 238.
        // The outer scroll area handles any overflow.
        view->setFixedSize(view->horizontalHeader()->length() + 2 * view->frameWidth(),
                           view->horizontalHeader()->sizeHint().height() + model->rowCount() * kRowHeight
                               + 2 * view->frameWidth());
    });
    return view;
}

void TFGewinnchancen::showKenoChances()
{
    // One stake code, read once, is used for every type's expectation.
    const int code = stakeCode();
    for (auto &[type, model] : m_typeModels)
        model->setExpectation(kenoExpectation(type, code));
}

void TFGewinnchancen::showPlus5Chances()
{
    m_plus5Group->setTitle(plus5Caption(m_plus5StakeCents));
    m_plus5Model->setExpectation(plus5Expectation(m_plus5StakeCents));
}

void TFGewinnchancen::setStakeCode(int code)
{
    // Codes that isStakeCode rejects leave the combo as it is.
    if (isStakeCode(code))
        m_stake->setCurrentIndex(code - 1);
}

int TFGewinnchancen::stakeCode() const
{
    // Inverse of setStakeCode: index 0 is code 1.
    return m_stake->currentIndex() + 1;
}

void TFGewinnchancen::setPlus5StakeCents(qint64 cents)
{
    // Stored and shown at once: the box title and the Plus 5 model both follow.
    m_plus5StakeCents = cents;
    showPlus5Chances();
}

ChancesTableModel *TFGewinnchancen::typeModel(int type) const
{
    // Returns nullptr for any type without a grid.
    const auto found = m_typeModels.find(type);
    return found == m_typeModels.end() ? nullptr : found->second;
}

void registerGewinnchancenWindow(AppStores &stores)
{
    WindowRouter::instance().registerWindow(
        WindowId::Gewinnchancen, u"TFGewinnchancen"_s, WindowRouter::Mode::OpenOrRestore, [&stores] {
            auto *chances = new TFGewinnchancen;
            // The callback captures the new window's pointer and passes each stake it receives on
            // to setPlus5StakeCents.
            followPlus5Stake(stores.settings, chances, [chances](qint64 cents) { chances->setPlus5StakeCents(cents); });
            return chances;
        });
}

} // namespace vx
