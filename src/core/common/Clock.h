#pragma once

#include <QDate>

namespace vx {

// Today's date; tests pin it with setTodayForTesting.
QDate today();
// An invalid date returns to the system clock.
void setTodayForTesting(QDate date);

} // namespace vx
