#pragma once

#include "draws/DrawHistory.h"
#include "draws/DrawHistoryStore.h"
#include "draws/NumberSet.h"
#include "settings/SettingsRecord.h"
#include "tickets/TicketRecord.h"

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
    PeriodSets period;         // last builder wins
    int periodStartIndex = -1; // main window's period choice
    int periodEndIndex = -1;
    std::vector<TSchein> tickets; // ticket tab n ↔ tickets[n - 1]
    int openedTicketFiles = 0;    // only grows
    int resultTabs = 0;           // only grows
    bool singleDraw = false;
    QString periodTitle;
    TEinstellungen settings;
    bool EinstellungenVorhanden = false;
};

AppState &appState();
// Back to the empty state (used between tests).
void resetAppState();

} // namespace vx
