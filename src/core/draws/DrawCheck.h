#pragma once

#include "draws/DrawRecord.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <vector>

namespace vx {

// The check of stored draws, shared by the command-line tool's "history
// check", the online update (before downloaded draws are taken over) and
// "history merge".

// One fault of a stored draw.
struct HistoryProblem
{
    int record = 0;     // 1-based position in the file
    double datum = 0.0; // the record's date
    QString what;       // German description
};

// A Plus 5 number as the program stores it: exactly five digits 0..9.
bool isPlus5Text(QStringView text);

// The latest date a draw may carry: tomorrow. Draws follow each other in
// date order, so one dated in the future would block every real draw behind
// it; tomorrow still passes, for a local date a day behind the draws'.
bool isLaterThanTomorrow(double datum, QDate today);

// Faults of the stored draws, record by record: numbers outside 1..70,
// numbers that occur more than once, a Plus 5 text that is neither empty
// nor five digits, a date that dd.mm.yyyy cannot show (not a number, before
// 01.01.0001 or after 31.12.9999), a date later than tomorrow (vx::today())
// and a date that is not after the previous record's (between two dates
// that can be shown).
// An empty Plus 5 is no fault: draws without a known Plus 5 have none.
std::vector<HistoryProblem> findHistoryProblems(const std::vector<TGewZahlen> &draws);
// The faults of record i alone (at most 22), for callers that must not hold
// the faults of a whole damaged file at once.
std::vector<HistoryProblem> findDrawProblems(const std::vector<TGewZahlen> &draws, std::size_t i);
// "Ziehung 3 vom 05.01.2022: <what>"
QString problemText(const HistoryProblem &problem);
// What becomes of a file with a partial record at its end: readers of a
// stored history ignore the partial record; a download is refused whole.
enum class PartialRecord { Ignored, FileRefused };

// The fault of a file whose size is no multiple of the record size, or an
// empty text when there is none.
QString partialRecordProblem(qint64 fileSize, PartialRecord handling = PartialRecord::Ignored);

} // namespace vx
