#include "app/InstanceLock.h"

#include "app/AppConstants.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace vx {

QString instanceLockFileName()
{
    return productName() + u".lock"_s;
}

InstanceLock::InstanceLock(const QString &dataFolder)
    : m_file(QDir(dataFolder).filePath(instanceLockFileName()))
{
    // A program may run for days: only a lock whose process is gone is
    // stale, never one that is merely old.
    m_file.setStaleLockTime(0);
}

InstanceLock::Outcome InstanceLock::take()
{
    // tryLock removes the lock file of a process that no longer runs (its
    // process id is gone or belongs to another program) and tries again.
    if (m_file.tryLock(0))
        return Outcome::Taken;
    if (m_file.error() != QLockFile::LockFailedError)
        return Outcome::NotPossible;
    // A lock file that names no process (left empty by a power cut while it
    // was written) cannot be judged by a process id. The system's own lock
    // on the file, which a running holder keeps, decides: the removal fails
    // while one holds it.
    if (!m_file.getLockInfo(nullptr, nullptr, nullptr) && m_file.removeStaleLockFile() && m_file.tryLock(0))
        return Outcome::Taken;
    return Outcome::HeldElsewhere;
}

} // namespace vx
