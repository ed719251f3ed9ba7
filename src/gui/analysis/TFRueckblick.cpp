#include "gui/analysis/TFRueckblick.h"

#include "app/AppConstants.h"
#include "app/AppStores.h"
#include "common/GermanFormat.h"
#include "common/Messages.h"
#include "draws/DrawDateListModel.h"
#include "draws/DrawHistoryStore.h"
#include "draws/KenoRules.h"
#include "settings/SettingsFile.h"

#include "gui/analysis/LookBackSpreadModel.h"
#include "gui/common/BackgroundRun.h"
#include "gui/common/BalanceChart.h"
#include "gui/common/FormControls.h"
#include "gui/common/GridSetup.h"
#include "gui/common/Pictures.h"
#include "gui/common/Routing.h"
#include "gui/common/SystemServices.h"
#include "gui/common/UserDialogs.h"
#include "gui/common/WindowRouter.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

constexpr int kRowHeight = 18;

// The mean running balance of all runs in euro, draw by draw.
std::vector<double> meanEuro(const std::vector<qint64> &sumsCents, std::size_t runs)
{
    std::vector<double> euro;
    euro.reserve(sumsCents.size());
    for (qint64 sum : sumsCents)
        euro.push_back(double(sum) / double(runs) / 100.0);
    return euro;
}

} // namespace

TFRueckblick::TFRueckblick(DrawHistoryStore &store, QWidget *parent)
    : QMainWindow(parent)
    , m_store(store)
    , m_spreadModel(new LookBackSpreadModel(this))
{
    m_run = new BackgroundRun(this);
    setObjectName(u"TFRueckblick"_s);
    createMenuAndToolbar();

    auto *central = new QWidget(this);
    auto *columns = new QHBoxLayout(central);
    columns->addWidget(createSettings(), 0);
    columns->addWidget(createResults(), 1);
    setCentralWidget(central);

    showPeriodDates(m_fromDate, m_toDate, new DrawDateListModel(&m_store, this));
    // The first draw that has a full look back before it.
    if (m_fromDate->count() > 0)
        m_fromDate->setCurrentIndex(qMin(kDefaultLookBack, m_fromDate->count() - 1));
    connect(&m_store, &DrawHistoryStore::drawsAppended, this, &TFRueckblick::drawsAppended);

    connect(m_run, &BackgroundRun::progressed, this, [this](qint64 done, qint64 total) {
        m_progress->setRange(0, int(total));
        m_progress->setValue(int(done));
        Q_EMIT runProgressed(done, total);
    });
    connect(m_run, &BackgroundRun::ended, this, [this](bool completed) {
        setIdle(true);
        Q_EMIT runEnded(completed && m_completed);
    });
    setIdle(true);

    addHelpKey(this, HelpContext);
    resize(1060, 640);
    setWindowTitle(vx::windowTitle(WindowTitle::Rueckblick));
}

TFRueckblick::~TFRueckblick() = default;

// --- Layout ---------------------------------------------------------------

void TFRueckblick::createMenuAndToolbar()
{
    QToolBar *bar = addWindowToolbar(this);
    addCloseButton(bar, this);
    addRouteButtons(bar, {RouteButton::Tippcenter, RouteButton::Bilanz, RouteButton::Gewinnchancen});
    addToolsAndHelpButtons(bar, this, HelpContext);

    addViewerMenus(this,
                   {{u"&Gewinnauswertung"_s, WindowId::Auswertung},
                    {u"&Tippcenter"_s, WindowId::Tippcenter},
                    {u"&Bilanz"_s, WindowId::Bilanz}},
                   HelpContext);
}

QWidget *TFRueckblick::createSettings()
{
    auto *panel = new QWidget;
    panel->setObjectName(u"PLinks"_s);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *tips = new QGroupBox(u"Tippbildung"_s, panel);
    tips->setObjectName(u"GrTipps"_s);
    auto *form = new QFormLayout(tips);
    m_type = choiceBox(u"ComboTyp"_s, tips);
    for (int type = kMinKenoType; type <= kMaxKenoType; ++type)
        m_type->addItem(u"Typ %1"_s.arg(type));
    m_type->setCurrentIndex(kMaxKenoType - kMinKenoType);
    form->addRow(u"KENO-&Typ:"_s, m_type);
    m_method = choiceBox(u"ComboWie"_s, tips);
    m_method->addItems(comboWieItems());
    m_method->setCurrentIndex(0);
    form->addRow(u"&Art:"_s, m_method);
    m_lookBack = new QSpinBox(tips);
    m_lookBack->setObjectName(u"SpinRueckblick"_s);
    m_lookBack->setRange(1, 100000);
    m_lookBack->setValue(kDefaultLookBack);
    m_lookBack->setSuffix(u" Ausspielungen"_s);
    form->addRow(u"Häufigkeiten &aus:"_s, m_lookBack);
    m_seeds = new QSpinBox(tips);
    m_seeds->setObjectName(u"SpinLaeufe"_s);
    m_seeds->setRange(1, kMaxLookBackSeeds);
    m_seeds->setValue(kDefaultLookBackSeeds);
    form->addRow(u"&Durchläufe:"_s, m_seeds);
    auto *note = new QLabel(u"Einsatz 1 € je Ausspielung. Jeder Tipp entsteht wie im Tipp-Center aus den "
                            u"Häufigkeiten der Ausspielungen vor seiner Ziehung."_s,
                            tips);
    note->setWordWrap(true);
    form->addRow(note);
    layout->addWidget(tips);

    auto *period = new QGroupBox(u"Zeitraum"_s, panel);
    period->setObjectName(u"GrZeitraum"_s);
    auto *periodForm = new QFormLayout(period);
    m_fromDate = dateBox(u"Combo1"_s, period);
    m_toDate = dateBox(u"Combo2"_s, period);
    periodForm->addRow(u"von:"_s, m_fromDate);
    periodForm->addRow(u"bis:"_s, m_toDate);
    layout->addWidget(period);

    auto *buttons = new QHBoxLayout;
    m_bStart = new QPushButton(picture(u"media-playback-start"_s), u"Start"_s, panel);
    m_bStart->setObjectName(u"BStart"_s);
    m_bStart->setMinimumHeight(34);
    connect(m_bStart, &QPushButton::clicked, this, &TFRueckblick::BStartClick);
    m_bAbbrechen = new QPushButton(picture(u"media-playback-stop"_s), u"Abbrechen"_s, panel);
    m_bAbbrechen->setObjectName(u"BAbbrechen"_s);
    m_bAbbrechen->setMinimumHeight(34);
    connect(m_bAbbrechen, &QPushButton::clicked, this, &TFRueckblick::BAbbrechenClick);
    buttons->addWidget(m_bStart);
    buttons->addWidget(m_bAbbrechen);
    layout->addLayout(buttons);
    m_progress = new QProgressBar(panel);
    m_progress->setObjectName(u"PBar"_s);
    m_progress->setValue(0);
    layout->addWidget(m_progress);
    m_status = new QLabel(panel);
    m_status->setObjectName(u"PStatus"_s);
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    layout->addStretch();
    panel->setFixedWidth(qMax(300, panel->sizeHint().width()));
    return panel;
}

QWidget *TFRueckblick::createResults()
{
    auto *area = new QWidget;
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *spread = new QGroupBox(u"Streuung des Endsaldos über alle Durchläufe"_s, area);
    spread->setObjectName(u"GrStreuung"_s);
    auto *spreadLayout = new QVBoxLayout(spread);
    m_spreadGrid = new QTableView(spread);
    m_spreadGrid->setObjectName(u"GStreuung"_s);
    m_spreadGrid->setModel(m_spreadModel);
    setUpGrid(m_spreadGrid, kRowHeight);
    setGridColumnWidth(m_spreadGrid, LookBackSpreadModel::CaptionColumn, 110, u"90. Perzentil"_s);
    // Wide enough for the longest method name.
    int methodWidth = 110;
    for (const QString &name : comboWieItems())
        methodWidth = qMax(methodWidth, m_spreadGrid->horizontalHeader()->fontMetrics().horizontalAdvance(name) + 16);
    setGridColumnWidth(m_spreadGrid, LookBackSpreadModel::MethodColumn, methodWidth, u"-100.000,00"_s);
    setGridColumnWidth(m_spreadGrid, LookBackSpreadModel::RandomColumn, 110, u"-100.000,00"_s);
    m_spreadGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_spreadGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_spreadGrid->setFixedSize(m_spreadGrid->horizontalHeader()->length() + 2 * m_spreadGrid->frameWidth(),
                               m_spreadGrid->horizontalHeader()->sizeHint().height()
                                   + LookBackSpreadModel::RowCount * kRowHeight + 2 * m_spreadGrid->frameWidth());
    spreadLayout->addWidget(m_spreadGrid);
    layout->addWidget(spread, 0);
    m_chart = new BalanceChart(u"ChartSaldo"_s, area);
    layout->addWidget(m_chart, 1);
    return area;
}

// --- Period ---------------------------------------------------------------

void TFRueckblick::drawsAppended()
{
    // The new draws join both lists; the chosen start stays and the newest
    // draw becomes the end.
    m_toDate->setCurrentIndex(m_toDate->count() - 1);
}

// --- Run ------------------------------------------------------------------

bool TFRueckblick::running() const
{
    return m_run->isRunning();
}

bool TFRueckblick::workerBusy() const
{
    return m_run->isWorkerBusy();
}

void TFRueckblick::setIdle(bool idle)
{
    m_bStart->setEnabled(idle);
    m_bAbbrechen->setEnabled(!idle);
}

void TFRueckblick::BStartClick()
{
    if (m_run->isRunning())
        return;
    LookBackRequest request;
    request.type = m_type->currentIndex() + kMinKenoType;
    request.method = m_method->currentIndex();
    request.lookBack = m_lookBack->value();
    request.start = m_fromDate->currentIndex();
    request.end = m_toDate->currentIndex();
    request.seeds = m_seeds->value();
    const QString refusal = lookBackRefusal(m_store.draws(), request);
    if (!refusal.isEmpty()) {
        dialogs().error(this, refusal);
        return;
    }

    // The worker looks back over its own copy of the history.
    auto history = std::make_shared<const std::vector<TGewZahlen>>(m_store.draws());
    auto result = std::make_shared<LookBackResult>();
    const QString methodName = m_method->currentText();
    const bool started = m_run->start(
        [history, result, request](const ProgressCallback &progress) {
            LookBackRequest withProgress = request;
            withProgress.progress = progress;
            *result = runLookBack(*history, withProgress);
        },
        [this, result, methodName] { runFinished(std::move(*result), methodName); });
    if (!started) {
        dialogs().error(this, threadRefusalMessage());
        return;
    }
    m_completed = false;
    m_spreadModel->clear();
    m_chart->clearLines();
    m_progress->setRange(0, request.end - request.start + 1);
    m_progress->setValue(0);
    m_status->setText(u"Rückblick über %1 Ausspielungen mit %2 Durchläufen läuft..."_s.arg(
        formatInteger(request.end - request.start + 1), formatInteger(request.seeds)));
    setIdle(false);
}

void TFRueckblick::BAbbrechenClick()
{
    if (!m_run->isRunning())
        return;
    m_run->abort();
    m_progress->setValue(0);
    m_status->setText(u"Abgebrochen."_s);
    setIdle(true);
}

void TFRueckblick::runFinished(LookBackResult result, const QString &methodName)
{
    if (result.outcome != LookBackOutcome::Finished) {
        m_status->setText(result.message);
        return;
    }
    m_completed = true;
    m_result = std::move(result);
    m_progress->setValue(m_progress->maximum());
    m_spreadModel->setSpreads(methodName, m_result.method, m_result.random);
    const std::size_t runs = m_result.runs.size();
    m_chart->showLines(m_result.dates, methodName + u" (Mittel)"_s, meanEuro(m_result.methodBalanceSumsCents, runs),
                       u"reiner Zufall (Mittel)"_s, meanEuro(m_result.randomBalanceSumsCents, runs));
    m_status->setText(u"Fertig: %1 Ausspielungen, %2 Durchläufe."_s.arg(formatInteger(qint64(m_result.dates.size())),
                                                                        formatInteger(qint64(runs))));
}

void TFRueckblick::closeEvent(QCloseEvent *event)
{
    // A run does not go on behind a closed window.
    BAbbrechenClick();
    QMainWindow::closeEvent(event);
}

void registerRueckblickWindow(AppStores &stores)
{
    WindowRouter::instance().registerWindow(WindowId::Rueckblick, u"TFRueckblick"_s, WindowRouter::Mode::OpenOrRestore,
                                            [&stores] { return new TFRueckblick(stores.draws); });
}

} // namespace vx
