#pragma once

#include <QLockFile>
#include <QString>

namespace vx {

// One program per data folder. Each program rewrites the history file as a
// whole from what it read at its start, so a second one on the same folder
// would throw away the draws the first one saved. The lock is the file
// "Varnaplex.lock" in the data folder, held for the whole run.
class InstanceLock
{
public:
    enum class Outcome {
        Taken,         // this program holds the folder now
        HeldElsewhere, // another program that is still running holds it
        NotPossible,   // no lock file can be made there (a read-only or missing folder)
    };

    explicit InstanceLock(const QString &dataFolder);

    // Takes the lock at once, without waiting. The lock of a program that
    // is gone (a crash, a kill) is taken over, and so is a lock file that
    // names no program and that no program holds; a running program's lock
    // counts however old it is.
    Outcome take();
    bool isTaken() const { return m_file.isLocked(); }

private:
    QLockFile m_file;
};

QString instanceLockFileName(); // "Varnaplex.lock"

} // namespace vx
