#pragma once

#include <QMainWindow>

#include <memory>

class QButtonGroup;
class QComboBox;
class QTableView;

namespace vx {

class DrawHistoryStore;
class LiveDrawPatterns;
class MarkingGridModel;
class SnapshotWindows;

// The marking view: every draw of the history with its 20 numbers in
// ascending order, the numbers coloured by the chosen rule (a last digit,
// the repeaters from the previous draw, or the two halves 1..35 and
// 36..70). It follows the store: a saved, merged or corrected draw shows
// at once.
class TFDetail2 : public QMainWindow
{
    Q_OBJECT
public:
    TFDetail2(const DrawHistoryStore &store, std::shared_ptr<SnapshotWindows> snapshots, QWidget *parent = nullptr);

    MarkingGridModel *gridModel() const { return m_model; }
    QTableView *grid() const { return m_grid; }

    // "Abbild der Markierungen": a picture window of the grid as shown.
    QWidget *BAbbildClick();

private:
    QWidget *createChoices();
    void ruleChosen();

    LiveDrawPatterns *m_patterns = nullptr;
    std::shared_ptr<SnapshotWindows> m_snapshots;
    MarkingGridModel *m_model = nullptr;
    QTableView *m_grid = nullptr;
    QButtonGroup *m_rules = nullptr;
    QComboBox *m_comboEndz = nullptr;
};

} // namespace vx
