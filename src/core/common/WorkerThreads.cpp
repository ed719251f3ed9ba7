#include "common/WorkerThreads.h"

#include <atomic>
#include <system_error>

namespace vx {

namespace {
std::atomic<int> g_allowedStarts{-1}; // negative: no limit
}

bool tryStartThread(std::thread &thread, std::function<void()> fn)
{
    for (int allowed = g_allowedStarts.load(); allowed >= 0;) {
        if (allowed == 0)
            return false;
        if (g_allowedStarts.compare_exchange_weak(allowed, allowed - 1))
            break;
    }
    try {
        thread = std::thread(std::move(fn));
    } catch (const std::system_error &) {
        return false;
    }
    return true;
}

void limitThreadStartsForTesting(int allowed)
{
    g_allowedStarts = allowed;
}

} // namespace vx
