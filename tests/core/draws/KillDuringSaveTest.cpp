// A save killed at any moment leaves the history file whole, byte for byte
// the old or the new content, and what a killed save leaves beside it is
// removed by the next save.

#include "SaveTestHistory.h"
#include "draws/DrawHistory.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

constexpr int kKills = 100;

// Starts the writer saving the given variant and waits until it is about to
// save. Returns false when it did not get that far.
bool startWriter(QProcess &writer, const QString &path, int variant)
{
    writer.start(QStringLiteral(VARNAPLEX_HISTORY_WRITER_PATH), {path, QString::number(variant)});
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

    // One whole save shows how long the kills are to be spread over.
    QProcess writer;
    QElapsedTimer timer;
    ASSERT_TRUE(startWriter(writer, path, 1));
    timer.start();
    ASSERT_TRUE(writer.waitForFinished(30000));
    const qint64 saveMicroseconds = qMax<qint64>(timer.nsecsElapsed() / 1000, 1);
    ASSERT_EQ(writer.exitCode(), 0);
    ASSERT_EQ(test::readBytes(path), contents[1]);

    // What one killed save may leave: its note and its temporary file.
    const QRegularExpression leftover(u"^(\\.KenoZahlen\\.tpp\\.saving|KenoZahlen\\.tpp\\.[A-Za-z0-9]{6})$"_s);
    std::mt19937 random(20250107);
    std::uniform_int_distribution<qint64> delay(0, saveMicroseconds);
    int held = 1; // the variant the file holds
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        const int variant = 1 - held;
        ASSERT_TRUE(startWriter(writer, path, variant));
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished(30000));

        const QByteArray now = test::readBytes(path);
        ASSERT_TRUE(now == contents[held] || now == contents[variant]) << now.size() << " bytes";
        if (now == contents[variant])
            held = variant;
        // Only this kill's leftovers: the save before it removed the earlier ones.
        const QStringList others = entriesBesideTheHistory(dir.path());
        ASSERT_LE(others.size(), 2) << others.join(u' ').toStdString();
        for (const QString &name : others)
            ASSERT_TRUE(leftover.match(name).hasMatch()) << name.toStdString();
    }

    ASSERT_TRUE(startWriter(writer, path, 1 - held));
    ASSERT_TRUE(writer.waitForFinished(30000));
    EXPECT_EQ(writer.exitCode(), 0);
    EXPECT_EQ(test::readBytes(path), contents[1 - held]);
    EXPECT_EQ(entriesBesideTheHistory(dir.path()), QStringList());
}
