#include "gui/analysis/AnalyseRankingRunner.h"

#include <QCoreApplication>

namespace vx {

AnalyseRankingRunner::AnalyseRankingRunner(QObject *parent)
    : QObject(parent)
{
    // Windows outlive the event loop; the worker must not.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &AnalyseRankingRunner::stopAndWait);
}

AnalyseRankingRunner::~AnalyseRankingRunner()
{
    stopAndWait();
}

void AnalyseRankingRunner::stopAndWait()
{
    if (m_abort)
        m_abort->store(true);
    m_running = false;
    if (m_worker.joinable())
        m_worker.join();
}

void AnalyseRankingRunner::start(std::vector<TGewZahlen> draws, RankingRequest request)
{
    if (m_worker.joinable())
        m_worker.join();
    const quint64 run = ++m_run;
    auto abortFlag = std::make_shared<std::atomic<bool>>(false);
    m_abort = abortFlag;
    m_running = true;
    m_workerBusy = true;

    // Called on the worker thread: hands the progress over and says whether to go on.
    request.progress = [this, abortFlag, run](qint64 done, qint64 total) {
        if (abortFlag->load())
            return false;
        QMetaObject::invokeMethod(
            this,
            [this, run, done, total] {
                if (run == m_run && m_running)
                    Q_EMIT progressed(done, total);
            },
            Qt::QueuedConnection);
        return !abortFlag->load();
    };
    m_worker = std::thread([this, run, draws = std::move(draws), request = std::move(request)] {
        const RankingResult result = runRanking(draws, request);
        m_workerBusy = false;
        QMetaObject::invokeMethod(
            this, [this, run, result] { workerEnded(run, result); }, Qt::QueuedConnection);
    });
}

void AnalyseRankingRunner::abort()
{
    if (!m_running)
        return;
    m_abort->store(true);
    m_running = false;
}

void AnalyseRankingRunner::workerEnded(quint64 run, const RankingResult &result)
{
    if (run != m_run)
        return; // a run aborted and followed by another one
    if (m_worker.joinable())
        m_worker.join();
    const bool completed = m_running && result.outcome == RankingOutcome::Finished;
    if (m_running) {
        m_running = false;
        Q_EMIT finished(result);
    }
    Q_EMIT ended(completed);
}

} // namespace vx
