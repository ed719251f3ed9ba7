#pragma once

#include "draws/DrawHistoryStore.h"
#include "results/QuickLinkStore.h"
#include "settings/Settings.h"
#include "tickets/TicketSession.h"

namespace vx {

// The data the windows share, each part in the store that owns it and
// announces what changed. The start sequence makes them once, before the
// first window, and hands every window the stores it works on; nothing
// reaches them any other way.
struct AppStores
{
    DrawHistoryStore draws;
    TicketSession tickets;
    Settings settings;
    QuickLinkStore quickLinks;
};

} // namespace vx
