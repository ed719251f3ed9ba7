#pragma once

#include "common/DownloadFailure.h"
#include "results/DrawMerge.h"

#include <QString>
#include <QStringList>

namespace vx {

// What the update's status panel says of a check or a download, in a few
// words that fit the panel; its tool tip gives the reason in full.
QString checkRunningStatus();      // "Abfrage läuft …"
QString noConnectionStatus();      // "Keine Internetverbindung"
QString incompleteHistoryStatus(); // "Nicht übernommen": the local history was not read completely
QString downloadFailureStatus(DownloadFailure failure); // empty for None
QString mergeStatus(DrawMerge::Outcome outcome);

// Every text above, so that the panel can be made wide enough for each.
QStringList updateStatusTexts();

} // namespace vx
