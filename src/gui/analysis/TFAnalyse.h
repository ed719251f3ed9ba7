#pragma once

#include "analysis/CombinationRanking.h"
#include "analysis/CombinationSearch.h"

#include <QElapsedTimer>
#include <QMainWindow>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolBar;

namespace vx {

class AnalyseNumberField;
class AnalyseRankingModel;
class BackgroundRun;
class AnalyseSearchModel;
class DrawHistoryStore;
struct AppStores;

// The analysis window: the search of the draw history for chosen numbers
// or their combinations (left and upper right), and the ranking of the
// most and least frequent combinations of 2 to 5 numbers (lower right).
class TFAnalyse : public QMainWindow
{
    Q_OBJECT
public:
    explicit TFAnalyse(const DrawHistoryStore &draws, QWidget *parent = nullptr);
    ~TFAnalyse() override;

    // Search.
    void BMusterClick(int number);
    void BitBtn5Click();
    void BSucheClick();
    // Ranking: starts a run, or aborts the running one.
    void BStartClick();
    void Image5Click();

    // A search runs on its worker: until it has ended, the window takes no
    // other search.
    bool searchRunning() const;

    AnalyseNumberField *numberField() const { return m_field; }
    AnalyseSearchModel *searchModel() const { return m_searchModel; }
    AnalyseRankingModel *topsModel() const { return m_topsModel; }
    AnalyseRankingModel *flopsModel() const { return m_flopsModel; }
    int startIndex() const { return m_start; }
    int endIndex() const { return m_end; }
    bool rankingRunning() const;
    // The worker of the latest ranking run has not ended yet.
    bool rankingWorkerBusy() const;

Q_SIGNALS:
    // The latest search has ended; its result is shown.
    void searchEnded();
    void rankingProgressed(qint64 done, qint64 total);
    // The worker of the latest run has ended: finished, or wound down after an abort.
    void rankingEnded(bool completed);

private:
    void createMenuAndToolbar();
    QWidget *createLeftPanel();
    QWidget *createSearchSettings();
    QWidget *createSearchResult();
    QWidget *createRankingGroup();
    QWidget *createRankingControls();
    // The period boxes show the store's dates.
    void showPeriodDates();
    // From `startChoice` (kept inside the list) to the newest draw.
    void choosePeriod(int startChoice);
    void drawDateAppended();
    void searchFinished(SearchResult result);
    void abortRanking();
    void rankingFinished(const RankingResult &result);
    void setRankingIdle(bool idle);
    void setRankingStatus(RankingStatus status);
    void clearRankingGrids();

    AnalyseNumberField *m_field = nullptr;
    QRadioButton *m_occurrenceMode = nullptr;
    QRadioButton *m_combinationMode = nullptr;
    QComboBox *m_comboAuswahl = nullptr;
    QComboBox *m_fromDate = nullptr;
    QComboBox *m_toDate = nullptr;
    QPushButton *m_bSuche = nullptr;
    QLabel *m_lInfo = nullptr;
    QProgressBar *m_searchProgress = nullptr;
    QLabel *m_pOben = nullptr;
    QTableView *m_searchGrid = nullptr;
    QLabel *m_pErgebnis = nullptr;
    const DrawHistoryStore &m_draws;
    AnalyseSearchModel *m_searchModel = nullptr;
    int m_start = 0;
    int m_end = -1;
    BackgroundRun *m_searchRun = nullptr;

    QComboBox *m_comboKombi = nullptr;
    QButtonGroup *m_rgAusw = nullptr;
    QPushButton *m_bStart = nullptr;
    QLabel *m_pStatus = nullptr;
    QLabel *m_pRoutinen = nullptr;
    QLabel *m_pErwartung = nullptr;
    QLabel *m_pDauer = nullptr;
    QTableView *m_topsGrid = nullptr;
    QTableView *m_flopsGrid = nullptr;
    QProgressBar *m_rankingProgress = nullptr;
    AnalyseRankingModel *m_topsModel = nullptr;
    AnalyseRankingModel *m_flopsModel = nullptr;
    BackgroundRun *m_rankingRun = nullptr;
    QElapsedTimer m_rankingClock;
    bool m_rankingCompleted = false; // the latest run finished with its lists
};

// Makes the window known to the toolbars and menus of the other windows.
void registerAnalyseWindow(AppStores &stores);

} // namespace vx
