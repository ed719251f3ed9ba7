/*
 * Shows the draw history as a marking grid. A LiveDrawPatterns built on the store feeds a
 * MarkingGridModel, and the table view displays that model. Radio buttons pick the marking rule
 * and a combo box picks the last digit; any change to either goes through ruleChosen into the
 * model. The toolbar closes the window, routes to the repeater window and asks the shared
 * SnapshotWindows for a picture of the grid.
 */
#include "gui/draws/TFDetail2.h"

#include "app/AppConstants.h"
#include "draws/LiveDrawPatterns.h"

#include "gui/common/Routing.h"
#include "gui/common/WindowRouter.h"
#include "gui/draws/HistoryViewParts.h"
#include "gui/draws/MarkingGridModel.h"
#include "gui/draws/SnapshotWindows.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

constexpr int kRowHeight = 18;
constexpr int kDateWidth = 64;
constexpr int kNumberWidth = 20;
// Where the mark sits in a picture of the grid: a to the left of its right
// edge, b above its bottom.
constexpr int kMarkA = 420;
constexpr int kMarkB = 26;

} // namespace

// m_patterns is initialised before m_model because the header declares it first. The model is
// built from m_patterns, so that declaration order has to stay as it is.
TFDetail2::TFDetail2(const DrawHistoryStore &store, std::shared_ptr<SnapshotWindows> snapshots, QWidget *parent)
    : QMainWindow(parent)
    , m_patterns(new LiveDrawPatterns(store, this))
    , m_snapshots(std::move(snapshots))
    , m_model(new MarkingGridModel(m_patterns, this))
{
    setObjectName(u"TFDetail2"_s);
    setWindowTitle(vx::windowTitle(WindowTitle::Plain));

    QToolBar *bar = addViewToolbar(this);
    connect(addCaptionButton(bar, u"BSchliessen"_s, u"window-close"_s, u"Schließen"_s), &QAction::triggered, this,
            &QWidget::close);
    routeTo(addCaptionButton(bar, u"BMuster1"_s, u"varnaplex-repeaters"_s, u"Wiederholer-\nMarkierung..."_s),
            WindowId::Detail1);
    connect(addCaptionButton(bar, u"BAbbild"_s, u"camera-photo"_s, u"Abbild der Markierungen"_s), &QAction::triggered,
            this, &TFDetail2::BAbbildClick);

    m_grid = new QTableView(this);
    m_grid->setObjectName(u"g1"_s);
    m_grid->setModel(m_model);
    setUpHistoryGrid(m_grid, kRowHeight, kDateWidth, kNumberWidth);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(createChoices());
    layout->addWidget(m_grid, 1);
    setCentralWidget(central);
    addViewHelpKey(this);

    // The grid never gets narrower than all its columns together. The window adds 8 pixels for the
    // layout margins of 4 on each side and starts 640 pixels high.
    m_grid->setMinimumWidth(fullGridWidth(m_grid));
    resize(fullGridWidth(m_grid) + 8, 640);
}

QWidget *TFDetail2::createChoices()
{
    auto *choices = new QWidget(this);
    auto *layout = new QHBoxLayout(choices);
    layout->setContentsMargins(0, 0, 0, 0);
    m_rules = new QButtonGroup(choices);
    const struct
    {
        const char16_t *name;
        const char16_t *caption;
        MarkingRule rule;
    } kRules[] = {
        {u"cbEnd", u"Endzahl markieren", MarkingRule::EndDigit},
        {u"cbNur", u"Nur Gewinnzahlen markieren", MarkingRule::Repeaters},
        {u"cb35", u"1..35, 36..70 markieren", MarkingRule::Halves},
    };
    auto *radios = new QVBoxLayout;
    for (const auto &r : kRules) {
        auto *radio = new QRadioButton(QString::fromUtf16(r.caption), choices);
        radio->setObjectName(QString::fromUtf16(r.name));
        // Each button id is the int value of its MarkingRule, so ruleChosen can cast checkedId
        // straight back to a rule.
        m_rules->addButton(radio, int(r.rule));
        radios->addWidget(radio);
    }
    // A button is checked before ruleChosen first runs, so checkedId never hands the model -1.
    m_rules->button(int(MarkingRule::Repeaters))->setChecked(true);
    layout->addLayout(radios);

    m_comboEndz = new QComboBox(choices);
    m_comboEndz->setObjectName(u"comboEndz"_s);
    // Item i holds the digit i, so the current index is passed on as the digit itself.
    for (int digit = 0; digit <= 9; ++digit)
        m_comboEndz->addItem(QString::number(digit));
    m_comboEndz->setCurrentIndex(0);
    layout->addWidget(m_comboEndz, 0, Qt::AlignTop);
    layout->addStretch();

    connect(m_rules, &QButtonGroup::idClicked, this, &TFDetail2::ruleChosen);
    connect(m_comboEndz, &QComboBox::currentIndexChanged, this, &TFDetail2::ruleChosen);
    // Pushes the starting state, repeaters with digit 0, into the model before any click.
    ruleChosen();
    return choices;
}

void TFDetail2::ruleChosen()
{
    // The digit is passed whichever rule is on. Both signals lead here, so choosing a digit while
    // another rule is active also calls setRule with that rule.
    m_model->setRule(MarkingRule(m_rules->checkedId()), m_comboEndz->currentIndex());
}

QWidget *TFDetail2::BAbbildClick()
{
    // The snapshot gets an empty string and the mark offsets kMarkA and kMarkB. The window it
    // returns goes back to the caller.
    return m_snapshots->Schnappschuss(m_grid, QString(), kMarkA, kMarkB, this);
}

} // namespace vx
