#include "results/QuickLinkStore.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

using Change = QuickLinkStore::Change;

QList<Change> announced(const QSignalSpy &spy)
{
    QList<Change> changes;
    for (const QList<QVariant> &arguments : spy)
        changes.append(arguments.at(0).value<Change>());
    return changes;
}

// Loads and saves announce what the store then holds; a save keeps only
// what passes the address test.
TEST(QuickLinkStore, LoadsAndSavesAnnounceTheAddressesHeld)
{
    test::TempDataFolder dir;
    QuickLinkStore links;
    EXPECT_EQ(links.path(), dir.file(u"QLinks.ejql"_s)) << "the data folder's file";
    QSignalSpy changed(&links, &QuickLinkStore::changed);

    ASSERT_TRUE(links.load());
    EXPECT_EQ(links.addresses(), defaultQuickLinks());
    ASSERT_TRUE(links.save({u" https://a.de/keno "_s, u"javascript:alert(1)"_s}));
    EXPECT_EQ(links.address(1), u"https://a.de/keno"_s);
    EXPECT_EQ(links.address(2), QString());
    EXPECT_EQ(links.address(3), QString());
    EXPECT_EQ(test::readBytes(links.path()), "https://a.de/keno\r\n\r\n");
    EXPECT_EQ(announced(changed), (QList<Change>{Change::Loaded, Change::Saved}));

    QuickLinkStore later;
    ASSERT_TRUE(later.load());
    EXPECT_EQ(later.addresses(), links.addresses());
}

// A file that cannot be read holds no addresses, which is announced too; a
// save that fails keeps the addresses and announces nothing.
TEST(QuickLinkStore, FailuresSayWhy)
{
    test::TempDataFolder dir;
    const QString folder = dir.file(u"Ordner.ejql"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    QuickLinkStore links(folder);
    QSignalSpy changed(&links, &QuickLinkStore::changed);
    QString error;
    EXPECT_FALSE(links.load(&error));
    EXPECT_TRUE(error.startsWith(u"Die Datei „"_s + folder + u"“ kann nicht gelesen werden"_s)) << error.toStdString();
    EXPECT_EQ(links.addresses(), QuickLinkAddresses{});
    EXPECT_EQ(announced(changed), QList<Change>{Change::Loaded});

    changed.clear();
    error.clear();
    EXPECT_FALSE(links.save(defaultQuickLinks(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(links.addresses(), QuickLinkAddresses{});
    EXPECT_TRUE(changed.isEmpty());
}

} // namespace
