#include "gui/evaluation/TicketTableModel.h"

#include "draws/KenoRules.h"
#include "tickets/TicketFile.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include "gui/common/Colours.h"

using namespace Qt::Literals::StringLiterals;

namespace vx {

TicketTableModel::TicketTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void TicketTableModel::setTicket(const TSchein &ticket)
{
    beginResetModel();
    m_rows.clear();
    const QList<TicketField> fields = usedFields(ticket);
    const int rows = qMax(1, int(fields.size()));
    for (int r = 0; r < rows; ++r)
        m_rows.append(QStringList(ColumnCount));
    m_rows[0][ColPlus5] = plus5Text(ticket) + u" | "_s + (playsPlus5(ticket) ? u"ja"_s : u"nein"_s);
    for (int r = 0; r < fields.size(); ++r) {
        const TicketField &f = fields.at(r);
        // A stake code outside 1..4 (damaged file) has no amount: shown as "?".
        m_rows[r][ColStake] = isStakeCode(f.stakeCode) ? QString::number(stakeEuro(f.stakeCode)) : u"?"_s;
        m_rows[r][ColType] = QString::number(f.type);
        for (int i = 0; i < f.numbers.size(); ++i)
            m_rows[r][ColFirstNumber + i] = QString::number(f.numbers.at(i));
    }
    endResetModel();
}

void TicketTableModel::setDrawnNumbers(const NumberSet &drawn)
{
    m_drawn = drawn;
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0, ColFirstNumber), index(rowCount() - 1, ColumnCount - 1), {Qt::BackgroundRole});
}

int TicketTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TicketTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TicketTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const QString &text = m_rows.at(index.row()).at(index.column());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole: return text;
    case RawValueRole: return column == ColPlus5 ? QVariant(text) : QVariant(text.toInt());
    case Qt::BackgroundRole:
        if (column == ColPlus5)
            return QBrush(QColor(240, 240, 240)); // the fixed column
        if (column >= ColFirstNumber && !text.isEmpty() && m_drawn.contains(text.toInt()))
            return QBrush(toColor(kDrawnNumberColour));
        return QBrush(Qt::white);
    case Qt::FontRole:
        if (column == ColStake || column == ColType) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::TextAlignmentRole: return column == ColPlus5 ? int(Qt::AlignLeft) : int(Qt::AlignHCenter);
    default: return {};
    }
}

QVariant TicketTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case ColPlus5: return u"Plus 5 | Mitspiel"_s;
    case ColStake: return u"Einsatz"_s;
    case ColType: return u"Keno-Typ"_s;
    default: return QString::number(section - ColFirstNumber + 1);
    }
}

int TicketTableModel::columnWidth(int column)
{
    switch (column) {
    case ColPlus5: return 80;
    case ColStake: return 43;
    case ColType: return 55;
    default: return 22;
    }
}

} // namespace vx
