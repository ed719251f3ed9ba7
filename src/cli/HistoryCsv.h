#pragma once

#include "draws/DrawRecord.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace vx::cli {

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
bool parseDrawCsv(const QByteArray &content, std::vector<TGewZahlen> &draws, QString &error);

// Writing: the header "Datum;Z1;…;Z20;Plus5", then one line per draw in the
// given order, each ending with "\n"; the Plus 5 field stays empty for a
// draw without one. Control characters and ';' of a damaged Plus 5 text
// are written as '?', so every draw stays one line of 22 fields.
QString formatDrawCsv(const std::vector<TGewZahlen> &draws);

// One fault of a stored draw, found by findHistoryProblems.
struct HistoryProblem
{
    int record = 0;     // 1-based position in the file
    double datum = 0.0; // the record's date
    QString what;       // German description
};

// Faults of the stored draws, record by record: numbers outside 1..70,
// numbers that occur more than once, a Plus 5 text that is neither empty
// nor five digits, a date that dd.mm.yyyy cannot show (not a number, before
// 01.01.0001 or after 31.12.9999) and a date that is not after the previous
// record's (between two dates that can be shown).
// An empty Plus 5 is no fault: draws without a known Plus 5 have none.
std::vector<HistoryProblem> findHistoryProblems(const std::vector<TGewZahlen> &draws);
// The faults of record i alone (at most 22), for callers that must not hold
// the faults of a whole damaged file at once.
std::vector<HistoryProblem> findDrawProblems(const std::vector<TGewZahlen> &draws, std::size_t i);
// "Ziehung 3 vom 05.01.2022: <what>"
QString problemText(const HistoryProblem &problem);
// The fault of a file whose size is no multiple of the record size, or an
// empty text when there is none. Readers ignore the partial record.
QString partialRecordProblem(qint64 fileSize);

} // namespace vx::cli
