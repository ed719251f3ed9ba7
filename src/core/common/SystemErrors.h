#pragma once

#include <QFileDevice>
#include <QString>

namespace vx {

// German text of a system error number (errno), as every message about a
// file shows it: "Kein Speicherplatz mehr auf dem Gerät". A number without a
// text of its own is named: "Systemfehler 123".
QString systemErrorText(int errorNumber);

// German text of a kind of file error ("Schreibfehler"); empty for NoError.
QString fileErrorKindText(QFileDevice::FileError error);

// German text of the last error of a file: the text of the system error
// behind it when there is one, else the kind of error; empty when the file
// shows no error.
QString fileErrorText(const QFileDevice &file);

} // namespace vx
