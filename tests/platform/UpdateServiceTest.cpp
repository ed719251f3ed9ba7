#include "platform/UpdateService.h"

#include "app/Folders.h"
#include "draws/DrawHistoryStore.h"
#include "results/UpdateServer.h"
#include "settings/IniFile.h"
#include "settings/Settings.h"
#include "settings/SettingsKeys.h"
#include "support/LocalHttpServer.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSslSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using vx::test::Bytes;
using vx::test::CannedResponse;
using vx::test::LocalHttpServer;
using Tone = CheckStatus::Tone;
using State = VersionCheck::State;

namespace {

constexpr int kWaitMs = 15000;
const QString kHistoryPath = u"downloads/KenoZahlen.tpp"_s;
const QString kVersionPath = u"downloads/verinfos.vxe"_s;
const QString kInstallerPath = u"downloads/vxupdate.exe"_s;
const CannedResponse kSilent{200, {}, {}, true, -1}; // takes the request and never answers

QByteArray versionRecord(const char *version)
{
    return Bytes(24).text(8, version);
}

// The server's history: 103 draws that differ from the local 100 at every place.
QByteArray serverHistory()
{
    return test::dailyHistoryBytes(103, 5);
}

enum class Server { Plain, SelfSignedTls, NobodyListens };

// A data folder with the settings file that points the update at a server of
// the test's own, a draw store, a scripted system and what the service said.
class UpdateServiceTest : public ::testing::Test
{
protected:
    struct StartedProgram
    {
        QString program;
        QStringList arguments;
        QString folder;
    };

    UpdateSystem scriptedSystem()
    {
        return {[this] { return m_connected; },
                [this](const QString &program, const QStringList &arguments, const QString &folder) {
                    m_started.append({program, arguments, folder});
                    return m_programsStart;
                },
                [this] { ++m_programEnds; }};
    }

    void SetUp() override
    {
        m_service = std::make_unique<UpdateService>(m_draws, m_settings, scriptedSystem());
        m_service->setStallTimeout(300);
        UpdateService *service = m_service.get();
        QObject::connect(service, &UpdateService::statusChanged, service,
                         [this](const CheckStatus &status) { m_statuses.append(status); });
        QObject::connect(service, &UpdateService::versionCheckChanged, service,
                         [this](const VersionCheck &check) { m_versions.append(check); });
        QObject::connect(service, &UpdateService::checkFinished, service,
                         [this](CheckEnd end) { m_ends.append(end); });
        QObject::connect(service, &UpdateService::installerDownloadFinished, service,
                         [this](const DownloadResult &result) { m_installers.append(result); });
        QObject::connect(service, &UpdateService::downloadRunningChanged, service,
                         [this](bool running) { m_downloadRunning = running; });
    }

    QString historyFile() const { return m_folder.file(u"KenoZahlen.tpp"_s); }

    // 100 local draws, in the file and in the store.
    void localHistory()
    {
        ASSERT_TRUE(test::writeBytes(historyFile(), test::dailyHistoryBytes(100)));
        ASSERT_TRUE(m_draws.load(historyFile()));
    }

    void serve(Server kind = Server::Plain)
    {
        m_server = kind == Server::SelfSignedTls ? LocalHttpServer::withSelfSignedCertificate()
                                                 : std::make_unique<LocalHttpServer>();
        const QUrl base = m_server->base(kind == Server::SelfSignedTls ? u"https"_s : u"http"_s);
        if (kind == Server::NobodyListens)
            m_server->stopListening();
        ASSERT_TRUE(
            IniFile(m_folder.file(u"Einstellungen.vxo"_s)).write(settingskeys::Basisadresse, base.toString()));
    }

    bool waitUntilIdle() { return QTest::qWaitFor([this] { return !m_service->busy(); }, kWaitMs); }

    // A check to its end.
    void runCheck(UpdateChecks checks)
    {
        ASSERT_TRUE(m_service->startCheck(checks));
        ASSERT_TRUE(waitUntilIdle());
    }

    test::TempDataFolder m_folder;
    DrawHistoryStore m_draws;
    Settings m_settings; // the data folder's settings file
    bool m_connected = true;
    bool m_programsStart = true;
    QList<StartedProgram> m_started;
    int m_programEnds = 0;
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<UpdateService> m_service;

    QList<CheckStatus> m_statuses;
    QList<VersionCheck> m_versions;
    QList<CheckEnd> m_ends;
    QList<DownloadResult> m_installers;
    bool m_downloadRunning = false;
};

TEST_F(UpdateServiceTest, TheStartDoesNotWaitForTheServerAndTakesOneRunAtATime)
{
    localHistory();
    serve();
    m_server->answer(kHistoryPath, kSilent);
    m_server->answer(kVersionPath, kSilent);
    ASSERT_TRUE(m_service->startCheck({true, true}));
    // The check is on; it has not even asked yet.
    EXPECT_TRUE(m_service->checkRunning());
    EXPECT_EQ(m_server->totalRequests(), 0);
    ASSERT_EQ(m_statuses.size(), 1);
    EXPECT_EQ(m_statuses.last().tone, Tone::Neutral);
    EXPECT_EQ(m_statuses.last().text, u"Abfrage läuft …"_s);
    EXPECT_FALSE(m_service->startCheck({true, true}));
    EXPECT_EQ(m_service->startInstallerDownload(), InstallerStart::Busy);

    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(m_server->requests(kHistoryPath), 1);
    EXPECT_EQ(m_server->requests(kVersionPath), 1);
    EXPECT_EQ(m_server->requests(kInstallerPath), 0);
    EXPECT_EQ(m_statuses.last().tone, Tone::Bad);
    EXPECT_EQ(m_statuses.last().text, u"Zeitüberschreitung"_s);
    ASSERT_EQ(m_versions.size(), 2);
    EXPECT_EQ(m_versions.first().state, State::Fetching);
    EXPECT_EQ(m_versions.last().state, State::Failed);
    EXPECT_EQ(m_ends, QList<CheckEnd>{CheckEnd::Done});
    EXPECT_EQ(test::readBytes(historyFile()), test::dailyHistoryBytes(100));
}

// A server that sends a byte now and then keeps restarting the stall
// time-out; the total time-out ends the fetch, and the check goes on.
TEST_F(UpdateServiceTest, ATrickleEndsTheFetchAtTheTotalTimeOut)
{
    localHistory();
    serve();
    m_server->answer(kHistoryPath, {200, serverHistory(), {}, false, -1, false, 100});
    m_server->answer(kVersionPath, {200, versionRecord("2.8.0.0"), {}, false, -1});
    m_service->setStallTimeout(kWaitMs);
    m_service->setTotalTimeout(500);
    runCheck({true, true});

    EXPECT_EQ(m_statuses.last().text, u"Zeitüberschreitung"_s);
    EXPECT_EQ(m_statuses.last().tone, Tone::Bad);
    EXPECT_TRUE(m_statuses.last().reason.startsWith(u"Zeitüberschreitung: Die Datei kam nicht innerhalb von"_s))
        << m_statuses.last().reason.toStdString();
    EXPECT_EQ(m_server->requests(kVersionPath), 1);
    EXPECT_EQ(m_versions.last().state, State::Found);
    EXPECT_EQ(m_versions.last().offered, u"2.8.0.0"_s);
    EXPECT_FALSE(QFileInfo::exists(downloadFolder() + u"KenoZahlen.tpp"_s));
    EXPECT_FALSE(QFileInfo::exists(downloadFolder() + probeFileName()));
    EXPECT_EQ(test::readBytes(historyFile()), test::dailyHistoryBytes(100));
}

// What runs when cancel() is called.
enum class Stopped { DrawFetch, VersionFetch, InstallerDownload };

class CancelTest : public UpdateServiceTest, public ::testing::WithParamInterface<Stopped>
{
};

TEST_P(CancelTest, StopsTheRunningDownloadAndTheRestOfTheCheck)
{
    const Stopped stopped = GetParam();
    localHistory();
    serve();
    m_server->answer(kHistoryPath, kSilent);
    m_server->answer(kVersionPath, stopped == Stopped::VersionFetch ? kSilent
                                                                    : CannedResponse{200, versionRecord("2.8.0.0")});
    m_server->answer(kInstallerPath, kSilent);
    m_service->setStallTimeout(10 * kWaitMs); // only cancel() ends the wait
    m_service->cancel();                      // nothing runs: nothing happens
    EXPECT_TRUE(m_statuses.isEmpty());

    QString path = kInstallerPath;
    QString file = m_folder.file(u"update.exe"_s);
    if (stopped == Stopped::InstallerDownload) {
        ASSERT_EQ(m_service->startInstallerDownload(), InstallerStart::Started);
    } else {
        const bool draws = stopped == Stopped::DrawFetch;
        ASSERT_TRUE(m_service->startCheck({draws, true}));
        path = draws ? kHistoryPath : kVersionPath;
        file = draws ? downloadFolder() + u"KenoZahlen.tpp"_s : m_folder.file(u"verinfos.vxe"_s);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_server->requests(path) == 1; }, kWaitMs));
    EXPECT_TRUE(m_downloadRunning);
    m_service->cancel();
    ASSERT_TRUE(waitUntilIdle());

    EXPECT_FALSE(m_downloadRunning);
    EXPECT_EQ(m_statuses.last().tone, Tone::Bad);
    EXPECT_EQ(m_statuses.last().text, u"Abgebrochen"_s);
    EXPECT_EQ(m_statuses.last().reason, downloadCancelledText());
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_FALSE(QFileInfo::exists(downloadFolder() + probeFileName()));
    EXPECT_EQ(test::readBytes(historyFile()), test::dailyHistoryBytes(100));
    if (stopped == Stopped::InstallerDownload) {
        ASSERT_EQ(m_installers.size(), 1);
        EXPECT_FALSE(m_installers.first().ok);
        EXPECT_EQ(m_installers.first().failure, DownloadFailure::Cancelled);
    } else {
        // The rest of the check does not run and shows as not done.
        EXPECT_EQ(m_server->requests(kVersionPath), stopped == Stopped::VersionFetch ? 1 : 0);
        EXPECT_EQ(m_versions.last().state, State::NotChecked);
        EXPECT_EQ(m_ends, QList<CheckEnd>{CheckEnd::Stopped});
    }

    // The next check runs in full again.
    m_server->answer(kHistoryPath, {200, serverHistory(), {}, false, -1});
    m_server->answer(kVersionPath, {200, versionRecord("2.8.0.0"), {}, false, -1});
    runCheck({true, true});
    EXPECT_EQ(m_statuses.last().text, u"Aktualisiert"_s);
    EXPECT_EQ(m_versions.last().offered, u"2.8.0.0"_s);
    EXPECT_EQ(m_ends.last(), CheckEnd::Done);
}

INSTANTIATE_TEST_SUITE_P(EachDownload, CancelTest,
                         ::testing::Values(Stopped::DrawFetch, Stopped::VersionFetch, Stopped::InstallerDownload));

TEST_F(UpdateServiceTest, WithoutAConnectionNothingIsFetched)
{
    localHistory();
    serve();
    m_connected = false;
    const QString leftover = m_folder.file(u"vxupdate.exe"_s);
    ASSERT_TRUE(test::writeBytes(leftover, "alt"));
    runCheck({true, true});

    ASSERT_EQ(m_statuses.size(), 2);
    EXPECT_EQ(m_statuses.last().tone, Tone::Bad);
    EXPECT_EQ(m_statuses.last().text, u"Keine Internetverbindung"_s);
    ASSERT_EQ(m_versions.size(), 1);
    EXPECT_EQ(m_versions.first().state, State::NotChecked);
    EXPECT_EQ(m_ends, QList<CheckEnd>{CheckEnd::NoConnection});

    EXPECT_EQ(m_service->startInstallerDownload(), InstallerStart::NoConnection);
    EXPECT_FALSE(m_service->busy());
    EXPECT_TRUE(QFileInfo::exists(leftover));
    EXPECT_EQ(m_server->totalRequests(), 0);
}

TEST_F(UpdateServiceTest, WithBothChecksOffNothingIsFetched)
{
    serve();
    runCheck({false, false});
    ASSERT_EQ(m_statuses.size(), 1);
    EXPECT_EQ(m_statuses.first().tone, Tone::Neutral);
    EXPECT_TRUE(m_statuses.first().text.isEmpty());
    ASSERT_EQ(m_versions.size(), 1);
    EXPECT_EQ(m_versions.first().state, State::NotChecked);
    EXPECT_EQ(m_ends, QList<CheckEnd>{CheckEnd::Done});
    EXPECT_EQ(m_server->totalRequests(), 0);
}

// The status panel says what happened, in a few words; the reason in full.
struct DrawMergeCase
{
    const char *name;
    Server server;
    CannedResponse response;
    bool merged;
    QString text;
};

class DrawMergeTest : public UpdateServiceTest, public ::testing::WithParamInterface<DrawMergeCase>
{
};

TEST_P(DrawMergeTest, TakesOverTheNewerDrawsOrSaysWhyNot)
{
    const DrawMergeCase &c = GetParam();
    if (c.server == Server::SelfSignedTls && !QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS backend";
    localHistory();
    int appended = 0;
    QObject::connect(&m_draws, &DrawHistoryStore::drawsAppended, &m_draws, [&](int first, int count) {
        EXPECT_EQ(first, 100);
        appended += count;
    });
    serve(c.server);
    m_server->answer(kHistoryPath, c.response);
    runCheck({true, false});

    EXPECT_EQ(m_statuses.last().text, c.text);
    EXPECT_EQ(m_statuses.last().tone, c.merged ? Tone::Good : Tone::Bad);
    EXPECT_FALSE(m_statuses.last().reason.isEmpty());
    if (c.merged) {
        EXPECT_EQ(m_statuses.last().reason, u"3 neue Ziehungen übernommen"_s);
    }
    const QByteArray local = test::dailyHistoryBytes(100);
    // The first 100 local draws are written back unchanged, whatever the server holds there.
    const QByteArray expected = c.merged ? local + serverHistory().mid(local.size()) : local;
    EXPECT_EQ(test::readBytes(historyFile()), expected);
    EXPECT_EQ(encodeDraws(m_draws.draws()), expected);
    EXPECT_EQ(appended, c.merged ? 3 : 0);
    // The downloaded copy lies in the folder only this user may enter.
    if (c.server == Server::Plain && c.response.status == 200 && !c.response.silent) {
        EXPECT_EQ(test::fileMode(downloadFolder()), 0700);
    }
}

QByteArray withBadRecord()
{
    QByteArray bytes = serverHistory();
    bytes[101 * 40 + 16 + 5] = 71;
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    EachAnswer, DrawMergeTest,
    ::testing::Values(
        DrawMergeCase{"merged", Server::Plain, {200, serverHistory(), {}, false, -1}, true, u"Aktualisiert"_s},
        DrawMergeCase{"sameSize", Server::Plain, {200, test::dailyHistoryBytes(100, 5), {}, false, -1}, false,
                      u"Nichts aktuelleres online"_s},
        DrawMergeCase{"badNewRecord", Server::Plain, {200, withBadRecord(), {}, false, -1}, false,
                      u"Fehlerhafte Ziehungen"_s},
        DrawMergeCase{"threeBytes", Server::Plain, {200, "abc", {}, false, -1}, false, u"Antwort unbrauchbar"_s},
        DrawMergeCase{"notFoundWithALongBody", Server::Plain, {404, test::dailyHistoryBytes(103, 5), {}, false, -1},
                      false, u"Antwort unbrauchbar"_s},
        DrawMergeCase{"neverAnswers", Server::Plain, kSilent, false, u"Zeitüberschreitung"_s},
        DrawMergeCase{"nobodyListens", Server::NobodyListens, {200, serverHistory(), {}, false, -1}, false,
                      u"Server nicht erreichbar"_s},
        DrawMergeCase{"selfSignedTls", Server::SelfSignedTls, {200, serverHistory(), {}, false, -1}, false,
                      u"Antwort unbrauchbar"_s}),
    [](const ::testing::TestParamInfo<DrawMergeCase> &info) { return std::string(info.param.name); });

// A history that could not be read completely is not written over with what
// was read of it.
TEST_F(UpdateServiceTest, AHistoryNotReadCompletelyTakesNothingOver)
{
    const qint64 tooLarge = kMaxHistoryFileSize + TGewZahlen::Size;
    ASSERT_TRUE(test::writeSparseFile(historyFile(), tooLarge));
    ASSERT_FALSE(m_draws.load(historyFile()));
    serve();
    m_server->answer(kHistoryPath, {200, serverHistory(), {}, false, -1});
    runCheck({true, false});
    EXPECT_EQ(m_statuses.last().text, u"Nicht übernommen"_s);
    EXPECT_EQ(m_statuses.last().reason, unreadHistoryMergeText());
    EXPECT_EQ(QFileInfo(historyFile()).size(), tooLarge);
    EXPECT_EQ(m_draws.size(), 0); // nothing was taken over
}

TEST_F(UpdateServiceTest, ADownloadFolderOfAnotherUserIsNotUsed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give the folder to another user";
    localHistory();
    serve();
    m_server->answer(kHistoryPath, {200, serverHistory(), {}, false, -1});
    ASSERT_TRUE(QDir().mkpath(downloadFolder()));
    ASSERT_EQ(::chown(QFile::encodeName(downloadFolder()).constData(), 65534, 65534), 0);
    runCheck({true, false});
    EXPECT_EQ(m_statuses.last().text, u"Lokaler Dateifehler"_s);
    EXPECT_TRUE(m_statuses.last().reason.contains(u"anderen Benutzer"_s)) << m_statuses.last().reason.toStdString();
    EXPECT_EQ(m_server->totalRequests(), 0);
    EXPECT_EQ(test::readBytes(historyFile()), test::dailyHistoryBytes(100));
}

struct VersionCase
{
    const char *name;
    CannedResponse response;
    QString offered; // empty: the check failed
    bool otherVersion;
};

class VersionCheckTest : public UpdateServiceTest, public ::testing::WithParamInterface<VersionCase>
{
};

TEST_P(VersionCheckTest, ReadsTheOfferedVersion)
{
    const VersionCase &c = GetParam();
    serve();
    m_server->answer(kVersionPath, c.response);
    ASSERT_TRUE(test::writeBytes(m_folder.file(u"verinfos.vxe"_s), versionRecord("2.0.0.0")));
    runCheck({false, true});

    EXPECT_EQ(m_server->requests(kVersionPath), 1);
    ASSERT_EQ(m_versions.size(), 2);
    EXPECT_EQ(m_versions.first().state, State::Fetching);
    const VersionCheck &found = m_versions.last();
    if (c.offered.isEmpty()) {
        EXPECT_EQ(found.state, State::Failed);
        EXPECT_FALSE(found.reason.isEmpty());
        // The last check's file went first.
        EXPECT_NE(test::readBytes(m_folder.file(u"verinfos.vxe"_s)), versionRecord("2.0.0.0"));
    } else {
        EXPECT_EQ(found.state, State::Found);
        EXPECT_EQ(found.offered, c.offered);
        EXPECT_EQ(found.otherVersion, c.otherVersion);
        EXPECT_EQ(test::readBytes(m_folder.file(u"verinfos.vxe"_s)), c.response.body);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachAnswer, VersionCheckTest,
    ::testing::Values(
        VersionCase{"theSameVersion", {200, versionRecord("2.7.1.0"), {}, false, -1}, u"2.7.1.0"_s, false},
        // Any other version is offered, an older one too.
        VersionCase{"anOlderVersion", {200, versionRecord("2.6.0.0"), {}, false, -1}, u"2.6.0.0"_s, true},
        VersionCase{"twoRecordsTheSecondCounts",
                    {200, versionRecord("2.7.1.0") + versionRecord("2.8.0.0"), {}, false, -1},
                    u"2.8.0.0"_s,
                    true},
        VersionCase{"missing", {404, QByteArray(2000, 'x'), {}, false, -1}, {}, false},
        VersionCase{"damaged", {200, Bytes(24).u8(8, 16).bytes(), {}, false, -1}, {}, false}),
    [](const ::testing::TestParamInfo<VersionCase> &info) { return std::string(info.param.name); });

TEST_F(UpdateServiceTest, TheInstallerArrivesForThisUserAlone)
{
    serve();
    m_server->answer(kInstallerPath, {200, "#!/bin/sh\nexit 0\n", {}, false, -1});
    const QString leftover = m_folder.file(u"vxupdate.exe"_s);
    const QString installer = m_folder.file(u"update.exe"_s);
    ASSERT_TRUE(test::writeBytes(leftover, "alt"));
    ASSERT_EQ(m_service->startInstallerDownload(), InstallerStart::Started);
    EXPECT_TRUE(m_service->installerDownloadRunning());
    EXPECT_FALSE(m_service->startCheck({true, true}));
    ASSERT_TRUE(waitUntilIdle());

    ASSERT_EQ(m_installers.size(), 1);
    EXPECT_TRUE(m_installers.first().ok) << m_installers.first().reason.toStdString();
    EXPECT_EQ(test::readBytes(installer), "#!/bin/sh\nexit 0\n");
    EXPECT_EQ(test::fileMode(installer), 0700);
    EXPECT_FALSE(QFileInfo::exists(leftover));
    EXPECT_EQ(m_server->requests(kInstallerPath), 1);
    EXPECT_TRUE(m_statuses.isEmpty()); // the status panel keeps what the last check said

    m_server->answer(kInstallerPath, {404, QByteArray(3000, 'x'), {}, false, -1});
    ASSERT_EQ(m_service->startInstallerDownload(), InstallerStart::Started);
    ASSERT_TRUE(waitUntilIdle());
    ASSERT_EQ(m_installers.size(), 2);
    EXPECT_FALSE(m_installers.last().ok);
    EXPECT_EQ(m_installers.last().failure, DownloadFailure::Refused);
    EXPECT_EQ(test::readBytes(installer), "#!/bin/sh\nexit 0\n"); // the one that came stays
}

TEST_F(UpdateServiceTest, TheHandOffStartsTheInstallerAndTheCleanUpThenEnds)
{
    m_programsStart = false;
    EXPECT_FALSE(m_service->handOffToInstaller());
    ASSERT_EQ(m_started.size(), 1);
    EXPECT_EQ(m_started.first().program, m_folder.file(u"update.exe"_s));
    EXPECT_EQ(m_started.first().folder, dataFolder());
    EXPECT_EQ(m_programEnds, 0);

    m_started.clear();
    m_programsStart = true;
    EXPECT_TRUE(m_service->handOffToInstaller());
    // The clean-up script runs from the download folder; then the program ends.
    ASSERT_EQ(m_started.size(), 2);
    EXPECT_EQ(m_started.first().program, m_folder.file(u"update.exe"_s));
    EXPECT_EQ(m_started.at(1).program, u"/bin/sh"_s);
    EXPECT_EQ(m_started.at(1).folder, downloadFolder());
    const QString script = m_started.at(1).arguments.value(0);
    EXPECT_TRUE(script.startsWith(downloadFolder() + u"uis"_s) && script.endsWith(u".sh"_s))
        << script.toStdString();
    const QString text = QString::fromUtf8(test::readBytes(script));
    EXPECT_TRUE(text.contains(u"while kill -0 "_s + QString::number(QCoreApplication::applicationPid())));
    EXPECT_TRUE(text.contains(u"rm -f -- '"_s + script + u"'\n"_s));
    EXPECT_FALSE(text.contains(u"update.exe"_s)); // kept for a start by hand
    EXPECT_EQ(m_programEnds, 1);
}

} // namespace
