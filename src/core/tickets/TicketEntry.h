#pragma once

#include "tickets/TicketRecord.h"

#include <array>
#include <cstdint>

namespace vx {

// Filling in a ticket page the way a paper ticket is filled in: each of the
// six game fields has 70 number boxes, nine KENO-type boxes (2..10) and four
// stake boxes. A box is addressed by its tag 1000 k + 100 f + x on page k,
// field f: x = 1..70 the numbers, 71..79 the types 2..10, 81..84 the stake
// codes 1..4.

inline constexpr int kFirstTypeItem = 71;
inline constexpr int kFirstStakeItem = 81;
inline constexpr int kMaxNumbersPerField = 10;

int entryBoxTag(int page, int field, int item);
struct EntryBox
{
    int page = 0;
    int field = 0; // 1..6 for a box of a field
    int item = 0;  // 1..70, 71..79, 81..84 for a box
    bool operator==(const EntryBox &) const = default;
};
EntryBox entryBoxOf(int tag);
bool isNumberItem(int item);
bool isTypeItem(int item);
bool isStakeItem(int item);

// How a box is shown: as it started, chosen, or faded (a number ticked off
// again, a type other than the chosen one once a type was set).
enum class BoxShade : std::uint8_t { Start, Chosen, Faded };

struct EntryFieldShades
{
    std::array<BoxShade, 70> numbers{};
    std::array<BoxShade, 9> types{};  // types 2..10
    std::array<BoxShade, 4> stakes{}; // stake codes 1..4
    bool operator==(const EntryFieldShades &) const = default;
};

// One page: the ticket in entry form and the shades of its boxes.
struct EntryPage
{
    TScheinBool ticket;
    std::array<EntryFieldShades, kTicketFields> shades{};

    BoxShade shade(int field, int item) const;
    // True when field 1..6 holds at least one number.
    bool fieldHoldsNumbers(int field) const;
    bool operator==(const EntryPage &) const = default;
};

// A click on box `item` of field 1..6 (EMusterClick):
// - a number that is ticked is ticked off (faded) and the type becomes the
//   new count; an unticked one is ticked (chosen) unless the field holds ten
//   numbers already, and from the second number on the type becomes the count;
// - a type box sets that type; a stake box sets that stake code.
// Setting a type shows its box chosen and the other eight faded. The count
// `Anz` always equals the number of ticked flags. Returns false when the
// click changed nothing.
bool EMusterClick(EntryPage &page, int field, int item);

// A page showing a ticket read from a file: numbers and type of every field
// with a type, and every stake code, shown chosen; all else as it started.
EntryPage entryPageFromTicket(const TSchein &ticket);

} // namespace vx
