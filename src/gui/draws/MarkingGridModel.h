#pragma once

#include "gui/draws/PatternRowsModel.h"

namespace vx {

// The grid g1 of the marking view: one row per draw, oldest first, the
// date and the 20 numbers ascending, the numbers coloured by the chosen
// marking rule.
class MarkingGridModel : public PatternRowsModel
{
    Q_OBJECT
public:
    enum Column { ColDate = 0, ColFirstNumber = 1 };
    static constexpr int ColumnCount = 1 + kNumbersPerDraw;
    // The date as days since 30.12.1899, or the number (0: none).
    static constexpr int RawValueRole = Qt::UserRole;

    explicit MarkingGridModel(const LiveDrawPatterns *patterns, QObject *parent = nullptr);

    void setRule(MarkingRule rule, int endDigit);
    MarkingRule rule() const { return m_rule; }
    int endDigit() const { return m_endDigit; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    MarkingRule m_rule = MarkingRule::Repeaters;
    int m_endDigit = 0;
};

} // namespace vx
