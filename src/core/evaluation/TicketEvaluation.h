#pragma once

#include "draws/DrawHistory.h"
#include "draws/DrawRecord.h"
#include "evaluation/ResultTable.h"
#include "tickets/TicketFile.h"
#include "tickets/TicketRecord.h"

#include <QString>

#include <array>
#include <vector>

namespace vx {

// A ticket opened in the main window, with the caption of its tab.
struct EvaluationTicket
{
    TSchein ticket;
    QString caption;
};

// The main window's choice: period ("bis:" with start and end entry of the
// date boxes) and which tickets to evaluate.
struct EvaluationChoice
{
    int start = -1;          // draw index of the start date, -1 = no entry chosen
    int end = -1;            // draw index of the end date, used only with bis
    bool bis = false;        // "bis:" ticked
    int activeTicket = -1;   // index of the active ticket tab's ticket
    bool allTickets = false; // "Sämtliche Dateien zusammen auswerten"
};

// One row of a result grid: the raw values and the texts of its cells.
struct ResultRow
{
    int drawIndex = 0;        // index into the draw history
    bool firstOfDraw = false; // the draw's date and Plus 5 are on this row
    int plus5 = 0;            // Plus 5 winnings of the draw; 0 except on the first row
    int field = 0;            // 1..6
    int type = 0;             // the field's KENO type byte
    int hits = 0;
    int winnings = 0;   // KENO winnings of the field
    qint64 total = 0;   // running total of the grid, whole euro
    int plus5Class = 0; // colour class of the Plus 5 cell, 0 = white
    int winClass = 0;   // colour class of the Gewinn cell, 0 = white
    std::array<QString, kResultColumnCount> cells;
};

// The result grid of one evaluated ticket.
struct TicketResult
{
    int ticketIndex = 0;
    QString caption;    // the ticket tab's caption
    QString tabCaption; // the result tab's: ticket and period, "Demo (05.01.2022)"
    std::vector<ResultRow> rows;
};

// Everything one press of "Auswerten" produces. When message is not empty
// the evaluation was refused and nothing else is set.
struct EvaluationResult
{
    QString message;
    PeriodSets period;       // the period sets of the chosen draws
    QString periodTitle;     // shown above every result grid of this run
    bool singleDraw = false; // "bis:" not ticked
    std::vector<TicketResult> tickets;

    bool ok() const { return message.isEmpty(); }
};

// The refusal when no ticket is loaded; a bad period is refused with
// periodRefusalMessage().
QString nothingToEvaluateMessage();

// Evaluates the active ticket, or all tickets in order, against the chosen
// period of the draw history.
EvaluationResult evaluateTickets(const std::vector<TGewZahlen> &draws, const std::vector<EvaluationTicket> &tickets,
                                 const EvaluationChoice &choice);

// The numbers of a field that can be hits: those within 1..70 (a damaged
// file may hold other bytes).
NumberSet fieldNumberSet(const TicketField &field);

// The rows of one ticket over the draws of the period sets. Fields with a
// type byte of 0 are not in use; a damaged field never pays and never
// reads past its ten number bytes.
std::vector<ResultRow> evaluateTicket(const std::vector<TGewZahlen> &draws, const PeriodSets &period,
                                      const TSchein &ticket);

} // namespace vx
