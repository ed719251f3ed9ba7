#pragma once

#include "app/AppState.h"
#include "gui/evaluation/TFAuswertung.h"

namespace vx::test {

// The main window over the shared ticket session and draw store, as the
// program's start makes it.
inline TFAuswertung *newMainWindow()
{
    return new TFAuswertung(appState().ticketSession, appState().drawStore);
}

} // namespace vx::test
