#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QList>
#include <QString>
#include <QStringList>

namespace vx {

// The bound of readWholeFile for callers that name none of their own: far
// above every file format of the program.
inline constexpr qint64 kDefaultReadLimit = 64 * 1024 * 1024;

// Which files readWholeFile reads: regular files only (data files), or also
// pipes and devices (text handed over on the command line as "<(…)").
enum class ReadableFiles { RegularOnly, PipesToo };

// No bound on the size of a file to save.
inline constexpr qint64 kNoSizeLimit = -1;

// Writes the whole content to a temporary file beside the target and
// replaces the target only when every write, the flush and the sync to disk
// succeeded. Only a regular file or a new name is replaced: a folder, a
// device, a pipe or a socket (also behind a link) is refused, and so is
// content above maxSize (the bound of the format's reader). On failure the
// old file is untouched, no temporary file stays, and errorString (if
// given) says why, in German.
bool writeFileAtomically(const QString &path, const QByteArray &content, QString *errorString = nullptr,
                         qint64 maxSize = kNoSizeLimit);

// One file of a series that is written as a whole.
struct FileToWrite
{
    QString path;
    QByteArray content;
};

// Writes every file of the series, or none: each replaces its file only
// when complete, and when one cannot be written, the files written before
// it get their old content back (or are removed again, where there was
// none). On failure failedIndex (if given) names the file that failed;
// notRestored lists the paths whose old state could not be brought back.
bool writeFilesAtomically(const QList<FileToWrite> &files, QString *errorString = nullptr,
                          qsizetype *failedIndex = nullptr, QStringList *notRestored = nullptr);

// Writes the whole content to an open file, flushes Qt's buffer and syncs
// the file to disk, checking each step; false with the reason, in German.
bool writeCompletely(QFileDevice &file, const QByteArray &content, QString *errorString = nullptr);

// Reads a whole file of at most maxSize bytes; returns false with the
// reason, in German, when it cannot be read. A file above the bound is
// refused before it is read (a regular file by its size; anything else
// after maxSize + 1 bytes), and so is a folder and, unless `files` allows
// them, anything but a regular file; such a refusal leaves content empty.
// After a read error, content holds what was read before it.
bool readWholeFile(const QString &path, QByteArray &content, QString *errorString = nullptr,
                   qint64 maxSize = kDefaultReadLimit, ReadableFiles files = ReadableFiles::RegularOnly);

// The same for the process's standard input, read from where it stands
// to its end: a text of at most maxSize bytes, else the refusal.
bool readStandardInput(QByteArray &content, QString *errorString = nullptr, qint64 maxSize = kDefaultReadLimit);

// True when both paths name one existing file: the same path in other
// spellings, through a symbolic link, or another hard link of it.
bool isSameFile(const QString &first, const QString &second);

} // namespace vx
