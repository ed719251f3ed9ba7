#pragma once

#include <QByteArray>
#include <QString>

namespace vx {

// The bound of readWholeFile for callers that name none of their own: far
// above every file format of the program.
inline constexpr qint64 kDefaultReadLimit = 64 * 1024 * 1024;

// Which files readWholeFile reads: regular files only (data files), or also
// pipes and devices (text handed over on the command line as "<(…)").
enum class ReadableFiles { RegularOnly, PipesToo };

// Writes the whole content to a temporary file beside the target and
// replaces the target only when everything was written. On failure the
// old file is untouched and errorString (if given) says why, in German.
bool writeFileAtomically(const QString &path, const QByteArray &content, QString *errorString = nullptr);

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
