#include "analysis/LookBack.h"

#include "analysis/NumberStatistics.h"
#include "common/GermanFormat.h"
#include "common/Messages.h"
#include "draws/DrawHistory.h"
#include "draws/KenoRules.h"

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

// The running state of one seed: its two sources and balances.
struct SeedRun
{
    RandomIndex methodSource;
    RandomIndex randomSource;
    qint64 winningsCents = 0;
    qint64 randomWinningsCents = 0;
    std::vector<std::vector<int>> tips;
};

qint64 tipWinningsCents(const std::vector<int> &tip, const NumberSet &drawn,
                        const std::array<qint64, kMaxKenoType + 1> &payoutCents)
{
    NumberSet numbers;
    for (int n : tip)
        numbers.insert(n);
    return payoutCents[std::size_t(numbers.intersectionCount(drawn))];
}

} // namespace

BalanceSpread spreadOf(std::vector<qint64> balancesCents)
{
    BalanceSpread spread;
    if (balancesCents.empty())
        return spread;
    std::sort(balancesCents.begin(), balancesCents.end());
    const auto count = qint64(balancesCents.size());
    WideInt sum = 0;
    for (qint64 b : balancesCents)
        sum += b;
    spread.meanCents = Fraction(sum, count);
    spread.lowestCents = balancesCents.front();
    spread.highestCents = balancesCents.back();
    const auto percentile = [&](qint64 p) {
        const qint64 rank = std::max<qint64>((p * count + 99) / 100, 1); // ceil(p % of the runs)
        return balancesCents[std::size_t(rank - 1)];
    };
    spread.percentile10Cents = percentile(10);
    spread.percentile90Cents = percentile(90);
    return spread;
}

QString lookBackRefusal(const std::vector<TGewZahlen> &draws, const LookBackRequest &request)
{
    if (!isTipType(request.type))
        return withAbortNote(u"Bitte wählen Sie einen KENO-Typ von 2 bis 10."_s);
    if (!isTipMethod(request.method))
        return withAbortNote(u"Bitte wählen Sie die Art und Weise der Tippbildung."_s);
    if (!isStakeCode(request.stakeCode))
        return withAbortNote(u"Bitte wählen Sie einen Einsatz von 1, 2, 5 oder 10 Euro."_s);
    if (request.seeds < 1 || request.seeds > kMaxLookBackSeeds)
        return withAbortNote(u"Die Zahl der Durchläufe muss zwischen 1 und "_s + formatInteger(kMaxLookBackSeeds)
                             + u" liegen."_s);
    if (request.lookBack < 1)
        return withAbortNote(u"Der Rückblick braucht mindestens eine Ausspielung, aus der die Häufigkeiten kommen."_s);
    if (!isValidPeriod(request.start, request.end, int(draws.size())))
        return periodRefusalMessage();
    if (request.start < request.lookBack)
        return withAbortNote(u"Vor dem "_s + dateText(draws[std::size_t(request.start)].datum) + u" liegen nur "_s
                             + formatInteger(request.start) + u" Ausspielungen; für einen Rückblick über "_s
                             + formatInteger(request.lookBack)
                             + u" Ausspielungen muss der Zeitraum später beginnen."_s);
    return {};
}

LookBackResult runLookBack(const std::vector<TGewZahlen> &draws, const LookBackRequest &request)
{
    LookBackResult result;
    result.message = lookBackRefusal(draws, request);
    if (!result.message.isEmpty()) {
        result.outcome = LookBackOutcome::Refused;
        return result;
    }

    const int drawCount = request.end - request.start + 1;
    std::array<qint64, kMaxKenoType + 1> payoutCents{};
    for (int h = 0; h <= request.type; ++h)
        payoutCents[std::size_t(h)] = qint64(KenoGewinn(request.type, h, std::uint8_t(request.stakeCode))) * 100;
    const qint64 stakeCents = qint64(stakeEuro(request.stakeCode)) * 100;
    const auto method = TipMethod(request.method);
    // Uniform tips do not depend on the frequencies.
    const TipPlan uniformPlan = tipPlan(request.type, TipMethod::Random, {});

    std::vector<SeedRun> runs(std::size_t(request.seeds));
    for (std::size_t s = 0; s < runs.size(); ++s) {
        runs[s].methodSource = seededRandomIndex(s + 1);
        runs[s].randomSource = seededRandomIndex(s + 1);
        if (request.keepTips)
            runs[s].tips.reserve(std::size_t(drawCount));
    }
    result.dates.reserve(std::size_t(drawCount));
    result.methodBalanceSumsCents.reserve(std::size_t(drawCount));
    result.randomBalanceSumsCents.reserve(std::size_t(drawCount));

    const auto aborted = [] {
        LookBackResult nothing;
        nothing.outcome = LookBackOutcome::Aborted;
        return nothing;
    };
    ProgressPacer pacer(request.progress, request.progressInterval);
    SlidingFrequencies window(draws, request.lookBack);
    for (int i = 0; i < drawCount; ++i) {
        if (!pacer.step(i, drawCount))
            return aborted();
        const int d = request.start + i;
        window.moveTo(d);
        const TipPlan plan = tipPlan(request.type, method, rankNumbers(window.frequency()));
        const NumberSet drawn = draws[std::size_t(d)].numberSet();
        const qint64 stakesSoFar = stakeCents * (i + 1);
        qint64 methodSum = 0;
        qint64 randomSum = 0;
        for (SeedRun &run : runs) {
            std::vector<int> tip = formTip(plan, run.methodSource);
            run.winningsCents += tipWinningsCents(tip, drawn, payoutCents);
            run.randomWinningsCents += tipWinningsCents(formTip(uniformPlan, run.randomSource), drawn, payoutCents);
            methodSum += run.winningsCents - stakesSoFar;
            randomSum += run.randomWinningsCents - stakesSoFar;
            if (request.keepTips)
                run.tips.push_back(std::move(tip));
        }
        result.dates.push_back(draws[std::size_t(d)].datum);
        result.methodBalanceSumsCents.push_back(methodSum);
        result.randomBalanceSumsCents.push_back(randomSum);
    }
    if (!pacer.report(drawCount, drawCount))
        return aborted();

    const qint64 stakes = stakeCents * drawCount;
    std::vector<qint64> methodBalances;
    std::vector<qint64> randomBalances;
    for (std::size_t s = 0; s < runs.size(); ++s) {
        LookBackRun run;
        run.seed = s + 1;
        run.stakeCents = stakes;
        run.winningsCents = runs[s].winningsCents;
        run.balanceCents = runs[s].winningsCents - stakes;
        run.randomBalanceCents = runs[s].randomWinningsCents - stakes;
        run.tips = std::move(runs[s].tips);
        methodBalances.push_back(run.balanceCents);
        randomBalances.push_back(run.randomBalanceCents);
        result.runs.push_back(std::move(run));
    }
    result.method = spreadOf(std::move(methodBalances));
    result.random = spreadOf(std::move(randomBalances));
    return result;
}

} // namespace vx
