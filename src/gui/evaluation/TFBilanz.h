#pragma once

#include "evaluation/Balance.h"
#include "gui/common/HelpContexts.h"
#include "gui/evaluation/OpenTicketsSource.h"

#include <QMainWindow>

#include <optional>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QTableView;

namespace vx {

class BalanceChart;
class BalanceDrawModel;
class BalanceTotalsModel;
class DrawHistoryStore;
struct AppStores;
class HitTallyModel;

// "Bilanz": what the open tickets, or ticket files the player chooses,
// would have cost and won over a period of draws, draw by draw, beside what
// they were expected to win; the running balance as a chart, the hit counts
// seen against those expected, and the table as a CSV file.
class TFBilanz : public QMainWindow, public BalanceAccess
{
    Q_OBJECT
public:
    static constexpr int HelpContext = helpcontext::Balance;

    explicit TFBilanz(DrawHistoryStore &store, QWidget *parent = nullptr);
    ~TFBilanz() override;

    // Where "Offene Scheine" finds the open tickets (not owned; none: no
    // open tickets).
    void setOpenTicketsSource(const OpenTicketsSource *source);
    void setPlus5StakeCents(qint64 cents);
    qint64 plus5StakeCents() const { return m_plus5StakeCents; }

    // The tickets in use and the latest balance (nullopt before the first,
    // or after a refusal).
    const std::vector<TicketOnFile> &tickets() const { return m_tickets; }
    const std::optional<BalanceResult> &balance() const { return m_balance; }

    BalanceDrawModel *drawModel() const { return m_drawModel; }
    BalanceTotalsModel *totalsModel() const { return m_totalsModel; }
    HitTallyModel *hitModel() const { return m_hitModel; }
    BalanceChart *chart() const { return m_chart; }

public Q_SLOTS:
    // Shows the balance of these tickets over the draws start..end (indices
    // into the history) and brings the window to the front.
    void showFor(const std::vector<vx::TicketOnFile> &tickets, int start, int end) override;
    // "Offene Scheine": the open tickets from now on.
    void useOpenTickets();
    // "Scheine wählen...": ticket files from the file dialog.
    void chooseTicketFiles();
    // "Berechnen".
    void computeClick();
    // "Als CSV speichern...".
    void exportCsvClick();

private:
    void createMenuAndToolbar();
    QWidget *createLeftPanel();
    QWidget *createResultArea();
    void drawsAppended();
    void showTicketList();
    void showBalance();
    void forgetBalance();

    DrawHistoryStore &m_store;
    const OpenTicketsSource *m_openTickets = nullptr;
    qint64 m_plus5StakeCents;
    bool m_usesOpenTickets = true;
    std::vector<TicketOnFile> m_tickets;
    std::optional<BalanceResult> m_balance;

    QListWidget *m_ticketList = nullptr;
    QLabel *m_ticketSource = nullptr;
    QLabel *m_plus5Stake = nullptr;
    QComboBox *m_fromDate = nullptr;
    QComboBox *m_toDate = nullptr;
    QAction *m_export = nullptr;
    QTableView *m_totalsGrid = nullptr;
    QTableView *m_drawGrid = nullptr;
    QTableView *m_hitGrid = nullptr;
    BalanceChart *m_chart = nullptr;
    BalanceDrawModel *m_drawModel = nullptr;
    BalanceTotalsModel *m_totalsModel = nullptr;
    HitTallyModel *m_hitModel = nullptr;
};

// Makes the window known to the toolbars and menus of the other windows.
void registerBilanzWindow(AppStores &stores);

} // namespace vx
