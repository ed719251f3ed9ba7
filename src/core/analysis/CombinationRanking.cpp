#include "analysis/CombinationRanking.h"

#include "analysis/CombinationCounter.h"
#include "analysis/CombinationIndex.h"
#include "analysis/CombinationSearch.h"
#include "common/GermanFormat.h"
#include "common/Routines.h"
#include "draws/DrawHistory.h"
#include "draws/KenoRules.h"

#include <QElapsedTimer>

using namespace Qt::Literals::StringLiterals;

namespace vx {

QString RankedCombination::text() const
{
    return combinationText(std::span<const int>(numbers.data(), std::size_t(size)));
}

QString RankingResult::refusalMessage() const
{
    switch (outcome) {
    case RankingOutcome::NoSize: return searchRefusalMessage(SearchRefusal::NoSize);
    case RankingOutcome::Period: return periodRefusalMessage();
    default: return {};
    }
}

RankedCombination combinationAt(qint64 index, int size, int count)
{
    RankedCombination c;
    c.size = size;
    c.count = count;
    lexUnrank(index, std::span<int>(c.numbers.data(), std::size_t(size)));
    return c;
}

namespace {

std::vector<RankedCombination> toCombinations(const std::vector<RankedIndex> &list, int k)
{
    std::vector<RankedCombination> combinations;
    combinations.reserve(list.size());
    for (const RankedIndex &entry : list)
        combinations.push_back(combinationAt(entry.index, k, int(entry.count)));
    return combinations;
}

} // namespace

RankingResult runRanking(const std::vector<TGewZahlen> &draws, const RankingRequest &request)
{
    QElapsedTimer timer;
    timer.start();
    RankingResult result;
    result.size = request.size;
    if (draws.empty()) {
        result.outcome = RankingOutcome::EmptyHistory;
        return result;
    }
    if (request.size < kMinRankingSize || request.size > kMaxRankingSize) {
        result.outcome = RankingOutcome::NoSize;
        return result;
    }
    PeriodSets period;
    if (!isValidPeriod(request.start, request.end, int(draws.size()))) {
        result.outcome = RankingOutcome::Period;
        return result;
    }
    ZeitraumBilden(draws, period, request.start, request.end - request.start);
    result.drawCount = int(period.sets.size());

    CountingOptions counting;
    counting.threads = request.threads;
    counting.progress = request.progress;
    counting.interval = request.progressInterval;
    const std::optional<RankingLists> lists
        = rankCombinations(period.sets, request.size, request.listLength, counting);
    // The lists are made while counting; the end is the last point where the
    // run can still be stopped, and a short run's only progress report.
    const qint64 total = binomial(kHighestNumber, request.size);
    if (!lists || (request.progress && !request.progress(total, total))) {
        result.outcome = RankingOutcome::Aborted;
        return result;
    }
    result.tops = toCombinations(lists->tops, request.size);
    result.flops = toCombinations(lists->flops, request.size);
    result.elapsedMs = timer.elapsed();
    return result;
}

QString rankingExpectationText(int drawCount, int size)
{
    const double expected = drawCount * Binomialkoeffizient(20, size) / Binomialkoeffizient(70, size);
    return u"Erwartungswert: "_s + formatDecimal(expected, 2);
}

QString rankingChecksText(int drawCount, int size)
{
    return u"Prüfroutinen: "_s + formatInteger(qint64(drawCount) * qint64(Binomialkoeffizient(70, size)));
}

QString rankingDurationText(qint64 elapsedMs)
{
    const qint64 hours = elapsedMs / 3600000;
    const qint64 minutes = elapsedMs / 60000 % 60;
    const qint64 seconds = elapsedMs / 1000 % 60;
    const qint64 tenths = elapsedMs % 1000 / 100;
    return u"Dauer: %1:%2:%3,%4"_s.arg(hours)
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'))
        .arg(tenths);
}

QString rankingStatusText(RankingStatus status)
{
    switch (status) {
    case RankingStatus::Waiting: return u"warte..."_s;
    case RankingStatus::Checking: return u"prüfe..."_s;
    case RankingStatus::Finished: return u"fertig..."_s;
    case RankingStatus::Aborted: return u"abgebrochen..."_s;
    }
    return {};
}

Rgb rankingStatusColour(RankingStatus status)
{
    switch (status) {
    case RankingStatus::Waiting: return {251, 253, 179};
    case RankingStatus::Checking: return {255, 172, 89};
    case RankingStatus::Finished: return {196, 255, 210};
    case RankingStatus::Aborted: return {255, 72, 72};
    }
    return {};
}

QString rankingColumnHeader(int column)
{
    switch (column) {
    case 0: return u"Position"_s;
    case 1: return u"Kombination"_s;
    case 2: return u"Anzahl"_s;
    default: return {};
    }
}

QString rankingCellText(const std::vector<RankedCombination> &list, int position, int column)
{
    if (position < 1 || position > int(list.size()))
        return {};
    const RankedCombination &c = list[std::size_t(position - 1)];
    switch (column) {
    case 0: return QString::number(position);
    case 1: return c.text();
    case 2: return QString::number(c.count);
    default: return {};
    }
}

} // namespace vx
