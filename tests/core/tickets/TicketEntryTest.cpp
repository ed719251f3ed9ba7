#include "tickets/TicketEntry.h"

#include "support/TicketFixtures.h"
#include "tickets/TicketFile.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

using namespace vx;

namespace {

constexpr int T(int type)
{
    return kFirstTypeItem + type - 2; // the box of a KENO type
}
constexpr int S(int code)
{
    return kFirstStakeItem + code - 1; // the box of a stake code
}

// The types whose box shows chosen / faded in a field.
std::vector<int> typesShown(const EntryPage &page, int field, BoxShade shade)
{
    std::vector<int> types;
    for (int t = 2; t <= 10; ++t)
        if (page.shade(field, T(t)) == shade)
            types.push_back(t);
    return types;
}

} // namespace

TEST(TicketEntry, TagsAddressPageFieldAndBox)
{
    EXPECT_EQ(entryBoxTag(3, 2, 17), 3217);
    EXPECT_EQ(entryBoxTag(12, 6, S(4)), 12684);
    EXPECT_EQ(entryBoxOf(12684), (EntryBox{12, 6, 84}));
    EXPECT_EQ(entryBoxOf(1179), (EntryBox{1, 1, 79}));
    EXPECT_TRUE(isTypeItem(T(10)) && !isTypeItem(80) && !isStakeItem(80) && isStakeItem(S(1)));
}

TEST(TicketEntry, ClicksFollowThePaperTicket)
{
    struct Case
    {
        const char *name;
        std::vector<int> clicks; // items of field 1, in order
        int count;
        int type;
        std::vector<int> chosenTypes;
        std::vector<int> fadedTypes;
    };
    const std::vector<int> allButTwo = {3, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<int> allButFour = {2, 3, 5, 6, 7, 8, 9, 10};
    const std::vector<int> allTypes = {2, 3, 4, 5, 6, 7, 8, 9, 10};
    const Case cases[] = {
        {"two numbers set type 2", {1, 2}, 2, 2, {2}, allButTwo},
        {"a third moves it to 3", {1, 2, 3}, 3, 3, {3}, {2, 4, 5, 6, 7, 8, 9, 10}},
        {"ticking 3 off again sets 2", {1, 2, 3, 3}, 2, 2, {2}, allButTwo},
        {"one number leaves the type unset", {1}, 1, 0, {}, {}},
        {"ticking it off sets the count 0", {1, 1}, 0, 0, {}, allTypes},
        {"a type box sets its type", {1, 2, 3, T(5)}, 3, 5, {5}, {2, 3, 4, 6, 7, 8, 9, 10}},
        {"the next number sets the count again", {1, 2, 3, T(5), 4}, 4, 4, {4}, allButFour},
        {"an eleventh number changes nothing",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         10,
         10,
         {10},
         {2, 3, 4, 5, 6, 7, 8, 9}},
        {"a box that is none changes nothing", {0, 80, 85, 99}, 0, 0, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EntryPage page;
        for (int item : c.clicks)
            EMusterClick(page, 1, item);
        EXPECT_EQ(page.ticket.Anz[0], c.count);
        EXPECT_EQ(page.ticket.typ[0], c.type);
        EXPECT_EQ(typesShown(page, 1, BoxShade::Chosen), c.chosenTypes);
        EXPECT_EQ(typesShown(page, 1, BoxShade::Faded), c.fadedTypes);
        int flags = 0;
        for (std::uint8_t flag : page.ticket.Z[0])
            flags += flag;
        EXPECT_EQ(flags, c.count) << "the count is always that of the ticked numbers";
    }
}

TEST(TicketEntry, NumbersShowTickedAndTickedOff)
{
    EntryPage page;
    EMusterClick(page, 1, 7);
    EMusterClick(page, 1, 9);
    EMusterClick(page, 1, 9);
    EXPECT_EQ(page.shade(1, 7), BoxShade::Chosen);
    EXPECT_EQ(page.shade(1, 9), BoxShade::Faded);
    EXPECT_EQ(page.shade(1, 8), BoxShade::Start);

    EntryPage full;
    for (int n = 1; n <= 10; ++n)
        EMusterClick(full, 2, n);
    const EntryPage before = full;
    EXPECT_FALSE(EMusterClick(full, 2, 11));
    EXPECT_EQ(full, before);
}

TEST(TicketEntry, StakeOfOneFieldOnly)
{
    EntryPage page;
    EMusterClick(page, 3, S(1));
    EMusterClick(page, 3, S(3)); // "5 €"
    EXPECT_EQ(page.ticket.Einsatz[2], 3);
    EXPECT_EQ(page.shade(3, S(3)), BoxShade::Chosen);
    for (int code : {1, 2, 4})
        EXPECT_EQ(page.shade(3, S(code)), BoxShade::Start) << code;
    for (int field : {1, 2, 4, 5, 6}) {
        EXPECT_EQ(page.ticket.Einsatz[std::size_t(field - 1)], 0);
        EXPECT_EQ(page.shade(field, S(3)), BoxShade::Start);
    }
}

TEST(TicketEntry, OpenedTicketShowsItsFields)
{
    TSchein ticket;
    ticket.kenotyp[1] = 4;
    ticket.einsatz[1] = 2;
    for (int i = 0; i < 4; ++i)
        ticket.Z[std::size_t(10 + i)] = std::uint8_t(10 * i + 5); // 5, 15, 25, 35
    ticket.einsatz[4] = 4;                                        // a stake in a field not in use
    const EntryPage page = entryPageFromTicket(ticket);
    for (int n : {5, 15, 25, 35})
        EXPECT_EQ(page.shade(2, n), BoxShade::Chosen) << n;
    EXPECT_EQ(page.shade(2, 6), BoxShade::Start);
    EXPECT_EQ(typesShown(page, 2, BoxShade::Chosen), std::vector<int>{4});
    EXPECT_TRUE(typesShown(page, 2, BoxShade::Faded).empty());
    EXPECT_EQ(page.shade(2, S(2)), BoxShade::Chosen);
    EXPECT_EQ(page.shade(5, S(4)), BoxShade::Start); // the page takes only the fields in use
    EXPECT_TRUE(page.fieldHoldsNumbers(2));
    EXPECT_FALSE(page.fieldHoldsNumbers(1));
    EXPECT_EQ(page.ticket.Anz[1], 4);
    // Saved again, the page gives back the ticket's field.
    EXPECT_EQ(ScheinAusBool(page.ticket, page.ticket.Plus5, page.ticket.mit).kenotyp, ticket.kenotyp);
}
