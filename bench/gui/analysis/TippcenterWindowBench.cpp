// The tip generator over a history of 8,400 draws, offscreen: opening it
// (history list, frequencies and colours of the whole history), and one
// click on "Tipps generieren" forming six tips of type 10 from the whole
// history, each of another method.

#include "support/BenchStores.h"
#include "gui/analysis/TFTippcenter.h"
#include "gui/common/WindowRouter.h"
#include "support/GuiBenchmarkMain.h"
#include "support/SyntheticHistory.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

void loadHistory()
{
    registerTippcenterWindow(bench::benchStores());
}

void BM_OpenTippcenter(benchmark::State &state)
{
    loadHistory();
    for (auto _ : state) {
        QWidget *window = WindowRouter::instance().show(WindowId::Tippcenter);
        QApplication::processEvents();
        state.PauseTiming();
        WindowRouter::instance().clear();
        registerTippcenterWindow(bench::benchStores());
        state.ResumeTiming();
        benchmark::DoNotOptimize(window);
    }
}
BENCHMARK(BM_OpenTippcenter)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GenerateSixTips(benchmark::State &state)
{
    loadHistory();
    QWidget *window = WindowRouter::instance().show(WindowId::Tippcenter);
    for (int g = 1; g <= kTipGames; ++g) {
        window->findChild<QComboBox *>(u"ComboTyp"_s + QString::number(g))->setCurrentIndex(9);
        window->findChild<QComboBox *>(u"ComboWie"_s + QString::number(g))->setCurrentIndex((g - 1) % 4);
    }
    auto *start = window->findChild<QPushButton *>(u"BStart"_s);
    for (auto _ : state) {
        state.PauseTiming();
        for (int g = 1; g <= kTipGames; ++g)
            if (auto *tippcenter = qobject_cast<TFTippcenter *>(window); tippcenter->generator().game(g).locked)
                window->findChild<QToolButton *>(u"SpBut"_s + QString::number(g))->click();
        state.ResumeTiming();
        start->click();
        QApplication::processEvents();
    }
    WindowRouter::instance().clear();
}
BENCHMARK(BM_GenerateSixTips)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return vx::bench::runWindowBenchmarks(argc, argv);
}
