#pragma once

#include "analysis/ScatterScale.h"
#include "analysis/TipGenerator.h"
#include "settings/SettingsRecord.h"

#include "gui/common/HelpContexts.h"

#include <QMainWindow>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;
class QToolButton;

namespace vx {

class DrawHistoryStore;
class DrawListModel;
class ScatterLegend;
class Settings;
struct AppStores;
class StatisticsGridModel;

// The tip generator: proposes tips for up to six games of a ticket from the
// numbers drawn least or most often in a period, or by chance, shows the
// frequencies of the period in their scatter colours and the draw history,
// and passes the tips into the ticket entry.
class TFTippcenter : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int HelpContext = helpcontext::TipGenerator;
    static constexpr int UsageHelpContext = helpcontext::TipGeneratorUsage;

    // Takes the settings' presets at creation and each time the options
    // window transfers them.
    TFTippcenter(Settings &settings, const DrawHistoryStore &draws, QWidget *parent = nullptr);
    ~TFTippcenter() override;

    // ComboTyp<game> changed: the game's type, and which of its proposal
    // panels, its label and its tick box are shown.
    void CoMusterChange(int game);
    // SpBut<game>: locks an open game, opens a locked one.
    void spbMusterClick(int game);
    // "Tipps generieren".
    void BStartClick();
    // "In Spielschein übertragen".
    void BScheinClick();
    // New draws were saved or merged: they join the history list and both
    // period lists, and the newest becomes the end of the period.
    void drawsAppended();
    // Which games presets reach: at creation every game; handed over from
    // the options window only the games the presets give a type, so that the
    // others keep their choices and their tips.
    enum class PresetGames { All, WithType };
    // Chooses the presets of the settings record in the game rows; bytes
    // that are no position of their list leave the row as it is.
    void applyPresets(const TEinstellungen &record, PresetGames games = PresetGames::All);

    // The picks come from this source from now on (the window seeds one
    // from the clock).
    void setRandomIndex(RandomIndex random);

    const TipGenerator &generator() const { return m_generator; }
    int periodStart() const { return m_start; }
    int periodEnd() const { return m_end; }
    const NumberTable &frequencies() const { return m_frequency; }
    const ScatterScale &scale() const { return m_scale; }
    StatisticsGridModel *frequencyModel() const { return m_frequencyModel; }
    DrawListModel *historyModel() const { return m_historyModel; }

private:
    struct GameRow
    {
        QComboBox *type = nullptr;                // ComboTyp<g>
        QComboBox *method = nullptr;              // ComboWie<g>
        QToolButton *lock = nullptr;              // SpBut<g>
        QLabel *label = nullptr;                  // SpielLabel<g>
        std::array<QLabel *, kTipSlots> places{}; // Platz<100 g + k>
        QCheckBox *transfer = nullptr;            // CBokay<g>
    };

    void createMenuAndToolbar();
    QWidget *createIntroduction();
    QGroupBox *createGameGroup();
    QGroupBox *createProposalGroup();
    QWidget *createPeriodAndButtons();
    QGroupBox *createFrequencyGroup();
    QGroupBox *createHistoryGroup();
    void fillPeriodLists();
    void showHistory();
    void showFrequencies(int start, int end);
    void showGame(int game);
    void showLock(int game);
    GameRow &row(int game) { return m_rows[std::size_t(game - 1)]; }

    const DrawHistoryStore &m_draws;
    TipGenerator m_generator;
    std::array<GameRow, kTipGames> m_rows{};
    int m_start = 0;
    int m_end = -1;
    NumberTable m_frequency{}; // of the period last counted
    ScatterScale m_scale;

    QComboBox *m_fromDate = nullptr;
    QComboBox *m_toDate = nullptr;
    QPushButton *m_bStart = nullptr;
    QPushButton *m_toTicket = nullptr;
    QGroupBox *m_historyBox = nullptr;
    QTableView *m_historyGrid = nullptr;
    QTableView *m_frequencyGrid = nullptr;
    StatisticsGridModel *m_frequencyModel = nullptr;
    DrawListModel *m_historyModel = nullptr;
    ScatterLegend *m_legend = nullptr;
};

// Makes the window known to the toolbars and menus of the other windows.
void registerTippcenterWindow(AppStores &stores);

} // namespace vx
