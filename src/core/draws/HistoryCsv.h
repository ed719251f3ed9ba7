#pragma once

#include "draws/DrawRecord.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace vx {

// The largest text of draws read: over a thousand years of daily draws.
inline constexpr qint64 kMaxDrawCsvSize = 64 * 1024 * 1024;

// Draws as text, one line each: "dd.mm.yyyy;n1;…;n20[;plus5]".
//
// Reading: a first line that does not begin with a digit is a header and
// is skipped; empty lines at the end are ignored; "\r\n" is accepted. The
// numbers are kept in the order given, the Plus 5 field is empty or exactly
// five digits; dates run from 01.01.0001 to 31.12.9999, the days
// dd.mm.yyyy can show. The first bad line stops the reading: the result is
// false and error names the line number and the reason, in German, quoting
// at most a short piece of the bad field.
// readBeforeFault, when given, receives the number of draws read before
// the bad line.
bool parseDrawCsv(const QByteArray &content, std::vector<TGewZahlen> &draws, QString &error,
                  qsizetype *readBeforeFault = nullptr);

// A text of draws that is to replace the history: read as parseDrawCsv
// reads it, then every draw checked as a stored history is checked
// (findDrawProblems). The first fault stops it.
struct DrawCsvImport
{
    bool ok = false;
    std::vector<TGewZahlen> draws; // all of them when ok
    qsizetype goodDraws = 0;       // the draws before the first fault
    QString error;                 // the first fault, in German
};
DrawCsvImport readDrawCsvImport(const QByteArray &content);

// Writing: the header "Datum;Z1;…;Z20;Plus5", then one line per draw in the
// given order, each ending with "\n"; the Plus 5 field stays empty for a
// draw without one. Control characters and ';' of a damaged Plus 5 text
// are written as '?', so every draw stays one line of 22 fields.
QString formatDrawCsv(const std::vector<TGewZahlen> &draws);

} // namespace vx
