#include "common/SafeFile.h"

#include "common/GermanFormat.h"
#include "common/SystemErrors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

// Reads in pieces of this size, so that a pipe or a device is never read
// far beyond the bound.
constexpr qint64 kReadChunk = 64 * 1024;

bool fail(QString *errorString, const QString &reason)
{
    if (errorString)
        *errorString = reason;
    return false;
}

QString irregularFileText()
{
    return u"Keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Socket)"_s;
}

QString tooLargeText(qint64 size, qint64 maxSize)
{
    if (size < 0)
        return u"Zu groß: mehr als %1 Byte"_s.arg(formatInteger(maxSize));
    return u"Zu groß: %1 Byte, höchstens %2 Byte sind erlaubt"_s.arg(formatInteger(size), formatInteger(maxSize));
}

// A writer refuses what its reader would refuse: the player could never
// open the file again.
QString tooLargeToSaveText(qint64 size, qint64 maxSize)
{
    return u"Zu groß zum Speichern: %1 Byte, gelesen werden höchstens %2 Byte"_s.arg(formatInteger(size),
                                                                                     formatInteger(maxSize));
}

// A save writes a temporary file and puts it in the target's place at the
// end. Killed before that, it may leave the temporary file behind: under the
// name "<target>.XXXXXX" (six random letters) where the system cannot make
// nameless files, and even where it can, for a moment at the end, when the
// finished file gets that name before it replaces the target. A user's file
// may have such a name too ("KenoZahlen.tpp.backup"), so the name alone never
// tells. While writing, the save therefore gives its temporary file a second
// name of its own, the save note ".<target>.saving.XXXXXX" (older versions
// named it ".<target>.saving"); a file that is the same file as the note of
// an earlier save is that save's leftover. The save holds a lock on its file
// until its end, taken before the note exists, so that the note of a save
// that still runs is never taken for a killed save's.
QString notePrefix(const QString &targetName)
{
    return u"."_s + targetName + u".saving"_s;
}

bool isTemporaryName(const QString &name, const QString &targetName)
{
    constexpr qsizetype kRandomLength = 6;
    if (name.size() != targetName.size() + 1 + kRandomLength || !name.startsWith(targetName + u'.'))
        return false;
    for (QChar c : QStringView(name).last(kRandomLength))
        if (!(c.isLetterOrNumber() && c.unicode() < 128))
            return false;
    return true;
}

bool isNoteName(const QString &name, const QString &targetName)
{
    const QString prefix = notePrefix(targetName);
    return name == prefix || isTemporaryName(name, prefix);
}

// A save's note and the lock it holds on its temporary file. The lock has
// a handle of its own: Qt closes the file's handle before the finished file
// takes the target's place, and the save still runs until then.
class SaveNote
{
public:
    SaveNote() = default;
    SaveNote(const SaveNote &) = delete;
    SaveNote &operator=(const SaveNote &) = delete;
    ~SaveNote() { release(); }

    // Names the temporary file behind the open handle with a note of its
    // own, where the system allows; the lock is taken before the note exists.
    void name(int handle, const QFileInfo &target)
    {
#if defined(Q_OS_LINUX)
        const QByteArray openFile = "/proc/self/fd/" + QByteArray::number(handle);
        m_lock = ::open(openFile.constData(), O_RDONLY | O_CLOEXEC);
        if (m_lock < 0 || ::flock(m_lock, LOCK_EX | LOCK_NB) != 0)
            return;
        static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        for (int attempt = 0; attempt < 16; ++attempt) {
            QString note = target.absolutePath() + u'/' + notePrefix(target.fileName()) + u'.';
            for (int i = 0; i < 6; ++i)
                note += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof(kLetters) - 1))]);
            if (::linkat(AT_FDCWD, openFile.constData(), AT_FDCWD, QFile::encodeName(note).constData(),
                         AT_SYMLINK_FOLLOW)
                == 0) {
                m_path = note;
                return;
            }
            if (errno != EEXIST)
                return;
        }
#else
        Q_UNUSED(handle);
        Q_UNUSED(target);
#endif
    }

    // Removes the note, then gives up the lock: the save has ended.
    void release()
    {
        if (!m_path.isEmpty())
            QFile::remove(m_path);
        m_path.clear();
#if defined(Q_OS_UNIX)
        if (m_lock >= 0)
            ::close(m_lock);
#endif
        m_lock = -1;
    }

private:
    QString m_path;
    int m_lock = -1;
};

// True while the save that wrote the note still runs (it holds the lock).
bool isSaveRunning(const QString &notePath)
{
#if defined(Q_OS_UNIX)
    const int handle = ::open(QFile::encodeName(notePath).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (handle < 0)
        return false;
    const bool running = ::flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(handle);
    return running;
#else
    Q_UNUSED(notePath);
    return false;
#endif
}

// Forces what the system still holds of the file onto the disk. A file
// system that cannot sync (EINVAL) keeps the data it has been given.
bool syncToDisk(int handle, QString *errorString)
{
#if defined(Q_OS_UNIX)
    if (::fsync(handle) != 0 && errno != EINVAL && errno != ENOTSUP)
        return fail(errorString, systemErrorText(errno));
#else
    Q_UNUSED(handle);
    Q_UNUSED(errorString);
#endif
    return true;
}

// Removes what killed saves of the target left: their notes and the
// temporary files the notes name. A note of a save that finished (the note
// is the target itself) is removed alone; so is a note without such a file.
void removeLeftoversOfKilledSaves(const QFileInfo &target)
{
    const QDir folder = target.absoluteDir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &noteName : names) {
        const QString note = folder.filePath(noteName);
        if (!isNoteName(noteName, target.fileName()) || isSaveRunning(note))
            continue;
        if (!isSameFile(note, target.absoluteFilePath()))
            for (const QString &name : names)
                if (isTemporaryName(name, target.fileName()) && isSameFile(folder.filePath(name), note))
                    QFile::remove(folder.filePath(name));
        QFile::remove(note);
    }
}

// The file a save replaces: through symbolic links, as the save itself
// follows them and writes its temporary file beside the file they lead to.
// Links that never end (a loop) leave a link.
QFileInfo savedFile(const QString &path)
{
    QFileInfo file(path);
    for (int depth = 0; depth < 128 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file;
}

// Why a save may not replace the target, or an empty text: only a regular
// file (or a new name) is replaced, never a folder, a device, a pipe or a
// socket, and never through links that lead nowhere in the end.
QString targetProblem(const QFileInfo &target)
{
    if (target.isSymLink())
        return systemErrorText(ELOOP);
    if (target.isDir())
        return systemErrorText(EISDIR);
    if (target.exists() && !target.isFile())
        return irregularFileText();
    return {};
}

// Reads the open file from where it stands to its end, appending to content;
// at most one byte beyond the bound, so that files whose size reads as 0
// (devices, pipes, files of /proc) are bounded too.
bool readToEnd(QFile &file, QByteArray &content, QString *errorString, qint64 maxSize)
{
    while (content.size() <= maxSize) {
        const qint64 wanted = qMin(kReadChunk, maxSize + 1 - content.size());
        const qsizetype before = content.size();
        content.resize(before + wanted);
        const qint64 got = file.read(content.data() + before, wanted);
        content.resize(before + qMax<qint64>(got, 0));
        if (got < 0)
            return fail(errorString, fileErrorText(file));
        if (got == 0)
            break;
    }
    if (content.size() > maxSize) {
        content.clear();
        return fail(errorString, tooLargeText(-1, maxSize));
    }
    return true;
}

} // namespace

bool writeCompletely(QFileDevice &file, const QByteArray &content, QString *errorString)
{
    qint64 written = 0;
    while (written < content.size()) {
        const qint64 n = file.write(content.constData() + written, content.size() - written);
        if (n <= 0)
            break;
        written += n;
    }
    // Small writes only fill Qt's buffer: a full disk shows itself at the
    // flush, and a short write says why only when it is tried again.
    if (written == content.size() && file.flush())
        return syncToDisk(file.handle(), errorString);
    const QString reason = fileErrorText(file);
    return fail(errorString, reason.isEmpty() ? fileErrorKindText(QFileDevice::WriteError) : reason);
}

bool writeFileAtomically(const QString &path, const QByteArray &content, QString *errorString, qint64 maxSize)
{
    const QFileInfo target = savedFile(path);
    if (const QString problem = targetProblem(target); !problem.isEmpty())
        return fail(errorString, problem);
    if (maxSize >= 0 && content.size() > maxSize)
        return fail(errorString, tooLargeToSaveText(content.size(), maxSize));
    removeLeftoversOfKilledSaves(target);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (target.exists() && !target.isWritable())
            return fail(errorString, systemErrorText(EACCES));
        return fail(errorString, fileErrorText(file));
    }
    SaveNote note;
    note.name(file.handle(), target);
    QString reason;
    if (!writeCompletely(file, content, &reason)) {
        file.cancelWriting();
    } else if (!file.commit()) {
        reason = fileErrorText(file);
        if (reason.isEmpty())
            reason = fileErrorKindText(QFileDevice::WriteError);
    }
    note.release();
    return reason.isEmpty() || fail(errorString, reason);
}

namespace {

// While a series is written, the old file of each name stays under a second,
// hidden name (a hard link, which needs no room on the disk; a copy where the
// file system has no links), so that a failed series can put it back.
bool keepAside(const QString &path, QString &aside, QString *errorString)
{
    const QFileInfo file(path);
    const QString stem = file.absolutePath() + u"/."_s + file.fileName() + u'.'
        + QString::number(QCoreApplication::applicationPid()) + u'-';
    for (int k = 1; k <= 1000; ++k) {
        aside = stem + QString::number(k) + u".old"_s;
        if (QFileInfo::exists(aside) || QFileInfo(aside).isSymLink())
            continue;
        std::error_code error;
        std::filesystem::create_hard_link(file.filesystemFilePath(), QFileInfo(aside).filesystemFilePath(), error);
        if (!error)
            return true;
        if (error == std::errc::file_exists)
            continue;
        QFile original(path);
        if (original.copy(aside))
            return true;
        QFile::remove(aside);
        aside.clear();
        return fail(errorString, systemErrorText(error.value()));
    }
    aside.clear(); // every name taken: none of them is ours
    return fail(errorString, systemErrorText(EEXIST));
}

struct SeriesStep
{
    QString target; // the file the save replaced, through links
    QString aside;  // its old content, or empty where there was no file
};

// Puts the old state of each replaced file back, last first.
QStringList undoSeries(const QList<SeriesStep> &steps)
{
    QStringList notRestored;
    for (auto step = steps.crbegin(); step != steps.crend(); ++step) {
        std::error_code error;
        if (step->aside.isEmpty())
            std::filesystem::remove(QFileInfo(step->target).filesystemFilePath(), error);
        else
            std::filesystem::rename(QFileInfo(step->aside).filesystemFilePath(),
                                    QFileInfo(step->target).filesystemFilePath(), error);
        if (error)
            notRestored.prepend(step->target);
    }
    return notRestored;
}

} // namespace

bool writeFilesAtomically(const QList<FileToWrite> &files, QString *errorString, qsizetype *failedIndex,
                          QStringList *notRestored)
{
    auto failAt = [&](qsizetype i, const QString &reason) {
        if (failedIndex)
            *failedIndex = i;
        return fail(errorString, reason);
    };
    // Every name is checked before the first file is written.
    for (qsizetype i = 0; i < files.size(); ++i)
        if (const QString problem = targetProblem(savedFile(files.at(i).path)); !problem.isEmpty())
            return failAt(i, problem);
    QList<SeriesStep> steps;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QFileInfo target = savedFile(files.at(i).path);
        SeriesStep step{target.absoluteFilePath(), {}};
        QString reason;
        const bool written = (!target.exists() || keepAside(step.target, step.aside, &reason))
            && writeFileAtomically(files.at(i).path, files.at(i).content, &reason);
        if (!written) {
            if (!step.aside.isEmpty())
                QFile::remove(step.aside);
            const QStringList left = undoSeries(steps);
            if (notRestored)
                *notRestored = left;
            return failAt(i, reason);
        }
        steps.append(step);
    }
    for (const SeriesStep &step : std::as_const(steps))
        if (!step.aside.isEmpty())
            QFile::remove(step.aside);
    return true;
}

bool readWholeFile(const QString &path, QByteArray &content, QString *errorString, qint64 maxSize, ReadableFiles files)
{
    content.clear();
    const QFileInfo info(path);
    if (info.isDir())
        return fail(errorString, systemErrorText(EISDIR));
    // Checked before opening too: opening a pipe nobody writes to would wait.
    const QString irregular = irregularFileText();
    if (files == ReadableFiles::RegularOnly && info.exists() && !info.isFile())
        return fail(errorString, irregular);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(errorString, fileErrorText(file));
    if (file.isSequential() && files == ReadableFiles::RegularOnly)
        return fail(errorString, irregular);
    if (!file.isSequential()) {
        if (file.size() > maxSize)
            return fail(errorString, tooLargeText(file.size(), maxSize));
        content.reserve(file.size() + kReadChunk); // room for the read that finds the end
    }
    return readToEnd(file, content, errorString, maxSize);
}

bool readStandardInput(QByteArray &content, QString *errorString, qint64 maxSize)
{
    content.clear();
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return fail(errorString, fileErrorText(input));
    return readToEnd(input, content, errorString, maxSize);
}

bool isSameFile(const QString &first, const QString &second)
{
    std::error_code error;
    const bool same = std::filesystem::equivalent(QFileInfo(first).filesystemFilePath(),
                                                  QFileInfo(second).filesystemFilePath(), error);
    return same && !error;
}

} // namespace vx
