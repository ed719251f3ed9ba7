#include "tickets/TicketSession.h"

#include "tickets/TicketFile.h"

#include <QFileInfo>

#include <algorithm>

namespace vx {

TicketSession::TicketSession(QObject *parent)
    : QObject(parent)
{
}

int TicketSession::open(const QString &path, QString *errorString)
{
    const QFileInfo file(path);
    OpenTicket opened;
    if (file.exists()) {
        TSchein ticket;
        if (!ScheinLesen(path, ticket, errorString))
            return 0;
        opened.ticket = ticket;
    }
    opened.id = ++m_lastId;
    opened.path = path;
    opened.caption = file.completeBaseName();
    m_tickets.push_back(std::move(opened));
    Q_EMIT ticketOpened(m_lastId);
    return m_lastId;
}

void TicketSession::close(int id)
{
    const auto closed = std::ranges::find(m_tickets, id, &OpenTicket::id);
    if (closed == m_tickets.end())
        return;
    m_tickets.erase(closed);
    Q_EMIT ticketClosed(id);
}

const OpenTicket *TicketSession::ticket(int id) const
{
    const auto found = std::ranges::find(m_tickets, id, &OpenTicket::id);
    return found == m_tickets.end() ? nullptr : &*found;
}

bool TicketSession::evaluate(const std::vector<TGewZahlen> &draws, EvaluationChoice choice, int activeId,
                             QString *refusal)
{
    std::vector<EvaluationTicket> tickets;
    choice.activeTicket = -1;
    for (const OpenTicket &open : m_tickets) {
        if (!open.ticket)
            continue;
        if (open.id == activeId)
            choice.activeTicket = int(tickets.size());
        tickets.push_back({*open.ticket, open.caption});
    }
    EvaluationResult result = evaluateTickets(draws, tickets, choice);
    if (!result.ok()) {
        if (refusal)
            *refusal = result.message;
        return false;
    }
    m_firstResultNumber += int(m_last.tickets.size());
    m_last = std::move(result);
    Q_EMIT evaluated();
    return true;
}

NumberSet TicketSession::drawnNumbers() const
{
    if (!m_last.singleDraw || m_last.period.sets.empty())
        return {};
    return m_last.period.sets.front();
}

} // namespace vx
