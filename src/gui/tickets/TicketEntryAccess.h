#pragma once

#include "tickets/TicketRecord.h"

namespace vx {

// What other windows need of the ticket entry window: its newest page, a
// new page, and ticking a number of a field exactly as a click on its panel
// "LZahl" + (1000 k + 100 f + n) does.
class TicketEntryAccess
{
public:
    virtual ~TicketEntryAccess() = default;

    // The page counter: number of the newest page, 0 while there is none.
    virtual int pageCount() const = 0;
    // The entry form of page 1..pageCount().
    virtual const TScheinBool &pageTicket(int page) const = 0;
    // Adds a new, empty page and makes it the active one (BNeuClick).
    virtual void BNeuClick() = 0;
    // EMusterClick on the number panel of number 1..70 in field 1..6 of the page.
    virtual void tickNumber(int page, int field, int number) = 0;
};

// What ending the program needs of ticket entry: whether a page changed
// since it was opened or saved, and saving such pages.
class UnsavedTicketPages
{
public:
    virtual ~UnsavedTicketPages() = default;

    virtual bool hasUnsavedPages() const = 0;
    // Shows each changed page in turn and saves it through its save dialog;
    // false as soon as one stays unsaved (refused, cancelled or not written).
    virtual bool saveUnsavedPages() = 0;
};

} // namespace vx
