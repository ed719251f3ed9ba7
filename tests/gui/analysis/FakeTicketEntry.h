#pragma once

#include "gui/tickets/TicketEntryAccess.h"

#include <QStringList>
#include <QWidget>

#include <vector>

namespace vx::test {

// Stands in for the ticket entry window: pages of number flags, a new page
// on request, and a number click that behaves as the real one does (a
// ticked number is ticked off, an eleventh number of a field is ignored).
// Every click is recorded by the name of the panel clicked.
class FakeTicketEntry final : public QWidget, public TicketEntryAccess
{
public:
    std::vector<TScheinBool> pages;
    int newPages = 0;
    QStringList clickedPanels;

    int pageCount() const override { return int(pages.size()); }
    const TScheinBool &pageTicket(int page) const override { return pages.at(std::size_t(page - 1)); }
    void BNeuClick() override
    {
        pages.emplace_back();
        ++newPages;
    }
    void tickNumber(int page, int field, int number) override
    {
        clickedPanels.append(QStringLiteral("LZahl") + QString::number(1000 * page + 100 * field + number));
        TScheinBool &ticket = pages.at(std::size_t(page - 1));
        std::uint8_t &flag = ticket.Z.at(std::size_t(field - 1)).at(std::size_t(number - 1));
        std::int32_t &count = ticket.Anz.at(std::size_t(field - 1));
        if (flag) {
            flag = 0;
            --count;
        } else if (count < 10) {
            flag = 1;
            ++count;
        }
    }

    // A page whose given fields hold a number each (field f holds f + 60).
    static TScheinBool pageWithFields(const std::vector<int> &fields)
    {
        TScheinBool page;
        for (int f : fields) {
            page.Z[std::size_t(f - 1)][std::size_t(f + 59)] = 1;
            page.Anz[std::size_t(f - 1)] = 1;
        }
        return page;
    }
    // The ticked numbers of a field, ascending.
    std::vector<int> numbers(int page, int field) const
    {
        std::vector<int> ticked;
        const auto &flags = pageTicket(page).Z.at(std::size_t(field - 1));
        for (int n = 1; n <= 70; ++n)
            if (flags[std::size_t(n - 1)])
                ticked.push_back(n);
        return ticked;
    }
};

} // namespace vx::test
