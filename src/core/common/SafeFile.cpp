#include "common/SafeFile.h"

#include "common/GermanFormat.h"
#include "common/SystemErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#if defined(Q_OS_LINUX)
#include <fcntl.h>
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

QString tooLargeText(qint64 size, qint64 maxSize)
{
    if (size < 0)
        return u"Zu groß: mehr als %1 Byte"_s.arg(formatInteger(maxSize));
    return u"Zu groß: %1 Byte, höchstens %2 Byte sind erlaubt"_s.arg(formatInteger(size), formatInteger(maxSize));
}

// A save writes a temporary file and puts it in the target's place at the
// end. Killed before that, it may leave the temporary file behind: under the
// name "<target>.XXXXXX" (six random letters) where the system cannot make
// nameless files, and even where it can, for a moment at the end, when the
// finished file gets that name before it replaces the target. A user's file
// may have such a name too ("KenoZahlen.tpp.backup"), so the name alone never
// tells. While writing, the save therefore gives its temporary file a second
// name, the save note ".<target>.saving"; a file that is the same file as an
// earlier save's note is that save's leftover.
QString saveNotePath(const QFileInfo &target)
{
    return target.absolutePath() + u"/."_s + target.fileName() + u".saving"_s;
}

// Names the temporary file behind the open handle, where the system allows.
bool nameOpenFile(int handle, const QString &notePath)
{
#if defined(Q_OS_LINUX)
    const QByteArray openFile = "/proc/self/fd/" + QByteArray::number(handle);
    return ::linkat(AT_FDCWD, openFile.constData(), AT_FDCWD, QFile::encodeName(notePath).constData(),
                    AT_SYMLINK_FOLLOW)
        == 0;
#else
    Q_UNUSED(handle);
    Q_UNUSED(notePath);
    return false;
#endif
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

// Removes what a killed save of the target left: its note and the temporary
// file the note names. A note of a save that finished (the note is the
// target itself) is removed alone; so is a note without such a file.
void removeLeftoversOfKilledSave(const QFileInfo &target)
{
    const QString note = saveNotePath(target);
    const QFileInfo noteInfo(note);
    if (!noteInfo.isFile() || noteInfo.isSymLink())
        return;
    if (!isSameFile(note, target.absoluteFilePath())) {
        const QDir folder = target.absoluteDir();
        for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
            const QString candidate = folder.filePath(name);
            if (isTemporaryName(name, target.fileName()) && isSameFile(candidate, note))
                QFile::remove(candidate);
        }
    }
    QFile::remove(note);
}

// The file a save replaces: through symbolic links, as the save itself
// follows them and writes its temporary file beside the file they lead to.
QFileInfo savedFile(const QString &path)
{
    QFileInfo file(path);
    for (int depth = 0; depth < 128 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.isSymLink() ? QFileInfo(path) : file;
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

bool writeFileAtomically(const QString &path, const QByteArray &content, QString *errorString)
{
    const QFileInfo target = savedFile(path);
    if (target.isDir())
        return fail(errorString, systemErrorText(EISDIR));
    removeLeftoversOfKilledSave(target);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (target.exists() && !target.isWritable())
            return fail(errorString, systemErrorText(EACCES));
        return fail(errorString, fileErrorText(file));
    }
    const QString note = saveNotePath(target);
    const bool noted = nameOpenFile(file.handle(), note);
    // A write that stops short says why only when it is tried again.
    qint64 written = 0;
    while (written < content.size()) {
        const qint64 n = file.write(content.constData() + written, content.size() - written);
        if (n <= 0)
            break;
        written += n;
    }
    QString reason;
    if (written < content.size()) {
        reason = fileErrorText(file);
        file.cancelWriting();
    } else if (!file.commit()) {
        reason = fileErrorText(file);
    }
    if (noted)
        QFile::remove(note);
    if (written < content.size() || !reason.isEmpty())
        return fail(errorString, reason.isEmpty() ? fileErrorKindText(QFileDevice::WriteError) : reason);
    return true;
}

bool readWholeFile(const QString &path, QByteArray &content, QString *errorString, qint64 maxSize, ReadableFiles files)
{
    content.clear();
    const QFileInfo info(path);
    if (info.isDir())
        return fail(errorString, systemErrorText(EISDIR));
    // Checked before opening too: opening a pipe nobody writes to would wait.
    const auto irregular = u"Keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Socket)"_s;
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
