#pragma once

#include "app/AppStores.h"
#include "draws/DrawHistory.h"
#include "support/SyntheticHistory.h"

#include <QTemporaryDir>

namespace vx::bench {

// The stores of the window benchmarks: the draw store holds the synthetic
// history, read from a file as the start reads it.
inline AppStores &benchStores()
{
    static QTemporaryDir folder;
    static AppStores stores;
    if (stores.draws.size() != kBenchDraws) {
        const QString path = folder.filePath(QStringLiteral("KenoZahlen.tpp"));
        writeDrawHistory(path, syntheticDraws());
        stores.draws.load(path);
    }
    return stores;
}

} // namespace vx::bench
