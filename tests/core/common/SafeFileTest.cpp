#include "common/SafeFile.h"
#include "common/SystemErrors.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

// ------------------------------------------------------------ error texts

TEST(SystemErrors, EveryNumberHasAGermanText)
{
    const struct
    {
        int number;
        QString text;
    } known[] = {
        {ENOSPC, u"Kein Speicherplatz mehr auf dem Gerät"_s},
        {EACCES, u"Keine Berechtigung"_s},
        {ENOENT, u"Datei oder Ordner nicht gefunden"_s},
        {EISDIR, u"Das ist ein Ordner"_s},
        {EROFS, u"Das Dateisystem ist nur lesbar"_s},
        {EIO, u"Ein-/Ausgabefehler"_s},
        {EDQUOT, u"Das Speicherkontingent ist erschöpft"_s},
        {EMFILE, u"Zu viele offene Dateien"_s},
        {ENAMETOOLONG, u"Der Dateiname ist zu lang"_s},
        {ELOOP, u"Zu viele Ebenen symbolischer Verknüpfungen"_s},
        {4711, u"Systemfehler 4711"_s},
    };
    for (const auto &k : known)
        EXPECT_EQ(systemErrorText(k.number), k.text) << k.number;
    // Never the system's English text nor "Unknown error".
    for (int number = 1; number < 134; ++number) {
        const QString text = systemErrorText(number);
        EXPECT_FALSE(text.isEmpty()) << number;
        EXPECT_NE(text, qt_error_string(number)) << number;
        EXPECT_FALSE(text.contains(u"error"_s, Qt::CaseInsensitive)) << number;
    }
}

TEST(SystemErrors, FileErrorsAreShownInGerman)
{
    test::TempDataFolder dir;
    QFile missing(dir.file(u"fehlt.bin"_s));
    EXPECT_FALSE(missing.open(QIODevice::ReadOnly));
    EXPECT_EQ(fileErrorText(missing), u"Datei oder Ordner nicht gefunden"_s);

    QFile full(u"/dev/full"_s);
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    full.write("0123456789");
    EXPECT_FALSE(full.flush());
    EXPECT_EQ(fileErrorText(full), u"Kein Speicherplatz mehr auf dem Gerät"_s);

    QFile fine(dir.file(u"gut.bin"_s));
    ASSERT_TRUE(fine.open(QIODevice::WriteOnly));
    EXPECT_TRUE(fileErrorText(fine).isEmpty());
}

// ------------------------------------------------------------ bounded reads

struct BoundCase
{
    const char *name;
    qint64 size; // of a sparse regular file; -1: the special file in `path`
    const char *path;
    qint64 maxSize;
    ReadableFiles files;
    QString refusal; // empty: read whole
};

void PrintTo(const BoundCase &c, std::ostream *os)
{
    *os << c.name;
}

class BoundedRead : public ::testing::TestWithParam<BoundCase>
{
};

TEST_P(BoundedRead, RefusesWhatIsTooLargeBeforeReadingIt)
{
    const BoundCase &c = GetParam();
    test::TempDataFolder dir;
    QString path = QString::fromLatin1(c.path);
    if (c.size >= 0) {
        path = dir.file(u"datei.bin"_s);
        ASSERT_TRUE(test::writeSparseFile(path, c.size));
    }
    QByteArray content("old");
    QString error;
    const bool read = readWholeFile(path, content, &error, c.maxSize, c.files);
    if (c.refusal.isEmpty()) {
        EXPECT_TRUE(read) << error.toStdString();
        if (c.size >= 0)
            EXPECT_EQ(content, QByteArray(c.size, '\0'));
        else
            EXPECT_FALSE(content.isEmpty());
        return;
    }
    EXPECT_FALSE(read);
    EXPECT_EQ(error, c.refusal);
    EXPECT_TRUE(content.isEmpty());
}

constexpr qint64 k16MiB = 16 * 1024 * 1024;
const QString kNotRegular = u"Keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Socket)"_s;

INSTANTIATE_TEST_SUITE_P(
    Cases, BoundedRead,
    ::testing::Values(
        BoundCase{"AtTheBound", 100, "", 100, ReadableFiles::RegularOnly, {}},
        BoundCase{"OneByteAbove", 101, "", 100, ReadableFiles::RegularOnly,
                  u"Zu groß: 101 Byte, höchstens 100 Byte sind erlaubt"_s},
        BoundCase{"SparseOneAndAHalfGigabytes", test::kHugeFileSize, "", k16MiB, ReadableFiles::RegularOnly,
                  u"Zu groß: 1.610.612.736 Byte, höchstens 16.777.216 Byte sind erlaubt"_s},
        BoundCase{"DevZeroIsNoDataFile", -1, "/dev/zero", k16MiB, ReadableFiles::RegularOnly, kNotRegular},
        BoundCase{"DevZeroAsTextEndsAtTheBound", -1, "/dev/zero", 1000, ReadableFiles::PipesToo,
                  u"Zu groß: mehr als 1.000 Byte"_s},
        // A regular file whose size reads as 0.
        BoundCase{"ProcFileAboveTheBound", -1, "/proc/self/status", 10, ReadableFiles::RegularOnly,
                  u"Zu groß: mehr als 10 Byte"_s},
        BoundCase{"ProcFileWithinTheBound", -1, "/proc/self/status", k16MiB, ReadableFiles::RegularOnly, {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BoundedRead, PipesAndFoldersAreRefusedWithoutWaiting)
{
    test::TempDataFolder dir;
    const QString fifo = dir.file(u"pipe"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QByteArray content;
    QString error;
    // Opening the pipe would wait for a writer that never comes.
    EXPECT_FALSE(readWholeFile(fifo, content, &error));
    EXPECT_EQ(error, kNotRegular);
    EXPECT_FALSE(readWholeFile(dir.path(), content, &error));
    EXPECT_EQ(error, u"Das ist ein Ordner"_s);
    EXPECT_FALSE(readWholeFile(dir.file(u"fehlt"_s), content, &error));
    EXPECT_EQ(error, u"Datei oder Ordner nicht gefunden"_s);
}

// ------------------------------------------------------------ writes

// Writes beyond this many bytes fail with EFBIG, as on a volume that is full.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

TEST(SafeFile, FailedWritesSayWhyInGermanAndKeepTheOldFile)
{
    test::TempDataFolder dir;
    const QString path = dir.file(u"data.bin"_s);
    const QByteArray old(1000, 'o');
    ASSERT_TRUE(writeFileAtomically(path, old));
    QString error;
    {
        const FileSizeLimit limit(64 * 1024);
        EXPECT_FALSE(writeFileAtomically(path, QByteArray(1024 * 1024, 'n'), &error));
    }
    EXPECT_EQ(error, u"Die Datei ist zu groß"_s);
    EXPECT_FALSE(writeFileAtomically(dir.path(), "new", &error));
    EXPECT_EQ(error, u"Das ist ein Ordner"_s);
    EXPECT_FALSE(writeFileAtomically(dir.file(u"fehlt/data.bin"_s), "new", &error));
    EXPECT_EQ(error, u"Datei oder Ordner nicht gefunden"_s);
    EXPECT_EQ(test::readBytes(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{u"data.bin"_s});
}

// A killed save leaves its note ".<name>.saving", a second name of its
// temporary file, and possibly that file under "<name>.XXXXXX". The next
// save removes exactly these; files of the user stay, whatever their names.
TEST(SafeFile, NextSaveRemovesWhatAKilledSaveLeftAndNothingElse)
{
    test::TempDataFolder dir;
    const QString path = dir.file(u"KenoZahlen.tpp"_s);
    const QString note = dir.file(u".KenoZahlen.tpp.saving"_s);
    ASSERT_TRUE(test::writeBytes(path, "old"));
    // The user's files, two of them with names a temporary file could have.
    const QStringList usersFiles = {u"KenoZahlen.tpp.backup"_s, u"KenoZahlen.tpp.Abc123"_s, u"KenoZahlen.tpp.bak"_s};
    for (const QString &name : usersFiles)
        ASSERT_TRUE(test::writeBytes(dir.file(name), "user"));

    // A save killed while its temporary file was being named.
    ASSERT_TRUE(test::writeBytes(dir.file(u"KenoZahlen.tpp.QxYzab"_s), "half"));
    ASSERT_TRUE(test::writeHardLink(dir.file(u"KenoZahlen.tpp.QxYzab"_s), note));
    ASSERT_TRUE(writeFileAtomically(path, "new"));
    EXPECT_FALSE(QFile::exists(dir.file(u"KenoZahlen.tpp.QxYzab"_s)));
    EXPECT_FALSE(QFile::exists(note));

    // A save killed after it had replaced the file: its note is the file
    // itself, and so is the user's hard link.
    ASSERT_TRUE(test::writeHardLink(path, dir.file(u"KenoZahlen.tpp.Sicher"_s)));
    ASSERT_TRUE(test::writeHardLink(path, note));
    ASSERT_TRUE(writeFileAtomically(path, "newer"));
    EXPECT_FALSE(QFile::exists(note));

    EXPECT_EQ(test::readBytes(path), QByteArray("newer"));
    for (const QString &name : usersFiles)
        EXPECT_EQ(test::readBytes(dir.file(name)), QByteArray("user")) << name.toStdString();
    EXPECT_EQ(test::readBytes(dir.file(u"KenoZahlen.tpp.Sicher"_s)), QByteArray("new"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 5);
}

// A save through a symbolic link replaces the file it leads to, and finds
// what a killed save left beside that file.
TEST(SafeFile, SaveThroughALinkCleansUpBesideTheLinkedFile)
{
    test::TempDataFolder dir;
    ASSERT_TRUE(QDir().mkpath(dir.file(u"echt"_s)));
    const QString real = dir.file(u"echt/KenoZahlen.tpp"_s);
    const QString link = dir.file(u"KenoZahlen.tpp"_s);
    ASSERT_TRUE(test::writeBytes(real, "old"));
    ASSERT_TRUE(QFile::link(real, link));
    ASSERT_TRUE(test::writeBytes(dir.file(u"echt/KenoZahlen.tpp.AbCdEf"_s), "half"));
    ASSERT_TRUE(
        test::writeHardLink(dir.file(u"echt/KenoZahlen.tpp.AbCdEf"_s), dir.file(u"echt/.KenoZahlen.tpp.saving"_s)));

    ASSERT_TRUE(writeFileAtomically(link, "new"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(test::readBytes(real), QByteArray("new"));
    EXPECT_EQ(QDir(dir.file(u"echt"_s)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{u"KenoZahlen.tpp"_s});
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
}

// Qt keeps small writes in a buffer of 16 KiB: a full disk shows itself only
// when the buffer goes out, and the save must see it there.
TEST(SafeFile, AWriteThatFailsAtTheFlushIsAFailure)
{
    QFile refusing(u"/dev/full"_s);
    if (!refusing.open(QIODevice::WriteOnly))
        GTEST_SKIP() << "no /dev/full on this machine";
    QString error;
    EXPECT_FALSE(writeCompletely(refusing, QByteArray(100, 'x'), &error));
    EXPECT_EQ(error, u"Kein Speicherplatz mehr auf dem Gerät"_s);
}

// The real thing: a 64 KiB file system, full but for what the old file uses.
// Whatever the size of the new content (within Qt's buffer, at its edge, far
// beyond it), the old file stays whole, the failure is told in German and
// nothing is left beside it.
TEST(SafeFile, AFullDiskKeepsTheOldFileAndSaysSo)
{
    test::SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot().toStdString();
    const QString path = disk.file(u"KenoZahlen.tpp"_s);
    const QByteArray old(8000, 'o');
    ASSERT_TRUE(writeFileAtomically(path, old));
    ASSERT_TRUE(disk.fill());
    for (const qsizetype size :
         {qsizetype(1), qsizetype(8040), qsizetype(16384), qsizetype(16385), qsizetype(200000)}) {
        SCOPED_TRACE(size);
        QString error;
        EXPECT_FALSE(writeFileAtomically(path, QByteArray(size, 'n'), &error));
        EXPECT_EQ(error, u"Kein Speicherplatz mehr auf dem Gerät"_s);
        EXPECT_EQ(test::readBytes(path), old);
        EXPECT_EQ(entriesOf(disk.path()), (QStringList{u"Fuellung"_s, u"KenoZahlen.tpp"_s}));
    }
}

// Only a regular file is replaced: a device, a pipe or a socket keeps what
// it is (the save would turn it into a plain file), also behind a link, and
// links in a loop lead nowhere.
TEST(SafeFile, TargetsThatAreNoRegularFilesAreRefused)
{
    test::TempDataFolder dir;
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file(u"pipe"_s)).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(u"/dev/null"_s, dir.file(u"null-link"_s)));
    ASSERT_TRUE(QFile::link(dir.file(u"loop-b"_s), dir.file(u"loop-a"_s)));
    ASSERT_TRUE(QFile::link(dir.file(u"loop-a"_s), dir.file(u"loop-b"_s)));
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(dir.file(u"socket"_s));
    ASSERT_LT(std::size_t(socketPath.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, socketPath.constData(), std::size_t(socketPath.size()));
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
    const bool device = ::mknod(QFile::encodeName(dir.file(u"device"_s)).constData(), S_IFCHR | 0600, makedev(1, 3))
        == 0; // like /dev/null; only where the machine lets us make one
    const QString irregular = u"Keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Socket)"_s;
    struct Case
    {
        QString name;
        QString error;
    };
    std::vector<Case> cases = {{u"pipe"_s, irregular},
                               {u"null-link"_s, irregular},
                               {u"socket"_s, irregular},
                               {u"loop-a"_s, u"Zu viele Ebenen symbolischer Verknüpfungen"_s}};
    if (device)
        cases.push_back({u"device"_s, irregular});
    const QStringList before = entriesOf(dir.path());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        QString error;
        EXPECT_FALSE(writeFileAtomically(dir.file(c.name), "x", &error));
        EXPECT_EQ(error, c.error);
        EXPECT_FALSE(writeFilesAtomically({{dir.file(u"neu"_s), "n"}, {dir.file(c.name), "x"}}, &error));
        EXPECT_EQ(error, c.error);
    }
    ::close(server);
    struct stat status
    {
    };
    EXPECT_EQ(::stat(QFile::encodeName(dir.file(u"pipe"_s)).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_EQ(::lstat(QFile::encodeName(dir.file(u"socket"_s)).constData(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    if (device) {
        EXPECT_EQ(::lstat(QFile::encodeName(dir.file(u"device"_s)).constData(), &status), 0);
        EXPECT_TRUE(S_ISCHR(status.st_mode));
    }
    EXPECT_TRUE(QFileInfo(u"/dev/null"_s).exists() && !QFileInfo(u"/dev/null"_s).isFile());
    EXPECT_EQ(entriesOf(dir.path()), before);
}

// A writer refuses what its reader would refuse, and names the bound.
TEST(SafeFile, ContentAboveTheReadersBoundIsNotWritten)
{
    test::TempDataFolder dir;
    const QString path = dir.file(u"data.bin"_s);
    ASSERT_TRUE(writeFileAtomically(path, "old", nullptr, 3));
    QString error;
    EXPECT_FALSE(writeFileAtomically(path, QByteArray(16777217, 'n'), &error, 16777216));
    EXPECT_EQ(error, u"Zu groß zum Speichern: 16.777.217 Byte, gelesen werden höchstens 16.777.216 Byte"_s);
    EXPECT_EQ(test::readBytes(path), QByteArray("old"));
    EXPECT_EQ(entriesOf(dir.path()), QStringList{u"data.bin"_s});
}

// The note of a save that still runs is locked by it: another save of the
// same file leaves it and its temporary file alone, and takes them away
// once the lock is gone (the save was killed).
TEST(SafeFile, ARunningSavesTemporaryFileIsNotTakenForALeftover)
{
    test::TempDataFolder dir;
    const QString path = dir.file(u"KenoZahlen.tpp"_s);
    const QString temporary = dir.file(u"KenoZahlen.tpp.QxYzab"_s);
    const QString note = dir.file(u".KenoZahlen.tpp.saving"_s);
    ASSERT_TRUE(test::writeBytes(path, "old"));
    ASSERT_TRUE(test::writeBytes(temporary, "half"));
    ASSERT_TRUE(test::writeHardLink(temporary, note));
    const int running = ::open(QFile::encodeName(temporary).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(running, 0);
    ASSERT_EQ(::flock(running, LOCK_EX), 0);

    ASSERT_TRUE(writeFileAtomically(path, "new"));
    EXPECT_TRUE(QFile::exists(temporary));
    EXPECT_TRUE(QFile::exists(note));
    ::close(running);
    ASSERT_TRUE(writeFileAtomically(path, "newer"));
    EXPECT_EQ(entriesOf(dir.path()), QStringList{u"KenoZahlen.tpp"_s});
    EXPECT_EQ(test::readBytes(path), QByteArray("newer"));
}

// Saves of one file at the same time all succeed, and the last one's file
// is whole; none removes another's temporary file.
TEST(SafeFile, ConcurrentSavesOfOneFileAllSucceed)
{
    test::TempDataFolder dir;
    const QString path = dir.file(u"KenoZahlen.tpp"_s);
    constexpr int kThreads = 4;
    constexpr int kSaves = 150;
    std::vector<int> failures(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kSaves; ++i)
                if (!writeFileAtomically(path, QByteArray(4000, char('a' + t))))
                    ++failures[std::size_t(t)];
        });
    for (std::thread &thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(failures[std::size_t(t)], 0) << "thread " << t;
    const QByteArray last = test::readBytes(path);
    ASSERT_EQ(last.size(), 4000);
    EXPECT_EQ(last.count(last.front()), 4000);
    EXPECT_EQ(entriesOf(dir.path()), QStringList{u"KenoZahlen.tpp"_s});
}

// ------------------------------------------------------------ series

// A series is written whole or not at all: when file 3 fails (here: it would
// grow beyond what the process may write), files 1 and 2 get their old
// content back or go again where there was none, and nothing is left beside.
TEST(SafeFile, AFailedSeriesLeavesEveryFileAsItWas)
{
    test::TempDataFolder dir;
    ASSERT_TRUE(test::writeBytes(dir.file(u"S-1"_s), "old one"));
    ASSERT_TRUE(test::writeBytes(dir.file(u"S-3"_s), "old three"));
    const QList<FileToWrite> series = {{dir.file(u"S-1"_s), "new one"},
                                       {dir.file(u"S-2"_s), "new two"},
                                       {dir.file(u"S-3"_s), QByteArray(1 << 20, 'n')}};
    QString error;
    qsizetype failed = -1;
    QStringList notRestored = {u"stale"_s};
    {
        const FileSizeLimit limit(64 * 1024);
        EXPECT_FALSE(writeFilesAtomically(series, &error, &failed, &notRestored));
    }
    EXPECT_EQ(error, u"Die Datei ist zu groß"_s);
    EXPECT_EQ(failed, 2);
    EXPECT_TRUE(notRestored.isEmpty());
    EXPECT_EQ(test::readBytes(dir.file(u"S-1"_s)), QByteArray("old one"));
    EXPECT_EQ(test::readBytes(dir.file(u"S-3"_s)), QByteArray("old three"));
    EXPECT_EQ(entriesOf(dir.path()), (QStringList{u"S-1"_s, u"S-3"_s}));

    // A name in the way is found before anything is written.
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"S-2"_s));
    EXPECT_FALSE(writeFilesAtomically({series.at(0), series.at(1)}, &error, &failed));
    EXPECT_EQ(error, u"Das ist ein Ordner"_s);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(test::readBytes(dir.file(u"S-1"_s)), QByteArray("old one"));
    ASSERT_TRUE(QDir(dir.path()).rmdir(u"S-2"_s));

    ASSERT_TRUE(writeFilesAtomically({series.at(0), series.at(1)}, &error));
    EXPECT_EQ(test::readBytes(dir.file(u"S-1"_s)), QByteArray("new one"));
    EXPECT_EQ(test::readBytes(dir.file(u"S-2"_s)), QByteArray("new two"));
    EXPECT_EQ(entriesOf(dir.path()), (QStringList{u"S-1"_s, u"S-2"_s, u"S-3"_s}));
}

// ------------------------------------------------------------ same file

TEST(SafeFile, SameFileThroughEveryPathThatLeadsToIt)
{
    test::TempDataFolder dir;
    const QString file = dir.file(u"a.csv"_s);
    ASSERT_TRUE(test::writeBytes(file, "x"));
    ASSERT_TRUE(test::writeBytes(dir.file(u"copy.csv"_s), "x"));
    ASSERT_TRUE(QDir().mkpath(dir.file(u"sub"_s)));
    ASSERT_TRUE(QFile::link(file, dir.file(u"link.csv"_s)));
    ASSERT_TRUE(test::writeHardLink(file, dir.file(u"hard.csv"_s)));

    for (const QString &same : {file, dir.file(u"sub/../a.csv"_s), dir.file(u"link.csv"_s), dir.file(u"hard.csv"_s)})
        EXPECT_TRUE(isSameFile(file, same)) << same.toStdString();
    for (const QString &other : {dir.file(u"copy.csv"_s), dir.file(u"missing.csv"_s), dir.path()})
        EXPECT_FALSE(isSameFile(file, other)) << other.toStdString();
    EXPECT_FALSE(isSameFile(dir.file(u"missing.csv"_s), dir.file(u"missing.csv"_s)));
}
