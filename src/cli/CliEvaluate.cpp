/*
 * Implements the evaluate, expect and balance subcommands and registers them in evaluateCommands
 * as name, usage, help text and handler. evaluate and balance follow the same path: parse the
 * options, read one draw history file and one or more ticket files, and turn --from and an
 * optional --to into draw indices with chosenDraw. They then pass the data to evaluateTickets or
 * computeBalance and print semicolon-separated lines. expect reads no files and computes the exact
 * expectation of one KENO field or of Plus 5 from its options alone. A failed computation prints
 * its message and returns ExitProblem.
 */
#include "cli/Cli.h"

#include "common/GermanFormat.h"
#include "draws/DrawHistory.h"
#include "draws/KenoRules.h"
#include "evaluation/Balance.h"
#include "evaluation/ExpectedReturn.h"
#include "evaluation/TicketEvaluation.h"
#include "tickets/TicketFile.h"

#include <QFileInfo>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace vx::cli {

namespace {

// Shared by the evaluate-only usageError below and the evaluate entry of the command table, so the
// printed usage and the help text stay the same.
const QString kEvaluateUsage = u"--history DATEI.tpp --from TT.MM.JJJJ [--to TT.MM.JJJJ] [--all] SCHEIN.qtk …"_s;

// An evaluate-only overload. It prints the usage with a pointer to --help and returns
// ExitFileError, the code the help text lists for a wrong call.
int usageError(CliIo &io)
{
    io.err << u"Aufruf: varnaplex-cli evaluate "_s << kEvaluateUsage << u"\nHilfe: varnaplex-cli --help\n"_s;
    return ExitFileError;
}

const QString kExpectUsage = u"--type T [--stake C] | --plus5 [--plus5-stake E]"_s;
const QString kBalanceUsage
    = u"--history DATEI.tpp --from TT.MM.JJJJ [--to TT.MM.JJJJ] [--plus5-stake E] SCHEIN.qtk …"_s;

// Each ticket carries the caption of its tab in the main window: the file
// name without folder and extension.
bool readTickets(const QStringList &paths, std::vector<EvaluationTicket> &tickets, CliIo &io)
{
    // Stops at the first unreadable file and returns false. Tickets read before it stay in the
    // vector, but every caller returns at once on false.
    for (const QString &path : paths) {
        EvaluationTicket ticket;
        QString error;
        if (!ScheinLesen(path, ticket.ticket, &error)) {
            reportUnreadable(path, error, io);
            return false;
        }
        // completeBaseName drops only the last suffix, so "/a/Mo.alt.qtk" gives the caption
        // "Mo.alt".
        ticket.caption = QFileInfo(path).completeBaseName();
        tickets.push_back(std::move(ticket));
    }
    return true;
}

// "--plus5-stake 0,75": an amount in euro, 0,75 when not given.
std::optional<qint64> plus5StakeOption(const CommandLine &line, CliIo &io)
{
    // With no --plus5-stake the default amount is used, and no text is parsed.
    if (!line.has(u"--plus5-stake"_s))
        return kDefaultPlus5StakeCents;
    const QString text = line.value(u"--plus5-stake"_s);
    const std::optional<qint64> cents = parseEuroCents(text);
    // The reason is printed here, so callers only add the usage text when they see the empty
    // optional.
    if (!cents)
        io.err << u"--plus5-stake muss ein Betrag in Euro wie 0,75 sein (höchstens zwei Nachkommastellen), nicht "_s
               << quoted(text) << u".\n"_s;
    return cents;
}

void printResult(const EvaluationResult &result, CliIo &io)
{
    // The header is built once and repeated at the top of each ticket's block.
    const QString header = QStringList(resultColumnHeaders().begin(), resultColumnHeaders().end()).join(u';');
    // Each ticket gets its own block: caption, period title, header, then one line per row.
    for (const TicketResult &ticket : result.tickets) {
        io.out << u"# "_s << ticket.caption << u'\n';
        io.out << u"# "_s << result.periodTitle << u'\n';
        io.out << header << u'\n';
        for (const ResultRow &row : ticket.rows) {
            // Cells are joined with ';' and no quoting, and there are exactly kResultColumnCount
            // cells per row.
            for (int c = 0; c < kResultColumnCount; ++c) {
                if (c > 0)
                    io.out << u';';
                io.out << row.cells[std::size_t(c)];
            }
            io.out << u'\n';
        }
    }
}

int evaluate(const QStringList &arguments, CliIo &io)
{
    // --history, --from and --to take values; --all is a bare flag.
    const std::optional<CommandLine> line
        = parseCommandLine(arguments, {u"--history"_s, u"--from"_s, u"--to"_s}, {u"--all"_s}, io);
    // --history and --from are required, and --to is optional.
    if (!line || !line->has(u"--history"_s) || !line->has(u"--from"_s))
        return usageError(io);
    // The tickets are the operands, so a call without any ticket is refused before any file is
    // read.
    if (line->operands.isEmpty()) {
        io.err << nothingToEvaluateMessage() << u'\n';
        return usageError(io);
    }

    std::vector<TGewZahlen> draws;
    std::vector<EvaluationTicket> tickets;
    // The short-circuit reads the tickets only after the history was read successfully.
    if (!readHistoryFile(line->value(u"--history"_s), draws, io) || !readTickets(line->operands, tickets, io))
        return ExitFileError;

    int exitCode = ExitOk;
    EvaluationChoice choice;
    // bis marks a range. Without --to only the draw on the --from date is evaluated.
    choice.bis = line->has(u"--to"_s);
    choice.allTickets = line->has(u"--all"_s);
    // The ticket opened last is the active tab.
    choice.activeTicket = int(tickets.size()) - 1;
    // chosenDraw sets exitCode itself when the date cannot be used, so that code is returned
    // unchanged.
    const std::optional<int> start = chosenDraw(draws, line->value(u"--from"_s), exitCode, io);
    if (!start)
        return exitCode;
    choice.start = *start;
    // choice.end is filled only for a range. Otherwise it keeps the default of EvaluationChoice.
    if (choice.bis) {
        const std::optional<int> end = chosenDraw(draws, line->value(u"--to"_s), exitCode, io);
        if (!end)
            return exitCode;
        choice.end = *end;
    }

    const EvaluationResult result = evaluateTickets(draws, tickets, choice);
    if (!result.ok()) {
        io.err << result.message << u'\n';
        return ExitProblem;
    }
    printResult(result, io);
    return ExitOk;
}

// One line per outcome, the best first, then the expectation per play.
void printExpectation(const GameExpectation &expectation, CliIo &io)
{
    io.out << u"Treffer;Wahrscheinlichkeit;Gewinn\n"_s;
    for (auto it = expectation.outcomes.rbegin(); it != expectation.outcomes.rend(); ++it)
        io.out << it->hits << u';' << formatExact(it->probability, 12) << u';' << formatCents(it->payoutCents) << u'\n';
    // The expectation in cents is divided by 100 to give euro and shown with four decimals. The
    // return in percent of the stake is shown with two.
    io.out << u"Erwartung;"_s << formatExact(expectation.expectedCents / 100, 4) << u';'
           << formatExact(expectation.returnPercent(), 2) << u'\n';
}

int expect(const QStringList &arguments, CliIo &io)
{
    const QString command = u"expect"_s;
    // Every rule below needs the parsed options. Any operand is a wrong call.
    const std::optional<CommandLine> line
        = parseCommandLine(arguments, {u"--type"_s, u"--stake"_s, u"--plus5-stake"_s}, {u"--plus5"_s}, io);
    if (!line || !noOperands(*line, io))
        return usageError(command, kExpectUsage, io);
    const bool plus5 = line->has(u"--plus5"_s);
    // Either a KENO field or Plus 5, each with its own stake.
    if (plus5 == line->has(u"--type"_s) || (plus5 && line->has(u"--stake"_s))
        || (!plus5 && line->has(u"--plus5-stake"_s)))
        return usageError(command, kExpectUsage, io);
    if (plus5) {
        const std::optional<qint64> stake = plus5StakeOption(*line, io);
        if (!stake)
            return usageError(command, kExpectUsage, io);
        printExpectation(plus5Expectation(*stake), io);
        return ExitOk;
    }
    // The KENO type is checked against kMinKenoType..kMaxKenoType before any computation.
    const std::optional<int> type = numberOption(u"--type"_s, line->value(u"--type"_s), kMinKenoType, kMaxKenoType, io);
    if (!type)
        return usageError(command, kExpectUsage, io);
    // Stake code 1 is the default. Given codes must lie in 1..4, which the help maps to 1, 2, 5
    // and 10 €.
    std::optional<int> stake = 1;
    // The assignment inside the condition runs only when --stake is given, and a failed parse
    // leaves stake empty.
    if (line->has(u"--stake"_s) && !(stake = numberOption(u"--stake"_s, line->value(u"--stake"_s), 1, 4, io)))
        return usageError(command, kExpectUsage, io);
    printExpectation(kenoExpectation(*type, *stake), io);
    return ExitOk;
}

int balance(const QStringList &arguments, CliIo &io)
{
    const QString command = u"balance"_s;
    // Unlike evaluate, balance has no --all and takes every ticket, plus an optional Plus 5 stake.
    const std::optional<CommandLine> line
        = parseCommandLine(arguments, {u"--history"_s, u"--from"_s, u"--to"_s, u"--plus5-stake"_s}, {}, io);
    if (!line || !line->has(u"--history"_s) || !line->has(u"--from"_s))
        return usageError(command, kBalanceUsage, io);
    if (line->operands.isEmpty()) {
        io.err << nothingToEvaluateMessage() << u'\n';
        return usageError(command, kBalanceUsage, io);
    }
    // The Plus 5 amount is checked before any file is read, so a bad amount fails without file
    // access.
    const std::optional<qint64> plus5Stake = plus5StakeOption(*line, io);
    if (!plus5Stake)
        return usageError(command, kBalanceUsage, io);

    std::vector<TGewZahlen> draws;
    std::vector<EvaluationTicket> read;
    if (!readHistoryFile(line->value(u"--history"_s), draws, io) || !readTickets(line->operands, read, io))
        return ExitFileError;
    int exitCode = ExitOk;
    const std::optional<int> start = chosenDraw(draws, line->value(u"--from"_s), exitCode, io);
    if (!start)
        return exitCode;
    // Without --to the end equals the start, so only the draw on the --from date is balanced.
    std::optional<int> end = start;
    // As at start, chosenDraw has already set exitCode when this assignment leaves end empty.
    if (line->has(u"--to"_s) && !(end = chosenDraw(draws, line->value(u"--to"_s), exitCode, io)))
        return exitCode;

    // computeBalance needs only the ticket contents, so the captions are dropped.
    std::vector<TSchein> tickets;
    for (const EvaluationTicket &t : read)
        tickets.push_back(t.ticket);
    const BalanceResult result = computeBalance(draws, *start, *end, tickets, *plus5Stake);
    if (!result.ok()) {
        io.err << result.message << u'\n';
        return ExitProblem;
    }
    // balanceCsv supplies the whole text, line endings included, so nothing is appended.
    io.out << balanceCsv(result);
    return ExitOk;
}

} // namespace

// Each entry pairs a command name, its usage, its German help text and its handler. The help texts
// state the promised output and exit codes.
std::vector<CliCommand> evaluateCommands()
{
    return {
        {
            u"evaluate"_s,
            kEvaluateUsage,
            u"Wertet Spielscheine gegen die Ziehungen aus, wie \"Auswerten\" im Hauptfenster.\n"
            u"Ohne --to nur die Ausspielung vom --from-Datum, mit --to alle von --from bis --to.\n"
            u"Ohne --all nur der zuletzt genannte Schein (der aktive), mit --all alle in der gegebenen Reihenfolge.\n"
            u"Je Schein: \"# Name\" (Dateiname ohne Ordner und .qtk), \"# Auswertung für …\", die Kopfzeile\n"
            u"Datum;Plus 5-Gew.;Feld;Keno-Typ;Treffer;Gewinn;Gesamtgewinn und eine Zeile je Feld und Ziehung.\n"
            u"Rückgabe 1: ein Datum ohne Ausspielung oder --to vor --from; 2: Datei nicht lesbar, kein Datum, falscher Aufruf."_s,
            &evaluate,
        },
        {
            u"expect"_s,
            kExpectUsage,
            u"Genaue Gewinnerwartung eines Spielfelds vom KENO-Typ T (2 bis 10) beim Einsatz C (1 = 1 €,\n"
            u"2 = 2 €, 3 = 5 €, 4 = 10 €; ohne --stake 1) nach dem Gewinnplan des Programms, oder mit --plus5\n"
            u"die von Plus 5 beim Einsatz E je Ziehung (ohne --plus5-stake 0,75).\n"
            u"Kopfzeile Treffer;Wahrscheinlichkeit;Gewinn, dann je Trefferzahl (bei Plus 5: gleiche Endziffern)\n"
            u"von der höchsten bis 0 eine Zeile <Treffer>;<Wahrscheinlichkeit, 12 Nachkommastellen>;<Gewinn in €>,\n"
            u"zuletzt Erwartung;<erwarteter Gewinn je Spiel in €, 4 Nachkommastellen>;<in Prozent des Einsatzes>.\n"
            u"Gerechnet wird mit exakten Brüchen, gerundet erst für die Ausgabe (halbe Werte zur geraden Ziffer).\n"
            u"Rückgabe 2: falscher Aufruf."_s,
            &expect,
        },
        {
            u"balance"_s,
            kBalanceUsage,
            u"Bilanz der Spielscheine über die Ausspielungen von --from bis --to (ohne --to nur die vom\n"
            u"--from-Datum): Kopfzeile Datum;Einsatz;Gewinn;Saldo, je Ausspielung eine Zeile mit den Einsätzen\n"
            u"und Gewinnen (KENO und Plus 5) aller Scheine und dem laufenden Saldo, dann Summe;…;…;… und\n"
            u"Erwartung;<Einsätze>;<erwartete Gewinne>;<erwarteter Saldo> für dieselben Scheine und Ausspielungen.\n"
            u"Ein Feld zählt mit KENO-Typ 2 bis 10 und Einsatzcode 1 bis 4, Plus 5 mit fünfstelliger Nummer\n"
            u"eines Scheins, der Plus 5 spielt, zum Einsatz E je Ausspielung (ohne --plus5-stake 0,75; auch 0.75).\n"
            u"Beträge in € mit zwei Nachkommastellen, z. B. 1.234,50 oder -203,50.\n"
            u"Rückgabe 1: ein Datum ohne Ausspielung oder --to vor --from; 2: Datei nicht lesbar, kein Datum, falscher Aufruf."_s,
            &balance,
        }};
}

} // namespace vx::cli
