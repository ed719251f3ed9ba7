#pragma once

#include "common/Messages.h"
#include "draws/NumberSet.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <span>
#include <vector>

namespace vx {

// Progress of a long computation. Called on the caller's thread with the
// work done so far and the total; returning false asks the computation to
// stop. A window passes a callback that updates its progress bar and lets
// pending events run.
using ProgressCallback = std::function<bool(qint64 done, qint64 total)>;

// Calls a progress callback at the first step and then at most once per
// interval, so that engines can offer it cheaply at every small step.
class ProgressPacer
{
public:
    ProgressPacer(const ProgressCallback &callback, std::chrono::milliseconds interval);
    // False once the callback asked to stop.
    bool step(qint64 done, qint64 total);
    // Calls the callback now, whatever the interval.
    bool report(qint64 done, qint64 total);
    bool stopped() const { return m_stopped; }

private:
    const ProgressCallback &m_callback;
    std::chrono::milliseconds m_interval;
    std::chrono::steady_clock::time_point m_last;
    bool m_stopped = false;
};

inline constexpr std::chrono::milliseconds kDefaultProgressInterval{40};

// Runs the work of an engine on worker threads: each runs `work`, which
// takes its units from a counter of its own and returns when none is left
// or `stop` is set. Meanwhile the calling thread calls the progress callback
// about every interval with done() out of total; when that returns false,
// stop is set. threads: 0 means one per processor core (at most 8). When
// the system starts fewer threads, those that run share the work; when it
// starts none, the caller runs work alone, without progress reports.
// Returns false when the run was stopped.
bool runOnWorkers(int threads, const std::function<void()> &work, std::atomic<bool> &stop,
                  const std::function<qint64()> &done, qint64 total, const ProgressCallback &progress,
                  std::chrono::milliseconds interval);

// The members 1..70 of a set in ascending order.
std::vector<int> numbersOf(const NumberSet &set);
// Numbers joined by "-": 5-17-33.
QString combinationText(std::span<const int> numbers);

} // namespace vx
