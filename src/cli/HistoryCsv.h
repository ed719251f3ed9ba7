#pragma once

#include "draws/DrawRecord.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace vx::cli {

// Draws as text, one line each: "dd.mm.yyyy;n1;…;n20[;plus5]".
//
// Reading: a first line that does not begin with a digit is a header and
// is skipped; empty lines at the end are ignored; "\r\n" is accepted. The
// numbers are kept in the order given, the Plus 5 field is empty or exactly
// five digits. The first bad line stops the reading: the result is false
// and error names the line number and the reason, in German.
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
// nor five digits, and a date that is not after the previous record's.
// An empty Plus 5 is no fault: draws without a known Plus 5 have none.
std::vector<HistoryProblem> findHistoryProblems(const std::vector<TGewZahlen> &draws);
// "Ziehung 3 vom 05.01.2022: <what>"
QString problemText(const HistoryProblem &problem);

} // namespace vx::cli
