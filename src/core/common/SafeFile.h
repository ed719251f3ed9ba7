#pragma once

#include <QByteArray>
#include <QString>

namespace vx {

// Writes the whole content to a temporary file beside the target and
// replaces the target only when everything was written. On failure the
// old file is untouched and errorString (if given) says why.
bool writeFileAtomically(const QString &path, const QByteArray &content, QString *errorString = nullptr);

// Reads a whole file; returns false with the reason when it cannot be read.
// After a read error, content holds what was read before it.
bool readWholeFile(const QString &path, QByteArray &content, QString *errorString = nullptr);

} // namespace vx
