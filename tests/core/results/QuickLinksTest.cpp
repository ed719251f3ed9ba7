#include "results/QuickLinks.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

struct AddressCase
{
    QString text;
    bool passes;
};

class AddressTest : public testing::TestWithParam<AddressCase>
{
};

// Nothing but an absolute http or https address with a host ever reaches
// the web browser.
TEST_P(AddressTest, PassesOnlyAbsoluteWebAddresses)
{
    EXPECT_EQ(isWebAddress(GetParam().text), GetParam().passes) << GetParam().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AddressTest,
    testing::Values(
        AddressCase{u"https://www.lotto.de/keno/zahlen-quoten/"_s, true}, AddressCase{u"http://example.de"_s, true},
        AddressCase{u"HTTPS://EXAMPLE.DE/a?b=1#c"_s, true}, AddressCase{u"http://localhost:8080/keno"_s, true},
        AddressCase{u"  https://example.de/keno/year \t"_s, true}, AddressCase{u"www.lotto.de/keno/year"_s, false},
        AddressCase{u"lotto.de"_s, false}, AddressCase{u"/keno/year"_s, false},
        AddressCase{u"//example.de/keno"_s, false}, AddressCase{u"file:///etc/passwd"_s, false},
        AddressCase{u"file://host/share/x.html"_s, false}, AddressCase{u"javascript:alert(1)"_s, false},
        AddressCase{u"ftp://example.de/keno"_s, false}, AddressCase{u"mailto:info@example.de"_s, false},
        AddressCase{u"data:text/html,<b>hallo</b>"_s, false}, AddressCase{u""_s, false}, AddressCase{u"   "_s, false},
        AddressCase{u"https://"_s, false}, AddressCase{u"https:///keno/year"_s, false},
        AddressCase{u"http//example.de"_s, false}, AddressCase{u"https://exa mple.de/"_s, false},
        AddressCase{u"https://example.de/\nfile:///etc/passwd"_s, false}));

TEST(QuickLinks, OnlyAnAddressOrNothingMayBeSaved)
{
    for (const QString &text : {QString(), u"   "_s, u"https://www.example.de/keno"_s})
        EXPECT_FALSE(quickLinkRefusal(1, text)) << text.toStdString();
    const std::optional<QString> refusal = quickLinkRefusal(2, u"www.example.de/keno"_s);
    ASSERT_TRUE(refusal);
    EXPECT_TRUE(refusal->startsWith(u"Der Eintrag bei Link 2 ist keine vollständige Internetadresse."_s));
    EXPECT_TRUE(quickLinkRefusal(1, u"javascript:alert(1)"_s));
}

TEST(QuickLinks, DefaultsAreWebAddressesWithTheirPaths)
{
    const QuickLinkAddresses defaults = defaultQuickLinks();
    EXPECT_TRUE(isWebAddress(defaults[0]));
    EXPECT_TRUE(isWebAddress(defaults[1]));
    EXPECT_TRUE(defaults[0].endsWith(u"keno/year"_s));
    EXPECT_TRUE(defaults[1].endsWith(u"keno/zahlen-quoten/"_s));
    EXPECT_NE(QUrl(defaults[0]).host(), QUrl(defaults[1]).host());
    EXPECT_TRUE(isWebAddress(kenoWebSearchUrl()));
    EXPECT_TRUE(kenoWebSearchUrl().endsWith(u"/search?q=aktuelle+gewinnzahlen+keno"_s));
}

struct FileCase
{
    const char *name;
    QByteArray bytes;
    QString link1;
    QString link2;
};

void PrintTo(const FileCase &c, std::ostream *os)
{
    *os << c.name;
}

class QuickLinksFile : public testing::TestWithParam<FileCase>
{
};

TEST_P(QuickLinksFile, HoldsTheLinesThatPassTheTest)
{
    const QuickLinkAddresses read = decodeQuickLinks(GetParam().bytes);
    EXPECT_EQ(read[0], GetParam().link1);
    EXPECT_EQ(read[1], GetParam().link2);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, QuickLinksFile,
    testing::Values(
        FileCase{"TwoLines", "https://a.de/x\r\nhttp://b.de/y\r\n", u"https://a.de/x"_s, u"http://b.de/y"_s},
        FileCase{"BadFirstLine", "file:///etc/passwd\r\nhttps://b.de/\r\n", {}, u"https://b.de/"_s},
        FileCase{"EmptyFirstLine", "\r\nhttps://b.de/\r\n", {}, u"https://b.de/"_s},
        // Missing lines count as empty ones.
        FileCase{"OneLineWithoutEnd", "https://a.de/", u"https://a.de/"_s, {}},
        FileCase{"OneLine", "https://a.de/\r\n", u"https://a.de/"_s, {}}, FileCase{"Empty", "", {}, {}},
        FileCase{"LineFeedsOnly", "https://a.de/\nhttps://b.de/\n", u"https://a.de/"_s, u"https://b.de/"_s},
        FileCase{"CarriageReturnsOnly", "https://a.de/\rhttps://b.de/", u"https://a.de/"_s, u"https://b.de/"_s},
        FileCase{"ByteOrderMark", "\xEF\xBB\xBFhttps://a.de/\r\nhttps://b.de/\r\n", u"https://a.de/"_s,
                 u"https://b.de/"_s},
        FileCase{"ThirdLineIgnored", "https://a.de/\r\nhttps://b.de/\r\nhttps://c.de/\r\n", u"https://a.de/"_s,
                 u"https://b.de/"_s},
        FileCase{"JavascriptAndBinary", QByteArray("javascript:alert(1)\r\n\0\xFF\x01", 24), {}, {}}),
    [](const testing::TestParamInfo<FileCase> &info) { return std::string(info.param.name); });

TEST(QuickLinks, WritesExactlyTwoLinesEndingInCrLf)
{
    EXPECT_EQ(encodeQuickLinks({u"https://a.de/x"_s, u"http://b.de/y"_s}), "https://a.de/x\r\nhttp://b.de/y\r\n");
    EXPECT_EQ(encodeQuickLinks({QString(), u"http://b.de/y"_s}), "\r\nhttp://b.de/y\r\n");
    EXPECT_EQ(encodeQuickLinks({u"javascript:alert(1)"_s, u" https://b.de/ "_s}), "\r\nhttps://b.de/\r\n");
}

TEST(QuickLinks, NoFileGivesTheDefaultsAndWritesNothing)
{
    test::TempDataFolder dir;
    const QString path = dir.file(u"QLinks.ejql"_s);
    const QuickLinksLoad load = loadQuickLinks(path);
    EXPECT_FALSE(load.fileFound);
    EXPECT_TRUE(load.error.isEmpty());
    EXPECT_EQ(load.addresses, defaultQuickLinks());
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(QuickLinks, SavedLinksLoadBack)
{
    test::TempDataFolder dir;
    const QString path = dir.file(u"QLinks.ejql"_s);
    ASSERT_TRUE(test::writeBytes(path, "https://old.de/\r\nhttps://old.de/2\r\n"));
    QString error;
    ASSERT_TRUE(saveQuickLinks(path, {QString(), u"https://b.de/keno"_s}, &error)) << error.toStdString();
    EXPECT_EQ(test::readBytes(path), "\r\nhttps://b.de/keno\r\n");
    const QuickLinksLoad load = loadQuickLinks(path);
    EXPECT_TRUE(load.fileFound);
    EXPECT_EQ(load.addresses, (QuickLinkAddresses{QString(), u"https://b.de/keno"_s}));
}

// A file that cannot be what the window wrote is refused with a German
// reason, and no address is taken from it.
TEST(QuickLinks, RefusesWhatItCannotHold)
{
    test::TempDataFolder dir;
    const QString large = dir.file(u"QLinks.ejql"_s);
    ASSERT_TRUE(test::writeSparseFile(large, kMaxQuickLinksFileSize + 1));
    QuickLinksLoad load = loadQuickLinks(large);
    EXPECT_TRUE(load.fileFound);
    EXPECT_TRUE(load.error.startsWith(u"Die Datei „"_s + large + u"“ kann nicht gelesen werden: Zu groß"_s))
        << load.error.toStdString();
    EXPECT_EQ(load.addresses, QuickLinkAddresses{});

    const QString folder = dir.file(u"Ordner.ejql"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    load = loadQuickLinks(folder);
    EXPECT_FALSE(load.error.isEmpty());
    EXPECT_EQ(load.addresses, QuickLinkAddresses{});
    QString error;
    EXPECT_FALSE(saveQuickLinks(folder, defaultQuickLinks(), &error));
    EXPECT_TRUE(error.startsWith(u"Die Datei „"_s + folder + u"“ kann nicht geschrieben werden: "_s))
        << error.toStdString();
}

} // namespace
