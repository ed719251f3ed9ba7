// Ticket files "*.qtk": the current 79-byte record, the old 74-byte layout,
// what displays and the evaluation take from a ticket, varnaplex-cli ticket
// show, and ScheinLesen with its conversion of old files in the data folder.
#include "FuzzSupport.h"

#include "app/AppConstants.h"
#include "cli/CliRunner.h"
#include "draws/KenoRules.h"
#include "support/TestSupport.h"
#include "tickets/TicketFile.h"

#include <QDir>
#include <QFile>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using vx::fuzz::expect;

namespace {

// What the windows and the evaluation take from a ticket of any content.
void checkDisplays(const TSchein &ticket)
{
    int previous = 0;
    for (const TicketField &field : usedFields(ticket)) {
        expect(field.field > previous && field.field <= kTicketFields, "used fields ascend within 1..6");
        previous = field.field;
        expect(field.type == ticket.kenotyp[std::size_t(field.field - 1)] && field.type != 0,
               "a used field shows its stored type");
        expect(field.numbers.size() == std::min(field.type, 10), "a field shows at most the ten numbers it holds");
        expect(stakeEuro(field.stakeCode) >= 0 && stakeCaption(field.stakeCode).size() <= 4, "stake of any code");
        for (int hits = 0; hits <= int(field.numbers.size()); ++hits) {
            expect(KenoGewinn(field.type, hits, std::uint8_t(field.stakeCode)) >= 0, "payout of any field");
            expect(Gewinnklasse(field.type, hits) >= 0, "win class of any field");
        }
    }
    const QString plus5 = plus5Text(ticket);
    expect(plus5.size() <= 5, "a Plus 5 number has at most five characters");
    const int matching = Plus5Treffer(plus5, u"12345"_s, playsPlus5(ticket));
    expect(matching >= 0 && matching <= 5 && plus5Winnings(matching) >= 0, "Plus 5 matching of any number");

    const TScheinBool entry = BoolAusSchein(ticket);
    for (int f = 0; f < kTicketFields; ++f) {
        const auto &flags = entry.Z[std::size_t(f)];
        expect(std::all_of(flags.begin(), flags.end(), [](std::uint8_t b) { return b <= 1; }), "flags are 0 or 1");
        expect(entry.Anz[std::size_t(f)] == std::count(flags.begin(), flags.end(), 1), "Anz counts the flags");
        expect(entry.typ[std::size_t(f)] == ticket.kenotyp[std::size_t(f)], "the entry form keeps the type");
    }

    // A ticket the entry window would save comes back unchanged after
    // another round through the entry form.
    if (ScheinPruefen(entry, entry.Plus5, entry.mit))
        return;
    const TSchein saved = ScheinAusBool(entry, entry.Plus5, entry.mit);
    const TScheinBool reopened = BoolAusSchein(saved);
    expect(!ScheinPruefen(reopened, reopened.Plus5, reopened.mit), "a saved ticket passes the check again");
    expect(ScheinAusBool(reopened, reopened.Plus5, reopened.mit) == saved, "a saved ticket saves the same again");
}

// varnaplex-cli ticket show: one line for Plus 5, one per used field, each
// with its fixed number of fields; the file stays as it was.
void checkTicketShow(const QByteArray &bytes, const TSchein &ticket)
{
    const QString path = fuzz::writeScratchFile(u"Zeigen.qtk"_s, bytes);
    const test::CliResult r = test::runTool({u"ticket"_s, u"show"_s, path});
    expect(r.code == cli::ExitOk, "ticket show reads any ticket file");
    QStringList lines = r.out.split(u'\n');
    expect(lines.takeLast().isEmpty(), "ticket show ends its last line");
    expect(lines.size() == 1 + usedFields(ticket).size(), "ticket show prints a line for Plus 5 and each field");
    for (qsizetype i = 0; i < lines.size(); ++i)
        expect(lines.at(i).count(u';') == (i == 0 ? 2 : 3), "ticket show keeps the fields of each line");
    expect(test::readBytes(path) == bytes, "ticket show leaves the file alone");
}

void checkScheinLesen(const QByteArray &bytes, const TSchein &expected)
{
    const QString oldFiles = fuzz::scratchFolder() + oldFilesFolderName();
    QDir(oldFiles).removeRecursively();
    const QString path = fuzz::writeScratchFile(u"Schein.qtk"_s, bytes);

    TSchein read;
    read.mit = 7; // must be replaced
    QString error;
    expect(ScheinLesen(path, read, &error), "a readable ticket file reads");
    expect(read == expected, "ScheinLesen gives the decoded record");
    if (bytes.size() >= kOldTicketFileLimit)
        return;
    // An old file is kept as it was and replaced by its converted record.
    const QString kept = oldFiles + u"/Schein.qtk"_s;
    expect(QFile::exists(kept) && test::readBytes(kept) == bytes, "the old file is kept unchanged");
    expect(test::readBytes(path) == encodeTicket(expected), "the converted record replaces the old file");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzz::inputBytes(data, size);

    const TSchein current = decodeTicketFile(bytes);
    const qsizetype records = bytes.size() / TSchein::Size;
    expect(encodeTicket(current)
               == (records == 0 ? encodeTicket(TSchein{}) : bytes.sliced((records - 1) * TSchein::Size, TSchein::Size)),
           "the last complete record is the ticket");
    checkDisplays(current);

    const TSchein old = convertOldTicketFile(bytes);
    expect(old.kenotyp[5] == 0 && old.einsatz[5] == 0
               && std::all_of(old.Z.begin() + 50, old.Z.end(), [](std::uint8_t b) { return b == 0; }),
           "field 6 of an old ticket stays empty");
    expect(
        std::all_of(old.einsatz.begin(), old.einsatz.begin() + 5, [&](std::uint8_t b) { return b == old.einsatz[0]; }),
        "an old ticket's one stake goes to fields 1 to 5");
    expect(bytes.size() >= kOldTicketRecordSize || old == TSchein{}, "no old record, empty ticket");
    checkDisplays(old);

    checkTicketShow(bytes, current);
    checkScheinLesen(bytes, bytes.size() < kOldTicketFileLimit ? old : current);
    return 0;
}
