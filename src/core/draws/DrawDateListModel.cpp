#include "draws/DrawDateListModel.h"

#include "common/GermanFormat.h"
#include "draws/DrawHistoryStore.h"

#include <algorithm>

namespace vx {

DrawDateListModel::DrawDateListModel(const DrawHistoryStore *store, QObject *parent)
    : DrawDateListModel(store, Options{}, parent)
{
}

DrawDateListModel::DrawDateListModel(const DrawHistoryStore *store, Options options, QObject *parent)
    : QAbstractListModel(parent)
    , m_store(store)
    , m_options(options)
{
    Q_ASSERT(store);
    Q_ASSERT(!(options.withPendingDraw && options.leaveOutNewest > 0));
    m_storedRows = storedRowsNow();
    m_pendingRow = pendingRowNow();
    connect(store, &DrawHistoryStore::historyReplaced, this, &DrawDateListModel::reload);
    connect(store, &DrawHistoryStore::drawsAppended, this, &DrawDateListModel::onDrawsAppended);
    connect(store, &DrawHistoryStore::drawChanged, this, &DrawDateListModel::onDrawChanged);
    connect(store, &DrawHistoryStore::pendingChanged, this, &DrawDateListModel::onPendingChanged);
}

int DrawDateListModel::storedRowsNow() const
{
    return m_store ? std::max(0, m_store->size() - m_options.leaveOutNewest) : 0;
}

bool DrawDateListModel::pendingRowNow() const
{
    return m_store && m_options.withPendingDraw && m_store->hasPendingDraw();
}

int DrawDateListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_storedRows + (m_pendingRow ? 1 : 0);
}

QVariant DrawDateListModel::data(const QModelIndex &index, int role) const
{
    if (!m_store || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role != Qt::DisplayRole && role != DayRole)
        return {};
    double day = 0;
    const int row = index.row();
    if (row < m_storedRows && row < m_store->size())
        day = m_store->draws()[std::size_t(row)].datum;
    else if (m_pendingRow && row == m_storedRows && m_store->hasPendingDraw())
        day = m_store->pendingDraw()->datum;
    else
        return {};
    if (role == DayRole)
        return day;
    return dateText(day);
}

QHash<int, QByteArray> DrawDateListModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(DayRole, QByteArrayLiteral("day"));
    return names;
}

void DrawDateListModel::reload()
{
    beginResetModel();
    m_storedRows = storedRowsNow();
    m_pendingRow = pendingRowNow();
    endResetModel();
}

void DrawDateListModel::onDrawsAppended(int /*first*/, int /*count*/)
{
    int target = storedRowsNow();
    if (m_pendingRow && !pendingRowNow() && target > m_storedRows) {
        // The pending draw was saved: its row now shows the stored draw.
        m_pendingRow = false;
        ++m_storedRows;
        const QModelIndex saved = index(m_storedRows - 1);
        Q_EMIT dataChanged(saved, saved, {Qt::DisplayRole, DayRole});
    }
    if (target > m_storedRows) {
        beginInsertRows({}, m_storedRows, target - 1);
        m_storedRows = target;
        endInsertRows();
    }
}

void DrawDateListModel::onDrawChanged(int index)
{
    if (index < 0 || index >= m_storedRows)
        return;
    const QModelIndex changed = this->index(index);
    Q_EMIT dataChanged(changed, changed, {Qt::DisplayRole, DayRole});
}

void DrawDateListModel::onPendingChanged()
{
    const bool shown = pendingRowNow();
    if (shown && !m_pendingRow) {
        beginInsertRows({}, m_storedRows, m_storedRows);
        m_pendingRow = true;
        endInsertRows();
    } else if (!shown && m_pendingRow) {
        beginRemoveRows({}, m_storedRows, m_storedRows);
        m_pendingRow = false;
        endRemoveRows();
    } else if (shown) {
        const QModelIndex pending = index(m_storedRows);
        Q_EMIT dataChanged(pending, pending, {Qt::DisplayRole, DayRole});
    }
}

} // namespace vx
