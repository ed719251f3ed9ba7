#include "analysis/AnalysisSupport.h"

#include "common/WorkerThreads.h"
#include "draws/KenoRules.h"

#include <QStringList>

#include <condition_variable>
#include <mutex>
#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace vx {

ProgressPacer::ProgressPacer(const ProgressCallback &callback, std::chrono::milliseconds interval)
    : m_callback(callback)
    , m_interval(interval)
    , m_last(std::chrono::steady_clock::now() - interval)
{
}

bool ProgressPacer::step(qint64 done, qint64 total)
{
    if (m_stopped)
        return false;
    if (!m_callback)
        return true;
    const auto now = std::chrono::steady_clock::now();
    if (now - m_last < m_interval)
        return true;
    return report(done, total);
}

bool ProgressPacer::report(qint64 done, qint64 total)
{
    if (m_stopped)
        return false;
    if (m_callback && !m_callback(done, total))
        m_stopped = true;
    m_last = std::chrono::steady_clock::now();
    return !m_stopped;
}

bool runOnWorkers(int threads, const std::function<void()> &work, std::atomic<bool> &stop,
                  const std::function<qint64()> &done, qint64 total, const ProgressCallback &progress,
                  std::chrono::milliseconds interval)
{
    std::mutex mutex;
    std::condition_variable finished;
    int running = 0; // workers not yet done, guarded by mutex
    auto worker = [&] {
        work();
        {
            std::lock_guard lock(mutex);
            --running;
        }
        finished.notify_all();
    };

    std::vector<std::thread> workers;
    const int count = threads > 0 ? threads : qBound(1, int(std::thread::hardware_concurrency()), 8);
    for (int t = 0; t < count; ++t) {
        {
            std::lock_guard lock(mutex);
            ++running;
        }
        std::thread thread;
        if (!tryStartThread(thread, worker)) {
            std::lock_guard lock(mutex);
            --running;
            break; // the workers already running share the work
        }
        workers.push_back(std::move(thread));
    }
    if (workers.empty()) {
        // Not even one thread: the caller works, without progress reports.
        running = 1;
        worker();
    }
    {
        std::unique_lock lock(mutex);
        while (running > 0) {
            if (finished.wait_for(lock, interval, [&] { return running == 0; }))
                break;
            if (progress && !stop.load()) {
                lock.unlock();
                const bool goOn = progress(done(), total);
                lock.lock();
                if (!goOn)
                    stop.store(true);
            }
        }
    }
    for (std::thread &w : workers)
        w.join();
    return !stop.load();
}

std::vector<int> numbersOf(const NumberSet &set)
{
    std::vector<int> numbers;
    for (int n = 1; n <= kHighestNumber; ++n)
        if (set.contains(n))
            numbers.push_back(n);
    return numbers;
}

QString combinationText(std::span<const int> numbers)
{
    QStringList parts;
    for (int n : numbers)
        parts.append(QString::number(n));
    return parts.join(u'-');
}

} // namespace vx
