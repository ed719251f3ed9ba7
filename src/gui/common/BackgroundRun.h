#pragma once

#include "analysis/AnalysisSupport.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace vx {

// Runs one long computation at a time on a worker thread, so that the
// window stays responsive for the whole run, takes no other action in the
// middle of it and an abort is taken at once. Progress and the end arrive
// on the thread of this object.
class BackgroundRun : public QObject
{
    Q_OBJECT
public:
    // Runs on the worker; it reports through the callback, which says
    // whether to go on, and keeps its result itself.
    using Work = std::function<void(const ProgressCallback &progress)>;

    explicit BackgroundRun(QObject *parent = nullptr);
    // Stops a run still going and waits for its worker.
    ~BackgroundRun() override;

    // Starts a run; work must hold copies of what it reads. A worker still
    // stopping from an aborted run is waited for first (it stops within one
    // progress interval). `done` is called on this object's thread once the
    // run has finished without an abort. Returns false, with nothing
    // running, when the system would not start a thread.
    bool start(Work work, std::function<void()> done);
    // Asks the run to stop; it delivers nothing any more.
    void abort();
    // A run was started and has neither finished nor been aborted.
    bool isRunning() const { return m_running; }
    // The worker thread of a run has not ended yet (also while an aborted
    // run winds down).
    bool isWorkerBusy() const { return m_workerBusy.load(); }

Q_SIGNALS:
    void progressed(qint64 done, qint64 total);
    // The worker of the latest run has ended, after `done` or an abort.
    void ended(bool completed);

private:
    void stopAndWait();
    void workerEnded(quint64 run);

    std::thread m_worker;
    std::shared_ptr<std::atomic<bool>> m_abort;
    std::atomic<bool> m_workerBusy{false};
    std::function<void()> m_done;
    quint64 m_run = 0;
    bool m_running = false;
};

} // namespace vx
