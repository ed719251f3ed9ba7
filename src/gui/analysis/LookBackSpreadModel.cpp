#include "gui/analysis/LookBackSpreadModel.h"

#include "common/GermanFormat.h"

#include <QBrush>
#include <QColor>
#include <QFont>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

QString spreadText(const BalanceSpread &spread, int row)
{
    switch (row) {
    case LookBackSpreadModel::MeanRow: return formatCents(spread.meanCents);
    case LookBackSpreadModel::LowestRow: return formatCents(spread.lowestCents);
    case LookBackSpreadModel::HighestRow: return formatCents(spread.highestCents);
    case LookBackSpreadModel::Percentile10Row: return formatCents(spread.percentile10Cents);
    case LookBackSpreadModel::Percentile90Row: return formatCents(spread.percentile90Cents);
    default: return {};
    }
}

} // namespace

void LookBackSpreadModel::setSpreads(const QString &methodName, const BalanceSpread &method,
                                     const BalanceSpread &random)
{
    beginResetModel();
    m_methodName = methodName;
    m_method = method;
    m_random = random;
    endResetModel();
    Q_EMIT headerDataChanged(Qt::Horizontal, MethodColumn, MethodColumn);
}

void LookBackSpreadModel::clear()
{
    beginResetModel();
    m_method.reset();
    m_random.reset();
    endResetModel();
}

int LookBackSpreadModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : RowCount;
}

int LookBackSpreadModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LookBackSpreadModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    static const QStringList captions{u"Mittelwert"_s, u"niedrigster"_s, u"höchster"_s, u"10. Perzentil"_s,
                                      u"90. Perzentil"_s};
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case CaptionColumn: return captions.value(index.row());
        case MethodColumn: return m_method ? spreadText(*m_method, index.row()) : QString();
        case RandomColumn: return m_random ? spreadText(*m_random, index.row()) : QString();
        default: return {};
        }
    case Qt::BackgroundRole: return QBrush(index.row() == MeanRow ? QColor(255, 236, 139) : QColor(Qt::white));
    case Qt::FontRole:
        if (index.column() == CaptionColumn || index.row() == MeanRow) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::TextAlignmentRole:
        return int((index.column() == CaptionColumn ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant LookBackSpreadModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case CaptionColumn: return u"Endsaldo (€)"_s;
    case MethodColumn: return m_methodName.isEmpty() ? u"Methode"_s : m_methodName;
    case RandomColumn: return u"reiner Zufall"_s;
    default: return {};
    }
}

} // namespace vx
