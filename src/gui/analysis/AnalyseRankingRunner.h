#pragma once

#include "analysis/CombinationRanking.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace vx {

// Runs the combination ranking on a worker thread, so that the window
// stays responsive for the whole run and an abort is taken at once.
// Progress and the result arrive as signals on the thread of this object.
class AnalyseRankingRunner : public QObject
{
    Q_OBJECT
public:
    explicit AnalyseRankingRunner(QObject *parent = nullptr);
    // Stops a run still going and waits for its worker.
    ~AnalyseRankingRunner() override;

    // Starts a run over a copy of the draws. A worker still stopping from
    // an aborted run is waited for first (it stops within one progress
    // interval).
    void start(std::vector<TGewZahlen> draws, RankingRequest request);
    // Asks the run to stop; it delivers nothing any more.
    void abort();
    // A run was started and has neither finished nor been aborted.
    bool isRunning() const { return m_running; }
    // The worker thread of a run has not ended yet (also while an aborted
    // run winds down).
    bool isWorkerBusy() const { return m_workerBusy.load(); }

Q_SIGNALS:
    void progressed(qint64 done, qint64 total);
    void finished(const vx::RankingResult &result);
    // The worker of the latest run has ended, after `finished` or an abort.
    void ended(bool completed);

private:
    void stopAndWait();
    void workerEnded(quint64 run, const RankingResult &result);

    std::thread m_worker;
    std::shared_ptr<std::atomic<bool>> m_abort;
    std::atomic<bool> m_workerBusy{false};
    quint64 m_run = 0;
    bool m_running = false;
};

} // namespace vx
