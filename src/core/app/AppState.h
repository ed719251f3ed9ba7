#pragma once

#include "draws/DrawHistory.h"
#include "draws/DrawHistoryStore.h"
#include "draws/NumberSet.h"
#include "results/QuickLinkStore.h"
#include "settings/Settings.h"
#include "tickets/TicketRecord.h"
#include "tickets/TicketSession.h"

#include <QString>

#include <vector>

namespace vx {

// The state several windows share. Empty at start, filled while the main
// window is created, released at exit.
struct AppState
{
    AppState();

    // The one owner of the draws; `history` is its history for the code
    // that still reads and writes the draws here.
    DrawHistoryStore drawStore;
    DrawHistory &history;
    // The ticket files open in the main window and their last evaluation.
    TicketSession ticketSession;
    Settings settings;
    QuickLinkStore quickLinks;
};

AppState &appState();
// Back to the empty state (used between tests).
void resetAppState();

} // namespace vx
