#include "gui/common/BackgroundRun.h"

#include "common/WorkerThreads.h"

#include <QCoreApplication>

namespace vx {

BackgroundRun::BackgroundRun(QObject *parent)
    : QObject(parent)
{
    // Windows outlive the event loop; the worker must not.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &BackgroundRun::stopAndWait);
}

BackgroundRun::~BackgroundRun()
{
    stopAndWait();
}

void BackgroundRun::stopAndWait()
{
    if (m_abort)
        m_abort->store(true);
    m_running = false;
    if (m_worker.joinable())
        m_worker.join();
}

bool BackgroundRun::start(Work work, std::function<void()> done)
{
    if (m_worker.joinable())
        m_worker.join();
    const quint64 run = ++m_run;
    auto abortFlag = std::make_shared<std::atomic<bool>>(false);

    // Called on the worker thread: hands the progress over and says whether to go on.
    ProgressCallback progress = [this, abortFlag, run](qint64 doneSoFar, qint64 total) {
        if (abortFlag->load())
            return false;
        QMetaObject::invokeMethod(
            this,
            [this, run, doneSoFar, total] {
                if (run == m_run && m_running)
                    Q_EMIT progressed(doneSoFar, total);
            },
            Qt::QueuedConnection);
        return !abortFlag->load();
    };
    m_workerBusy = true;
    const bool started = tryStartThread(m_worker, [this, run, work = std::move(work), progress = std::move(progress)] {
        work(progress);
        m_workerBusy = false;
        QMetaObject::invokeMethod(
            this, [this, run] { workerEnded(run); }, Qt::QueuedConnection);
    });
    if (!started) {
        m_workerBusy = false;
        return false;
    }
    m_abort = abortFlag;
    m_done = std::move(done);
    m_running = true;
    return true;
}

void BackgroundRun::abort()
{
    if (!m_running)
        return;
    m_abort->store(true);
    m_running = false;
}

void BackgroundRun::workerEnded(quint64 run)
{
    if (run != m_run)
        return; // a run aborted and followed by another one
    if (m_worker.joinable())
        m_worker.join();
    const bool completed = m_running && !m_abort->load();
    m_running = false;
    if (completed && m_done)
        m_done();
    Q_EMIT ended(completed);
}

} // namespace vx
