#include "gui/analysis/StatisticsWindows.h"

#include "app/AppStores.h"
#include "gui/analysis/TFChart1.h"
#include "gui/analysis/TFStatistik1.h"
#include "gui/common/WindowRouter.h"

using namespace Qt::Literals::StringLiterals;

namespace vx {

void registerStatisticsWindows(AppStores &stores)
{
    WindowRouter &router = WindowRouter::instance();
    router.registerWindow(WindowId::Statistik1, u"TFStatistik1"_s, WindowRouter::Mode::OpenOrRestore, [&stores] {
        auto *statistics = new TFStatistik1(stores.draws);
        QObject::connect(statistics, &TFStatistik1::chartRequested, statistics, [](const NumberTable &frequencies) {
            if (auto *chart = qobject_cast<TFChart1 *>(WindowRouter::instance().create(WindowId::Chart1)))
                chart->showFrequencies(frequencies);
        });
        return statistics;
    });
    router.registerWindow(WindowId::Chart1, u"TFChart1"_s, WindowRouter::Mode::Show, [] { return new TFChart1; });
}

} // namespace vx
