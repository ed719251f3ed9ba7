#pragma once

#include <QMainWindow>

#include <memory>

class QCheckBox;
class QLabel;
class QSpinBox;
class QTableView;

namespace vx {

class DrawHistoryStore;
class LiveDrawPatterns;
class PatternGridModel;
class SnapshotWindows;

// The pattern view: every draw as a row of 70 cells, the drawn numbers
// coloured by how many draws in a row they have been drawn, the count of
// numbers repeated from the previous draw, and on request only the draws
// with a run of exactly N consecutive numbers. It follows the store: a
// saved, merged or corrected draw shows at once, and a search shown is
// made again.
class TFDetail1 : public QMainWindow
{
    Q_OBJECT
public:
    TFDetail1(const DrawHistoryStore &store, std::shared_ptr<SnapshotWindows> snapshots, QWidget *parent = nullptr);

    PatternGridModel *allDrawsModel() const { return m_allModel; }
    PatternGridModel *foundDrawsModel() const { return m_foundModel; }
    QTableView *visibleGrid() const;

    // Shows only the draws with a run of exactly spinZ consecutive numbers.
    void Sondieren();
    // "Abbild der Muster": a picture window of the visible grid.
    QWidget *BAbbildClick();
    // "Muster neu zeichnen": repaints the visible grid.
    void BNeuClick();

private:
    QWidget *createFilter();
    QTableView *createGrid(const QString &name, PatternGridModel *model);
    void filterSwitched(bool on);
    // A new run length or changed draws: the search shown is made again.
    void searchAgainIfShown();

    LiveDrawPatterns *m_patterns = nullptr;
    std::shared_ptr<SnapshotWindows> m_snapshots;
    PatternGridModel *m_allModel = nullptr;
    PatternGridModel *m_foundModel = nullptr;
    QTableView *m_allGrid = nullptr;
    QTableView *m_foundGrid = nullptr;
    QCheckBox *m_cbNur = nullptr;
    QSpinBox *m_spinZ = nullptr;
    QLabel *m_foundCount = nullptr;
};

} // namespace vx
