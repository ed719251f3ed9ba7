#pragma once

#include <QAbstractListModel>
#include <QPointer>

namespace vx {

class DrawHistoryStore;

// The dates of the stored draws as dd.mm.yyyy, oldest first, for the date
// boxes of every window; row r is draw r. It follows the store: new draws
// are inserted, a corrected one changes in place, and a load resets it.
//
// Options: `leaveOutNewest` leaves the newest k draws out (as DatumListeFuellen
// does); `withPendingDraw` adds the new draw that is being entered as the last
// row while it is pending (not together with leaveOutNewest). Draws that come
// while a new draw is pending are inserted before its row, so a view that
// shows the new draw keeps showing it.
class DrawDateListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        DayRole = Qt::UserRole, // the draw's date, days since 30.12.1899 (double)
    };

    struct Options
    {
        int leaveOutNewest = 0;
        bool withPendingDraw = false;
    };

    explicit DrawDateListModel(const DrawHistoryStore *store, QObject *parent = nullptr);
    DrawDateListModel(const DrawHistoryStore *store, Options options, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The row of the pending new draw, -1 while it is not shown.
    int pendingRow() const { return m_pendingRow ? m_storedRows : -1; }

private:
    int storedRowsNow() const;
    bool pendingRowNow() const;
    void reload();
    void onDrawsAppended(int first, int count);
    void onDrawChanged(int index);
    void onPendingChanged();

    QPointer<const DrawHistoryStore> m_store;
    Options m_options;
    int m_storedRows = 0;
    bool m_pendingRow = false;
};

} // namespace vx
