#include "gui/draws/DrawWindows.h"

#include "app/AppState.h"
#include "gui/common/WindowRouter.h"
#include "gui/draws/SnapshotWindows.h"
#include "gui/draws/TFAbbild.h"
#include "gui/draws/TFDetail1.h"
#include "gui/draws/TFDetail2.h"

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace vx {

void registerDrawWindows()
{
    WindowRouter &router = WindowRouter::instance();
    // The snapshots of both views count on together.
    auto snapshots = std::make_shared<SnapshotWindows>();
    // The picture window of the start stays hidden; every snapshot opens one of its own.
    router.registerWindow(WindowId::Abbild, u"TFAbbild"_s, WindowRouter::Mode::Show, [] { return new TFAbbild; });
    router.registerWindow(WindowId::Detail2, u"TFDetail2"_s, WindowRouter::Mode::Show,
                          [snapshots] { return new TFDetail2(appState().drawStore, snapshots); });
    router.registerWindow(WindowId::Detail1, u"TFDetail1"_s, WindowRouter::Mode::Show,
                          [snapshots] { return new TFDetail1(appState().drawStore, snapshots); });
}

} // namespace vx
