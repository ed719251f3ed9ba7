#include "tickets/TicketEntry.h"

#include "draws/KenoRules.h"
#include "tickets/TicketFile.h"

#include <algorithm>

namespace vx {

namespace {

constexpr int kPageTag = 1000;
constexpr int kFieldTag = 100;

std::size_t at(int index)
{
    return std::size_t(index);
}

bool isField(int field)
{
    return field >= 1 && field <= kTicketFields;
}

void setType(EntryPage &page, int field, int type)
{
    const std::size_t f = at(field - 1);
    page.ticket.typ[f] = type;
    for (int t = kMinKenoType; t <= kMaxKenoType; ++t)
        page.shades[f].types[at(t - kMinKenoType)] = t == type ? BoxShade::Chosen : BoxShade::Faded;
}

} // namespace

int entryBoxTag(int page, int field, int item)
{
    return kPageTag * page + kFieldTag * field + item;
}

EntryBox entryBoxOf(int tag)
{
    EntryBox box;
    box.page = tag / kPageTag;
    box.field = (tag - kPageTag * box.page) / kFieldTag;
    box.item = tag - kPageTag * box.page - kFieldTag * box.field;
    return box;
}

bool isNumberItem(int item)
{
    return item >= 1 && item <= kHighestNumber;
}

bool isTypeItem(int item)
{
    return item >= kFirstTypeItem && item < kFirstTypeItem + (kMaxKenoType - kMinKenoType + 1);
}

bool isStakeItem(int item)
{
    return item >= kFirstStakeItem && item < kFirstStakeItem + 4;
}

BoxShade EntryPage::shade(int field, int item) const
{
    if (!isField(field))
        return BoxShade::Start;
    const EntryFieldShades &s = shades[at(field - 1)];
    if (isNumberItem(item))
        return s.numbers[at(item - 1)];
    if (isTypeItem(item))
        return s.types[at(item - kFirstTypeItem)];
    if (isStakeItem(item))
        return s.stakes[at(item - kFirstStakeItem)];
    return BoxShade::Start;
}

bool EntryPage::fieldHoldsNumbers(int field) const
{
    if (!isField(field))
        return false;
    const auto &flags = ticket.Z[at(field - 1)];
    return std::any_of(flags.begin(), flags.end(), [](std::uint8_t flag) { return flag != 0; });
}

bool EMusterClick(EntryPage &page, int field, int item)
{
    if (!isField(field))
        return false;
    const std::size_t f = at(field - 1);
    TScheinBool &ticket = page.ticket;
    if (isNumberItem(item)) {
        std::uint8_t &flag = ticket.Z[f][at(item - 1)];
        if (flag) {
            flag = 0;
            page.shades[f].numbers[at(item - 1)] = BoxShade::Faded;
            ticket.Anz[f] = int(std::count(ticket.Z[f].begin(), ticket.Z[f].end(), std::uint8_t(1)));
            setType(page, field, ticket.Anz[f]);
            return true;
        }
        const int count = int(std::count(ticket.Z[f].begin(), ticket.Z[f].end(), std::uint8_t(1)));
        if (count >= kMaxNumbersPerField)
            return false;
        flag = 1;
        page.shades[f].numbers[at(item - 1)] = BoxShade::Chosen;
        ticket.Anz[f] = count + 1;
        if (ticket.Anz[f] > 1)
            setType(page, field, ticket.Anz[f]);
        return true;
    }
    if (isTypeItem(item)) {
        setType(page, field, item - kFirstTypeItem + kMinKenoType);
        return true;
    }
    if (isStakeItem(item)) {
        const int code = item - kFirstStakeItem + 1;
        ticket.Einsatz[f] = code;
        for (int c = 1; c <= 4; ++c)
            page.shades[f].stakes[at(c - 1)] = c == code ? BoxShade::Chosen : BoxShade::Start;
        return true;
    }
    return false;
}

EntryPage entryPageFromTicket(const TSchein &ticket)
{
    EntryPage page;
    page.ticket = BoolAusSchein(ticket);
    for (int field = 1; field <= kTicketFields; ++field) {
        const std::size_t f = at(field - 1);
        EntryFieldShades &s = page.shades[f];
        const int type = page.ticket.typ[f];
        if (type > 0) {
            for (int n = 1; n <= kHighestNumber; ++n)
                if (page.ticket.Z[f][at(n - 1)])
                    s.numbers[at(n - 1)] = BoxShade::Chosen;
            if (isKenoType(type))
                s.types[at(type - kMinKenoType)] = BoxShade::Chosen;
        }
        const int stake = page.ticket.Einsatz[f];
        if (isStakeCode(stake))
            s.stakes[at(stake - 1)] = BoxShade::Chosen;
    }
    return page;
}

} // namespace vx
