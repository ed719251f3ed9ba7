#pragma once

#include "tickets/TicketRecord.h"

#include <QString>

#include <vector>

namespace vx {

// A ticket with the file it came from.
struct TicketOnFile
{
    QString caption; // as the player knows it, the file's name
    QString path;
    TSchein ticket;
};

// Where a window finds the tickets the player has open.
class OpenTicketsSource
{
public:
    virtual ~OpenTicketsSource() = default;
    virtual std::vector<TicketOnFile> openTickets() const = 0;
};

// What another window may ask of the balance window: the balance of these
// tickets over the draws start..end (indices into the history), shown at
// once.
class BalanceAccess
{
public:
    virtual ~BalanceAccess() = default;
    virtual void showFor(const std::vector<TicketOnFile> &tickets, int start, int end) = 0;
};

} // namespace vx
