#pragma once

#include "tickets/TicketRecord.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace vx {

// Ticket files ("*.qtk"): a sequence of 79-byte TSchein records, no header.
// The last complete record is the ticket; a trailing partial record is
// ignored, and a file without a complete record is the empty ticket.
//
// Values outside their ranges (numbers outside 1..70, repeated numbers,
// types above 10, stake codes outside 1..4) are kept in the record exactly
// as read. Readers never index a table with them: a field shows at most the
// ten numbers its block holds, displays show the raw values, the payout
// tables pay nothing for them, BoolAusSchein leaves numbers outside 1..70
// out of the entry flags, and ScheinPruefen treats a stake code outside
// 1..4 like a missing stake.

// The largest ticket file read; every writer makes one record of 79 bytes.
inline constexpr qint64 kMaxTicketFileSize = 1024 * 1024;
// Files under this size are of the old layout.
inline constexpr int kOldTicketFileLimit = 70;
// The old record: Z (60), kenotyp (6), one stake code (1), plus (6), mit (1).
inline constexpr int kOldTicketRecordSize = 74;

QByteArray encodeTicket(const TSchein &ticket);
// Decodes one record from TSchein::Size bytes.
TSchein decodeTicket(const char *bytes);
// The last complete record of a file's bytes, or the empty ticket.
TSchein decodeTicketFile(const QByteArray &bytes);

// Converts one old 74-byte record: fields 1..5 keep their numbers and types
// and each gets the ticket's one stake code, plus and mit are copied, field
// 6 stays empty.
TSchein convertOldTicketRecord(const char *bytes);
// The last complete old record of a file's bytes, converted; the empty
// ticket when there is none (every file under 70 bytes).
TSchein convertOldTicketFile(const QByteArray &bytes);

// Reads a ticket file. A file under 70 bytes is of the old layout: its
// original is copied into the data folder's "AlteDateien" and the converted
// record is written under the old path. The original is never overwritten:
// when the copy cannot be made (for instance a file of that name is already
// there) or the converted record cannot be written, the file stays as it
// was and simply reads as the empty ticket. A missing or unreadable file, or
// one above kMaxTicketFileSize, returns false with the reason and leaves the
// ticket unchanged.
bool ScheinLesen(const QString &path, TSchein &ticket, QString *errorString = nullptr);
// Creates or replaces the file with the one record, through a temporary file.
bool ScheinSchreiben(const QString &path, const TSchein &ticket, QString *errorString = nullptr);

// The rules of a savable ticket: nullopt when it may be saved, else the
// message to show.
std::optional<QString> ScheinPruefen(const TScheinBool &entry, const QString &plus5, bool mitspiel);
// Entry form to storage form: fields whose count equals their type, numbers
// ascending; plus only when it has exactly five characters.
TSchein ScheinAusBool(const TScheinBool &entry, const QString &plus5, bool mitspiel);
// Storage form to entry form.
TScheinBool BoolAusSchein(const TSchein &ticket);

// One field in use, as displays and the evaluation see it.
struct TicketField
{
    int field = 0;      // 1..6
    int type = 0;       // kenotyp as stored
    int stakeCode = 0;  // einsatz as stored
    QList<int> numbers; // the first min(type, 10) bytes of the block, stored order

    bool operator==(const TicketField &) const = default;
};

// The fields with kenotyp != 0, in field order.
QList<TicketField> usedFields(const TSchein &ticket);
QString plus5Text(const TSchein &ticket);
// Any non-zero mit byte takes part in Plus 5.
bool playsPlus5(const TSchein &ticket);

} // namespace vx
