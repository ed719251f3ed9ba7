#include "evaluation/TicketEvaluation.h"

#include "common/GermanFormat.h"
#include "common/Messages.h"
#include "draws/KenoRules.h"
#include "tickets/TicketFile.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

// A field holds at most ten numbers, so it never has more hits.
constexpr int kMaxHits = 10;

// Texts of the small whole numbers in the field, type and hits columns,
// shared by every row instead of being built again for each.
const QString &smallNumberText(int n)
{
    static const std::array<QString, 256> texts = [] {
        std::array<QString, 256> t;
        for (int i = 0; i < 256; ++i)
            t[std::size_t(i)] = QString::number(i);
        return t;
    }();
    return texts[std::size_t(std::clamp(n, 0, 255))];
}

// A used field with everything that does not depend on the draw worked
// out once: its number set and, per hit count, winnings, text and class.
struct PreparedField
{
    int field = 0;
    int type = 0;
    NumberSet numbers;
    std::array<int, kMaxHits + 1> winnings{};
    std::array<int, kMaxHits + 1> winClass{};
    std::array<QString, kMaxHits + 1> winningsText;
};

std::vector<PreparedField> prepareFields(const TSchein &ticket)
{
    std::vector<PreparedField> fields;
    for (const TicketField &used : usedFields(ticket)) {
        PreparedField f;
        f.field = used.field;
        f.type = used.type;
        f.numbers = fieldNumberSet(used);
        for (int hits = 0; hits <= kMaxHits; ++hits) {
            const int euro = KenoGewinn(used.type, hits, std::uint8_t(used.stakeCode));
            f.winnings[std::size_t(hits)] = euro;
            f.winClass[std::size_t(hits)] = euro > 0 ? Gewinnklasse(used.type, hits) : 0;
            f.winningsText[std::size_t(hits)] = winningsCellText(euro);
        }
        fields.push_back(std::move(f));
    }
    return fields;
}

} // namespace

NumberSet fieldNumberSet(const TicketField &field)
{
    NumberSet numbers;
    for (int n : field.numbers)
        if (isKenoNumber(n))
            numbers.insert(n);
    return numbers;
}

QString nothingToEvaluateMessage()
{
    return withAbortNote(
        u"Es gibt nichts auszuwerten. Bitte laden Sie zunächst eine Datei mit Tippreihen (Spielschein-Datei)."_s);
}

std::vector<ResultRow> evaluateTicket(const std::vector<TGewZahlen> &draws, const PeriodSets &period,
                                      const TSchein &ticket)
{
    const std::vector<PreparedField> fields = prepareFields(ticket);
    std::vector<ResultRow> rows;
    if (fields.empty())
        return rows;
    rows.reserve(period.sets.size() * fields.size());

    const QString ticketPlus5 = plus5Text(ticket);
    const bool plays = playsPlus5(ticket) && ticketPlus5.size() == 5;
    std::array<QString, 6> plus5Texts;
    for (int m = 0; m <= 5; ++m)
        plus5Texts[std::size_t(m)] = plus5CellText(Plus5Gewinn[std::size_t(m)]);

    qint64 total = 0;
    // Most rows win nothing: their total text is the previous row's.
    QString totalText = runningTotalText(total);
    qint64 totalTextValue = total;
    for (std::size_t t = 0; t < period.sets.size(); ++t) {
        const int drawIndex = period.start + int(t);
        if (drawIndex < 0 || std::size_t(drawIndex) >= draws.size())
            break; // period sets of another history
        const TGewZahlen &draw = draws[std::size_t(drawIndex)];
        const NumberSet &drawn = period.sets[t];
        for (const PreparedField &f : fields) {
            ResultRow row;
            row.drawIndex = drawIndex;
            if (&f == &fields.front()) {
                const int matching = plays ? Plus5Treffer(ticketPlus5, draw.plus5Text(), true) : 0;
                row.firstOfDraw = true;
                row.plus5 = Plus5Gewinn[std::size_t(matching)];
                row.plus5Class = plus5Class(row.plus5);
                row.cells[ResultDate] = dateText(draw.datum);
                row.cells[ResultPlus5] = plus5Texts[std::size_t(matching)];
                total += row.plus5;
            }
            const int hits = f.numbers.intersectionCount(drawn);
            row.field = f.field;
            row.type = f.type;
            row.hits = hits;
            row.winnings = f.winnings[std::size_t(hits)];
            row.winClass = f.winClass[std::size_t(hits)];
            total += row.winnings;
            row.total = total;
            row.cells[ResultField] = smallNumberText(f.field);
            row.cells[ResultType] = smallNumberText(f.type);
            row.cells[ResultHits] = smallNumberText(hits);
            row.cells[ResultWinnings] = f.winningsText[std::size_t(hits)];
            if (total != totalTextValue) {
                totalText = runningTotalText(total);
                totalTextValue = total;
            }
            row.cells[ResultTotal] = totalText;
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

EvaluationResult evaluateTickets(const std::vector<TGewZahlen> &draws, const std::vector<EvaluationTicket> &tickets,
                                 const EvaluationChoice &choice)
{
    EvaluationResult result;
    if (tickets.empty()) {
        result.message = nothingToEvaluateMessage();
        return result;
    }
    // An index without a chosen entry (-1, or beyond the history) is
    // refused like an end before the start.
    const bool range = choice.bis && choice.start != choice.end;
    if (!isValidPeriod(choice.start, range ? choice.end : choice.start, int(draws.size()))) {
        result.message = periodRefusalMessage();
        return result;
    }
    ZeitraumBilden(draws, result.period, choice.start, range ? choice.end - choice.start : 0);

    const QString startText = dateText(draws[std::size_t(choice.start)].datum);
    QString period = startText;
    if (result.period.sets.size() == 1) {
        result.periodTitle = u"Auswertung für den "_s + startText;
    } else {
        period += u" bis "_s + dateText(draws[std::size_t(choice.end)].datum);
        result.periodTitle = u"Auswertung für die Ausspielungen vom "_s + period;
    }
    result.singleDraw = !choice.bis;

    for (std::size_t c = 0; c < tickets.size(); ++c) {
        if (!choice.allTickets && int(c) != choice.activeTicket)
            continue;
        TicketResult ticketResult;
        ticketResult.ticketIndex = int(c);
        ticketResult.caption = tickets[c].caption;
        ticketResult.tabCaption = tickets[c].caption + u" ("_s + period + u')';
        ticketResult.rows = evaluateTicket(draws, result.period, tickets[c].ticket);
        result.tickets.push_back(std::move(ticketResult));
    }
    return result;
}

} // namespace vx
