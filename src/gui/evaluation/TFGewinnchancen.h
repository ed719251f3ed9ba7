#pragma once

#include "gui/common/HelpContexts.h"

#include <QMainWindow>

#include <map>

class QComboBox;
class QGroupBox;
class QTableView;

namespace vx {

class ChancesTableModel;
struct AppStores;

// "Gewinnchancen": for every KENO type the exact chance of each hit count,
// its payout and the expected payout of one play at the chosen stake, and
// the same for Plus 5.
class TFGewinnchancen : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int HelpContext = helpcontext::Chances;

    explicit TFGewinnchancen(QWidget *parent = nullptr);

    // The stake of a field, code 1..4 (1, 2, 5, 10 euro).
    void setStakeCode(int stakeCode);
    int stakeCode() const;
    // The Plus 5 stake per draw, shown in its grid.
    void setPlus5StakeCents(qint64 cents);

    // The grid of a type 2..10.
    ChancesTableModel *typeModel(int type) const;
    ChancesTableModel *plus5Model() const { return m_plus5Model; }

private:
    void createMenuAndToolbar();
    QTableView *addGrid(QGroupBox *group, const QString &name, ChancesTableModel *model);
    void showKenoChances();
    void showPlus5Chances();

    QComboBox *m_stake = nullptr;
    QGroupBox *m_plus5Group = nullptr;
    std::map<int, ChancesTableModel *> m_typeModels;
    ChancesTableModel *m_plus5Model = nullptr;
    qint64 m_plus5StakeCents = 0;
};

// Makes the window known to the toolbars and menus of the other windows.
void registerGewinnchancenWindow(AppStores &stores);

} // namespace vx
