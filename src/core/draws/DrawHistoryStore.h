#pragma once

#include "draws/DrawEntry.h"
#include "draws/DrawHistory.h"
#include "results/DrawMerge.h"

#include <QObject>
#include <QString>

#include <optional>

namespace vx {

// The one owner of the draw history: the stored draws, the new draw that is
// being entered and whether the history file was read completely at the start. Every change goes through it and is announced
// once, after the store holds the new state:
//   drawsAppended(first, count) - draws first .. first + count - 1 are new,
//   drawChanged(index)          - a stored draw was corrected,
//   pendingChanged()            - the new draw came, went or was re-dated,
//   historyReplaced()           - a new file was loaded, or every draw replaced.
// A change that could not be written to the history file changes nothing and
// announces nothing. What is derived from the draws lives with its readers,
// which follow these signals (LiveDrawPatterns for the history views).
class DrawHistoryStore : public QObject
{
    Q_OBJECT

public:
    explicit DrawHistoryStore(QObject *parent = nullptr);

    // Reads the history file at path, which later saves rewrite. Returns
    // false with the reason when it could not be read completely: then the
    // draws read before the fault stay, but no save or merge is allowed.
    bool load(const QString &path, QString *errorString = nullptr);

    QString path() const { return m_path; }
    const DrawHistory &history() const { return m_history; }
    const std::vector<TGewZahlen> &draws() const { return m_history.draws; }
    int size() const { return m_history.size(); }
    bool isComplete() const { return m_history.complete; }

    const std::optional<TGewZahlen> &pendingDraw() const { return m_pending; }
    bool hasPendingDraw() const { return m_pending.has_value(); }

    // "Neue Zahlen": starts the new draw dated after the newest stored one
    // (`today`, days since 30.12.1899, for an empty history); see startNewDraw.
    NewDraw startNewDraw(double today);

    // "Speichern" of draw `index`: corrects a stored draw, or appends the
    // pending new draw (index == size()). Refused while the history was not
    // read completely at the start.
    DrawSave saveDraw(int index, const NumberSet &numbers, const QString &plus5);

    // Takes the newer draws of a downloaded copy of the history file over
    // and rewrites the file. A pending new draw stays pending, dated after the
    // newest draw the history now holds. Refused (WriteFailed) while the
    // history was not read completely at the start.
    DrawMerge mergeDownloaded(const QByteArray &downloaded);

    // Replaces every stored draw by draws (checked by the caller) and
    // rewrites the history file; a history that was not read completely at
    // the start may be replaced so. A pending new draw stays pending, dated
    // after the newest draw. Returns false with the reason, changing
    // nothing, when the file could not be written.
    bool replaceDraws(const std::vector<TGewZahlen> &draws, QString *errorString = nullptr);

Q_SIGNALS:
    void drawsAppended(int first, int count);
    void drawChanged(int index);
    void pendingChanged();
    void historyReplaced();

private:
    QString m_path;
    DrawHistory m_history;
    std::optional<TGewZahlen> m_pending;
};

// Why a merge is refused while the history was not read completely.
QString unreadHistoryMergeText();

} // namespace vx
