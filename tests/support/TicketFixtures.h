#pragma once

#include "tickets/TicketRecord.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace vx::test {

// One line of a hand-built ticket: its field (1 to 6), KENO type, stake code
// and numbers. The type is given on its own, so a line may claim more or
// fewer numbers than it holds.
struct TicketLine
{
    int field;
    int type;
    int stakeCode;
    std::initializer_list<int> numbers;
};

// A ticket of the given lines and Plus 5 number; the other fields stay empty.
inline TSchein ticketOf(std::initializer_list<TicketLine> lines, const char *plus5 = "", bool playsPlus5 = false)
{
    TSchein t;
    for (const TicketLine &line : lines) {
        const std::size_t f = std::size_t(line.field - 1);
        t.kenotyp[f] = std::uint8_t(line.type);
        t.einsatz[f] = std::uint8_t(line.stakeCode);
        std::size_t i = 0;
        for (int n : line.numbers)
            t.Z[f * 10 + i++] = std::uint8_t(n);
    }
    const std::size_t length = std::strlen(plus5);
    t.plus[0] = std::uint8_t(length);
    for (std::size_t i = 0; i < length; ++i)
        t.plus[i + 1] = std::uint8_t(plus5[i]);
    t.mit = playsPlus5 ? 1 : 0;
    return t;
}

// The smallest ticket in use: field 1 with type 2, stake code 1 and the numbers 1 and 2.
inline TSchein oneLineTicket()
{
    return ticketOf({{1, 2, 1, {1, 2}}});
}

// Six lines: line i has type 2, stake code 1 and the numbers i and i + 10;
// the ticket takes part in Plus 5.
inline TSchein sixLineTicket()
{
    TSchein t;
    for (int f = 0; f < kTicketFields; ++f) {
        t.kenotyp[std::size_t(f)] = 2;
        t.einsatz[std::size_t(f)] = 1;
        t.Z[std::size_t(10 * f)] = std::uint8_t(f + 1);
        t.Z[std::size_t(10 * f + 1)] = std::uint8_t(f + 11);
    }
    t.mit = 1;
    return t;
}

} // namespace vx::test
