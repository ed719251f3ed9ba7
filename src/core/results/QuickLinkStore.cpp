#include "results/QuickLinkStore.h"

#include "app/AppConstants.h"
#include "app/Folders.h"

#include <utility>

namespace vx {

QuickLinkStore::QuickLinkStore(QObject *parent)
    : QObject(parent)
{
}

QuickLinkStore::QuickLinkStore(QString path, QObject *parent)
    : QObject(parent)
    , m_path(std::move(path))
{
}

QString QuickLinkStore::path() const
{
    return m_path.isEmpty() ? dataFilePath(quickLinksFileName()) : m_path;
}

bool QuickLinkStore::load(QString *errorString)
{
    QuickLinksLoad loaded = loadQuickLinks(path());
    m_addresses = std::move(loaded.addresses);
    Q_EMIT changed(Change::Loaded);
    if (loaded.error.isEmpty())
        return true;
    if (errorString)
        *errorString = loaded.error;
    return false;
}

QString QuickLinkStore::address(int link) const
{
    return link >= 1 && link <= kQuickLinks ? m_addresses[std::size_t(link - 1)] : QString();
}

bool QuickLinkStore::save(const QuickLinkAddresses &addresses, QString *errorString)
{
    QuickLinkAddresses held;
    for (int link = 0; link < kQuickLinks; ++link)
        held[std::size_t(link)] = heldAddress(addresses[std::size_t(link)]);
    if (!saveQuickLinks(path(), held, errorString))
        return false;
    m_addresses = std::move(held);
    Q_EMIT changed(Change::Saved);
    return true;
}

} // namespace vx
