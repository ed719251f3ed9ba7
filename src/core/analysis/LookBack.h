#pragma once

#include "analysis/AnalysisSupport.h"
#include "analysis/TipGenerator.h"
#include "common/Fraction.h"
#include "draws/DrawRecord.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <vector>

namespace vx {

// The look back ("Rückblick"): how a way of forming tips would have fared.
// For every draw of a period the tip of one KENO type is formed as the tip
// generator forms it, from the frequencies of the `lookBack` draws before
// that draw, and valued on that draw at the chosen stake. The random picks
// of the methods come from a seeded source, one run per seed 1..seeds, each
// run drawing its picks for the draws in order. Beside every run stands a
// run of tips drawn uniformly at random from its own source of the same
// seed, so that the method's spread can be seen against pure chance.
//
// The frequencies of the window are kept up to date draw by draw, and each
// draw's rankings are worked out once for all seeds. The seeds are shared
// out among worker threads; the result does not depend on their number.

inline constexpr int kDefaultLookBackSeeds = 100;
inline constexpr int kMaxLookBackSeeds = 10000;

struct LookBackRequest
{
    int type = 0;     // KENO type 2..10
    int method = 0;   // 0..3 as in the tip generator's list
    int lookBack = 0; // draws the frequencies come from, at least 1
    int start = 0;    // the period: draw indices into the history
    int end = -1;
    int seeds = kDefaultLookBackSeeds; // 1..kMaxLookBackSeeds
    int stakeCode = 1;
    bool keepTips = false; // keep every tip of every run
    int threads = 0;       // 0: one per processor core
    // Called on the caller's thread about every progressInterval with the
    // draws done out of the period's draws times the seeds; returning false
    // aborts the run.
    ProgressCallback progress;
    std::chrono::milliseconds progressInterval = kDefaultProgressInterval;
};

// The outcome of one seed.
struct LookBackRun
{
    std::uint64_t seed = 0;
    qint64 stakeCents = 0;
    qint64 winningsCents = 0;
    qint64 balanceCents = 0;            // winnings minus stakes
    qint64 randomBalanceCents = 0;      // the same for uniformly random tips
    std::vector<std::vector<int>> tips; // per draw of the period, with keepTips
};

// How the final balances of all runs spread. Percentiles by nearest rank:
// the p-th is the smallest balance that at least p percent of the runs do
// not exceed.
struct BalanceSpread
{
    Fraction meanCents;
    qint64 lowestCents = 0;
    qint64 highestCents = 0;
    qint64 percentile10Cents = 0;
    qint64 percentile90Cents = 0;
};
BalanceSpread spreadOf(std::vector<qint64> balancesCents);

enum class LookBackOutcome { Finished, Aborted, Refused };

struct LookBackResult
{
    LookBackOutcome outcome = LookBackOutcome::Finished;
    QString message;               // the refusal
    std::vector<LookBackRun> runs; // by seed, 1 first
    BalanceSpread method;
    BalanceSpread random;
    // Per draw of the period, for a chart: its date and the running
    // balances of all runs added up (divided by the runs, the mean).
    std::vector<double> dates;
    std::vector<qint64> methodBalanceSumsCents;
    std::vector<qint64> randomBalanceSumsCents;
};

// Why a request cannot run, in German; empty when it can. The period needs
// `lookBack` draws before its first.
QString lookBackRefusal(const std::vector<TGewZahlen> &draws, const LookBackRequest &request);

// Runs the look back; an aborted run keeps nothing.
LookBackResult runLookBack(const std::vector<TGewZahlen> &draws, const LookBackRequest &request);

} // namespace vx
