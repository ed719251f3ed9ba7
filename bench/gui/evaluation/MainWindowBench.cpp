// The main window with a history of 8,400 draws: from creation to the
// visible window (target under 1 s, without the cross-fade), and one
// evaluation of a six-field ticket over every draw up to the painted
// result tab (target under 200 ms). Runs offscreen.

#include "app/AppStores.h"
#include "app/Folders.h"
#include "draws/DrawHistory.h"
#include "draws/DrawHistoryStore.h"
#include "gui/evaluation/TFAuswertung.h"
#include "support/GuiBenchmarkMain.h"
#include "support/SyntheticHistory.h"
#include "tickets/TicketFile.h"
#include "tickets/TicketSession.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

struct Fixture
{
    QTemporaryDir dir;
    QString ticketPath;

    Fixture()
    {
        setDataFolder(dir.path());
        writeDrawHistory(dataFilePath(u"KenoZahlen.tpp"_s), bench::syntheticDraws());
        ticketPath = dataFilePath(u"Sechs.qtk"_s);
        ScheinSchreiben(ticketPath, bench::sixFieldTicket());
    }
};

void BM_MainWindowUntilVisible(benchmark::State &state)
{
    Fixture fixture;
    for (auto _ : state) {
        AppStores stores;
        auto window = std::make_unique<TFAuswertung>(stores);
        window->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindowUntilVisible)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EvaluateSixFieldsAndShow(benchmark::State &state)
{
    Fixture fixture;
    AppStores stores;
    TFAuswertung window(stores);
    window.show();
    window.SpielscheinOeffnen(fixture.ticketPath);
    window.findChild<QCheckBox *>(u"CBbis"_s)->setChecked(true);
    window.findChild<QComboBox *>(u"ComboBox1"_s)->setCurrentIndex(0);
    auto *results = window.findChild<QTabWidget *>(u"PCF1"_s);
    QApplication::processEvents();
    for (auto _ : state) {
        window.findChild<QPushButton *>(u"BAuswerten"_s)->click();
        results->currentWidget()->repaint();
        QApplication::processEvents();
        state.PauseTiming();
        delete results->widget(0); // keep one tab alive at a time
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EvaluateSixFieldsAndShow)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return vx::bench::runWindowBenchmarks(argc, argv);
}
