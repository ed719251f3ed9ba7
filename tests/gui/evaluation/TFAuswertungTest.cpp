/*
 * Drives the main evaluation window end to end through Qt Test. init builds a fresh environment
 * with its own folder, stores, dialogs and services, and pins today's date. Each slot writes
 * draw-history and ticket files into that folder, opens the window, and then presses buttons,
 * combo boxes and actions that it finds by object name. The checks read back widget state, the
 * messages recorded by the environment's dialogs, and the files on disk. Answers and file names
 * for dialogs are queued before the action that asks for them. cleanup destroys the window before
 * the environment and then clears the pinned date.
 */
#include "gui/evaluation/TFAuswertung.h"
#include "app/AppConstants.h"
#include "app/AppStores.h"
#include "app/Folders.h"
#include "common/Clock.h"
#include "common/GermanFormat.h"
#include "draws/DrawEntry.h"
#include "draws/DrawHistory.h"
#include "draws/HistoryCsv.h"
#include "gui/analysis/DrawListModel.h"
#include "gui/analysis/TFAnalyse.h"
#include "gui/analysis/StatisticsWindows.h"
#include "gui/analysis/TFStatistik1.h"
#include "gui/analysis/TFTippcenter.h"
#include "gui/common/NumberField.h"
#include "gui/common/WindowRouter.h"
#include "gui/evaluation/ResultTableModel.h"
#include "gui/evaluation/TFrFrame1.h"
#include "gui/evaluation/TFBilanz.h"
#include "gui/evaluation/TFrFrame2.h"
#include "gui/evaluation/TicketTableModel.h"
#include "gui/support/MainWindow.h"
#include "gui/support/NamedChild.h"
#include "gui/support/WindowTestEnvironment.h"
#include "gui/tickets/TFEingabe.h"
#include "support/DrawFixtures.h"
#include "support/TestSupport.h"
#include "support/TicketFixtures.h"
#include "tickets/TicketEntry.h"
#include "tickets/TicketFile.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

// Date value of the first draw that writeHistory writes; the correction test checks that a
// corrected draw keeps it.
constexpr double kFirstDay = test::kFirstDrawDay;
using test::steppedDraw;

// The window's tickets play Plus 5 with 12340 unless told otherwise.
TSchein ticket(std::initializer_list<test::TicketLine> lines, const char *plus5 = "12340")
{
    // Callers pass their own Plus 5 text only where a result depends on the match. For example,
    // "02342" against draw 2's "12342" agrees in the final four digits.
    return test::ticketOf(lines, plus5, true);
}

// True when no cell of the grid is wider than its column.
bool everyTextFits(const QTableView *grid)
{
    // Walks every cell of the grid's model; an empty model passes at once.
    const QAbstractItemModel *model = grid->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        for (int c = 0; c < model->columnCount(); ++c) {
            const QModelIndex index = model->index(r, c);
            const QVariant font = index.data(Qt::FontRole);
            // A cell may carry its own font, such as the bold class-1 result. It is resolved
            // against the grid's font so that unset attributes come from the grid; cells without a
            // font are measured with the grid's font.
            const QFontMetrics metrics(font.isValid() ? font.value<QFont>().resolve(grid->font()) : grid->font());
            // Four pixels are kept as a margin. Wider text counts as cut and is logged with its
            // row, column and text before the function fails.
            if (metrics.horizontalAdvance(index.data().toString()) + 4 > grid->columnWidth(c)) {
                qWarning() << "cut:" << r << c << index.data().toString();
                return false;
            }
        }
    }
    return true;
}

} // namespace

// Qt Test runs the private slots in declaration order, calling init before and cleanup after each
// one, so every slot starts with no window and an empty folder.
class TFAuswertungTest : public QObject
{
    Q_OBJECT

private:
    // Owns the folder, stores, dialogs and services the window is built on, so it must outlive
    // m_window.
    std::unique_ptr<test::WindowTestEnvironment> m_env;
    // Created only by openWindow, so a slot can lay out its files first.
    std::unique_ptr<TFAuswertung> m_window;

    // The draw history the window loads and saves, kept inside this slot's own folder.
    QString historyPath() const { return m_env->folder.file(u"KenoZahlen.tpp"_s); }

    // Writes steppedDraw(0) to steppedDraw(draws-1). The slots rely on draw 0 holding 1..20 with
    // Plus 5 "12340" and draw 2 holding 3..22 with "12342", with dates running from 03.01.2022 one
    // day apart, so writeHistory(3) ends at 05.01.2022.
    void writeHistory(int draws)
    {
        std::vector<TGewZahlen> records;
        for (int d = 0; d < draws; ++d)
            records.push_back(steppedDraw(d));
        QVERIFY(writeDrawHistory(historyPath(), records));
    }

    QString writeTicket(const QString &name, const TSchein &t)
    {
        const QString path = m_env->folder.file(name);
        // QVERIFY returns from its enclosing function on failure, which only compiles in a void
        // function. The lambda gives it one, so this helper can still return the path.
        [&] { QVERIFY(ScheinSchreiben(path, t)); }();
        return path;
    }

    void openWindow()
    {
        // The window reads whatever files exist at this moment; showing it makes the isVisible
        // checks meaningful.
        m_window.reset(test::newMainWindow(m_env->stores));
        m_window->show();
    }

    template <typename T>
    T *child(const QString &name, std::source_location where = std::source_location::current()) const
    {
        // Passing the caller's source_location reports a missing child at the slot line that asked
        // for it.
        return test::child<T>(m_window.get(), name, where);
    }

    static QStringList tabTexts(const QTabWidget *pages)
    {
        // Collects captions in tab order so a whole tab widget can be compared in one QCOMPARE.
        QStringList texts;
        for (int i = 0; i < pages->count(); ++i)
            texts.append(pages->tabText(i));
        return texts;
    }
    static QStringList pageNames(const QTabWidget *pages)
    {
        // Object names tell apart pages that were numbered when they were made, such as
        // TabA1..TabA6, even when captions repeat.
        QStringList names;
        for (int i = 0; i < pages->count(); ++i)
            names.append(pages->widget(i)->objectName());
        return names;
    }
    // Opens the context menu of tab `index` and chooses an item.
    static void chooseInTabMenu(QTabWidget *pages, int index, const QString &item)
    {
        QTabBar *tabs = pages->tabBar();
        // Emitting the signal builds the menu without a real right click. The point is the centre
        // of the wanted tab, so the menu belongs to that tab.
        Q_EMIT tabs->customContextMenuRequested(tabs->tabRect(index).center());
        auto *menu = tabs->findChild<QMenu *>(u"TabMenu"_s);
        QVERIFY(menu);
        const QList<QAction *> actions = menu->actions();
        const auto chosen
            = std::find_if(actions.begin(), actions.end(), [&](QAction *action) { return action->text() == item; });
        QVERIFY(chosen != actions.end());
        (*chosen)->trigger();
        // Deleting the menu keeps a later call's findChild from returning this stale menu instead
        // of the one built for that call.
        delete menu;
    }

    // Counts draw records from the file size, 40 bytes each. It proves that a correction rewrites
    // in place: three records stay three.
    int recordsInFile() const { return int(test::readBytes(historyPath()).size() / 40); }
    bool marked(int n) const { return m_window->numberField()->marked().contains(n); }
    int markedCount() const { return m_window->numberField()->markedCount(); }

private Q_SLOTS:
    void init()
    {
        // The pinned date lets a new draw in an empty history get a known date, 13.12.2026.
        m_env = std::make_unique<test::WindowTestEnvironment>();
        setTodayForTesting(QDate(2026, 12, 13));
    }

    void cleanup()
    {
        // The window goes first because it was built on the environment's stores. The date is
        // unpinned last.
        m_window.reset();
        m_env.reset();
        setTodayForTesting({});
    }

    void startsOnTheNewestDraw()
    {
        // With three draws the window opens on the newest, draw 2 on 05.01.2022. So 3..22 are
        // marked, the Plus 5 field shows "12342", and all three date boxes list every draw.
        writeHistory(3);
        openWindow();
        QCOMPARE(m_window->windowTitle(), u"Varnaplex 2.7.1.0 - Zentrale"_s);
        for (const QString &box : {u"Combo1"_s, u"ComboBox1"_s, u"Combo2"_s}) {
            QCOMPARE(child<QComboBox>(box)->count(), 3);
            QCOMPARE(child<QComboBox>(box)->currentText(), u"05.01.2022"_s);
        }
        QCOMPARE(markedCount(), 20);
        QVERIFY(marked(3) && marked(22) && !marked(2) && !marked(23));
        QCOMPARE(child<QLineEdit>(u"Edit1"_s)->text(), u"12342"_s);
        QCOMPARE(child<QPushButton>(u"lot22"_s)->font().pointSize(), 12);
        QVERIFY(child<QPushButton>(u"lot22"_s)->font().bold());
        auto *lot2 = child<QPushButton>(u"lot2"_s);
        // The rectangle is taken relative to the P50 panel, so the check does not depend on where
        // the window sits on screen.
        QCOMPARE(QRect(lot2->mapTo(child<QWidget>(u"P50"_s), QPoint(0, 0)), lot2->size()),
                 QRect(31 * 2 - 29, 24, 30, 24));
        QVERIFY(child<QWidget>(u"PInfo"_s)->isVisible());
        // No message at start shows that a valid history raises no warning.
        QVERIFY(m_env->dialogs.messages.isEmpty());
        // Only the captions of the two groups are bold, not the controls in them.
        for (const QString &group : {u"Gr1"_s, u"Gr2"_s})
            QVERIFY(child<QGroupBox>(group)->font().bold());
        for (const QString &box : {u"Combo1"_s, u"ComboBox1"_s})
            QVERIFY(!child<QComboBox>(box)->font().bold());
        QVERIFY(!child<QPushButton>(u"lot2"_s)->font().bold());
        // "Datum" starts enabled; from then on it follows "bis:" like the end box.
        QVERIFY(child<QLabel>(u"Label4"_s)->isEnabled());
        QVERIFY(!child<QComboBox>(u"Combo2"_s)->isEnabled());
        for (bool on : {true, false}) {
            child<QCheckBox>(u"CBbis"_s)->setChecked(on);
            QCOMPARE(child<QLabel>(u"Label4"_s)->isEnabled(), on);
            QCOMPARE(child<QComboBox>(u"Combo2"_s)->isEnabled(), on);
        }
    }

    void twentyFirstNumberIsRefused()
    {
        // The newer of two draws already marks 20 numbers, so a 21st click is refused with one
        // information message and 70 stays unmarked.
        writeHistory(2);
        openWindow();
        QCOMPARE(markedCount(), 20);
        child<QPushButton>(u"lot70"_s)->click();
        QCOMPARE(m_env->dialogs.messages.size(), 1);
        QCOMPARE(m_env->dialogs.messages.first().kind, test::ScriptedDialogs::Message::Information);
        QCOMPARE(m_env->dialogs.messages.first().text,
                 u"Sie haben bereits zwanzig Zahlen gewählt!\n\nFür eine Änderung der Auswahl demarkieren Sie bitte "
                 u"zunächst eine der gewählten Zahlen."_s);
        QVERIFY(!marked(70));
        child<QPushButton>(u"lot5"_s)->click();  // unmark one ...
        child<QPushButton>(u"lot70"_s)->click(); // ... then another may be marked
        QVERIFY(!marked(5) && marked(70));
        QCOMPARE(markedCount(), 20);
        // The swap raises no further message, so there is still only one in total.
        QCOMPARE(m_env->dialogs.messages.size(), 1);
    }

    void newDrawIsSavedWithTheNextDate()
    {
        writeHistory(3);
        openWindow();
        // BNeu clears the number field and dates the new draw one day after the newest, 05.01.2022
        // → 06.01.2022. The draw stays pending until it is saved.
        child<QPushButton>(u"BNeu"_s)->click();
        QCOMPARE(markedCount(), 0);
        QCOMPARE(child<QComboBox>(u"Combo1"_s)->currentText(), u"06.01.2022"_s);
        QVERIFY(m_window->newDrawPending());
        // Numbers are clicked out of order. The saved record holds them sorted, so 3 comes first
        // and 70 last.
        for (int n : {70, 3, 41, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45, 48, 51, 54, 57})
            m_window->BLot50UrClick(n);
        // keyClicks types as a user would, so the field's own input handling sees each digit.
        QTest::keyClicks(child<QLineEdit>(u"Edit1"_s), u"07007"_s);
        child<QPushButton>(u"BSave1"_s)->click();
        // If saving raised a message, the failure shows its text.
        QVERIFY2(m_env->dialogs.messages.isEmpty(), qPrintable(m_env->dialogs.messages.value(0).text));

        DrawHistory saved;
        QVERIFY(loadDrawHistory(historyPath(), saved));
        QCOMPARE(saved.size(), 4);
        const TGewZahlen &newest = saved.draws.back();
        QCOMPARE(dateText(newest.datum), u"06.01.2022"_s);
        QCOMPARE(newest.plus5Text(), u"07007"_s);
        QCOMPARE(int(newest.GZ.front()), 3);
        QCOMPARE(int(newest.GZ.back()), 70);
        QVERIFY(std::is_sorted(newest.GZ.begin(), newest.GZ.end()));
        QCOMPARE(saved.draws[1], steppedDraw(1)); // older draws untouched
        // After the save, both period boxes list the new draw and select it.
        for (const QString &box : {u"ComboBox1"_s, u"Combo2"_s}) {
            QCOMPARE(child<QComboBox>(box)->count(), 4);
            QCOMPARE(child<QComboBox>(box)->currentText(), u"06.01.2022"_s);
        }
        QVERIFY(!m_window->newDrawPending());
    }

    void incompleteInputIsRefused()
    {
        writeHistory(3);
        openWindow();
        const QByteArray before = test::readBytes(historyPath());
        // Four Plus 5 digits make the shown draw incomplete, so the save is refused with the
        // completion message.
        child<QLineEdit>(u"Edit1"_s)->setText(u"1234"_s); // 20 numbers, 4 digits
        child<QPushButton>(u"BSave1"_s)->click();
        // The first BNeu still adds a draw, and Combo1 grows to 4. The second BNeu is refused
        // because that added draw is still incomplete.
        child<QPushButton>(u"BNeu"_s)->click();
        child<QPushButton>(u"BNeu"_s)->click(); // the added draw is not complete yet
        QCOMPARE(m_env->dialogs.messages.size(), 2);
        QVERIFY(m_env->dialogs.messages[0].text.startsWith(u"Bitte komplettieren Sie zunächst Ihre Angaben. Sie müssen "
                                                           u"20 Gewinnzahlen wählen"_s));
        QCOMPARE(m_env->dialogs.messages[1].text,
                 u"Bitte komplettieren Sie zunächst Ihre vorherigen Angaben.\n\nIch breche erst einmal ab."_s);
        QCOMPARE(child<QComboBox>(u"Combo1"_s)->count(), 4);
        QCOMPARE(m_env->stores.draws.size(), 3); // the new draw stays apart until saved
        // The byte-for-byte comparison shows that neither refusal touched the file.
        QCOMPARE(test::readBytes(historyPath()), before);
    }

    void unreadableHistoryIsNeverWrittenOver()
    {
        // Far too large to be a history: nothing of it is read, and saving
        // must not replace it with the one draw entered now.
        QVERIFY(test::writeSparseFile(historyPath(), test::kHugeFileSize));
        openWindow();
        // The one message at open gives the reason the history was not read.
        QCOMPARE(m_env->dialogs.messages.size(), 1); // the reason it was not read
        child<QPushButton>(u"BNeu"_s)->click();
        for (int n = 1; n <= 20; ++n)
            m_window->BLot50UrClick(n);
        child<QLineEdit>(u"Edit1"_s)->setText(u"12345"_s);
        child<QPushButton>(u"BSave1"_s)->click();
        QCOMPARE(m_env->dialogs.messages.size(), 2);
        QCOMPARE(m_env->dialogs.messages[1].text, unreadHistoryMessage());
        // The size is unchanged, so nothing was written. The draw stays pending, so the typed
        // input is kept.
        QCOMPARE(QFileInfo(historyPath()).size(), test::kHugeFileSize);
        QVERIFY(m_window->newDrawPending());
    }

    void correctionKeepsTheRecordCount()
    {
        writeHistory(3);
        openWindow();
        auto *combo1 = child<QComboBox>(u"Combo1"_s);
        // Index 0 is draw 0 with 1..20. Unmarking 1 and marking 70 gives 2..20 and 70 in the saved
        // record, which keeps its date while the file keeps three records.
        combo1->setCurrentIndex(0);
        QVERIFY(marked(1) && marked(20));
        m_window->BLot50UrClick(1);
        m_window->BLot50UrClick(70);
        child<QPushButton>(u"BSave1"_s)->click();
        QVERIFY(m_env->dialogs.messages.isEmpty());
        QCOMPARE(recordsInFile(), 3);
        DrawHistory saved;
        QVERIFY(loadDrawHistory(historyPath(), saved));
        QCOMPARE(int(saved.draws[0].GZ.front()), 2);
        QCOMPARE(int(saved.draws[0].GZ.back()), 70);
        QCOMPARE(saved.draws[0].datum, kFirstDay);
        QCOMPARE(saved.draws[2], steppedDraw(2));
        QCOMPARE(child<QComboBox>(u"ComboBox1"_s)->count(), 3);
        // Period boxes still list three draws, because a correction adds none.
        QCOMPARE(child<QComboBox>(u"Combo2"_s)->count(), 3);
    }

    void drawWithoutPlus5IsCorrectedWithoutOne()
    {
        // Older draws of the history carry no Plus 5 number.
        std::vector<TGewZahlen> records{steppedDraw(0), steppedDraw(1)};
        // An empty Plus 5 text marks an older draw that has no Plus 5 number.
        records[0].setPlus5Text(QString());
        QVERIFY(writeDrawHistory(historyPath(), records));
        openWindow();
        child<QComboBox>(u"Combo1"_s)->setCurrentIndex(0);
        // The empty Plus 5 field does not block correcting that draw, and the saved record keeps
        // the empty text.
        QCOMPARE(child<QLineEdit>(u"Edit1"_s)->text(), QString());
        m_window->BLot50UrClick(1);
        m_window->BLot50UrClick(70);
        child<QPushButton>(u"BSave1"_s)->click();
        QVERIFY2(m_env->dialogs.messages.isEmpty(), qPrintable(m_env->dialogs.messages.value(0).text));
        DrawHistory saved;
        QVERIFY(loadDrawHistory(historyPath(), saved));
        QCOMPARE(int(saved.draws[0].GZ.back()), 70);
        QCOMPARE(saved.draws[0].plus5Text(), QString());

        // A new draw still needs its Plus 5 number.
        m_window->BNeuClick();
        for (int n = 51; n <= 70; ++n)
            m_window->BLot50UrClick(n);
        child<QPushButton>(u"BSave1"_s)->click();
        QCOMPARE(m_env->dialogs.messages.size(), 1);
        QVERIFY(m_env->dialogs.messages[0].text.startsWith(u"Bitte komplettieren Sie zunächst Ihre Angaben."_s));
        // The refused save leaves the file at two records.
        QCOMPARE(recordsInFile(), 2);
    }

    void correctionWhileANewDrawIsPendingKeepsItPending()
    {
        writeHistory(3);
        openWindow();
        child<QPushButton>(u"BNeu"_s)->click();
        auto *combo1 = child<QComboBox>(u"Combo1"_s);
        // While a new draw is pending, Combo1 lists it at index 3, after the three saved draws.
        // Index 1 is draw 1, so clicking 2 and 70 corrects that draw.
        combo1->setCurrentIndex(1); // correct an older draw first
        m_window->BLot50UrClick(2);
        m_window->BLot50UrClick(70);
        child<QPushButton>(u"BSave1"_s)->click();
        QVERIFY(m_env->dialogs.messages.isEmpty());
        // Saving the correction writes only the saved draws. The added draw stays pending and is
        // not listed in ComboBox1.
        QCOMPARE(recordsInFile(), 3); // no empty draw in the file
        QVERIFY(m_window->newDrawPending());
        QCOMPARE(child<QComboBox>(u"ComboBox1"_s)->count(), 3);
        DrawHistory saved;
        QVERIFY(loadDrawHistory(historyPath(), saved));
        QCOMPARE(int(saved.draws[1].GZ.back()), 70);

        // Index 3 goes back to the pending draw. With 20 numbers and a Plus 5 it is saved as
        // record 4, dated 06.01.2022, and selected in ComboBox1.
        combo1->setCurrentIndex(3); // then complete the added draw
        for (int n = 31; n <= 50; ++n)
            m_window->BLot50UrClick(n);
        child<QLineEdit>(u"Edit1"_s)->setText(u"55555"_s);
        child<QPushButton>(u"BSave1"_s)->click();
        QCOMPARE(recordsInFile(), 4);
        QVERIFY(loadDrawHistory(historyPath(), saved = {}));
        QCOMPARE(dateText(saved.draws.back().datum), u"06.01.2022"_s);
        QCOMPARE(saved.draws[1].GZ.back(), std::uint8_t(70));
        QCOMPARE(child<QComboBox>(u"ComboBox1"_s)->currentText(), u"06.01.2022"_s);
        QVERIFY(!m_window->newDrawPending());
    }

    void pendingDrawFollowsNewerDrawsFromOutside()
    {
        // An online update adds two draws while a new draw is pending.
        writeHistory(5);
        // The five-draw file is kept as bytes, then the history is rewritten with three draws for
        // the window to open.
        const QByteArray downloaded = test::readBytes(historyPath());
        writeHistory(3);
        openWindow();
        child<QPushButton>(u"BNeu"_s)->click();
        // Merging adds draws 3 and 4 (06.01 and 07.01), which moves the pending draw to the next
        // day, 08.01.2022. Combo1 counts the 5 saved draws plus the pending one, while ComboBox1
        // counts only the 5 saved.
        QCOMPARE(m_env->stores.draws.mergeDownloaded(downloaded).added, 2);
        auto *combo1 = child<QComboBox>(u"Combo1"_s);
        QCOMPARE(combo1->count(), 6);
        QCOMPARE(combo1->currentText(), u"08.01.2022"_s);
        QCOMPARE(child<QComboBox>(u"ComboBox1"_s)->count(), 5);
        for (int n = 51; n <= 70; ++n)
            m_window->BLot50UrClick(n);
        child<QLineEdit>(u"Edit1"_s)->setText(u"54321"_s);
        child<QPushButton>(u"BSave1"_s)->click();
        QVERIFY(m_env->dialogs.messages.isEmpty());
        DrawHistory saved;
        QVERIFY(loadDrawHistory(historyPath(), saved));
        // Saving appends the pending draw as the sixth record.
        QCOMPARE(saved.size(), 6);
        QCOMPARE(dateText(saved.draws.back().datum), u"08.01.2022"_s);
    }

    void aSavedDrawJoinsThePeriodListsOfTheOpenWindows()
    {
        writeHistory(3);
        openWindow();
        // Registering the windows lets the router create them. All three are open before the save,
        // so the slot sees whether they follow it.
        registerStatisticsWindows(m_env->stores);
        registerAnalyseWindow(m_env->stores);
        registerTippcenterWindow(m_env->stores);
        WindowRouter &router = WindowRouter::instance();
        auto *statistics = qobject_cast<TFStatistik1 *>(router.create(WindowId::Statistik1));
        auto *analysis = qobject_cast<TFAnalyse *>(router.create(WindowId::Analyse));
        auto *tips = qobject_cast<TFTippcenter *>(router.create(WindowId::Tippcenter));
        QVERIFY(statistics && analysis && tips);

        child<QPushButton>(u"BNeu"_s)->click();
        for (int n = 51; n <= 70; ++n)
            m_window->BLot50UrClick(n);
        child<QLineEdit>(u"Edit1"_s)->setText(u"54321"_s);
        child<QPushButton>(u"BSave1"_s)->click();
        QVERIFY(m_env->dialogs.messages.isEmpty());

        const QString saved = u"06.01.2022"_s;
        const auto endBox = [](QWidget *window, const QString &name) { return test::child<QComboBox>(window, name); };
        // Each end box gains the saved draw as its fourth entry and selects it. periodEnd and
        // endIndex both give its index 3, and the Tippcenter history model gains a fourth row.
        QCOMPARE(endBox(statistics, u"Co2"_s)->count(), 4);
        QCOMPARE(endBox(statistics, u"Co2"_s)->currentText(), saved);
        QCOMPARE(statistics->periodEnd(), 3);
        QCOMPARE(endBox(analysis, u"Combo2"_s)->count(), 4);
        QCOMPARE(endBox(analysis, u"Combo2"_s)->currentText(), saved);
        QCOMPARE(analysis->endIndex(), 3);
        QCOMPARE(endBox(tips, u"Combo2"_s)->count(), 4);
        QCOMPARE(endBox(tips, u"Combo2"_s)->currentText(), saved);
        QCOMPARE(tips->historyModel()->rowCount(), 4);
        for (QComboBox *box : {child<QComboBox>(u"ComboBox1"_s), child<QComboBox>(u"Combo2"_s)})
            QCOMPARE(box->currentText(), saved);
    }

    // The history goes out as text and comes back in only when every line
    // is good and the player says yes; the date lists then follow.
    void drawsGoOutAsTextAndComeBackAfterACheckAndAQuestion()
    {
        writeHistory(3);
        openWindow();
        using Kind = test::ScriptedDialogs::Message::Kind;
        test::ScriptedDialogs &dialogs = m_env->dialogs;

        const QString exported = m_env->folder.file(u"draws.csv"_s);
        // The name is given without an extension, yet the export writes draws.csv.
        dialogs.nextFileNames({m_env->folder.file(u"draws"_s)});
        child<QAction>(u"ActionExportDraws"_s)->trigger();
        // The export must equal the CSV formatting of the decoded history file, byte for byte.
        QCOMPARE(test::readBytes(exported), formatDrawCsv(decodeDraws(test::readBytes(historyPath()))).toUtf8());
        QCOMPARE(dialogs.messages.size(), 1);
        // Afterwards a single message reports the count of exported draws.
        QVERIFY(dialogs.messages[0].text.startsWith(u"3 Ziehungen nach"_s));

        std::vector<TGewZahlen> longer;
        for (int d = 0; d < 5; ++d)
            longer.push_back(steppedDraw(d));
        const QString good = m_env->folder.file(u"good.csv"_s);
        QVERIFY(test::writeBytes(good, formatDrawCsv(longer).toUtf8()));
        const QString bad = m_env->folder.file(u"bad.csv"_s);
        // Five good draw lines plus one malformed line.
        QVERIFY(test::writeBytes(bad, formatDrawCsv(longer).toUtf8() + "07.01.2022;1;2;3\n"));

        dialogs.messages.clear();
        dialogs.nextFileNames({bad});
        child<QAction>(u"ActionImportDraws"_s)->trigger();
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].kind, Kind::Error);
        QVERIFY2(dialogs.messages[0].text.contains(u"5 Ziehungen gelesen, dann:\nZeile 7: "_s),
                 qPrintable(dialogs.messages[0].text));
        QCOMPARE(recordsInFile(), 3);

        // No comes first, then Yes. Both ask the same question, which names the count and the date
        // range. Only after Yes does the file hold five records, followed by a confirmation.
        for (UserDialogs::Answer answer : {UserDialogs::Answer::No, UserDialogs::Answer::Yes}) {
            dialogs.messages.clear();
            dialogs.nextFileNames({good});
            dialogs.nextAnswer(answer);
            child<QAction>(u"ActionImportDraws"_s)->trigger();
            QCOMPARE(dialogs.messages.first().kind, Kind::Question);
            QVERIFY(dialogs.messages.first().text.contains(u"5 Ziehungen gelesen, vom 03.01.2022 bis zum 07.01.2022"_s));
        }
        QCOMPARE(recordsInFile(), 5);
        QCOMPARE(dialogs.messages.last().text, u"5 Ziehungen übernommen."_s);
        // The period boxes reload with the five imported draws.
        for (QComboBox *box : {child<QComboBox>(u"ComboBox1"_s), child<QComboBox>(u"Combo2"_s)})
            QCOMPARE(box->count(), 5);
    }

    void emptyDataFolderStartsAndDatesNewDrawToday()
    {
        openWindow();
        // With no history file, Combo1 is empty with index -1 and the window still starts.
        QCOMPARE(child<QComboBox>(u"Combo1"_s)->count(), 0);
        QCOMPARE(child<QComboBox>(u"Combo1"_s)->currentIndex(), -1);
        child<QPushButton>(u"BNeu"_s)->click();
        // The new draw takes the pinned date, and saving creates a file with one record.
        QCOMPARE(child<QComboBox>(u"Combo1"_s)->currentText(), u"13.12.2026"_s);
        for (int n = 1; n <= 20; ++n)
            m_window->BLot50UrClick(n);
        child<QLineEdit>(u"Edit1"_s)->setText(u"00001"_s);
        child<QPushButton>(u"BSave1"_s)->click();
        QVERIFY(m_env->dialogs.messages.isEmpty());
        QCOMPARE(recordsInFile(), 1);
        QCOMPARE(child<QComboBox>(u"ComboBox1"_s)->currentText(), u"13.12.2026"_s);
    }

    void threeTicketsOpenInDialogOrder()
    {
        writeHistory(2);
        // Tickets chosen in one dialog open in the dialog's order, each in a tab named
        // TabG1..TabG3 with the file's base name as caption.
        const QStringList files
            = {writeTicket(u"Alpha.qtk"_s, ticket({{1, 2, 1, {1, 2}}})),
               writeTicket(u"Beta.qtk"_s, ticket({{2, 3, 2, {5, 6, 7}}})),
               writeTicket(u"Gamma.qtk"_s, ticket({{1, 2, 3, {9, 10}}, {3, 4, 4, {11, 12, 13, 14}}}))};
        openWindow();
        // CBAlle is disabled with no tickets and becomes enabled once three are open.
        QVERIFY(!child<QCheckBox>(u"CBAlle"_s)->isEnabled());
        m_env->dialogs.nextFileNames(files);
        m_window->BOpen1Click();
        // The file dialog opened in the data folder.
        QCOMPARE(m_env->dialogs.fileDialogFolders, QStringList{dataFolder()});
        auto *pc1 = child<QTabWidget>(u"PC1"_s);
        QCOMPARE(pc1->count(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(pc1->widget(i)->objectName(), u"TabG"_s + QString::number(i + 1));
            QCOMPARE(pc1->tabText(i), (QStringList{u"Alpha"_s, u"Beta"_s, u"Gamma"_s}.at(i)));
        }
        QVERIFY(child<QCheckBox>(u"CBAlle"_s)->isEnabled());
        // The PInfo greeting hides once a ticket is shown.
        QVERIFY(!child<QWidget>(u"PInfo"_s)->isVisible());
        QCOMPARE(m_env->stores.tickets.tickets().size(), 3u);

        // The third grid: Plus 5 line, then one row per used field (field 3 as second row).
        TicketTableModel *model = m_window->findChild<TFrFrame1 *>(u"frG3"_s)->model();
        // While it exists, the tester checks the model's structural consistency and reports
        // problems as QtTest failures.
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->index(0, 0).data().toString(), u"12340 | ja"_s);
        QCOMPARE(model->index(0, 1).data().toString(), u"5"_s);
        QCOMPARE(model->index(1, 1).data().toString(), u"10"_s);
        QCOMPARE(model->index(1, 2).data().toString(), u"4"_s);
        QCOMPARE(model->index(1, 6).data().toString(), u"14"_s);
        QCOMPARE(model->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), u"1"_s);
    }

    void unreadableTicketFileLeavesNoTab()
    {
        writeHistory(2);
        const QString good = writeTicket(u"Gut.qtk"_s, ticket({{1, 2, 1, {1, 2}}}));
        const QString unreadable = m_env->folder.file(u"Ordner.qtk"_s);
        // A folder under a ticket file's name cannot be read as a ticket.
        QVERIFY(QDir().mkdir(unreadable)); // a folder under a ticket file's name
        openWindow();
        m_env->dialogs.nextFileNames({unreadable, good});
        m_window->BOpen1Click();
        // One error is shown and no tab is made. The readable file after it still opens as TabG1,
        // and the store holds only that ticket.
        QCOMPARE(m_env->dialogs.messages.size(), 1);
        QCOMPARE(m_env->dialogs.messages[0].kind, test::ScriptedDialogs::Message::Error);
        auto *pc1 = child<QTabWidget>(u"PC1"_s);
        QCOMPARE(pc1->count(), 1);
        QCOMPARE(pc1->tabText(0), u"Gut"_s);
        QCOMPARE(pc1->widget(0)->objectName(), u"TabG1"_s);
        QCOMPARE(m_env->stores.tickets.tickets().size(), 1u);
        // With one ticket CBAlle stays disabled, as it does with none.
        QVERIFY(!child<QCheckBox>(u"CBAlle"_s)->isEnabled());
    }

    void singleDrawHistoryIsShown()
    {
        // With a single draw, that draw is shown: 1..20 and "12340".
        writeHistory(1);
        openWindow();
        QCOMPARE(child<QComboBox>(u"Combo1"_s)->currentText(), u"03.01.2022"_s);
        QCOMPARE(markedCount(), 20);
        QVERIFY(marked(1) && marked(20) && !marked(21));
        QCOMPARE(child<QLineEdit>(u"Edit1"_s)->text(), u"12340"_s);
    }

    void singleDrawEvaluationFillsAColouredResultTab()
    {
        writeHistory(3);
        // Draw 2 holds 3..22, Plus 5 "12342". Field 1: type 10, all ten drawn; field 3: type 6 with 6 hits.
        const QString path = writeTicket(u"Schein.qtk"_s,
                                         ticket({{1, 10, 4, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                                                 {3, 6, 1, {13, 14, 15, 16, 17, 18}},
                                                 {4, 2, 1, {60, 61}}},
                                                "02342"));
        openWindow();
        m_window->SpielscheinOeffnen(path);
        // The default is a single evaluation of the newest draw, which gives one tab named after
        // the ticket and that date.
        child<QPushButton>(u"BAuswerten"_s)->click();
        QVERIFY(m_env->dialogs.messages.isEmpty());

        auto *pcf1 = child<QTabWidget>(u"PCF1"_s);
        QCOMPARE(pcf1->count(), 1);
        QCOMPARE(pcf1->widget(0)->objectName(), u"TabA1"_s);
        QCOMPARE(pcf1->tabText(0), u"Schein (05.01.2022)"_s);
        auto *frame = m_window->findChild<TFrFrame2 *>(u"frA1"_s);
        QCOMPARE(frame->title()->text(), u"Auswertung für den 05.01.2022"_s);
        ResultTableModel *model = frame->model();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // One row per used field, three here.
        QCOMPARE(model->rowCount(), 3);
        auto cell = [&](int row, int column) { return model->index(row, column).data().toString(); };
        QCOMPARE(cell(0, 0), u"05.01.2022"_s);
        // The ticket's "02342" and the draw's "12342" agree in their final four digits, which
        // gives 500.
        QCOMPARE(cell(0, 1), u"500"_s); // four final digits
        QCOMPARE(cell(0, 5), u"1.000.000"_s);
        // Column 6 keeps a running total: 500 + 1.000.000 = 1.000.500,00. Row 2 shows
        // 1.001.000,00, which adds row 1's 500, while its own result cell is "--".
        QCOMPARE(cell(0, 6), u"1.000.500,00"_s);
        // Only the first row of a draw carries its date.
        QCOMPARE(cell(1, 0), QString());
        QCOMPARE(cell(1, 2), u"3"_s);
        QCOMPARE(cell(1, 5), u"500"_s);
        QCOMPARE(cell(2, 5), u"--"_s);
        QCOMPARE(cell(2, 6), u"1.001.000,00"_s);

        auto background = [&](int row, int column) {
            return model->index(row, column).data(Qt::BackgroundRole).value<QBrush>().color();
        };
        auto foreground = [&](int row, int column) {
            return model->index(row, column).data(Qt::ForegroundRole).value<QBrush>().color();
        };
        QCOMPARE(background(0, 5), QColor(254, 187, 54)); // class 1
        QCOMPARE(foreground(0, 5), QColor(Qt::black));
        QVERIFY(model->index(0, 5).data(Qt::FontRole).value<QFont>().bold());
        QCOMPARE(background(1, 5), QColor(65, 105, 225)); // class 5
        QCOMPARE(foreground(1, 5), QColor(Qt::white));
        QCOMPARE(background(0, 1), QColor(255, 215, 0)); // Plus 5 of 500
        QCOMPARE(background(2, 5), QColor(Qt::white));
        QCOMPARE(frame->legend()->findChildren<QLabel *>().size(), 13);
        // Both the result grid and the ticket grid must size their columns so no text is cut.
        QVERIFY(everyTextFits(frame->grid()));
        QVERIFY(everyTextFits(m_window->findChild<TFrFrame1 *>(u"frG1"_s)->grid()));

        // The ticket grid marks exactly the drawn numbers of that draw.
        TicketTableModel *ticketModel = m_window->findChild<TFrFrame1 *>(u"frG1"_s)->model();
        const QColor drawn(193, 255, 193);
        auto ticketBackground = [&](int row, int column) {
            return ticketModel->index(row, column).data(Qt::BackgroundRole).value<QBrush>().color();
        };
        // Field 1's first number, 3, is in draw 2. Field 4's 60 is not.
        QCOMPARE(ticketBackground(0, 3), drawn);
        QCOMPARE(ticketBackground(1, 8), drawn);
        QCOMPARE(ticketBackground(2, 3), QColor(Qt::white)); // 60 was not drawn

        // A range leaves the ticket unmarked and adds a second result tab.
        child<QCheckBox>(u"CBbis"_s)->setChecked(true);
        child<QComboBox>(u"ComboBox1"_s)->setCurrentIndex(0);
        child<QPushButton>(u"BAuswerten"_s)->click();
        // The range covers all three draws. 3 draws × 3 fields gives 9 rows in a new tab, TabA2.
        // The ticket grid loses its marks because no single draw was evaluated.
        QCOMPARE(pcf1->count(), 2);
        QCOMPARE(pcf1->widget(1)->objectName(), u"TabA2"_s);
        QCOMPARE(m_window->findChild<TFrFrame2 *>(u"frA2"_s)->title()->text(),
                 u"Auswertung für die Ausspielungen vom 03.01.2022 bis 05.01.2022"_s);
        QCOMPARE(m_window->findChild<TFrFrame2 *>(u"frA2"_s)->model()->rowCount(), 9);
        QCOMPARE(ticketBackground(0, 3), QColor(Qt::white));
    }

    // Every ticket grid marks the numbers of the one draw evaluated last, a
    // grid opened after the evaluation too; a period marks none.
    void ticketGridsMarkTheLastEvaluatedDraw()
    {
        writeHistory(3); // draw 2 holds 3..22
        openWindow();
        // A's 3 is in draw 2 and 30 is not.
        m_window->SpielscheinOeffnen(writeTicket(u"A.qtk"_s, ticket({{1, 2, 1, {3, 30}}})));
        child<QPushButton>(u"BAuswerten"_s)->click();
        // B opens only after the evaluation. Its first row still marks 22 as drawn and leaves 40
        // white.
        m_window->SpielscheinOeffnen(writeTicket(u"B.qtk"_s, ticket({{1, 2, 1, {22, 40}}})));
        const auto numberColours = [this](const QString &frame) {
            const TicketTableModel *model = m_window->findChild<TFrFrame1 *>(frame)->model();
            QList<QColor> colours;
            for (int column : {3, 4})
                colours.append(model->index(0, column).data(Qt::BackgroundRole).value<QBrush>().color());
            return colours;
        };
        const QColor drawn(193, 255, 193);
        const QColor white(Qt::white);
        QCOMPARE(numberColours(u"frG1"_s), (QList<QColor>{drawn, white}));
        QCOMPARE(numberColours(u"frG2"_s), (QList<QColor>{drawn, white}));

        child<QCheckBox>(u"CBbis"_s)->setChecked(true);
        // The range adds one tab per ticket, two here, to the single tab from before, and clears
        // the marks in every grid.
        child<QPushButton>(u"BAuswerten"_s)->click();
        QCOMPARE(child<QTabWidget>(u"PCF1"_s)->count(), 3);
        QCOMPARE(numberColours(u"frG1"_s), (QList<QColor>{white, white}));
        QCOMPARE(numberColours(u"frG2"_s), (QList<QColor>{white, white}));
    }

    // A result grid's context menu opens the balance of its ticket over the
    // evaluated draws.
    void aResultOffersTheBalanceOfItsTicket()
    {
        writeHistory(3);
        const TSchein record = ticket({{1, 10, 4, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}}, "02342");
        const QString path = writeTicket(u"Schein.qtk"_s, record);
        openWindow();
        registerBilanzWindow(m_env->stores);
        m_window->SpielscheinOeffnen(path);
        child<QCheckBox>(u"CBbis"_s)->setChecked(true);
        // Start index 1 and end index 2 cover draws 1 and 2.
        child<QComboBox>(u"ComboBox1"_s)->setCurrentIndex(1);
        child<QComboBox>(u"Combo2"_s)->setCurrentIndex(2);
        child<QPushButton>(u"BAuswerten"_s)->click();
        QVERIFY(m_env->dialogs.messages.isEmpty());

        QTableView *grid = m_window->findChild<TFrFrame2 *>(u"frA1"_s)->grid();
        // Emitting the grid's signal builds its menu, whose first action opens the balance.
        Q_EMIT grid->customContextMenuRequested(QPoint(5, 5));
        auto *menu = grid->findChild<QMenu *>(u"ResultMenu"_s);
        QVERIFY(menu);
        menu->actions().first()->trigger();
        // Deleting the menu keeps a later findChild from returning it.
        delete menu;

        // existing() returns the window that the action opened and creates none.
        auto *balance = qobject_cast<TFBilanz *>(WindowRouter::instance().existing(WindowId::Bilanz));
        QVERIFY(balance && balance->isVisible());
        QCOMPARE(balance->tickets().size(), 1u);
        QCOMPARE(balance->tickets().front().caption, u"Schein"_s);
        QVERIFY(balance->balance().has_value());
        QCOMPARE(balance->balance()->draws.size(), 2u);
        // The balance counts exactly the two evaluated draws and starts at index 1.
        QCOMPARE(balance->balance()->draws.front().drawIndex, 1);
    }

    void refusedEvaluationsCreateNoTab()
    {
        writeHistory(3);
        openWindow();
        // With no ticket loaded, the evaluation is refused first.
        child<QPushButton>(u"BAuswerten"_s)->click(); // nothing loaded
        m_window->SpielscheinOeffnen(writeTicket(u"A.qtk"_s, ticket({{1, 2, 1, {1, 2}}})));
        child<QCheckBox>(u"CBbis"_s)->setChecked(true);
        child<QComboBox>(u"Combo2"_s)->setCurrentIndex(0); // end before start
        child<QPushButton>(u"BAuswerten"_s)->click();
        // Two refusals give two messages. Neither creates a result tab.
        QCOMPARE(m_env->dialogs.messages.size(), 2);
        QVERIFY(m_env->dialogs.messages[0].text.startsWith(u"Es gibt nichts auszuwerten."_s));
        QCOMPARE(m_env->dialogs.messages[1].text,
                 u"Bitte korrigieren Sie die Angaben für den Auswertungszeitraum.\n\nIch breche erst einmal ab."_s);
        QCOMPARE(child<QTabWidget>(u"PCF1"_s)->count(), 0);
    }

    void onlyTheActiveTicketWithoutAll()
    {
        writeHistory(2);
        openWindow();
        m_window->SpielscheinOeffnen(writeTicket(u"A.qtk"_s, ticket({{1, 2, 1, {1, 2}}})));
        m_window->SpielscheinOeffnen(writeTicket(u"B.qtk"_s, ticket({{1, 2, 1, {3, 4}}})));
        // With CBAlle off, only the current ticket tab, A, is evaluated on the newest of two
        // draws, 04.01.2022.
        child<QTabWidget>(u"PC1"_s)->setCurrentIndex(0);
        child<QCheckBox>(u"CBAlle"_s)->setChecked(false);
        child<QPushButton>(u"BAuswerten"_s)->click();
        QCOMPARE(child<QTabWidget>(u"PCF1"_s)->count(), 1);
        QCOMPARE(child<QTabWidget>(u"PCF1"_s)->tabText(0), u"A (04.01.2022)"_s);
        child<QCheckBox>(u"CBAlle"_s)->setChecked(true);
        child<QPushButton>(u"BAuswerten"_s)->click();
        // With CBAlle on, both tickets add tabs numbered on from the first, so the third page is
        // TabA3.
        QCOMPARE(child<QTabWidget>(u"PCF1"_s)->count(), 3);
        QCOMPARE(child<QTabWidget>(u"PCF1"_s)->widget(2)->objectName(), u"TabA3"_s);
    }

    void tabsTellTicketAndPeriodAndClose()
    {
        writeHistory(3);
        const QString beta = writeTicket(u"Beta.qtk"_s, ticket({{1, 3, 1, {5, 6, 7}}}));
        openWindow();
        m_window->SpielscheinOeffnen(writeTicket(u"Alpha.qtk"_s, ticket({{1, 2, 1, {1, 2}}})));
        m_window->SpielscheinOeffnen(beta);
        m_window->SpielscheinOeffnen(writeTicket(u"Gamma.qtk"_s, ticket({{1, 4, 1, {9, 10, 11, 12}}})));
        auto *pc1 = child<QTabWidget>(u"PC1"_s);
        auto *pcf1 = child<QTabWidget>(u"PCF1"_s);
        // The single evaluation and then the range from index 0 give six tabs, TabA1..TabA6, in
        // ticket order.
        child<QPushButton>(u"BAuswerten"_s)->click();
        child<QCheckBox>(u"CBbis"_s)->setChecked(true);
        child<QComboBox>(u"ComboBox1"_s)->setCurrentIndex(0);
        child<QPushButton>(u"BAuswerten"_s)->click();
        QCOMPARE(tabTexts(pcf1),
                 (QStringList{u"Alpha (05.01.2022)"_s, u"Beta (05.01.2022)"_s, u"Gamma (05.01.2022)"_s,
                              u"Alpha (03.01.2022 bis 05.01.2022)"_s, u"Beta (03.01.2022 bis 05.01.2022)"_s,
                              u"Gamma (03.01.2022 bis 05.01.2022)"_s}));
        QCOMPARE(pcf1->tabToolTip(1), u"Beta: Auswertung für den 05.01.2022"_s);

        // Result tabs: the close button, then the tab's menu.
        QTest::mouseClick(pcf1->tabBar()->tabButton(1, QTabBar::RightSide), Qt::LeftButton);
        // Closing TabA2 moves TabA3 to index 1.
        QCOMPARE(pcf1->count(), 5);
        QCOMPARE(pcf1->widget(1)->objectName(), u"TabA3"_s);
        chooseInTabMenu(pcf1, 1, u"Schließen"_s);
        // The menu's "Schließen" at index 1 removes TabA3. "Alle anderen schließen" at index 2
        // then keeps only TabA5, and "Alle schließen" empties the widget.
        QCOMPARE(pageNames(pcf1), (QStringList{u"TabA1"_s, u"TabA4"_s, u"TabA5"_s, u"TabA6"_s}));
        chooseInTabMenu(pcf1, 2, u"Alle anderen schließen"_s);
        QCOMPARE(pageNames(pcf1), QStringList{u"TabA5"_s});
        chooseInTabMenu(pcf1, 0, u"Alle schließen"_s);
        QCOMPARE(pcf1->count(), 0);

        // A closed ticket tab leaves its file; the others keep their tickets.
        QTest::mouseClick(pc1->tabBar()->tabButton(1, QTabBar::RightSide), Qt::LeftButton);
        // Closing Beta's tab keeps its file. Two tickets remain, so CBAlle stays enabled.
        QCOMPARE(tabTexts(pc1), (QStringList{u"Alpha"_s, u"Gamma"_s}));
        QVERIFY(QFileInfo::exists(beta));
        QVERIFY(child<QCheckBox>(u"CBAlle"_s)->isEnabled());
        child<QPushButton>(u"BAuswerten"_s)->click();
        QCOMPARE(tabTexts(pcf1),
                 (QStringList{u"Alpha (03.01.2022 bis 05.01.2022)"_s, u"Gamma (03.01.2022 bis 05.01.2022)"_s}));
        // Page numbers continue past closed tabs. The next two pages are frA7 and frA8, so frA8
        // holds Gamma.
        const ResultTableModel *gamma = m_window->findChild<TFrFrame2 *>(u"frA8"_s)->model();
        QCOMPARE(gamma->index(0, 3).data().toString(), u"4"_s); // Gamma's KENO-Typ 4, not Beta's 3

        // Only the tab the evaluation starts from when "all" is off.
        child<QCheckBox>(u"CBAlle"_s)->setChecked(false);
        // After Beta's tab is gone, index 1 is Gamma.
        pc1->setCurrentIndex(1);
        child<QPushButton>(u"BAuswerten"_s)->click();
        // The new tab follows the two earlier ones, at index 2.
        QCOMPARE(pcf1->tabText(2), u"Gamma (03.01.2022 bis 05.01.2022)"_s);

        // Without ticket tabs the greeting comes back and there is nothing to evaluate.
        chooseInTabMenu(pc1, 0, u"Alle schließen"_s);
        QCOMPARE(pc1->count(), 0);
        // PInfo returns and CBAlle is disabled again.
        QVERIFY(child<QWidget>(u"PInfo"_s)->isVisible());
        QVERIFY(!child<QCheckBox>(u"CBAlle"_s)->isEnabled());
        child<QPushButton>(u"BAuswerten"_s)->click();
        QCOMPARE(m_env->dialogs.messages.size(), 1);
        QVERIFY(m_env->dialogs.messages[0].text.startsWith(u"Es gibt nichts auszuwerten."_s));
    }

    void settingsListOpensExistingTickets()
    {
        writeHistory(2);
        const QString kept = writeTicket(u"Kept.qtk"_s, ticket({{1, 2, 1, {1, 2}}}));
        // The settings record names a missing ticket and an existing one, each at its own offset.
        test::Bytes record(3152);
        record.text(256, qPrintable(m_env->folder.file(u"Gone.qtk"_s))).text(512, qPrintable(kept));
        QVERIFY(test::writeBytes(m_env->folder.file(u"Einstellungen.vxo"_s), record));
        openWindow();
        QVERIFY(m_env->stores.settings.exists());
        // Only the existing ticket opens. The missing one makes no tab.
        QCOMPARE(child<QTabWidget>(u"PC1"_s)->count(), 1);
        QCOMPARE(child<QTabWidget>(u"PC1"_s)->tabText(0), u"Kept"_s);
    }

    void demoTicketAndNewsNeedTheirSources()
    {
        openWindow();
        child<QPushButton>(u"BDemo"_s)->click();
        child<QPushButton>(u"BAktuell"_s)->click();
        // The demo needs Demo.qtk and the news page needs a connection. Each fails with its own
        // message, and no web view named web1 is made.
        QCOMPARE(m_env->dialogs.messages.size(), 2);
        QCOMPARE(m_env->dialogs.messages[0].text,
                 u"Die Demo-Datei wurde nicht gefunden, offensichtlich wurde sie gelöscht.\n\nIch muss abbrechen."_s);
        QCOMPARE(m_env->dialogs.messages[1].text,
                 u"Für den Seiten-Aufruf muss eine Verbindung zum Internet bestehen."_s);
        QVERIFY(!m_window->findChild<QWidget *>(u"web1"_s));
        QVERIFY(writeTicket(u"Demo.qtk"_s, ticket({{1, 2, 1, {1, 2}}})).size() > 0);
        // Once Demo.qtk exists in the folder, BDemo opens it as tab "Demo".
        child<QPushButton>(u"BDemo"_s)->click();
        QCOMPARE(child<QTabWidget>(u"PC1"_s)->tabText(0), u"Demo"_s);
    }

    void webViewThatCannotStartOffersTheBrowser()
    {
        openWindow();
        // Connected, but the web engine cannot run. Each BAktuell click therefore asks whether to
        // use the standard browser.
        m_env->services.connected = true;
        m_env->services.webEngineUsable = false;
        m_env->dialogs.nextAnswer(UserDialogs::Answer::No);
        m_env->dialogs.nextAnswer(UserDialogs::Answer::Yes);
        for (int click = 0; click < 2; ++click)
            child<QPushButton>(u"BAktuell"_s)->click();
        QCOMPARE(m_env->dialogs.messages.size(), 2);
        for (const auto &message : m_env->dialogs.messages) {
            QCOMPARE(message.kind, test::ScriptedDialogs::Message::Question);
            QCOMPARE(message.text,
                     u"Die eingebaute Web-Ansicht kann auf diesem Rechner nicht arbeiten.\n\n"
                     u"Soll die Seite stattdessen im Standard-Browser geöffnet werden?"_s);
        }
        // With No queued before Yes, only the second click opens the news page URL.
        QCOMPARE(m_env->services.openedUrls, QList<QUrl>{QUrl(newsPageUrl())}); // after the Yes only
        QVERIFY(!m_window->findChild<QWidget *>(u"web1"_s));
        // The button stays enabled and the window stays open after both answers.
        QVERIFY(child<QPushButton>(u"BAktuell"_s)->isEnabled());
        QVERIFY(m_window->isVisible());
    }

    // Ticket entry's changed pages: Abbrechen stays, Ja saves each through
    // its dialog (a cancelled dialog stays), Nein ends without saving.
    void quittingWithAnUnsavedTicketPageAsks()
    {
        writeHistory(3);
        registerTicketEntryWindow();
        openWindow();
        auto *entry = qobject_cast<TFEingabe *>(WindowRouter::instance().create(WindowId::Eingabe));
        QVERIFY(entry);
        // A new, empty entry page does not count as unsaved, so closing asks nothing.
        entry->BNeuClick();
        QVERIFY(m_window->close()); // an empty page is no work
        QVERIFY(m_env->dialogs.messages.isEmpty());

        // The close succeeded, so the window is shown again for the next part.
        m_window->show();
        for (int n : {5, 6})
            entry->tickNumber(1, 1, n);
        // Ticking 5 and 6 in field 1 and setting the stake makes the page count as unsaved work.
        entry->EMusterClick(entryBoxTag(1, 1, kFirstStakeItem));
        const QString question = u"Es gibt ungespeicherte Spielscheine. Vor dem Beenden speichern?"_s;
        m_env->dialogs.nextAnswer(UserDialogs::Answer::Cancel);
        // Cancel keeps the window open after one question.
        QVERIFY(!m_window->close());
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_env->dialogs.messages.size(), 1);
        QCOMPARE(m_env->dialogs.messages[0].kind, test::ScriptedDialogs::Message::Question);
        QCOMPARE(m_env->dialogs.messages[0].text, question);
        m_env->dialogs.nextAnswer(UserDialogs::Answer::Yes); // and then the save dialog is cancelled
        QVERIFY(!m_window->close());
        // The page is still unsaved, because the save dialog was cancelled.
        QVERIFY(entry->hasUnsavedPages());

        m_env->dialogs.nextAnswer(UserDialogs::Answer::Yes);
        // The name is given without an extension and is saved as "Fünf und sechs.qtk". This Yes
        // round adds the third message.
        m_env->dialogs.nextFileNames({m_env->folder.file(u"Fünf und sechs"_s)});
        QVERIFY(m_window->close());
        TSchein saved;
        QVERIFY(ScheinLesen(m_env->folder.file(u"Fünf und sechs.qtk"_s), saved));
        QCOMPARE(usedFields(saved).size(), 1);
        QCOMPARE(m_env->dialogs.messages.size(), 3);

        m_window->show();
        entry->tickNumber(1, 2, 7);
        m_env->dialogs.nextAnswer(UserDialogs::Answer::No);
        // No closes the window without saving, so the entry still holds unsaved pages.
        QVERIFY(m_window->close());
        QCOMPARE(m_env->dialogs.messages.size(), 4);
        QCOMPARE(m_env->dialogs.messages.last().text, question);
        QVERIFY(entry->hasUnsavedPages());
    }

    // A new draw shown with numbers marked: Ja saves it (or, incomplete,
    // stays with the completion message), Nein ends without it.
    void quittingWithAPendingNewDrawAsks()
    {
        writeHistory(3);
        openWindow();
        child<QPushButton>(u"BNeu"_s)->click();
        // A new draw with no numbers yet holds nothing to lose, so closing asks nothing.
        QVERIFY(m_window->close()); // no numbers yet
        m_window->show();
        // Nineteen numbers count as work but leave the draw incomplete.
        for (int n = 1; n <= 19; ++n)
            m_window->BLot50UrClick(n);
        const QString question = u"Die neuen Gewinnzahlen sind noch nicht gespeichert. Vor dem Beenden speichern?"_s;
        m_env->dialogs.nextAnswer(UserDialogs::Answer::Cancel);
        QVERIFY(!m_window->close());
        QCOMPARE(m_env->dialogs.messages.size(), 1);
        QCOMPARE(m_env->dialogs.messages[0].text, question);
        m_env->dialogs.nextAnswer(UserDialogs::Answer::Yes);
        QVERIFY(!m_window->close());
        // Yes tries to save. With 19 numbers the save is refused, so the messages are question,
        // question, completion, and the file keeps three records.
        QCOMPARE(m_env->dialogs.messages.size(), 3);
        QVERIFY(m_env->dialogs.messages[2].text.startsWith(u"Bitte komplettieren Sie zunächst Ihre Angaben."_s));
        QVERIFY(m_window->newDrawPending());
        QCOMPARE(recordsInFile(), 3);

        // The 20th number and a Plus 5 complete the draw. Yes then saves it as record 4 and ends
        // the pending state.
        m_window->BLot50UrClick(70);
        child<QLineEdit>(u"Edit1"_s)->setText(u"70707"_s);
        m_env->dialogs.nextAnswer(UserDialogs::Answer::Yes);
        QVERIFY(m_window->close());
        QCOMPARE(recordsInFile(), 4);
        QVERIFY(!m_window->newDrawPending());

        m_window->show();
        child<QPushButton>(u"BNeu"_s)->click();
        m_window->BLot50UrClick(9);
        // No discards the new draw, so the file stays at four records.
        m_env->dialogs.nextAnswer(UserDialogs::Answer::No);
        QVERIFY(m_window->close());
        QCOMPARE(m_env->dialogs.messages.size(), 5);
        QCOMPARE(m_env->dialogs.messages.last().text, question);
        QCOMPARE(recordsInFile(), 4);
        // Another draw shown instead: the added one holds no numbers to lose.
        m_window->show();
        child<QComboBox>(u"Combo1"_s)->setCurrentIndex(0);
        QVERIFY(m_window->close());
        // Closing while an older draw is shown asks no question.
        QCOMPARE(m_env->dialogs.messages.size(), 5);
    }

    void toolbarOpensAndHelps()
    {
        openWindow();
        // BOpen is enabled even without a history.
        QVERIFY(child<QAction>(u"BOpen"_s)->isEnabled());
        // The environment's services record the help context that BitBtn2 requests.
        child<QAction>(u"BitBtn2"_s)->trigger();
        QCOMPARE(m_env->services.helpContexts, QList<int>{1002});
    }
};

QTEST_MAIN(TFAuswertungTest)
#include "TFAuswertungTest.moc"
