#pragma once

#include "app/AppStores.h"
#include "gui/evaluation/TFAuswertung.h"

namespace vx::test {

// The main window over the stores, as the program's start makes it.
inline TFAuswertung *newMainWindow(AppStores &stores)
{
    return new TFAuswertung(stores);
}

} // namespace vx::test
