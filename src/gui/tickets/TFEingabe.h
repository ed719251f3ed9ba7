#pragma once

#include "gui/tickets/TicketEntryAccess.h"
#include "tickets/TicketEntry.h"

#include <QMainWindow>

#include <deque>

class QTabWidget;

namespace vx {

class TicketFieldBox;

// Registers ticket entry (created on first request) with the window router.
void registerTicketEntryWindow();

// Ticket entry: every ticket is a page "Schein" + k with six game fields in
// which numbers, the KENO type and the stake are clicked as on a paper
// ticket; below them the Plus 5 ticket number, "Mitspiel" and the save
// button. Ticket files open as new pages. Pages live as long as the program.
class TFEingabe : public QMainWindow, public TicketEntryAccess, public UnsavedTicketPages
{
    Q_OBJECT
public:
    explicit TFEingabe(QWidget *parent = nullptr);

    // What other windows use.
    int pageCount() const override { return int(m_pages.size()); }
    const TScheinBool &pageTicket(int page) const override;
    void BNeuClick() override;
    void tickNumber(int page, int field, int number) override;

    // The click handling of every box, addressed by its tag 1000 k + 100 f + x.
    void EMusterClick(int tag);
    // Opens a ticket file as a new page ("Schein einlesen").
    void BOpen2Click();
    // "Spielschein speichern" of page k; true when the page was written.
    bool BSaveClick(int page);

    // Pages whose ticket differs from what was last opened or saved.
    bool hasUnsavedPages() const override;
    bool saveUnsavedPages() override;
    bool isPageSaved(int page) const;

    const EntryPage &page(int k) const { return m_pages.at(std::size_t(k - 1)); }
    TicketFieldBox *fieldBox(int page, int field) const;

private:
    void createMenuAndToolbar();
    QWidget *createTopPanel();
    // Adds page k for the entry page just appended and makes it active.
    QWidget *addPageWidget(const QString &caption);

    std::deque<EntryPage> m_pages; // page k is m_pages[k - 1]
    // Each page's ticket as it was opened (empty for a new page) or last saved.
    std::deque<TScheinBool> m_savedTickets;
    QTabWidget *m_ticketTabs = nullptr;
};

} // namespace vx
