// The capture filter on what may arrive from the clipboard: a whole results
// page of about 20 KB, and the 1 MiB the command line reads at most (a
// year's archive page with dates, numbers and Plus 5 lines). Target: a page
// well under 1 ms, the largest text under 50 ms, so pasting never stalls.

#include "results/WinningNumberCapture.h"

#include <QStringList>

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Lines like those of an archive page: a date, 20 numbers, a Plus 5 line,
// blank lines between the draws; about `bytes` characters.
QString archiveText(qsizetype bytes)
{
    QString text;
    for (int draw = 0; text.size() < bytes; ++draw) {
        text += u"Ziehung vom "_s + QString::number(1 + draw % 28) + u'.' + QString::number(1 + draw % 12)
            + u".2025\r\n"_s;
        QStringList numbers;
        for (int i = 0; i < 20; ++i)
            numbers.append(QString::number(1 + (draw * 7 + i * 3) % 70));
        text += numbers.join(u", "_s) + u"\r\nPlus5: "_s + QString::number(10000 + draw % 90000) + u"\r\n \r\n"_s;
    }
    return text;
}

void BM_CaptureFilter(benchmark::State &state)
{
    const QString text = archiveText(state.range(0));
    for (auto _ : state) {
        const vx::CaptureResult result = vx::filterWinningNumbers(text);
        benchmark::DoNotOptimize(result.fields.data());
    }
    state.SetBytesProcessed(state.iterations() * text.size() * qsizetype(sizeof(QChar)));
}
BENCHMARK(BM_CaptureFilter)->Arg(20 * 1024)->Arg(vx::kMaxCaptureTextSize)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
