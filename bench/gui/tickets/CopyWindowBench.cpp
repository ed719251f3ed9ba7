// The tip-line import window, offscreen, with the largest text it loads
// (1 MiB: some 50,000 lines of ten numbers):
// - reading the text field into the grid, up to the painted grid;
// - the check of every line that runs before a save and before its dialog;
// - saving 600 lines as 100 ticket files.

#include "gui/tickets/TFcopy.h"
#include "gui/tickets/TipLineGridModel.h"
#include "support/GuiBenchmarkMain.h"
#include "tickets/TipLineImport.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

// Lines of ten different numbers, as many as fit the bound.
QString largestText(int maxLines = -1)
{
    QString text;
    for (int i = 0; maxLines < 0 || i < maxLines; ++i) {
        QString line;
        for (int j = 0; j < 10; ++j)
            line += QString::number((i + 7 * j) % 70 + 1) + (j < 9 ? u' ' : u'\n');
        if (text.size() + line.size() > kMaxTipTextSize)
            break;
        text += line;
    }
    return text;
}

void prepare(TFcopy &window, const QString &text)
{
    window.show();
    window.findChild<QPlainTextEdit *>(u"M1"_s)->setPlainText(text);
    window.findChild<QRadioButton *>(u"RGTyp8"_s)->click();     // type 10
    window.findChild<QRadioButton *>(u"RGEinsatz0"_s)->click(); // 1 €
    QApplication::processEvents();
}

void BM_ReadLargestTextIntoGrid(benchmark::State &state)
{
    TFcopy window;
    prepare(window, largestText());
    auto *read = window.findChild<QPushButton *>(u"BAuslesen"_s);
    for (auto _ : state) {
        read->click();
        QApplication::processEvents();
    }
    state.counters["lines"] = double(window.gridModel()->rowCount());
}
BENCHMARK(BM_ReadLargestTextIntoGrid)->Unit(benchmark::kMillisecond);

void BM_CheckLargestText(benchmark::State &state)
{
    const QList<TipLine> lines = readTipLines(largestText(), 10);
    for (auto _ : state)
        benchmark::DoNotOptimize(checkTipLines(lines, 10));
    state.counters["lines"] = double(lines.size());
}
BENCHMARK(BM_CheckLargestText)->Unit(benchmark::kMillisecond);

void BM_SaveHundredFiles(benchmark::State &state)
{
    TFcopy window;
    prepare(window, largestText(600));
    window.findChild<QPushButton *>(u"BAuslesen"_s)->click();
    QTemporaryDir dir;
    for (auto _ : state)
        benchmark::DoNotOptimize(window.saveSeries(dir.filePath(u"Serie.qtk"_s)));
}
BENCHMARK(BM_SaveHundredFiles)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return vx::bench::runWindowBenchmarks(argc, argv);
}
