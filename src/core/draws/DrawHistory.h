#pragma once

#include "draws/DrawRecord.h"
#include "draws/NumberSet.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace vx {

// The draw history and the tables derived from it at start.
struct DrawHistory
{
    std::vector<TGewZahlen> draws;       // oldest first, file order
    std::vector<NumberSet> sets;         // one per draw (MengenBilden)
    std::vector<TGZsort> sorted;         // one per draw (ZahlenSortieren)
    std::vector<std::uint8_t> repeaters; // numbers shared with the previous draw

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

// Appends the records of the file to the history and sizes the repeater
// counts. A missing file leaves the history empty and is no error; a file
// that cannot be read, or one above kMaxHistoryFileSize, returns false with
// the reason.
bool KenoZahlenLesen(const QString &path, DrawHistory &history, QString *errorString = nullptr);
// Rebuilds the number sets and the repeater counts.
void MengenBilden(DrawHistory &history);
// Rebuilds the sorted draws from the number sets.
void ZahlenSortieren(DrawHistory &history);
// KenoZahlenLesen, MengenBilden and ZahlenSortieren in one go.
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
