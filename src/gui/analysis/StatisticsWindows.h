#pragma once

namespace vx {

struct AppStores;

// Registers the statistics window (created on first request) and the chart
// window (created at start) with the window router; the chart shows what
// the statistics window asks it to.
void registerStatisticsWindows(AppStores &stores);

} // namespace vx
