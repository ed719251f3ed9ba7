#include "cli/Cli.h"

#include "common/SafeFile.h"
#include "tickets/TicketFile.h"

using namespace Qt::Literals::StringLiterals;

namespace vx::cli {

namespace {

// Shows a ticket file without changing it: an old file under 70 bytes is
// shown as the empty ticket it reads as, but not converted.
int showTicket(const QStringList &args, CliIo &io)
{
    if (args.size() != 1) {
        io.err << u"Aufruf: varnaplex-cli ticket show DATEI.qtk\n"_s;
        return ExitFileError;
    }
    const QString &path = args.first();
    QByteArray bytes;
    QString reason;
    if (!readWholeFile(path, bytes, &reason, kMaxTicketFileSize)) {
        io.err << u"Die Schein-Datei \""_s << path << u"\" kann nicht gelesen werden: "_s << reason << u'\n';
        return ExitFileError;
    }
    const TSchein ticket = decodeTicketFile(bytes);
    io.out << u"Plus5;"_s << fieldText(plus5Text(ticket)) << u';' << (playsPlus5(ticket) ? u"ja"_s : u"nein"_s)
           << u'\n';
    for (const TicketField &field : usedFields(ticket)) {
        QStringList numbers;
        for (int n : field.numbers)
            numbers.append(QString::number(n));
        io.out << field.field << u';' << field.type << u';' << field.stakeCode << u';' << numbers.join(u',') << u'\n';
    }
    return ExitOk;
}

} // namespace

std::vector<CliCommand> ticketCommands()
{
    return {
        {u"ticket show"_s, u"DATEI.qtk"_s,
         u"Zeigt eine Schein-Datei (ein Datensatz von 79 Bytes, der letzte vollständige zählt).\n"
         u"Erste Zeile: Plus5;<Schein-Nr.>;<ja|nein> (nimmt an Plus 5 teil).\n"
         u"Dann je benutztes Feld: <Feld 1-6>;<KENO-Typ>;<Einsatz-Code 1-4>;<Zahlen mit Komma, wie gespeichert>.\n"
         u"Werte außerhalb der Regeln werden unverändert gezeigt. Die Datei wird nicht verändert;\n"
         u"eine Datei unter 70 Bytes (altes Format) gilt als leerer Schein.\n"
         u"Rückgabe 2, wenn die Datei fehlt oder nicht lesbar ist."_s,
         showTicket},
    };
}

} // namespace vx::cli
