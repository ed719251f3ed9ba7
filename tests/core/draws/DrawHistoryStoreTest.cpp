/*
 * Tests DrawHistoryStore, which loads a history file, takes corrected and new draws, merges
 * downloaded bytes and replaces all draws, and DrawDateListModel, which shows the store's draw
 * dates as a Qt item model. StoreSpies counts the store's four signals, so each test can check
 * that an operation emits exactly the signals expected and that refused or failed operations emit
 * none. Every test starts from a three-draw history that SetUp writes into a temporary folder.
 * Several tests replace the history file with a directory so that writing fails.
 */
#include "draws/DrawHistoryStore.h"
#include "draws/DrawDateListModel.h"

#include "common/GermanFormat.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

constexpr double kToday = 46000.0; // long after the fixtures' draws

// Twenty consecutive numbers starting at first, for example 30 gives 30..49, which is enough for a
// full draw.
NumberSet numbersFrom(int first)
{
    NumberSet set;
    for (int n = first; n < first + 20; ++n)
        set.insert(n);
    return set;
}

// Every signal of a store, counted, with the arguments of the last one.
struct StoreSpies
{
    explicit StoreSpies(DrawHistoryStore &store)
        : appended(&store, &DrawHistoryStore::drawsAppended)
        , changed(&store, &DrawHistoryStore::drawChanged)
        , pending(&store, &DrawHistoryStore::pendingChanged)
        , replaced(&store, &DrawHistoryStore::historyReplaced)
    {
    }
    // Sum over all four spies, so a test can check that no signal other than the expected ones was
    // emitted.
    int total() const { return int(appended.size() + changed.size() + pending.size() + replaced.size()); }

    QSignalSpy appended;
    QSignalSpy changed;
    QSignalSpy pending;
    QSignalSpy replaced;
};

class DrawHistoryStoreTest : public ::testing::Test
{
protected:
    // Each test begins with three loaded draws, so the next new draw goes to index 3; ASSERT here
    // stops the test if the file cannot be written or read.
    void SetUp() override
    {
        ASSERT_TRUE(test::writeBytes(path(), test::dailyHistoryBytes(3)));
        ASSERT_TRUE(store.load(path()));
    }
    // SetUp and the tests that rewrite or block the history file all use this one path inside the
    // temporary folder.
    QString path() const { return folder.file(u"KenoZahlen.tpp"_s); }

    test::TempDataFolder folder;
    DrawHistoryStore store;
};

} // namespace

TEST_F(DrawHistoryStoreTest, LoadReplacesTheHistoryAndItsTables)
{
    StoreSpies spies(store);
    // Reloading with five draws must emit only historyReplaced and rebuild every derived table to
    // the new size.
    ASSERT_TRUE(test::writeBytes(path(), test::dailyHistoryBytes(5)));
    ASSERT_TRUE(store.load(path()));
    EXPECT_EQ(spies.replaced.size(), 1);
    EXPECT_EQ(spies.total(), 1);
    EXPECT_EQ(store.size(), 5);
    EXPECT_EQ(store.history().sets.size(), 5u);
    EXPECT_EQ(store.history().sorted.size(), 5u);
    EXPECT_TRUE(store.isComplete());
}

TEST_F(DrawHistoryStoreTest, EachSaveEmitsOnceWithItsRange)
{
    StoreSpies spies(store);

    // A corrected draw: drawChanged with its index, nothing else.
    DrawSave saved = store.saveDraw(1, numbersFrom(40), u"55555"_s);
    ASSERT_EQ(saved.outcome, DrawSaveOutcome::Corrected) << saved.message.toStdString();
    ASSERT_EQ(spies.changed.size(), 1);
    // The first argument of drawChanged is the index of the corrected draw.
    EXPECT_EQ(spies.changed.at(0).at(0).toInt(), 1);
    EXPECT_EQ(spies.total(), 1);
    EXPECT_EQ(store.draws()[1].plus5Text(), u"55555"_s);
    // A correction changes draws() but leaves the derived sets as loaded, so sets[1] still differs
    // from the new numbers.
    EXPECT_NE(store.history().sets[1], numbersFrom(40)); // the tables keep the draw as loaded

    // A new draw: pendingChanged when it starts ...
    const NewDraw started = store.startNewDraw(kToday);
    ASSERT_TRUE(started.draw);
    EXPECT_EQ(spies.pending.size(), 1);
    // A pending draw is not counted in size() until it is saved.
    EXPECT_EQ(store.size(), 3);

    // ... and drawsAppended(3, 1) with pendingChanged when it is saved.
    saved = store.saveDraw(3, numbersFrom(30), u"12345"_s);
    // Index 3 equals size(), so the save appends the pending draw instead of correcting a stored
    // one.
    ASSERT_EQ(saved.outcome, DrawSaveOutcome::Appended) << saved.message.toStdString();
    ASSERT_EQ(spies.appended.size(), 1);
    // drawsAppended carries the first new index and the count of new draws: (3, 1).
    EXPECT_EQ(spies.appended.at(0), (QList<QVariant>{3, 1}));
    EXPECT_EQ(spies.pending.size(), 2);
    // Four signals so far: one drawChanged, two pendingChanged and one drawsAppended.
    EXPECT_EQ(spies.total(), 4);
    EXPECT_FALSE(store.hasPendingDraw());
    EXPECT_EQ(store.size(), 4);
    EXPECT_EQ(store.history().repeaters.size(), 3u); // the tables are those of the load
    // The file grows by one record per appended draw, giving 4 records of TGewZahlen::Size bytes.
    EXPECT_EQ(test::readBytes(path()).size(), 4 * TGewZahlen::Size);

    // A refused start and refused input emit nothing.
    ASSERT_TRUE(store.startNewDraw(kToday).draw);
    // Only one pending draw may exist at a time, so a second start returns no draw.
    EXPECT_FALSE(store.startNewDraw(kToday).draw);
    EXPECT_EQ(store.saveDraw(4, numbersFrom(1), u"12"_s).outcome, DrawSaveOutcome::Refused);
    // The only new signal is the accepted start's pendingChanged, which takes the total from 4 to
    // 5; the refused start and the two-character Plus 5 text add nothing.
    EXPECT_EQ(spies.total(), 5);
}

TEST_F(DrawHistoryStoreTest, FailedSaveChangesNothingAndEmitsNothing)
{
    ASSERT_TRUE(store.startNewDraw(kToday).draw);
    const std::vector<TGewZahlen> before = store.draws();
    const TGewZahlen pending = *store.pendingDraw();
    // A folder where the history file was: the file cannot be replaced.
    ASSERT_TRUE(QFile::remove(path()));
    // A directory with the history file's name makes every write fail, while the store keeps its
    // loaded state.
    ASSERT_TRUE(QDir().mkdir(path()));
    // The spies are created after this setup, so they count only the save and merge attempts.
    StoreSpies spies(store);

    // Index 0 takes the correction path and index 3 takes the pending draw's append path; both
    // must refuse with a message.
    for (int index : {0, 3}) {
        const DrawSave saved = store.saveDraw(index, numbersFrom(30), u"12345"_s);
        EXPECT_EQ(saved.outcome, DrawSaveOutcome::Refused) << index;
        EXPECT_FALSE(saved.message.isEmpty()) << index;
    }
    EXPECT_EQ(spies.total(), 0);
    EXPECT_EQ(store.size(), 3);
    EXPECT_EQ(store.draws()[0].GZ, before[0].GZ);
    ASSERT_TRUE(store.hasPendingDraw());
    // The pending draw survives the failed append with its day unchanged.
    EXPECT_EQ(store.pendingDraw()->datum, pending.datum);

    // Five downloaded draws would normally merge two new ones; here the write fails, so the store
    // must not report Merged or grow.
    const DrawMerge merge = store.mergeDownloaded(test::dailyHistoryBytes(5));
    EXPECT_NE(merge.outcome, DrawMerge::Outcome::Merged);
    EXPECT_EQ(spies.total(), 0);
    EXPECT_EQ(store.size(), 3);
}

TEST_F(DrawHistoryStoreTest, HistoryNotReadCompletelyRefusesEverySave)
{
    const QString huge = folder.file(u"huge.tpp"_s);
    // A sparse file one record larger than kMaxHistoryFileSize makes load fail without taking that
    // much disk space.
    ASSERT_TRUE(test::writeSparseFile(huge, kMaxHistoryFileSize + TGewZahlen::Size));
    QString error;
    EXPECT_FALSE(store.load(huge, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(store.isComplete());
    StoreSpies spies(store);

    // Starting a new draw still works on a history that was not read completely; only writes are
    // refused.
    ASSERT_TRUE(store.startNewDraw(kToday).draw);
    const DrawSave saved = store.saveDraw(store.size(), numbersFrom(30), u"12345"_s);
    EXPECT_EQ(saved.outcome, DrawSaveOutcome::Refused);
    EXPECT_EQ(saved.message, unreadHistoryMessage());
    const DrawMerge merge = store.mergeDownloaded(test::dailyHistoryBytes(5));
    EXPECT_EQ(merge.outcome, DrawMerge::Outcome::WriteFailed);
    EXPECT_EQ(merge.problem, unreadHistoryMergeText());
    EXPECT_EQ(spies.total(), 1); // the new draw's start only
    // The oversized file keeps its size, so neither the refused save nor the refused merge rewrote
    // it.
    EXPECT_EQ(QFileInfo(huge).size(), kMaxHistoryFileSize + TGewZahlen::Size);
}

TEST_F(DrawHistoryStoreTest, MergeAppendsTheNewDrawsOnce)
{
    StoreSpies spies(store);
    // Merging the same three draws finds nothing newer and emits nothing.
    EXPECT_EQ(store.mergeDownloaded(test::dailyHistoryBytes(3)).outcome, DrawMerge::Outcome::NothingNewer);
    EXPECT_EQ(spies.total(), 0);

    const DrawMerge merge = store.mergeDownloaded(test::dailyHistoryBytes(5));
    ASSERT_EQ(merge.outcome, DrawMerge::Outcome::Merged) << merge.problem.toStdString();
    ASSERT_EQ(spies.appended.size(), 1);
    // The two downloaded draws that are newer than the three stored ones arrive in one signal: (3,
    // 2).
    EXPECT_EQ(spies.appended.at(0), (QList<QVariant>{3, 2}));
    EXPECT_EQ(spies.total(), 1);
    EXPECT_EQ(store.size(), 5);
    // After a merge the derived tables keep the three entries of the load, just as after a save.
    EXPECT_EQ(store.history().sets.size(), 3u); // the tables are those of the load
}

TEST_F(DrawHistoryStoreTest, MergeDuringAPendingDrawKeepsItAfterTheNewestDraw)
{
    ASSERT_TRUE(store.startNewDraw(kToday).draw);
    StoreSpies spies(store);

    const DrawMerge merge = store.mergeDownloaded(test::dailyHistoryBytes(5));
    ASSERT_EQ(merge.outcome, DrawMerge::Outcome::Merged) << merge.problem.toStdString();
    EXPECT_EQ(spies.appended.size(), 1);
    // The pending draw is re-dated after the merged draws, which emits pendingChanged once.
    EXPECT_EQ(spies.pending.size(), 1); // re-dated
    EXPECT_EQ(spies.total(), 2);
    ASSERT_TRUE(store.hasPendingDraw());
    // Its day is the newest stored draw's day plus one.
    EXPECT_EQ(store.pendingDraw()->datum, store.draws().back().datum + 1);

    // It is still the draw that "Speichern" appends.
    const DrawSave saved = store.saveDraw(5, numbersFrom(30), u"12345"_s);
    // After the merge size() is 5, so index 5 now appends the pending draw.
    EXPECT_EQ(saved.outcome, DrawSaveOutcome::Appended) << saved.message.toStdString();
    EXPECT_EQ(store.size(), 6);
}

// An import replaces every draw at once; the new draw being entered stays,
// dated after the newest imported draw. A file that cannot be written
// leaves everything as it was.
TEST_F(DrawHistoryStoreTest, ReplaceTakesEveryDrawAndKeepsThePendingDraw)
{
    ASSERT_TRUE(store.startNewDraw(kToday).draw);
    // decodeDraws turns file bytes into records, which gives the draws to import.
    const std::vector<TGewZahlen> imported = decodeDraws(test::dailyHistoryBytes(6, 1));
    StoreSpies spies(store);

    QString error;
    ASSERT_TRUE(store.replaceDraws(imported, &error)) << error.toStdString();
    EXPECT_EQ(spies.replaced.size(), 1);
    EXPECT_EQ(spies.total(), 1);
    EXPECT_EQ(store.draws(), imported);
    EXPECT_EQ(store.history().sets.size(), imported.size());
    // The file now holds exactly the encoded imported draws.
    EXPECT_EQ(test::readBytes(path()), encodeDraws(imported));
    ASSERT_TRUE(store.hasPendingDraw());
    EXPECT_EQ(store.pendingDraw()->datum, imported.back().datum + 1);

    ASSERT_TRUE(QFile::remove(path()));
    ASSERT_TRUE(QDir().mkdir(path()));
    // With the file blocked, a two-draw replace fails with an error and leaves both the store's
    // draws and the signal count unchanged.
    EXPECT_FALSE(store.replaceDraws(decodeDraws(test::dailyHistoryBytes(2)), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(spies.total(), 1);
    EXPECT_EQ(store.draws(), imported);
}

// --- The list of draw dates ---------------------------------------------------

TEST_F(DrawHistoryStoreTest, DateListFollowsTheStore)
{
    // Built without options, the model lists every stored draw and no pending row.
    DrawDateListModel all(&store);
    // The two option fields act here as the count of newest draws left out and whether a pending
    // row is shown; {2, false} matches DatumListeFuellen(draws, 2) below.
    DrawDateListModel withPending(&store, {0, true});
    DrawDateListModel withoutNewest(&store, {2, false});
    // Fatal mode makes QAbstractItemModelTester abort on any broken model rule during the signals
    // that follow.
    QAbstractItemModelTester allTester(&all, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester pendingTester(&withPending, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester newestTester(&withoutNewest, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Collects the display text of every row in column 0.
    const auto dates = [](const QAbstractItemModel &model) {
        QStringList texts;
        for (int r = 0; r < model.rowCount(); ++r)
            texts.append(model.index(r, 0).data().toString());
        return texts;
    };
    EXPECT_EQ(dates(all), DatumListeFuellen(store.draws(), 0));
    EXPECT_EQ(dates(withoutNewest), DatumListeFuellen(store.draws(), 2));
    // DayRole gives the raw day number of the draw behind the row.
    EXPECT_EQ(all.index(2, 0).data(DrawDateListModel::DayRole).toDouble(), store.draws()[2].datum);

    // A new draw shows only where it is asked for.
    ASSERT_TRUE(store.startNewDraw(kToday).draw);
    // The model named all leaves out the pending draw, while withPending adds it as row 3 after
    // the three stored draws.
    EXPECT_EQ(all.rowCount(), 3);
    ASSERT_EQ(withPending.rowCount(), 4);
    EXPECT_EQ(withPending.pendingRow(), 3);
    // A persistent index lets the test follow the pending row as rows are inserted before it.
    QPersistentModelIndex pendingIndex = withPending.index(3, 0);

    // Draws merged meanwhile come before it; the new draw keeps its row's
    // identity and shows its new date.
    QSignalSpy inserted(&withPending, &QAbstractItemModel::rowsInserted);
    ASSERT_EQ(store.mergeDownloaded(test::dailyHistoryBytes(5)).outcome, DrawMerge::Outcome::Merged);
    ASSERT_EQ(inserted.size(), 1);
    // rowsInserted reports the first and last rows inclusive: the two merged draws become rows 3
    // and 4, which moves the pending row from 3 to 5.
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 3);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 4);
    EXPECT_EQ(pendingIndex.row(), 5);
    // The pending row shows the re-dated day.
    EXPECT_EQ(pendingIndex.data().toString(), dateText(store.pendingDraw()->datum));
    EXPECT_EQ(dates(all), DatumListeFuellen(store.draws(), 0));
    EXPECT_EQ(dates(withoutNewest), DatumListeFuellen(store.draws(), 2));

    // Saved, the new draw's row stays and now is a stored draw.
    QSignalSpy removed(&withPending, &QAbstractItemModel::rowsRemoved);
    ASSERT_EQ(store.saveDraw(5, numbersFrom(30), u"12345"_s).outcome, DrawSaveOutcome::Appended);
    // Saving turns the pending row into a stored row in place, so no row is removed and the
    // persistent index stays valid.
    EXPECT_EQ(removed.size(), 0);
    EXPECT_TRUE(pendingIndex.isValid());
    EXPECT_EQ(withPending.pendingRow(), -1);
    EXPECT_EQ(dates(withPending), DatumListeFuellen(store.draws(), 0));
    EXPECT_EQ(dates(all), DatumListeFuellen(store.draws(), 0));
    EXPECT_EQ(dates(withoutNewest), DatumListeFuellen(store.draws(), 2));

    // A corrected draw changes its row in place.
    QSignalSpy changed(&all, &QAbstractItemModel::dataChanged);
    ASSERT_EQ(store.saveDraw(1, numbersFrom(40), u"55555"_s).outcome, DrawSaveOutcome::Corrected);
    ASSERT_EQ(changed.size(), 1);
    // Only row 1, the corrected draw, is reported as changed.
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>().row(), 1);

    // A load starts over.
    QSignalSpy reset(&withPending, &QAbstractItemModel::modelReset);
    ASSERT_TRUE(test::writeBytes(path(), test::dailyHistoryBytes(2)));
    ASSERT_TRUE(store.load(path()));
    // A load resets every model; with two draws and two left out, withoutNewest has no rows.
    EXPECT_EQ(reset.size(), 1);
    EXPECT_EQ(dates(withPending), DatumListeFuellen(store.draws(), 0));
    EXPECT_EQ(withoutNewest.rowCount(), 0);
}
