#pragma once

#include "draws/DrawRecord.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace vx {

// Newer draws from a downloaded copy of the history file. The n-th record
// of the copy is the same draw as the n-th local one, so the records behind
// the local ones are the new draws; the local records are kept as they are,
// whatever the copy holds at their places.
struct DrawMerge
{
    enum class Outcome {
        Merged,       // the new draws were appended (and written)
        NothingNewer, // the copy holds no draw behind the local ones
        BadDownload,  // the copy is damaged: nothing taken over
        WriteFailed,  // the history file could not be written: nothing taken over
    };
    Outcome outcome = Outcome::NothingNewer;
    int added = 0;   // new draws taken over
    QString problem; // BadDownload and WriteFailed: the first fault, in German
};

// Checks the copy against the local draws and, when it holds newer draws,
// appends them to draws. The copy must consist of whole 40-byte records and
// be larger than the local file (localFileSize, -1 when there is none), and
// every new record must pass the check of a stored draw (20 different
// numbers 1..70, Plus 5 empty or five digits, a date after the previous
// draw's and no later than tomorrow; the first new draw's date after the
// newest local one). Nothing changes unless the outcome is Merged.
DrawMerge mergeDownloadedDraws(std::vector<TGewZahlen> &draws, qint64 localFileSize, const QByteArray &downloaded);

// The same against the history file at path (its size decides as above),
// which is then rewritten with the grown history through a temporary file.
// draws grow only when the file was written.
DrawMerge mergeIntoHistoryFile(const QString &path, std::vector<TGewZahlen> &draws, const QByteArray &downloaded);

// The line a merge ends with: "3 neue Ziehungen übernommen",
// "Nichts aktuelleres online" or the fault.
QString mergeOutcomeText(const DrawMerge &merge);

} // namespace vx
