#pragma once

#include "draws/DrawRecord.h"
#include "draws/NumberSet.h"

#include <QString>

#include <optional>
#include <vector>

namespace vx {

// The rules of entering draws by hand: "Neue Zahlen" starts a new draw,
// "Speichern" stores the numbers of the field into a draw and rewrites the
// history file.
//
// A new draw stays apart from the stored history until it is saved with its
// 20 numbers: the history that engines and other windows see holds complete
// draws only. The new draw carries its date from the start.

// Every one of the 20 numbers lies in 1..70.
bool isCompleteDraw(const TGewZahlen &draw);

struct NewDraw
{
    std::optional<TGewZahlen> draw; // no numbers, no Plus 5, dated
    QString message;                // why there is none
};

// "Neue Zahlen": a draw dated the day after the newest stored draw, or
// `today` (days since 30.12.1899) for an empty history. Refused while a new
// draw is pending, while the newest stored draw is not complete and when
// the new draw would be dated later than tomorrow (the draw check's bound).
NewDraw startNewDraw(const std::vector<TGewZahlen> &draws, bool newDrawPending, double today);

// What "Speichern" asks of the Plus 5 text: five digits, or, for a stored
// draw that has no Plus 5 number (older draws of the history have none),
// five digits or nothing, so that correcting its numbers keeps it without one.
enum class Plus5Need { FiveDigits, FiveDigitsOrEmpty };

// "Speichern" needs exactly 20 numbers and a Plus 5 text as `need` says;
// nullopt when the input may be saved, otherwise the message.
std::optional<QString> checkDrawInput(const NumberSet &numbers, const QString &plus5,
                                      Plus5Need need = Plus5Need::FiveDigits);

enum class DrawSaveOutcome {
    Corrected, // a stored draw was changed in place
    Appended,  // the pending new draw joined the history
    Refused,   // incomplete input, no such draw, or the file could not be written
};

struct DrawSave
{
    DrawSaveOutcome outcome = DrawSaveOutcome::Refused;
    QString message; // with Refused
};

// The refusal of every save while the history file could not be read
// completely at the start: writing what was read would lose the rest.
QString unreadHistoryMessage();

// Stores the numbers (ascending) and the Plus 5 text into draw `index`:
// a stored draw (0 .. size - 1), or the pending new draw (index == size),
// which is then appended. A new draw needs its Plus 5 number; a stored draw
// without one may stay without one. The whole history is written to `path` through
// a temporary file; `draws` changes only once the file is written, and a
// pending draw that was not saved stays pending.
DrawSave saveDraw(const QString &path, std::vector<TGewZahlen> &draws, const std::optional<TGewZahlen> &pending,
                  int index, const NumberSet &numbers, const QString &plus5);

} // namespace vx
