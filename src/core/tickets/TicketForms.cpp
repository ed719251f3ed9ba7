#include "tickets/TicketFile.h"

#include "common/BinaryIo.h"
#include "common/Messages.h"
#include "draws/DrawRecord.h"
#include "draws/KenoRules.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

constexpr int kBlockSize = 10;

std::size_t at(int field)
{
    return std::size_t(field);
}

} // namespace

std::optional<QString> ScheinPruefen(const TScheinBool &entry, const QString &plus5, bool mitspiel)
{
    if (std::none_of(entry.Anz.begin(), entry.Anz.end(), [](int count) { return count > 1; }))
        return withAbortNote(u"Es wurde kein Tippfeld vollständig ausgefüllt."_s);
    for (int f = 0; f < kTicketFields; ++f) {
        // A field of one number would be stored as a KENO type that does not exist.
        const int count = entry.Anz[at(f)];
        if (count > 0 && !isKenoType(count))
            return withAbortNote(u"Im Tipp-Feld "_s + QString::number(f + 1)
                                 + (count == 1 ? u" ist nur eine Zahl gewählt."_s
                                               : u" sind "_s + QString::number(count) + u" Zahlen gewählt."_s)
                                 + u" Ein Tippfeld braucht 2 bis 10 Zahlen."_s);
        if (entry.Anz[at(f)] > 0 && entry.Anz[at(f)] != entry.typ[at(f)])
            return withAbortNote(u"Im Tipp-Feld "_s + QString::number(f + 1) + u" stimmt die Anzahl der "_s
                                 + u"gewählten Zahlen nicht mit dem KENO-Typ überein."_s);
    }
    if (mitspiel && plus5.size() < 5)
        return withAbortNote(u"Sie haben Plus 5-Mitspiel gewählt, aber keine vollständigen Angaben im Textfeld "_s
                             + u"\"Schein-Nr.\" gemacht."_s);
    for (int f = 0; f < kTicketFields; ++f) {
        // A code outside 1..4 has no stake and would never be paid.
        if (entry.Anz[at(f)] > 0 && !isStakeCode(entry.Einsatz[at(f)]))
            return withAbortNote(u"Bitte legen Sie für Feld "_s + QString::number(f + 1)
                                 + u" noch die Einsatz-Höhe fest."_s);
    }
    return std::nullopt;
}

TSchein ScheinAusBool(const TScheinBool &entry, const QString &plus5, bool mitspiel)
{
    TSchein ticket;
    for (int f = 0; f < kTicketFields; ++f) {
        const int count = entry.Anz[at(f)];
        if (count <= 0 || count != entry.typ[at(f)])
            continue;
        const int room = std::min(count, kBlockSize);
        int written = 0;
        for (int n = 1; n <= kHighestNumber && written < room; ++n) {
            if (entry.Z[at(f)][std::size_t(n - 1)])
                ticket.Z[at(f * kBlockSize + written++)] = std::uint8_t(n);
        }
        ticket.kenotyp[at(f)] = std::uint8_t(entry.typ[at(f)]);
        ticket.einsatz[at(f)] = std::uint8_t(entry.Einsatz[at(f)]);
    }
    if (plus5.size() == 5)
        writeShortString(ticket.plus, plus5);
    ticket.mit = mitspiel ? 1 : 0;
    return ticket;
}

TScheinBool BoolAusSchein(const TSchein &ticket)
{
    TScheinBool entry;
    for (const TicketField &field : usedFields(ticket)) {
        const std::size_t f = at(field.field - 1);
        for (int n : field.numbers) {
            if (isKenoNumber(n))
                entry.Z[f][std::size_t(n - 1)] = 1;
        }
        // Anz counts the flags, so a field with numbers outside 1..70 or
        // repeated numbers fails the type check until it is mended.
        entry.Anz[f] = int(std::count(entry.Z[f].begin(), entry.Z[f].end(), std::uint8_t(1)));
        entry.typ[f] = field.type;
        entry.Einsatz[f] = field.stakeCode;
    }
    entry.Plus5 = plus5Text(ticket);
    entry.mit = playsPlus5(ticket);
    return entry;
}

QList<TicketField> usedFields(const TSchein &ticket)
{
    QList<TicketField> fields;
    for (int f = 0; f < kTicketFields; ++f) {
        const int type = ticket.kenotyp[at(f)];
        if (type == 0)
            continue;
        TicketField field{f + 1, type, ticket.einsatz[at(f)], {}};
        const int shown = std::min(type, kBlockSize);
        for (int i = 0; i < shown; ++i)
            field.numbers.append(ticket.Z[at(f * kBlockSize + i)]);
        fields.append(field);
    }
    return fields;
}

QString plus5Text(const TSchein &ticket)
{
    return readShortString(ticket.plus);
}

bool playsPlus5(const TSchein &ticket)
{
    return ticket.mit != 0;
}

} // namespace vx
