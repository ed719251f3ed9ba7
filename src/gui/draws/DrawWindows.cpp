#include "gui/draws/DrawWindows.h"

#include "app/AppStores.h"
#include "gui/common/WindowRouter.h"
#include "gui/draws/SnapshotWindows.h"
#include "gui/draws/TFAbbild.h"
#include "gui/draws/TFDetail1.h"
#include "gui/draws/TFDetail2.h"

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace vx {

void registerDrawWindows(AppStores &stores)
{
    WindowRouter &router = WindowRouter::instance();
    // The snapshots of both views count on together.
    auto snapshots = std::make_shared<SnapshotWindows>();
    // The picture window of the start stays hidden; every snapshot opens one of its own.
    router.registerWindow(WindowId::Abbild, u"TFAbbild"_s, WindowRouter::Mode::Show, [] { return new TFAbbild; });
    router.registerWindow(WindowId::Detail2, u"TFDetail2"_s, WindowRouter::Mode::Show,
                          [&stores, snapshots] { return new TFDetail2(stores.draws, snapshots); });
    router.registerWindow(WindowId::Detail1, u"TFDetail1"_s, WindowRouter::Mode::Show,
                          [&stores, snapshots] { return new TFDetail1(stores.draws, snapshots); });
}

} // namespace vx
