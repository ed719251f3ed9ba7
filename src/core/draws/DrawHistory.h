#pragma once

#include "draws/DrawRecord.h"
#include "draws/NumberSet.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace vx {

// The draw history as read from the history file.
struct DrawHistory
{
    std::vector<TGewZahlen> draws; // oldest first, file order

    // False when the file could not be read completely: then it must not be
    // written over with what was read of it.
    bool complete = true;

    int size() const { return int(draws.size()); }
    bool isEmpty() const { return draws.empty(); }
};

// Number sets of consecutive draws: sets[k] belongs to draw start + k.
struct PeriodSets
{
    int start = 0;
    std::vector<NumberSet> sets;
};

// The largest history file read: over a thousand years of daily draws.
inline constexpr qint64 kMaxHistoryFileSize = 16 * 1024 * 1024;

// Record-level encoding of the history file. Decoding ignores a trailing
// partial record.
std::vector<TGewZahlen> decodeDraws(const QByteArray &bytes);
QByteArray encodeDraws(const std::vector<TGewZahlen> &draws);

// Appends the records of the file to the history. A missing file adds
// nothing and is no error; a file that cannot be read, or one above
// kMaxHistoryFileSize, returns false with the reason.
bool KenoZahlenLesen(const QString &path, DrawHistory &history, QString *errorString = nullptr);
// The history of the file alone: empties the history, then KenoZahlenLesen.
bool loadDrawHistory(const QString &path, DrawHistory &history, QString *errorString = nullptr);

// A period of the history: start and end are draws of it and the end is
// not before the start. An index without a chosen entry (-1) is no draw.
bool isValidPeriod(int start, int end, int drawCount);

// Builds the period sets for draws start .. start + extra. A negative extra
// keeps the previous sets; a range outside the history is refused (false)
// and also keeps them.
bool ZeitraumBilden(const std::vector<TGewZahlen> &draws, PeriodSets &period, int start, int extra);

// The dates of draws 0 .. N - 1 - k as dd.mm.yyyy, oldest first.
QStringList DatumListeFuellen(const std::vector<TGewZahlen> &draws, int k);
// The text a date box shows while no entry is chosen.
QString dateListPrompt();

// Sets each record's date from dates[j] and writes the whole history to
// path through a temporary file. Every date is parsed before anything is
// changed: a text that does not parse (or a list of the wrong length)
// leaves both the records and the file untouched and returns false.
bool KenoZahlenSchreiben(const QString &path, std::vector<TGewZahlen> &draws, const QStringList &dates,
                         QString *errorString = nullptr);
// Writes the records as they are, through a temporary file.
bool writeDrawHistory(const QString &path, const std::vector<TGewZahlen> &draws, QString *errorString = nullptr);

} // namespace vx
