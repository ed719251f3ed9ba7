#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QProcess;
class QTimer;

namespace vx {

// Runs a program as a child process to learn whether something works
// without risking this process: the answer is true when the child exits
// normally with code 0 within the time allowed. A child that crashes, fails
// to start, ends with another code or takes longer (it is then killed)
// answers false. The answer arrives through the event loop, once.
class ProgramCheck : public QObject
{
    Q_OBJECT
public:
    using Answer = std::function<void(bool passed)>;

    // Starts the check; the object deletes itself after answering.
    static ProgramCheck *start(const QString &program, const QStringList &arguments, int timeoutMs, QObject *context,
                               Answer answer);

private:
    ProgramCheck(QObject *context, Answer answer);
    void finish(bool passed);

    QProcess *m_process = nullptr;
    QTimer *m_timer = nullptr;
    Answer m_answer;
    bool m_done = false;
};

} // namespace vx
