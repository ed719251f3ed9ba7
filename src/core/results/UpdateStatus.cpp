#include "results/UpdateStatus.h"

using namespace Qt::Literals::StringLiterals;

namespace vx {

QString checkRunningStatus()
{
    return u"Abfrage läuft …"_s;
}

QString noConnectionStatus()
{
    return u"Keine Internetverbindung"_s;
}

QString incompleteHistoryStatus()
{
    return u"Nicht übernommen"_s;
}

QString downloadFailureStatus(DownloadFailure failure)
{
    switch (failure) {
    case DownloadFailure::Unreachable: return u"Server nicht erreichbar"_s;
    case DownloadFailure::TimedOut: return u"Zeitüberschreitung"_s;
    case DownloadFailure::Refused: return u"Antwort unbrauchbar"_s;
    case DownloadFailure::LocalFile: return u"Lokaler Dateifehler"_s;
    case DownloadFailure::Cancelled: return u"Abgebrochen"_s;
    case DownloadFailure::None: break;
    }
    return {};
}

QString mergeStatus(DrawMerge::Outcome outcome)
{
    switch (outcome) {
    case DrawMerge::Outcome::Merged: return u"Aktualisiert"_s;
    case DrawMerge::Outcome::NothingNewer: return u"Nichts aktuelleres online"_s;
    case DrawMerge::Outcome::BadDownload: return u"Fehlerhafte Ziehungen"_s;
    case DrawMerge::Outcome::WriteFailed: return u"Nicht gespeichert"_s;
    }
    return {};
}

QStringList updateStatusTexts()
{
    QStringList texts = {checkRunningStatus(), noConnectionStatus(), incompleteHistoryStatus()};
    for (auto failure : {DownloadFailure::Unreachable, DownloadFailure::TimedOut, DownloadFailure::Refused,
                         DownloadFailure::LocalFile, DownloadFailure::Cancelled})
        texts.append(downloadFailureStatus(failure));
    for (auto outcome : {DrawMerge::Outcome::Merged, DrawMerge::Outcome::NothingNewer, DrawMerge::Outcome::BadDownload,
                         DrawMerge::Outcome::WriteFailed})
        texts.append(mergeStatus(outcome));
    return texts;
}

} // namespace vx
