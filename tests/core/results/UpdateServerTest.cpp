#include "results/UpdateServer.h"
#include "app/AppConstants.h"
#include "settings/IniFile.h"
#include "settings/Settings.h"
#include "settings/SettingsKeys.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

struct AddressCase
{
    QString address;
    QString base;
    bool allowed;
};

TEST(UpdateAddress, HttpsAlwaysPlainHttpOnlyToThisMachineFromSuchABase)
{
    const QString https = u"https://www.varnaplex.de/"_s;
    const QString local = u"http://127.0.0.1:8080/"_s;
    const AddressCase cases[] = {
        {u"https://www.varnaplex.de/downloads/a"_s, https, true},
        {u"https://mirror.example/x"_s, https, true},
        {u"https://127.0.0.1:9/x"_s, local, true},
        // A redirect away from https is never followed.
        {u"http://www.varnaplex.de/downloads/a"_s, https, false},
        {u"http://127.0.0.1:8080/x"_s, https, false},
        // A local test server may send to itself, not out into the clear.
        {u"http://127.0.0.1:8080/other"_s, local, true},
        {u"http://localhost:8080/other"_s, local, true},
        {u"http://[::1]:8080/other"_s, local, true},
        {u"http://127.1.2.3/x"_s, local, true},
        {u"http://www.varnaplex.de/x"_s, local, false},
        {u"http://127.0.0.1.evil.example/x"_s, local, false},
        {u"http://128.0.0.1/x"_s, local, false},
        {u"ftp://127.0.0.1/x"_s, local, false},
        {u"file:///etc/passwd"_s, local, false},
        {u"https:///kein-host"_s, https, false},
    };
    for (const AddressCase &c : cases)
        EXPECT_EQ(isAllowedUpdateAddress(QUrl(c.address), QUrl(c.base)), c.allowed)
            << c.address.toStdString() << " from " << c.base.toStdString();
}

TEST(UpdateAddress, BaseAddressFromTheSettingsFileOrTheDefault)
{
    const struct
    {
        QString configured; // empty: no key
        QString base;
    } cases[] = {
        {{}, u"https://www.varnaplex.de/"_s},
        {u"https://mirror.example/kenodaten"_s, u"https://mirror.example/kenodaten/"_s},
        {u"  https://mirror.example/  "_s, u"https://mirror.example/"_s},
        {u"https://mirror.example/a?x=1#y"_s, u"https://mirror.example/a/"_s},
        {u"http://127.0.0.1:8080"_s, u"http://127.0.0.1:8080/"_s},
        // Not taken: the program's own server is asked instead.
        {u"http://mirror.example/"_s, u"https://www.varnaplex.de/"_s},
        {u"ftp://mirror.example/"_s, u"https://www.varnaplex.de/"_s},
        {u"file:///tmp/"_s, u"https://www.varnaplex.de/"_s},
        {u"www.varnaplex.de"_s, u"https://www.varnaplex.de/"_s},
        {u"https://"_s, u"https://www.varnaplex.de/"_s},
    };
    for (const auto &c : cases) {
        test::TempDataFolder dir;
        const QString settings = dir.file(settingsFileName());
        if (!c.configured.isEmpty())
            ASSERT_TRUE(IniFile(settings).write(settingskeys::Basisadresse, c.configured));
        const QUrl base = updateBaseAddress(Settings(settings));
        EXPECT_EQ(base.toString(), c.base) << c.configured.toStdString();
        EXPECT_EQ(updateFileAddress(base, historyDownloadPath()).toString(), c.base + u"downloads/KenoZahlen.tpp"_s);
    }
}

TEST(UpdateAddress, TheKeyLivesInItsOwnSection)
{
    test::TempDataFolder dir;
    const QString settings = dir.file(settingsFileName());
    ASSERT_TRUE(IniFile(settings).write(settingskeys::Basisadresse, u"https://mirror.example/"_s));
    EXPECT_EQ(test::readBytes(settings), "[Update]\r\nBasisadresse=https://mirror.example/\r\n");
}

} // namespace
