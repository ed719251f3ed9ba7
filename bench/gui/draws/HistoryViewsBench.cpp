// The draw history views with 8,400 draws, offscreen:
// - creating both views at start (the patterns, the models, the grids);
// - what a screenful of the pattern grid asks of its model (40 rows of 72
//   cells: text, colour, alignment, font) and of the marking grid;
// - painting the visible pattern grid, at the top and at the bottom;
// - a snapshot of the pattern grid (picture and mark) and its JPEG.

#include "support/BenchStores.h"
#include "draws/LiveDrawPatterns.h"
#include "gui/draws/MarkingGridModel.h"
#include "gui/draws/PatternGridModel.h"
#include "gui/draws/SnapshotWindows.h"
#include "gui/draws/TFAbbild.h"
#include "gui/draws/TFDetail1.h"
#include "gui/draws/TFDetail2.h"
#include "support/GuiBenchmarkMain.h"
#include "support/SyntheticHistory.h"

#include <QApplication>
#include <QScrollBar>
#include <QTableView>

#include <benchmark/benchmark.h>

using namespace vx;

namespace {

constexpr int kScreenRows = 40;

// The store of the views, holding the synthetic history.
const DrawHistoryStore &benchStore()
{
    return bench::benchStores().draws;
}

// Asks every role the grid's delegate and view ask for each visible cell.
int askScreenful(const QAbstractItemModel &model, int firstRow)
{
    int answers = 0;
    for (int row = firstRow; row < firstRow + kScreenRows; ++row)
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            for (int role : {Qt::DisplayRole, Qt::BackgroundRole, Qt::ForegroundRole, Qt::FontRole,
                             Qt::TextAlignmentRole, Qt::DecorationRole})
                answers += model.data(index, role).isValid() ? 1 : 0;
        }
    return answers;
}

void BM_CreateBothViews(benchmark::State &state)
{
    const DrawHistoryStore &store = benchStore();
    const auto snapshots = std::make_shared<SnapshotWindows>();
    for (auto _ : state) {
        TFDetail2 marking(store, snapshots);
        TFDetail1 pattern(store, snapshots);
        benchmark::DoNotOptimize(pattern.allDrawsModel()->rowCount());
    }
}
BENCHMARK(BM_CreateBothViews)->Unit(benchmark::kMillisecond);

void BM_PatternModelScreenful(benchmark::State &state)
{
    const LiveDrawPatterns patterns(benchStore());
    const PatternGridModel model(&patterns, PatternGridModel::Content::AllDraws);
    const int firstRow = int(state.range(0)) == 0 ? 0 : model.rowCount() - kScreenRows;
    for (auto _ : state)
        benchmark::DoNotOptimize(askScreenful(model, firstRow));
    state.SetItemsProcessed(state.iterations() * kScreenRows * model.columnCount());
}
BENCHMARK(BM_PatternModelScreenful)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_MarkingModelScreenful(benchmark::State &state)
{
    const LiveDrawPatterns patterns(benchStore());
    const MarkingGridModel model(&patterns);
    for (auto _ : state)
        benchmark::DoNotOptimize(askScreenful(model, model.rowCount() - kScreenRows));
    state.SetItemsProcessed(state.iterations() * kScreenRows * model.columnCount());
}
BENCHMARK(BM_MarkingModelScreenful)->Unit(benchmark::kMicrosecond);

void BM_PaintPatternGrid(benchmark::State &state)
{
    TFDetail1 view(benchStore(), std::make_shared<SnapshotWindows>());
    view.show();
    QTableView *grid = view.visibleGrid();
    if (state.range(0) != 0)
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
    QApplication::processEvents();
    for (auto _ : state)
        benchmark::DoNotOptimize(grid->grab());
}
BENCHMARK(BM_PaintPatternGrid)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SnapshotAndJpeg(benchmark::State &state)
{
    TFDetail1 view(benchStore(), std::make_shared<SnapshotWindows>());
    view.show();
    QApplication::processEvents();
    for (auto _ : state) {
        const QImage picture = gridPicture(view.visibleGrid(), 1126, 58);
        benchmark::DoNotOptimize(jpegBytes(picture, 100));
    }
}
BENCHMARK(BM_SnapshotAndJpeg)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return vx::bench::runWindowBenchmarks(argc, argv);
}
