#pragma once

#include "settings/Settings.h"

#include <functional>

namespace vx {

// Hands setStake the Plus 5 stake per draw from the settings, now and
// whenever the settings' keys change, for as long as receiver lives.
inline void followPlus5Stake(const Settings &settings, QObject *receiver, const std::function<void(qint64)> &setStake)
{
    setStake(settings.plus5StakeCents());
    QObject::connect(&settings, &Settings::changed, receiver, [&settings, setStake](Settings::Changes what) {
        if (what.testFlag(Settings::Change::Keys))
            setStake(settings.plus5StakeCents());
    });
}

} // namespace vx
