// The statistics window over a history of 8,400 draws, offscreen: opening
// it, and the three views ("Nummern", "Häufigkeit", "meist ausgeblieben")
// one after another for the whole history (target under 300 ms for the
// three).

#include "support/BenchStores.h"
#include "draws/DrawHistory.h"
#include "gui/analysis/StatisticsWindows.h"
#include "gui/analysis/TFStatistik1.h"
#include "gui/common/WindowRouter.h"
#include "support/GuiBenchmarkMain.h"
#include "support/SyntheticHistory.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

void loadHistory()
{
    registerStatisticsWindows(bench::benchStores());
}

void BM_OpenStatistics(benchmark::State &state)
{
    loadHistory();
    for (auto _ : state) {
        QWidget *window = WindowRouter::instance().show(WindowId::Statistik1);
        QApplication::processEvents();
        state.PauseTiming();
        WindowRouter::instance().clear();
        registerStatisticsWindows(bench::benchStores());
        state.ResumeTiming();
        benchmark::DoNotOptimize(window);
    }
}
BENCHMARK(BM_OpenStatistics)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ThreeViewsOfTheWholeHistory(benchmark::State &state)
{
    loadHistory();
    QWidget *window = WindowRouter::instance().show(WindowId::Statistik1);
    const QList<QRadioButton *> views = window->findChild<QGroupBox *>(u"RG1"_s)->findChildren<QRadioButton *>();
    auto *sort = window->findChild<QPushButton *>(u"BSort"_s);
    for (auto _ : state) {
        for (int view : {1, 2, 0}) {
            views.at(view)->click();
            sort->click();
        }
        QApplication::processEvents();
    }
    WindowRouter::instance().clear();
}
BENCHMARK(BM_ThreeViewsOfTheWholeHistory)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return vx::bench::runWindowBenchmarks(argc, argv);
}
