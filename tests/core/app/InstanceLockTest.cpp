#include "app/InstanceLock.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

using Outcome = InstanceLock::Outcome;

// What QLockFile writes for this process: its id, its program name, the
// host and the machine's ids, a line each.
QByteArray thisProcessLock()
{
    QTemporaryDir dir;
    QLockFile probe(dir.filePath(u"probe.lock"_s));
    if (!probe.tryLock(0))
        return {};
    return test::readBytes(probe.fileName());
}

// The same for a process that is gone: no system hands out this id.
QByteArray goneProcessLock()
{
    QByteArray lock = thisProcessLock();
    return lock.replace(0, lock.indexOf('\n'), "2147483647");
}

struct LockCase
{
    const char *name;
    // Prepares the data folder; a lock it takes stays held in holder.
    std::function<void(const QString &lockFile, std::unique_ptr<InstanceLock> &holder)> prepare;
    Outcome outcome;
};

std::vector<LockCase> lockCases()
{
    const auto write = [](const QByteArray &bytes) {
        return [bytes](const QString &lockFile, std::unique_ptr<InstanceLock> &) {
            ASSERT_TRUE(test::writeBytes(lockFile, bytes));
        };
    };
    const auto heldByAnother = [](const QString &lockFile, std::unique_ptr<InstanceLock> &holder) {
        holder = std::make_unique<InstanceLock>(QFileInfo(lockFile).path());
        ASSERT_EQ(holder->take(), Outcome::Taken);
    };
    return {
        {"FreeFolder", [](const QString &, std::unique_ptr<InstanceLock> &) {}, Outcome::Taken},
        {"HeldByAnother", heldByAnother, Outcome::HeldElsewhere},
        // A crash or a kill leaves the lock file behind.
        {"LeftByAProcessThatIsGone", write(goneProcessLock()), Outcome::Taken},
        // A program runs for days: its lock is not stale by age.
        {"OldLockOfARunningProgram",
         [](const QString &lockFile, std::unique_ptr<InstanceLock> &) {
             ASSERT_TRUE(test::writeBytes(lockFile, thisProcessLock()));
             QFile file(lockFile);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             ASSERT_TRUE(
                 file.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(8, 0)), QFileDevice::FileModificationTime));
         },
         Outcome::HeldElsewhere},
        // A power cut while the lock was written: it names no program.
        {"EmptyLockFile", write({}), Outcome::Taken},
        // A lock that names no program still counts while a program holds it.
        {"EmptiedLockOfARunningProgram",
         [heldByAnother](const QString &lockFile, std::unique_ptr<InstanceLock> &holder) {
             heldByAnother(lockFile, holder);
             ASSERT_TRUE(QFile::resize(lockFile, 0));
         },
         Outcome::HeldElsewhere},
    };
}

class TakeLock : public ::testing::TestWithParam<LockCase>
{
};

TEST_P(TakeLock, RefusesOnlyARunningProgramsLock)
{
    const LockCase &c = GetParam();
    test::TempDataFolder folder;
    const QString lockFile = folder.file(u"Varnaplex.lock"_s);
    std::unique_ptr<InstanceLock> holder;
    c.prepare(lockFile, holder);
    InstanceLock lock(folder.path());
    EXPECT_EQ(lock.take(), c.outcome);
    EXPECT_EQ(lock.isTaken(), c.outcome == Outcome::Taken);
    if (c.outcome == Outcome::Taken) {
        // The lock file now names this program.
        qint64 pid = 0;
        ASSERT_TRUE(QLockFile(lockFile).getLockInfo(&pid, nullptr, nullptr));
        EXPECT_EQ(pid, QCoreApplication::applicationPid());
    }
}

INSTANTIATE_TEST_SUITE_P(DataFolder, TakeLock, ::testing::ValuesIn(lockCases()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(InstanceLock, EndOfTheRunFreesTheFolder)
{
    test::TempDataFolder folder;
    {
        InstanceLock first(folder.path());
        ASSERT_EQ(first.take(), Outcome::Taken);
    }
    EXPECT_FALSE(QFileInfo::exists(folder.file(u"Varnaplex.lock"_s)));
    InstanceLock second(folder.path());
    EXPECT_EQ(second.take(), Outcome::Taken);
}

TEST(InstanceLock, NoLockWhereNoFileCanBeMade)
{
    test::TempDataFolder folder;
    InstanceLock lock(folder.file(u"fehlt"_s));
    EXPECT_EQ(lock.take(), Outcome::NotPossible);
    EXPECT_FALSE(lock.isTaken());
}

} // namespace
