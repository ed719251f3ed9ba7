// A save killed at any moment leaves the history file whole, byte for byte
// the old or the new content, and what a killed save leaves beside it is
// removed by the next save.

#include "SaveTestHistory.h"
#include "draws/DrawHistory.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <random>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

constexpr int kKills = 100;

// Starts the writer saving the given variant and waits until it is about to
// save. Returns false when it did not get that far.
bool startWriter(QProcess &writer, const QString &path, int variant, bool endlessly = false)
{
    QStringList arguments{path, QString::number(variant)};
    if (endlessly)
        arguments.append(u"immer"_s);
    writer.start(QStringLiteral(VARNAPLEX_HISTORY_WRITER_PATH), arguments);
    return writer.waitForStarted(10000) && writer.waitForReadyRead(30000);
}

QStringList entriesBesideTheHistory(const QString &folder)
{
    QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    entries.removeAll(u"KenoZahlen.tpp"_s);
    return entries;
}

} // namespace

TEST(KillDuringSave, TheFileIsAlwaysTheOldOrTheNewContent)
{
    test::TempDataFolder dir;
    const QString path = dir.file(u"KenoZahlen.tpp"_s);
    const QByteArray contents[2] = {encodeDraws(test::saveTestHistory(0)), encodeDraws(test::saveTestHistory(1))};
    ASSERT_NE(contents[0], contents[1]);
    ASSERT_TRUE(writeDrawHistory(path, test::saveTestHistory(0)));

    QProcess writer;
    ASSERT_TRUE(startWriter(writer, path, 1));
    ASSERT_TRUE(writer.waitForFinished(30000));
    ASSERT_EQ(writer.exitCode(), 0);
    ASSERT_EQ(test::readBytes(path), contents[1]);

    // What one killed save may leave: its note and its temporary file.
    const QRegularExpression leftover(
        u"^(\\.KenoZahlen\\.tpp\\.saving\\.[A-Za-z0-9]{6}|KenoZahlen\\.tpp\\.[A-Za-z0-9]{6})$"_s);
    // The writer saves the two variants in turn without end, so a kill after
    // any wait lands in some save, at a point that varies from kill to kill.
    std::mt19937 random(20250107);
    std::uniform_int_distribution<unsigned long> waitMicroseconds(0, 30000);
    int cutSaves = 0; // kills that left a save's traces: the test reached inside saves
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        ASSERT_TRUE(startWriter(writer, path, kill % 2, true));
        QThread::usleep(waitMicroseconds(random));
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished(30000));

        const QByteArray now = test::readBytes(path);
        ASSERT_TRUE(now == contents[0] || now == contents[1]) << now.size() << " bytes";
        // Only this kill's leftovers: the save before it removed the earlier ones.
        const QStringList others = entriesBesideTheHistory(dir.path());
        ASSERT_LE(others.size(), 2) << others.join(u' ').toStdString();
        cutSaves += others.isEmpty() ? 0 : 1;
        for (const QString &name : others)
            ASSERT_TRUE(leftover.match(name).hasMatch()) << name.toStdString();
    }

    EXPECT_GT(cutSaves, 0);

    ASSERT_TRUE(startWriter(writer, path, 0));
    ASSERT_TRUE(writer.waitForFinished(30000));
    EXPECT_EQ(writer.exitCode(), 0);
    EXPECT_EQ(test::readBytes(path), contents[0]);
    EXPECT_EQ(entriesBesideTheHistory(dir.path()), QStringList());
}
