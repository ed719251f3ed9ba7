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

} // namespace vx
