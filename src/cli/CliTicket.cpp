#include "cli/Cli.h"

#include "common/GermanFormat.h"
#include "common/SafeFile.h"
#include "draws/KenoRules.h"
#include "tickets/TicketFile.h"
#include "tickets/TipLineImport.h"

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
    io.out << u"Plus5;"_s << printableField(plus5Text(ticket)) << u';' << (playsPlus5(ticket) ? u"ja"_s : u"nein"_s)
           << u'\n';
    for (const TicketField &field : usedFields(ticket)) {
        QStringList numbers;
        for (int n : field.numbers)
            numbers.append(QString::number(n));
        io.out << field.field << u';' << field.type << u';' << field.stakeCode << u';' << numbers.join(u',') << u'\n';
    }
    return ExitOk;
}

const QString kImportLinesCommand = u"ticket import-lines"_s;
const QString kImportLinesUsage = u"--type T --stake C EIN.txt AUS.qtk"_s;

// Tip lines from text into a series of ticket files, exactly as the import
// window reads and saves them.
int importLines(const QStringList &args, CliIo &io)
{
    const std::optional<CommandLine> line = parseCommandLine(args, {u"--type"_s, u"--stake"_s}, {}, io);
    if (!line || !line->has(u"--type"_s) || !line->has(u"--stake"_s) || line->operands.size() != 2)
        return usageError(kImportLinesCommand, kImportLinesUsage, io);
    const std::optional<int> type = numberOption(u"--type"_s, line->value(u"--type"_s), kMinKenoType, kMaxKenoType, io);
    const std::optional<int> stake = type
        ? numberOption(u"--stake"_s, line->value(u"--stake"_s), 1, int(kStakeEuro.size()) - 1, io)
        : std::nullopt;
    if (!type || !stake)
        return usageError(kImportLinesCommand, kImportLinesUsage, io);
    const QString &input = line->operands.at(0);
    const QString &output = line->operands.at(1);
    QString text;
    if (!readTextInput(input, kMaxTipTextSize, text, io))
        return ExitFileError;
    const QString source = input == u"-"_s ? u"Standardeingabe"_s : input;
    const QList<TipLine> lines = readTipLines(text, *type);
    for (const SeriesFile &file : seriesFiles(output, int(lines.size())))
        if (isOwnInput(file.path, {input}, io))
            return ExitFileError;
    const SeriesNeighbours neighbours = seriesNeighbours(output, int(lines.size()));
    const SeriesSaveResult result = saveTipLineSeries(output, lines, *type, *stake);
    switch (result.outcome) {
    case SeriesSaveResult::Outcome::NoLines:
        io.err << source << u": Es gibt keine Tippreihen. Nichts geschrieben.\n"_s;
        return ExitProblem;
    case SeriesSaveResult::Outcome::BadLine: {
        const TipLineProblem &p = *result.problem;
        io.err << source << u", Zeile "_s << p.textLine << u" (Reihe "_s << p.line << u"), Spalte "_s << p.column
               << u": "_s << p.reason << u". Nichts geschrieben.\n"_s;
        return ExitProblem;
    }
    case SeriesSaveResult::Outcome::WriteFailed:
        io.err << seriesWriteFailureText(result) << u'\n';
        return ExitFileError;
    case SeriesSaveResult::Outcome::Saved: break;
    }
    for (const SeriesFile &file : result.files)
        io.out << file.path << u';' << file.lines << u'\n';
    if (!neighbours.stale.isEmpty())
        io.err << staleSeriesFilesText(neighbours) << u'\n';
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
        {kImportLinesCommand, kImportLinesUsage,
         u"Liest Tippreihen aus einem Text (UTF-8 oder mit Byte-Order-Mark; ohne sie und ohne gültiges UTF-8\n"
         u"als Latin-1; „-“ liest die Standardeingabe; höchstens 1 MiB) wie das Fenster „Vielzahl an\n"
         u"Spielreihen eingeben“: Leerzeichen und Steuerzeichen an den Zeilenenden und leere Zeilen fallen weg;\n"
         u"Tabulator, Semikolon und Leerzeichen trennen wie ein Komma (eine Folge von Leerzeichen wie eines),\n"
         u"zwei Trenner hintereinander („3, 17“) ergeben ein leeres Stück; Anführungszeichen um eine Zahl\n"
         u"fallen weg; von jeder Zeile zählen die ersten T Stücke.\n"
         u"Jede Reihe braucht T verschiedene ganze Zahlen von 1 bis 70; die erste fehlerhafte Zeile bricht ab\n"
         u"(Meldung mit Zeile, Reihe und Spalte, Rückgabewert 1), dann wird keine Datei geschrieben.\n"
         u"T ist der KENO-Typ (2 bis 10), C der Einsatz-Code (1 bis 4 für 1, 2, 5, 10 €) jeder Reihe.\n"
         u"Je sechs Reihen ergeben einen Schein: AUS-1.qtk, AUS-2.qtk, … im Ordner von AUS.qtk\n"
         u"(AUS ist AUS.qtk ohne Endung); vorhandene Dateien dieser Namen werden ohne Frage ersetzt.\n"
         u"Ältere Dateien AUS-k.qtk mit höheren Nummern bleiben stehen und werden auf der\n"
         u"Fehlerausgabe genannt.\n"
         u"Ausgabe je geschriebener Datei: <Dateiname>;<Zahl der Reihen>.\n"
         u"Kann eine Datei nicht geschrieben werden, bekommen die schon geschriebenen ihren alten Inhalt\n"
         u"zurück oder werden wieder entfernt, wo es sie vorher nicht gab (Rückgabewert 2). Ein Name der Reihe,\n"
         u"der die Eingabedatei selbst ist, wird abgelehnt, bevor etwas geschrieben wird."_s,
         importLines},
    };
}

} // namespace vx::cli
