// The analysis window over a history of 8,400 draws, offscreen:
// - a ranking of all 12,103,014 combinations of five numbers from the click
//   on "Start" to the filled grids, with the longest pause of the event loop
//   during the run (the window must stay responsive);
// - how long an abort takes to stop the run (target under 200 ms), clicked
//   at the first progress report;
// - a search for the pairs of twenty chosen numbers up to the filled grid
//   (about 130,000 rows);
// - how long closing the window takes in the middle of a ranking.

#include "support/BenchStores.h"
#include "gui/analysis/AnalyseRankingModel.h"
#include "gui/analysis/AnalyseSearchModel.h"
#include "gui/analysis/TFAnalyse.h"
#include "support/GuiBenchmarkMain.h"
#include "support/SyntheticHistory.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

std::unique_ptr<TFAnalyse> openWindow(int rankingSize)
{
    auto window = std::make_unique<TFAnalyse>(bench::benchStores().draws);
    window->show();
    window->findChild<QComboBox *>(u"ComboKombi"_s)->setCurrentIndex(rankingSize - 2);
    QApplication::processEvents();
    return window;
}

// Runs the event loop until the latest ranking run has ended.
bool waitForRankingEnd(TFAnalyse &window)
{
    QEventLoop loop;
    bool completed = false;
    QObject::connect(&window, &TFAnalyse::rankingEnded, &loop, [&](bool done) {
        completed = done;
        loop.quit();
    });
    loop.exec();
    return completed;
}

void BM_RankFivesThroughWindow(benchmark::State &state)
{
    auto window = openWindow(5);
    auto *start = window->findChild<QPushButton *>(u"BStart"_s);
    qint64 longestPause = 0;
    for (auto _ : state) {
        // A 5 ms heartbeat: the longest gap between its ticks is the longest
        // time the window could not react.
        QElapsedTimer sinceTick;
        QTimer heartbeat;
        heartbeat.setInterval(5);
        QObject::connect(&heartbeat, &QTimer::timeout, [&] { longestPause = qMax(longestPause, sinceTick.restart()); });
        sinceTick.start();
        heartbeat.start();
        start->click();
        if (!waitForRankingEnd(*window))
            state.SkipWithError("the ranking did not finish");
        heartbeat.stop();
    }
    state.counters["tops"] = double(window->topsModel()->list().size());
    state.counters["longestPauseMs"] = double(longestPause);
}
BENCHMARK(BM_RankFivesThroughWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_AbortFivesAtFirstProgress(benchmark::State &state)
{
    auto window = openWindow(5);
    auto *start = window->findChild<QPushButton *>(u"BStart"_s);
    for (auto _ : state) {
        QElapsedTimer sinceAbort;
        auto abortAtFirstProgress = QObject::connect(window.get(), &TFAnalyse::rankingProgressed, [&] {
            if (!sinceAbort.isValid()) {
                sinceAbort.start();
                start->click();
            }
        });
        start->click();
        waitForRankingEnd(*window);
        const qint64 ns = sinceAbort.isValid() ? sinceAbort.nsecsElapsed() : 0;
        QObject::disconnect(abortAtFirstProgress);
        if (ns == 0)
            state.SkipWithError("the run ended before its first progress report");
        state.SetIterationTime(double(ns) / 1e9);
    }
}
BENCHMARK(BM_AbortFivesAtFirstProgress)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void BM_SearchPairsOfTwenty(benchmark::State &state)
{
    auto window = openWindow(2);
    for (int n = 1; n <= 20; ++n)
        window->BMusterClick(n * 3);
    window->findChild<QComboBox *>(u"ComboAuswahl"_s)->setCurrentIndex(0); // pairs
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(window.get(), &TFAnalyse::searchEnded, &loop, &QEventLoop::quit);
        window->BSucheClick();
        loop.exec();
        window->repaint();
        QApplication::processEvents();
    }
    state.counters["rows"] = double(window->searchModel()->rowCount());
}
BENCHMARK(BM_SearchPairsOfTwenty)->Unit(benchmark::kMillisecond)->UseRealTime();

// Closing the window in the middle of a ranking of fives: the worker stops
// at its next progress point (target under 200 ms).
void BM_CloseDuringRanking(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto window = openWindow(5);
        window->findChild<QPushButton *>(u"BStart"_s)->click();
        QEventLoop loop;
        QObject::connect(window.get(), &TFAnalyse::rankingProgressed, &loop, &QEventLoop::quit);
        loop.exec();
        state.ResumeTiming();
        window.reset();
    }
}
BENCHMARK(BM_CloseDuringRanking)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return vx::bench::runWindowBenchmarks(argc, argv);
}
