// Ticket entry, offscreen:
// - adding a page of six game fields (498 boxes) up to its first paint,
//   over the first fifty pages (target under 30 ms each);
// - with fifty pages open: showing another page, and a click on a number.

#include "gui/tickets/TFEingabe.h"
#include "support/GuiBenchmarkMain.h"

#include <QApplication>
#include <QTabWidget>

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

void BM_AddPage(benchmark::State &state)
{
    TFEingabe window;
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        window.BNeuClick();
        window.repaint();
        QApplication::processEvents();
    }
    state.counters["pages"] = window.pageCount();
}
BENCHMARK(BM_AddPage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

void BM_FiftyPagesOpen(benchmark::State &state)
{
    TFEingabe window;
    window.show();
    for (int k = 0; k < 50; ++k)
        window.BNeuClick();
    auto *pages = window.findChild<QTabWidget *>(u"PC1"_s);
    int shown = 0;
    for (auto _ : state) {
        shown = (shown + 17) % 50;
        pages->setCurrentIndex(shown);
        window.tickNumber(shown + 1, 1 + shown % 6, 1 + shown % 70);
        window.repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_FiftyPagesOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return vx::bench::runWindowBenchmarks(argc, argv);
}
