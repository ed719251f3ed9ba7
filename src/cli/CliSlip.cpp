/*
 * Implements slip marks and slip pdf, which plan the printing of a ticket's tip rows onto play
 * slips the way the print window does. Both parse the same options in slipCommandLine and share
 * planRun. planRun reads the print format and the ticket, checks the line range and turns the rows
 * into PlannedSlip entries with planSlips. marks prints each slip's marks as coordinates. pdf
 * renders them with writeSlipsPdf, but only when built with VARNAPLEX_SLIP_PDF; otherwise it
 * refuses.
 */
#include "cli/Cli.h"

#include "common/GermanFormat.h"
#include "common/SafeFile.h"
#include "printing/SlipFormat.h"
#include "printing/SlipPlan.h"
#include "tickets/TicketFile.h"

#ifdef VARNAPLEX_SLIP_PDF
#include "render/SlipPainter.h"
#endif

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace vx::cli {

namespace {

const QString kMarksCommand = u"slip marks"_s;
const QString kPdfCommand = u"slip pdf"_s;
// Both commands share these options and differ only in their operands: one ticket, or a ticket and
// an output PDF.
const QString kOptionsUsage = u"--format F.vxdr [--from L] [--to L] [--nr START] [--laufzeit X,Y] [--joker]"_s;
const QString kMarksUsage = kOptionsUsage + u" T.qtk"_s;
const QString kPdfUsage = kOptionsUsage + u" T.qtk AUS.pdf"_s;

// The largest line and slip numbers the print window's edits take.
constexpr int kMaxLine = 9999;
constexpr int kMaxSlipNumber = 99999;
// The upper bound for both --laufzeit coordinates; zero is allowed.
constexpr int kMaxCoordinate = 99999;

// The run a command line describes, planned as the print window plans it.
struct PlannedRun
{
    QList<PlannedSlip> slips;
    // Stays ExitOk only when planning succeeded. With any other value slips is empty.
    int exitCode = ExitOk;
};

// "120,340" gives BoxPoint{120, 340}. Anything not split into exactly two parts by ',' is refused.
// Y is parsed only when X is valid, so at most one error message is printed.
std::optional<BoxPoint> laufzeitOption(const QString &text, CliIo &io)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 2) {
        io.err << u"--laufzeit braucht zwei Zahlen X,Y, nicht "_s << quoted(text) << u".\n"_s;
        return std::nullopt;
    }
    const std::optional<int> x = numberOption(u"--laufzeit X"_s, parts.at(0), 0, kMaxCoordinate, io);
    const std::optional<int> y = x ? numberOption(u"--laufzeit Y"_s, parts.at(1), 0, kMaxCoordinate, io) : std::nullopt;
    if (!y)
        return std::nullopt;
    return BoxPoint{*x, *y};
}

// Reads the format and the ticket and plans the run; the exit code says
// what went wrong when there are no slips.
PlannedRun planRun(const CommandLine &line, const QString &command, const QString &usage, CliIo &io)
{
    PlannedRun run;
    // Preset to a file error so each early return below reports it, unless a case sets another
    // code.
    run.exitCode = ExitFileError;
    // The first tip row is the default start line, and lines count from 1.
    std::optional<int> from = 1;
    std::optional<int> to;
    std::optional<int> number;
    std::optional<BoxPoint> laufzeit;
    // Prints the usage and returns the run as it stands, with no slips and the exit code it
    // carries at that point.
    auto refuse = [&] {
        usageError(command, usage, io);
        return run;
    };
    // Each option is parsed only when given. The assignment inside the condition leaves the
    // optional empty when parsing fails.
    if (line.has(u"--from"_s) && !(from = numberOption(u"--from"_s, line.value(u"--from"_s), 1, kMaxLine, io)))
        return refuse();
    if (line.has(u"--to"_s) && !(to = numberOption(u"--to"_s, line.value(u"--to"_s), 1, kMaxLine, io)))
        return refuse();
    if (line.has(u"--nr"_s) && !(number = numberOption(u"--nr"_s, line.value(u"--nr"_s), 0, kMaxSlipNumber, io)))
        return refuse();
    if (line.has(u"--laufzeit"_s) && !(laufzeit = laufzeitOption(line.value(u"--laufzeit"_s), io)))
        return refuse();

    const QString formatPath = line.value(u"--format"_s);
    TDruckFormat format;
    QString error;
    // inputExists reports a missing format file itself.
    if (!inputExists(formatPath, io))
        return run;
    if (!FormatLesen(formatPath, format, &error)) {
        reportUnreadable(formatPath, error, io);
        return run;
    }
    // A ticket file is only read here: an old one is not converted.
    const QString ticketPath = line.operands.first();
    QByteArray bytes;
    if (!inputExists(ticketPath, io))
        return run;
    // The ticket file is read raw with a size cap and decoded only if it is large enough.
    if (!readWholeFile(ticketPath, bytes, &error, kMaxTicketFileSize)) {
        reportUnreadable(ticketPath, error, io);
        return run;
    }
    // Files below kOldTicketFileLimit count as an empty ticket, so nothingToPrint below refuses
    // them with ExitProblem.
    const TSchein ticket = bytes.size() < kOldTicketFileLimit ? TSchein{} : decodeTicketFile(bytes);
    const QList<TipRow> rows = tipRowsFromTicket(ticket);
    if (const std::optional<LayoutMessage> nothing = nothingToPrint(rows)) {
        io.err << ticketPath << u": "_s << nothing->text << u'\n';
        run.exitCode = ExitProblem;
        return run;
    }
    SlipRunSettings settings;
    settings.fieldsPerSlip = fieldsPerSlip(*arrangementAt(format.arrangement));
    settings.firstLine = *from;
    settings.lastLine = to.value_or(int(rows.size()));
    // Checked only after the files are read, since the default end depends on the ticket's row
    // count.
    if (settings.lastLine < settings.firstLine) {
        io.err << u"Bitte prüfen Sie Start und Ende des Tippreihen-Ausdrucks: --to liegt vor --from.\n"_s;
        return refuse();
    }
    // A non-zero cbNur in the format means a single stake for the whole slip.
    settings.oneStake = format.cbNur != 0;
    // The Plus 5 mark follows the ticket's own Plus 5 play. Joker, run-time box and slip numbers
    // come from the options.
    settings.extras = slipExtrasFromFormat(format, playsPlus5(ticket), line.has(u"--joker"_s), laufzeit, number);
    run.slips = planSlips(format, rows, settings);
    run.exitCode = ExitOk;
    return run;
}

// operands is 1 for marks and 2 for pdf. --format is required for both.
std::optional<CommandLine> slipCommandLine(const QStringList &args, int operands, const QString &command,
                                           const QString &usage, CliIo &io)
{
    std::optional<CommandLine> line = parseCommandLine(
        args, {u"--format"_s, u"--from"_s, u"--to"_s, u"--nr"_s, u"--laufzeit"_s}, {u"--joker"_s}, io);
    if (!line || !line->has(u"--format"_s) || line->operands.size() != operands) {
        usageError(command, usage, io);
        return std::nullopt;
    }
    return line;
}

int slipMarks(const QStringList &args, CliIo &io)
{
    const std::optional<CommandLine> line = slipCommandLine(args, 1, kMarksCommand, kMarksUsage, io);
    if (!line)
        return ExitFileError;
    const PlannedRun run = planRun(*line, kMarksCommand, kMarksUsage, io);
    // On failure slips is empty, so only the error already printed appears and the planning's exit
    // code is returned.
    for (const PlannedSlip &slip : run.slips) {
        io.out << u"Schein;"_s << slip.number << u'\n';
        for (const SlipMark &m : slip.marks)
            io.out << m.x << u';' << m.y << u';' << m.text << u';'
                   << (m.colour == MarkColour::Yellow ? u"gelb"_s : u"navy"_s) << u'\n';
    }
    return run.exitCode;
}

int slipPdf(const QStringList &args, CliIo &io)
{
    const std::optional<CommandLine> line = slipCommandLine(args, 2, kPdfCommand, kPdfUsage, io);
    if (!line)
        return ExitFileError;
#ifdef VARNAPLEX_SLIP_PDF
    const QString output = line->operands.at(1);
    // The PDF must not overwrite the format file or the ticket it is made from.
    if (isOwnInput(output, {line->value(u"--format"_s), line->operands.at(0)}, io))
        return ExitFileError;
    const PlannedRun run = planRun(*line, kPdfCommand, kPdfUsage, io);
    // Unlike marks, pdf writes nothing when planning failed.
    if (run.exitCode != ExitOk)
        return run.exitCode;
    QString error;
    if (!writeSlipsPdf(output, slipJobTitle(), run.slips, &error)) {
        io.err << u"Die Datei „"_s << output << u"“ kann nicht geschrieben werden: "_s << error << u'\n';
        return ExitFileError;
    }
    // Prints the output path and the slip count, which the help gives as the number of pages.
    io.out << output << u';' << run.slips.size() << u'\n';
    return ExitOk;
#else
    // A build without the PDF renderer still parses the call, so a wrong call gets the usage and a
    // right one gets this message.
    io.err << u"Dieses varnaplex-cli ist ohne die Fenster gebaut und kann keine PDF-Dateien schreiben.\n"_s;
    return ExitFileError;
#endif
}

// Shared by both help texts, as both commands plan slips the same way.
const QString kOptionsHelp
    = u"Das Scheinformat F.vxdr (Druck-Parameter-Datei) gibt die Tippfelder-Anordnung, alle Kästchen, die\n"
      u"Kästchen für Plus 5 und Joker, die Stelle und Farbe der Schein-Nummer und die Ausdruck-Korrektur.\n"
      u"Gedruckt werden die Tippreihen L von --from bis --to (Vorgabe: alle Reihen des Scheins), je N Reihen\n"
      u"(5 bei „1 x 5“, sonst 6) auf einen Spielschein; Reihen hinter der letzten des Scheins bekommen keine\n"
      u"Kreuze, ein Schein, den sie füllen, aber seine Zusatz-Kästchen. Plus 5 „ja“ oder „nein“ folgt der\n"
      u"Teilnahme des Scheins an Plus 5; --joker kreuzt Joker „ja“ an (sonst „nein“), --laufzeit X,Y das\n"
      u"Laufzeit-Kästchen an dieser Stelle (sonst keines); --nr START druckt Schein-Nummern ab START, wo das\n"
      u"Format eine Stelle dafür hat. Eine Schein-Datei unter 70 Bytes (altes Format) gilt als leer und\n"
      u"wird nicht umgewandelt.\n"_s;

} // namespace

// Each entry holds a command name, its usage and help text, and its handler. Both help texts are
// built around kOptionsHelp.
std::vector<CliCommand> slipCommands()
{
    return {
        {kMarksCommand, kMarksUsage,
         u"Der Druckplan der Tippreihen eines Scheins, wie ihn das Fenster „Spielscheine bedrucken“ druckt.\n"_s
             + kOptionsHelp
             + u"Ausgabe je Spielschein die Zeile Schein;<Nummer>, dann je Kreuz x;y;Text;Farbe in der Reihenfolge\n"
               u"des Drucks: x und y in Zehntelmillimetern von der linken oberen Papierecke (mit der Korrektur),\n"
               u"Text „x“ oder die Schein-Nummer, Farbe navy oder gelb.\n"
               u"Rückgabe 1, wenn der Schein keine Tippreihe hat."_s,
         slipMarks},
        {kPdfCommand, kPdfUsage,
         u"Derselbe Druck als PDF-Datei AUS.pdf: eine A4-Seite (hoch) je Spielschein, jedes Kreuz an seiner\n"
         u"Stelle auf dem Papier. Ausgabe: <AUS.pdf>;<Zahl der Seiten>.\n"_s
             + kOptionsHelp + u"Die Datei wird erst ersetzt, wenn sie ganz geschrieben ist."_s,
         slipPdf},
    };
}

} // namespace vx::cli
