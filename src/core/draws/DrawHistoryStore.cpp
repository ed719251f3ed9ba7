#include "draws/DrawHistoryStore.h"

using namespace Qt::Literals::StringLiterals;

namespace vx {

DrawHistoryStore::DrawHistoryStore(QObject *parent)
    : QObject(parent)
{
}

bool DrawHistoryStore::load(const QString &path, QString *errorString)
{
    DrawHistory read;
    const bool ok = loadDrawHistory(path, read, errorString);
    m_path = path;
    m_history = std::move(read);
    m_pending.reset();
    Q_EMIT historyReplaced();
    return ok;
}

NewDraw DrawHistoryStore::startNewDraw(double today)
{
    NewDraw added = vx::startNewDraw(m_history.draws, hasPendingDraw(), today);
    if (added.draw) {
        m_pending = added.draw;
        Q_EMIT pendingChanged();
    }
    return added;
}

DrawSave DrawHistoryStore::saveDraw(int index, const NumberSet &numbers, const QString &plus5)
{
    if (!m_history.complete)
        return {DrawSaveOutcome::Refused, unreadHistoryMessage()};
    const int before = size();
    const DrawSave saved = vx::saveDraw(m_path, m_history.draws, m_pending, index, numbers, plus5);
    switch (saved.outcome) {
    case DrawSaveOutcome::Refused: break;
    case DrawSaveOutcome::Corrected: Q_EMIT drawChanged(index); break;
    case DrawSaveOutcome::Appended:
        m_pending.reset();
        Q_EMIT drawsAppended(before, 1);
        Q_EMIT pendingChanged();
        break;
    }
    return saved;
}

DrawMerge DrawHistoryStore::mergeDownloaded(const QByteArray &downloaded)
{
    if (!m_history.complete)
        return {DrawMerge::Outcome::WriteFailed, 0, unreadHistoryMergeText()};
    const int before = size();
    const DrawMerge merge = mergeIntoHistoryFile(m_path, m_history.draws, downloaded);
    if (merge.outcome != DrawMerge::Outcome::Merged)
        return merge;
    // The new draw that is being entered follows the newest stored draw.
    const bool redated = m_pending && !m_history.isEmpty() && m_pending->datum != m_history.draws.back().datum + 1;
    if (redated)
        m_pending->datum = m_history.draws.back().datum + 1;
    Q_EMIT drawsAppended(before, merge.added);
    if (redated)
        Q_EMIT pendingChanged();
    return merge;
}

bool DrawHistoryStore::replaceDraws(const std::vector<TGewZahlen> &draws, QString *errorString)
{
    if (!writeDrawHistory(m_path, draws, errorString))
        return false;
    // Read back as at the start, so that the tables derived from the draws
    // are those of the new file.
    DrawHistory read;
    const bool ok = loadDrawHistory(m_path, read, errorString);
    m_history = std::move(read);
    if (m_pending && !m_history.isEmpty())
        m_pending->datum = m_history.draws.back().datum + 1;
    Q_EMIT historyReplaced();
    return ok;
}

QString unreadHistoryMergeText()
{
    return u"Die Ziehungshistorie wurde beim Start nicht vollständig gelesen."_s;
}

} // namespace vx
