/*
 * Table model of one game's chances, built from a GameExpectation that setExpectation replaces as
 * a whole. The outcome rows come first, in reverse order of the outcomes vector. Two expectation
 * rows follow, and text and data recognise them by comparing the row with expectationRow.
 */
#include "gui/evaluation/ChancesTableModel.h"

#include "common/GermanFormat.h"

#include <QBrush>
#include <QColor>
#include <QFont>

using namespace Qt::Literals::StringLiterals;

namespace vx {

ChancesTableModel::ChancesTableModel(const QString &hitsHeader, QObject *parent)
    : QAbstractTableModel(parent)
    , m_hitsHeader(hitsHeader)
{
}

void ChancesTableModel::setExpectation(GameExpectation expectation)
{
    beginResetModel();
    m_expectation = std::move(expectation);
    endResetModel();
}

int ChancesTableModel::rowCount(const QModelIndex &parent) const
{
    // An empty outcome list gives no rows at all, not even the two expectation rows. Otherwise
    // there are n + 2 rows, for example 5 rows for 3 outcomes.
    return parent.isValid() || m_expectation.outcomes.empty() ? 0 : expectationRow() + 2;
}

int ChancesTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString ChancesTableModel::text(int row, int column) const
{
    const int outcomes = expectationRow();
    // The expected cents are divided by 100 and shown in euro with kExpectationDecimals places.
    if (row == outcomes)
        return column == HitsColumn  ? u"Erwartung je Spiel (€)"_s
            : column == PayoutColumn ? formatExact(m_expectation.expectedCents / 100, kExpectationDecimals)
                                     : QString();
    if (row == outcomes + 1) {
        if (column == HitsColumn)
            return u"in % des Einsatzes"_s;
        return column == PayoutColumn ? formatExact(m_expectation.returnPercent(), 2) + u" %"_s : QString();
    }
    // The best outcome first.
    const OutcomeChance &outcome = m_expectation.outcomes[std::size_t(outcomes - 1 - row)];
    // Row r shows outcomes[n - 1 - r]. With 3 outcomes, row 0 shows outcomes[2] and row 2 shows
    // outcomes[0].
    switch (column) {
    case HitsColumn: return QString::number(outcome.hits);
    case ProbabilityColumn: return formatExact(outcome.probability, kProbabilityDecimals);
    // The odds are the inverted fraction with no decimals: a probability of 1/6 becomes 6/1 and
    // shows as 6. A zero probability leaves the cell empty instead of dividing by zero.
    case OddsColumn:
        return outcome.probability == Fraction(0)
            ? QString()
            : formatExact(Fraction(outcome.probability.denominator(), outcome.probability.numerator()), 0);
    case PayoutColumn: return formatCents(outcome.payoutCents);
    default: return {};
    }
}

QVariant ChancesTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    // Both expectation rows are highlighted and bold. The outcome rows alternate white and a pale
    // tint by whether the row number is even.
    const bool expectation = index.row() >= expectationRow();
    switch (role) {
    case Qt::DisplayRole: return text(index.row(), index.column());
    case Qt::BackgroundRole:
        if (expectation)
            return QBrush(QColor(255, 236, 139));
        return QBrush(index.row() % 2 == 0 ? QColor(Qt::white) : QColor(242, 246, 252));
    case Qt::FontRole:
        if (expectation) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::TextAlignmentRole:
        return int((index.column() == HitsColumn ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant ChancesTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case HitsColumn: return m_hitsHeader;
    case ProbabilityColumn: return u"Wahrscheinlichkeit"_s;
    case OddsColumn: return u"Chance 1 zu"_s;
    case PayoutColumn: return u"Gewinn (€)"_s;
    default: return {};
    }
}

} // namespace vx
