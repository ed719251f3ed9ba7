#include "platform/ProgramCheck.h"

#include <QProcess>
#include <QTimer>

namespace vx {

ProgramCheck::ProgramCheck(QObject *context, Answer answer)
    : QObject(context)
    , m_process(new QProcess(this))
    , m_timer(new QTimer(this))
    , m_answer(std::move(answer))
{
}

ProgramCheck *ProgramCheck::start(const QString &program, const QStringList &arguments, int timeoutMs, QObject *context,
                                  Answer answer)
{
    auto *check = new ProgramCheck(context, std::move(answer));
    QProcess *process = check->m_process;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    connect(process, &QProcess::finished, check, [check](int code, QProcess::ExitStatus status) {
        check->finish(status == QProcess::NormalExit && code == 0);
    });
    connect(process, &QProcess::errorOccurred, check, [check](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            check->finish(false);
    });
    check->m_timer->setSingleShot(true);
    connect(check->m_timer, &QTimer::timeout, check, [check] { check->finish(false); });
    check->m_timer->start(timeoutMs);
    process->start(program, arguments);
    return check;
}

void ProgramCheck::finish(bool passed)
{
    if (m_done)
        return;
    m_done = true;
    m_timer->stop();
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(1000);
    }
    const Answer answer = std::move(m_answer);
    deleteLater();
    answer(passed);
}

} // namespace vx
