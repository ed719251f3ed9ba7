#pragma once

#include "analysis/LookBack.h"
#include "gui/common/HelpContexts.h"

#include <QMainWindow>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableView;

namespace vx {

class BackgroundRun;
class BalanceChart;
class DrawHistoryStore;
struct AppStores;
class LookBackSpreadModel;

// "Rückblick": how one of the tip generator's ways of forming tips would
// have fared over a period, every tip formed from the draws before its draw,
// over many seeds beside tips drawn at random. The run goes on a worker.
class TFRueckblick : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int HelpContext = helpcontext::LookBack;
    static constexpr int kDefaultLookBack = 100;

    explicit TFRueckblick(DrawHistoryStore &store, QWidget *parent = nullptr);
    ~TFRueckblick() override;

    // "Start".
    void BStartClick();
    // "Abbrechen".
    void BAbbrechenClick();
    bool running() const;
    // The worker of the latest run has not ended yet.
    bool workerBusy() const;

    LookBackSpreadModel *spreadModel() const { return m_spreadModel; }
    BalanceChart *chart() const { return m_chart; }
    // The latest finished run.
    const LookBackResult &result() const { return m_result; }

Q_SIGNALS:
    void runProgressed(qint64 done, qint64 total);
    // The worker of the latest run has ended: finished, or wound down after an abort.
    void runEnded(bool completed);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createMenuAndToolbar();
    QWidget *createSettings();
    QWidget *createResults();
    void drawsAppended();
    void setIdle(bool idle);
    void runFinished(LookBackResult result, const QString &methodName);

    DrawHistoryStore &m_store;
    QComboBox *m_type = nullptr;
    QComboBox *m_method = nullptr;
    QSpinBox *m_lookBack = nullptr;
    QSpinBox *m_seeds = nullptr;
    QComboBox *m_fromDate = nullptr;
    QComboBox *m_toDate = nullptr;
    QPushButton *m_bStart = nullptr;
    QPushButton *m_bAbbrechen = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_status = nullptr;
    QTableView *m_spreadGrid = nullptr;
    LookBackSpreadModel *m_spreadModel = nullptr;
    BalanceChart *m_chart = nullptr;
    BackgroundRun *m_run = nullptr;
    LookBackResult m_result;
    bool m_completed = false;
};

// Makes the window known to the toolbars and menus of the other windows.
void registerRueckblickWindow(AppStores &stores);

} // namespace vx
