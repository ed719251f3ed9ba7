#include "platform/FileDownload.h"
#include "results/UpdateServer.h"
#include "support/LocalHttpServer.h"
#include "support/TestSupport.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QSslSocket>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using vx::test::CannedResponse;
using vx::test::LocalHttpServer;

namespace {

const QByteArray kOldContent = "old content";

// A download folder with an old destination file, and a way to fetch.
class Download : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(test::writeBytes(destination(), kOldContent)); }

    QString destination() const { return m_dir.file(u"verinfos.vxe"_s); }
    QString probe() const { return m_dir.file(u"tmp.tmp"_s); }

    DownloadRequest request(const QUrl &address, const QUrl &base, qint64 maxBytes = 1024)
    {
        DownloadRequest r;
        r.address = address;
        r.destination = destination();
        r.probe = probe();
        r.maxBytes = maxBytes;
        r.addressAllowed = [base](const QUrl &url) { return isAllowedUpdateAddress(url, base); };
        r.agent = u"Varnaplex"_s;
        r.stallTimeoutMs = 400;
        return r;
    }

    // Runs the download to its answer.
    DownloadResult fetch(DownloadRequest r)
    {
        QEventLoop loop;
        std::optional<DownloadResult> answer;
        int answers = 0;
        FileDownload::start(&m_network, std::move(r), &m_context, [&](const DownloadResult &result) {
            answer = result;
            ++answers;
            loop.quit();
        });
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        if (!answer)
            loop.exec();
        // A second answer would arrive through the event loop too.
        QEventLoop settle;
        QTimer::singleShot(50, &settle, &QEventLoop::quit);
        settle.exec();
        EXPECT_EQ(answers, 1);
        return answer.value_or(DownloadResult{false, u"keine Antwort"_s});
    }

    void expectFailure(const DownloadResult &result, const QString &reason)
    {
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.reason.contains(reason)) << result.reason.toStdString();
        EXPECT_EQ(test::readBytes(destination()), kOldContent);
        EXPECT_FALSE(QFileInfo::exists(probe()));
    }

    test::TempDataFolder m_dir;
    QNetworkAccessManager m_network;
    QObject m_context;
};

TEST_F(Download, TakesTheBodyOfAnAnswer200WithOneRequest)
{
    LocalHttpServer server;
    server.answer(u"downloads/verinfos.vxe"_s, {200, "0123456789", {}, false, -1});
    const QUrl address = server.base().resolved(QUrl(u"downloads/verinfos.vxe"_s));
    const DownloadResult result = fetch(request(address, server.base()));
    ASSERT_TRUE(result.ok) << result.reason.toStdString();
    EXPECT_EQ(test::readBytes(destination()), "0123456789");
    EXPECT_EQ(test::fileMode(destination()), 0600);
    EXPECT_FALSE(QFileInfo::exists(probe()));
    EXPECT_EQ(server.totalRequests(), 1);
    // No cached copy, from us or a proxy on the way; the program names itself.
    const QByteArray headers = server.lastHeaders(u"downloads/verinfos.vxe"_s).toLower();
    EXPECT_TRUE(headers.contains("cache-control: no-cache")) << headers.toStdString();
    EXPECT_TRUE(headers.contains("pragma: no-cache"));
    EXPECT_TRUE(headers.contains("user-agent: varnaplex"));
}

TEST_F(Download, TheRightsOfTheRequestHoldForTheFile)
{
    LocalHttpServer server;
    server.answer(u"downloads/vxupdate.exe"_s, {200, "#!/bin/sh\nexit 0\n", {}, false, -1});
    DownloadRequest r = request(server.base().resolved(QUrl(u"downloads/vxupdate.exe"_s)), server.base());
    r.permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    ASSERT_TRUE(fetch(r).ok);
    EXPECT_EQ(test::fileMode(destination()), 0700);
}

struct FailureCase
{
    const char *name;
    CannedResponse response;
    qint64 maxBytes;
    QString reason;
};

class DownloadFailure : public Download, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(DownloadFailure, LeavesTheDestinationAndNoFile)
{
    const FailureCase &c = GetParam();
    LocalHttpServer server;
    server.answer(u"f"_s, c.response);
    expectFailure(fetch(request(server.base().resolved(QUrl(u"f"_s)), server.base(), c.maxBytes)), c.reason);
    EXPECT_EQ(server.requests(u"f"_s), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Canned, DownloadFailure,
    ::testing::Values(
        // An error page is no file, however long.
        FailureCase{"NotFoundWithLongBody", {404, QByteArray(5000, 'x'), {}, false, -1}, 1024, u"Status 404"_s},
        FailureCase{"ServerError", {500, "Internal Server Error", {}, false, -1}, 1024, u"Status 500"_s},
        FailureCase{"NoContent", {204, {}, {}, false, -1}, 1024, u"Status 204"_s},
        FailureCase{"ThreeBytes", {200, "abc", {}, false, -1}, 1024, u"mit 3 Byte zu kurz"_s},
        FailureCase{"EmptyBody", {200, {}, {}, false, -1}, 1024, u"mit 0 Byte zu kurz"_s},
        FailureCase{"AnnouncedTooLarge", {200, QByteArray(2000, 'x'), {}, false, -1}, 1024, u"2.000 Byte zu groß"_s},
        // Without a length the body is counted as it arrives.
        FailureCase{
            "ArrivesTooLarge", {200, QByteArray(2000, 'x'), {}, false, -1, true}, 1024, u"größer als 1.024 Byte"_s},
        FailureCase{"CutShort", {200, "0123456789", {}, false, 100}, 1024, u"vorzeitig"_s},
        FailureCase{"NeverAnswers", {200, {}, {}, true, -1}, 1024, u"Zeitüberschreitung"_s}),
    [](const auto &info) { return std::string(info.param.name); });

// A server that sends a byte now and then: every byte restarts the stall
// time-out, so only the total time-out ends the download.
TEST_F(Download, ATrickleEndsAtTheTotalTimeOut)
{
    LocalHttpServer server;
    const QByteArray body(20, 'x'); // a byte every 100 ms: two seconds
    server.answer(u"f"_s, {200, body, {}, false, -1, false, 100});
    DownloadRequest r = request(server.base().resolved(QUrl(u"f"_s)), server.base());
    r.stallTimeoutMs = 1000;

    // Given time, it arrives whole: the stall time-out alone never ends it.
    r.totalTimeoutMs = 60000;
    const DownloadResult whole = fetch(r);
    ASSERT_TRUE(whole.ok) << whole.reason.toStdString();
    EXPECT_EQ(test::readBytes(destination()), body);

    ASSERT_TRUE(test::writeBytes(destination(), kOldContent));
    r.totalTimeoutMs = 500;
    expectFailure(fetch(r), u"Zeitüberschreitung: Die Datei kam nicht innerhalb von 0,5 Sekunden vollständig an."_s);
}

TEST_F(Download, FollowsARedirectOnlyWhereTheUpdateMayGo)
{
    LocalHttpServer server;
    server.answer(u"neu"_s, {200, "0123456789", {}, false, -1});
    server.redirect(u"alt"_s, server.base().resolved(QUrl(u"neu"_s)), 301);
    const DownloadResult moved = fetch(request(server.base().resolved(QUrl(u"alt"_s)), server.base()));
    ASSERT_TRUE(moved.ok) << moved.reason.toStdString();
    EXPECT_EQ(test::readBytes(destination()), "0123456789");
    EXPECT_EQ(server.requests(u"neu"_s), 1);

    ASSERT_TRUE(test::writeBytes(destination(), kOldContent));
    const struct
    {
        QString target;
        QString reason;
    } refused[] = {
        {u"http://update.invalid/f"_s, u"nicht erlaubte Adresse"_s},
        {u"https://127.0.0.1:1/f"_s, u"keine Verbindung"_s}, // https is followed
        {u"file:///etc/passwd"_s, u"unbekanntes Protokoll"_s},
        {u"ftp://127.0.0.1/f"_s, u"unbekanntes Protokoll"_s},
    };
    for (const auto &r : refused) {
        SCOPED_TRACE(r.target.toStdString());
        server.redirect(u"weg"_s, QUrl(r.target));
        expectFailure(fetch(request(server.base().resolved(QUrl(u"weg"_s)), server.base())), r.reason);
    }

    // A loop ends, and not with a file.
    server.redirect(u"kreis"_s, server.base().resolved(QUrl(u"kreis"_s)));
    expectFailure(fetch(request(server.base().resolved(QUrl(u"kreis"_s)), server.base())), QString());
}

TEST_F(Download, FetchesNoAddressTheUpdateMayNotUse)
{
    LocalHttpServer server;
    // Plain http is for this machine only, and only from such a base.
    const QUrl address = server.base().resolved(QUrl(u"f"_s));
    expectFailure(fetch(request(address, QUrl(defaultUpdateBaseAddress()))), u"wird nicht abgerufen"_s);
    EXPECT_EQ(server.connections(), 0);
}

TEST_F(Download, RefusesAServerWithASelfSignedCertificate)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS backend";
    const std::unique_ptr<LocalHttpServer> server = LocalHttpServer::withSelfSignedCertificate();
    server->answer(u"f"_s, {200, "0123456789", {}, false, -1});
    const QUrl base = server->base(u"https"_s);
    expectFailure(fetch(request(base.resolved(QUrl(u"f"_s)), base)), u"Zertifikat"_s);
    EXPECT_EQ(server->totalRequests(), 0);
}

TEST_F(Download, AServerThatIsNotThereIsAFailure)
{
    QUrl base;
    {
        LocalHttpServer gone;
        base = gone.base();
    }
    expectFailure(fetch(request(base.resolved(QUrl(u"f"_s)), base)), u"keine Verbindung"_s);
}

TEST_F(Download, NeverWritesThroughALinkInThePlaceOfTheProbeFile)
{
    const QString victim = m_dir.file(u"fremd.txt"_s);
    ASSERT_TRUE(test::writeBytes(victim, "bleibt"));
    ASSERT_TRUE(QFile::link(victim, probe()));
    LocalHttpServer server;
    server.answer(u"f"_s, {200, "0123456789", {}, false, -1});
    ASSERT_TRUE(fetch(request(server.base().resolved(QUrl(u"f"_s)), server.base())).ok);
    EXPECT_EQ(test::readBytes(victim), "bleibt");
    EXPECT_EQ(test::readBytes(destination()), "0123456789");
}

TEST_F(Download, EndsWithoutAnAnswerWhenItsOwnerGoes)
{
    LocalHttpServer server;
    server.answer(u"f"_s, {200, {}, {}, true, -1});
    bool answered = false;
    {
        QObject owner;
        FileDownload::start(&m_network, request(server.base().resolved(QUrl(u"f"_s)), server.base()), &owner,
                            [&](const DownloadResult &) { answered = true; });
        QEventLoop loop;
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        loop.exec();
    }
    QEventLoop loop;
    QTimer::singleShot(600, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(answered);
    EXPECT_FALSE(QFileInfo::exists(probe()));
    EXPECT_EQ(test::readBytes(destination()), kOldContent);
}

} // namespace
