#include "common/Clock.h"

namespace vx {

namespace {
QDate g_pinned;
}

QDate today()
{
    return g_pinned.isValid() ? g_pinned : QDate::currentDate();
}

void setTodayForTesting(QDate date)
{
    g_pinned = date;
}

} // namespace vx
