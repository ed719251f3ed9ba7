#include "cli/Cli.h"

#include "common/GermanFormat.h"
#include "draws/DrawHistory.h"
#include "evaluation/TicketEvaluation.h"
#include "tickets/TicketFile.h"

#include <QFileInfo>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace vx::cli {

namespace {

const QString kEvaluateUsage = u"--history DATEI.tpp --from TT.MM.JJJJ [--to TT.MM.JJJJ] [--all] SCHEIN.qtk …"_s;

int usageError(CliIo &io)
{
    io.err << u"Aufruf: varnaplex-cli evaluate "_s << kEvaluateUsage << u"\nHilfe: varnaplex-cli --help\n"_s;
    return ExitFileError;
}

// Each ticket carries the caption of its tab in the main window: the file
// name without folder and extension.
bool readTickets(const QStringList &paths, std::vector<EvaluationTicket> &tickets, CliIo &io)
{
    for (const QString &path : paths) {
        EvaluationTicket ticket;
        QString error;
        if (!ScheinLesen(path, ticket.ticket, &error)) {
            reportUnreadable(path, error, io);
            return false;
        }
        ticket.caption = QFileInfo(path).completeBaseName();
        tickets.push_back(std::move(ticket));
    }
    return true;
}

void printResult(const EvaluationResult &result, CliIo &io)
{
    const QString header = QStringList(resultColumnHeaders().begin(), resultColumnHeaders().end()).join(u';');
    for (const TicketResult &ticket : result.tickets) {
        io.out << u"# "_s << ticket.caption << u'\n';
        io.out << u"# "_s << result.periodTitle << u'\n';
        io.out << header << u'\n';
        for (const ResultRow &row : ticket.rows) {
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
    const std::optional<CommandLine> line
        = parseCommandLine(arguments, {u"--history"_s, u"--from"_s, u"--to"_s}, {u"--all"_s}, io);
    if (!line || !line->has(u"--history"_s) || !line->has(u"--from"_s))
        return usageError(io);
    if (line->operands.isEmpty()) {
        io.err << nothingToEvaluateMessage() << u'\n';
        return usageError(io);
    }

    std::vector<TGewZahlen> draws;
    std::vector<EvaluationTicket> tickets;
    if (!readHistoryFile(line->value(u"--history"_s), draws, io) || !readTickets(line->operands, tickets, io))
        return ExitFileError;

    int exitCode = ExitOk;
    EvaluationChoice choice;
    choice.bis = line->has(u"--to"_s);
    choice.allTickets = line->has(u"--all"_s);
    // The ticket opened last is the active tab.
    choice.activeTicket = int(tickets.size()) - 1;
    const std::optional<int> start = chosenDraw(draws, line->value(u"--from"_s), exitCode, io);
    if (!start)
        return exitCode;
    choice.start = *start;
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

} // namespace

std::vector<CliCommand> evaluateCommands()
{
    return {{
        u"evaluate"_s,
        kEvaluateUsage,
        u"Wertet Spielscheine gegen die Ziehungen aus, wie \"Auswerten\" im Hauptfenster.\n"
        u"Ohne --to nur die Ausspielung vom --from-Datum, mit --to alle von --from bis --to.\n"
        u"Ohne --all nur der zuletzt genannte Schein (der aktive), mit --all alle in der gegebenen Reihenfolge.\n"
        u"Je Schein: \"# Name\" (Dateiname ohne Ordner und .qtk), \"# Auswertung für …\", die Kopfzeile\n"
        u"Datum;Plus 5-Gew.;Feld;Keno-Typ;Treffer;Gewinn;Gesamtgewinn und eine Zeile je Feld und Ziehung.\n"
        u"Rückgabe 1: ein Datum ohne Ausspielung oder --to vor --from; 2: Datei nicht lesbar, kein Datum, falscher Aufruf."_s,
        &evaluate,
    }};
}

} // namespace vx::cli
