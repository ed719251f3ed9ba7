#include "analysis/LookBack.h"

#include "analysis/NumberStatistics.h"
#include "common/GermanFormat.h"
#include "common/Messages.h"
#include "draws/DrawHistory.h"
#include "draws/KenoRules.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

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
        payoutCents[std::size_t(h)] = kenoWinningsCents(request.type, h, request.stakeCode);
    const qint64 stakePerDraw = stakeCents(request.stakeCode);

    // What every seed forms its tips from: the plan of each draw's window,
    // worked out once, with the window moved on draw by draw.
    const auto method = TipMethod(request.method);
    std::vector<TipPlan> plans;
    std::vector<NumberSet> drawn;
    plans.reserve(std::size_t(drawCount));
    drawn.reserve(std::size_t(drawCount));
    SlidingFrequencies window(draws, request.lookBack);
    for (int d = request.start; d <= request.end; ++d) {
        window.moveTo(d);
        plans.push_back(tipPlan(request.type, method, rankNumbers(window.frequency())));
        drawn.push_back(draws[std::size_t(d)].numberSet());
        result.dates.push_back(draws[std::size_t(d)].datum);
    }
    // Uniform tips do not depend on the frequencies.
    const TipPlan uniformPlan = tipPlan(request.type, TipMethod::Random, {});

    // The seeds are shared out among the workers; each adds its running
    // balances into sums of its own and hands them in at its end.
    result.runs.resize(std::size_t(request.seeds));
    result.methodBalanceSumsCents.assign(std::size_t(drawCount), 0);
    result.randomBalanceSumsCents.assign(std::size_t(drawCount), 0);
    std::mutex handIn;
    std::atomic<int> nextSeed{0};
    std::atomic<qint64> done{0};
    std::atomic<bool> stop{false};
    auto work = [&] {
        std::vector<qint64> methodSums(std::size_t(drawCount), 0);
        std::vector<qint64> randomSums(std::size_t(drawCount), 0);
        for (int s = nextSeed.fetch_add(1); s < request.seeds && !stop.load(std::memory_order_relaxed);
             s = nextSeed.fetch_add(1)) {
            LookBackRun &run = result.runs[std::size_t(s)];
            run.seed = std::uint64_t(s) + 1;
            const RandomIndex methodSource = seededRandomIndex(run.seed);
            const RandomIndex randomSource = seededRandomIndex(run.seed);
            if (request.keepTips)
                run.tips.reserve(std::size_t(drawCount));
            qint64 winnings = 0;
            qint64 randomWinnings = 0;
            for (std::size_t i = 0; i < plans.size(); ++i) {
                std::vector<int> tip = formTip(plans[i], methodSource);
                winnings += tipWinningsCents(tip, drawn[i], payoutCents);
                randomWinnings += tipWinningsCents(formTip(uniformPlan, randomSource), drawn[i], payoutCents);
                const qint64 stakes = stakePerDraw * qint64(i + 1);
                methodSums[i] += winnings - stakes;
                randomSums[i] += randomWinnings - stakes;
                if (request.keepTips)
                    run.tips.push_back(std::move(tip));
            }
            run.stakeCents = stakePerDraw * drawCount;
            run.winningsCents = winnings;
            run.balanceCents = winnings - run.stakeCents;
            run.randomBalanceCents = randomWinnings - run.stakeCents;
            done += drawCount;
        }
        std::lock_guard lock(handIn);
        for (std::size_t i = 0; i < methodSums.size(); ++i) {
            result.methodBalanceSumsCents[i] += methodSums[i];
            result.randomBalanceSumsCents[i] += randomSums[i];
        }
    };
    if (!runOnWorkers(
            request.threads, work, stop, [&] { return done.load(); }, qint64(request.seeds) * drawCount,
            request.progress, request.progressInterval)) {
        LookBackResult nothing;
        nothing.outcome = LookBackOutcome::Aborted;
        return nothing;
    }

    std::vector<qint64> methodBalances;
    std::vector<qint64> randomBalances;
    for (const LookBackRun &run : result.runs) {
        methodBalances.push_back(run.balanceCents);
        randomBalances.push_back(run.randomBalanceCents);
    }
    result.method = spreadOf(std::move(methodBalances));
    result.random = spreadOf(std::move(randomBalances));
    return result;
}

} // namespace vx
