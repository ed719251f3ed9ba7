#pragma once

namespace vx {

struct AppStores;

// Makes the picture window and the two draw history views known to the
// start sequence and the other windows.
void registerDrawWindows(AppStores &stores);

} // namespace vx
