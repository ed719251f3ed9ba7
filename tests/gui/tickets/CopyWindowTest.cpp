/*
 * Tests of TFcopy, the window that reads lines of numbers from its text field into a
 * TipLineGridModel grid and saves the grid as a series of ticket files. Each test drives the
 * window through its named children as a user would, with file names and answers queued in the
 * scripted dialogs first. It then compares the recorded messages and dialog folders, the grid
 * cells and the bytes written. The expected files show the layout: six lines per file, with line
 * k's numbers from offset 10·k, its type at 60+k and its stake code at 66+k. A chosen name "Mai"
 * writes Mai-1.qtk, Mai-2.qtk and so on.
 */
#include "app/Folders.h"
#include "gui/common/WindowRouter.h"
#include "gui/support/NamedChild.h"
#include "gui/support/WindowTestEnvironment.h"
#include "gui/tickets/TFcopy.h"
#include "gui/tickets/TipLineGridModel.h"
#include "support/TestSupport.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using vx::test::Bytes;
using Message = vx::test::ScriptedDialogs::Message;

namespace {

// Ends every refusal message compared here; the information shown after a save that leaves older
// files has none.
const QString kAbortNote = u"\n\nIch breche erst einmal ab."_s;

// Files only, sorted by name: a folder named like a ticket file is not listed, and the order is
// fixed for comparison.
QStringList qtkFilesIn(const QString &folder)
{
    return QDir(folder).entryList({u"*.qtk"_s}, QDir::Files, QDir::Name);
}

} // namespace

class CopyWindowTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::WindowTestEnvironment> m_env;
    std::unique_ptr<TFcopy> m_window;
    // Watches the window's model for broken model rules and fails the running test through QtTest.
    std::unique_ptr<QAbstractItemModelTester> m_tester;

    void openWindow()
    {
        m_window = std::make_unique<TFcopy>();
        m_window->show();
        m_tester = std::make_unique<QAbstractItemModelTester>(m_window->gridModel(),
                                                              QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    // Passes the caller's location on, so a missing widget is reported at the test's line.
    template <typename T>
    T *child(const QString &name, std::source_location where = std::source_location::current()) const
    {
        return test::child<T>(m_window.get(), name, where);
    }

    QPlainTextEdit *m1() const { return child<QPlainTextEdit>(u"M1"_s); }
    QPushButton *button(const QString &name) const { return child<QPushButton>(name); }
    // Type 2..10 and stake code 1..4, clicked as the user does.
    void choose(int type, int stakeCode)
    {
        // Buttons are named by index: type 2 is RGTyp0 and type 10 is RGTyp8, and stake code 1 is
        // RGEinsatz0. For example, choose(4, 3) clicks RGTyp2 and RGEinsatz2.
        child<QRadioButton>(u"RGTyp"_s + QString::number(type - 2))->click();
        child<QRadioButton>(u"RGEinsatz"_s + QString::number(stakeCode - 1))->click();
    }
    // The choices come before the click because the read button stays disabled until both a type
    // and a stake are chosen.
    void readText(const QString &text, int type, int stakeCode)
    {
        m1()->setPlainText(text);
        choose(type, stakeCode);
        button(u"BAuslesen"_s)->click();
    }
    QString cell(int row, int column) const
    {
        const TipLineGridModel *model = m_window->gridModel();
        // An empty cell yields an empty string.
        return model->data(model->index(row, column), Qt::DisplayRole).toString();
    }
    QStringList rowTexts(int row) const
    {
        QStringList texts;
        for (int column = 0; column < TipLineGridModel::ColumnCount; ++column)
            texts.append(cell(row, column));
        return texts;
    }
    // Empty when no message was shown, so a comparison fails instead of reading past the list.
    QString lastMessage() const
    {
        return m_env->dialogs.messages.isEmpty() ? QString() : m_env->dialogs.messages.last().text;
    }

private Q_SLOTS:
    void init() { m_env = std::make_unique<test::WindowTestEnvironment>(); }
    // The tester goes before the window whose model it watches, and the window goes before the
    // environment whose stores and dialogs it uses.
    void cleanup()
    {
        m_tester.reset();
        m_window.reset();
        m_env.reset();
    }

    void layoutAsThePlayerKnowsIt()
    {
        openWindow();
        QCOMPARE(m_window->windowTitle(), u"Varnaplex 2.7.1.0 "_s);
        QCOMPARE(m_window->size(), QSize(838, 482));
        // The fixed size must not be smaller than the layout needs.
        QVERIFY(m_window->minimumSizeHint().width() <= 838 && m_window->minimumSizeHint().height() <= 482);

        QCOMPARE(child<QGroupBox>(u"RGTyp"_s)->title(), u"KENO-Typ"_s);
        QCOMPARE(child<QGroupBox>(u"RGEinsatz"_s)->title(), u"Einsatz"_s);
        // Items fill the columns from top to bottom: "2 3 4 | 5 6 7 | 8 9 10" and "1 € 2 € | 5 € 10 €".
        const struct
        {
            QString group;
            QStringList items;
            int perColumn;
        } groups[] = {
            {u"RGTyp"_s, {u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s}, 3},
            {u"RGEinsatz"_s, {u"1 €"_s, u"2 €"_s, u"5 €"_s, u"10 €"_s}, 2},
        };
        // Example: RGTyp item 4 ("6"), with three per column, sits at row 4 % 3 = 1 and column 4 /
        // 3 = 1.
        for (const auto &g : groups) {
            auto *grid = qobject_cast<QGridLayout *>(child<QGroupBox>(g.group)->layout());
            QVERIFY(grid);
            for (int i = 0; i < g.items.size(); ++i) {
                auto *item = child<QRadioButton>(g.group + QString::number(i));
                QCOMPARE(item->text(), g.items.at(i));
                QVERIFY(!item->isChecked());
                int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
                grid->getItemPosition(grid->indexOf(item), &row, &column, &rowSpan, &columnSpan);
                QCOMPARE(row, i % g.perColumn);
                QCOMPARE(column, i / g.perColumn);
            }
        }

        const struct
        {
            QString name;
            QString caption;
            QString hint;
        } buttons[] = {
            {u"BCloseTop"_s, u"Sch&ließen"_s, u"Programm beenden"_s},
            {u"BCloseBottom"_s, u"Sch&ließen"_s, u"Programm beenden"_s},
            {u"BEingabe"_s, u"Spielschein einzeln\neingeben"_s, u"Tippreihen eingeben..."_s},
            {u"BOpen"_s, u"Text-Datei\nöffnen"_s, QString()},
            {u"BZwischenablage"_s, u"Reihen aus\nZwischenablage"_s, QString()},
            {u"BAuslesen"_s, u"Textfeld\nauslesen"_s, QString()},
            {u"BSave"_s, u"Als Spielscheine\nspeichern"_s, QString()},
        };
        for (const auto &b : buttons) {
            QCOMPARE(button(b.name)->text(), b.caption);
            QCOMPARE(button(b.name)->toolTip(), b.hint);
        }
        QVERIFY(!button(u"BAuslesen"_s)->isEnabled());
        // MPuf stays hidden; after a read it holds a copy of the text that was read.
        QVERIFY(!child<QPlainTextEdit>(u"MPuf"_s)->isVisible());
        QCOMPARE(m1()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

        const TipLineGridModel *model = m_window->gridModel();
        QCOMPARE(model->rowCount(), 0);
        // One column of line numbers, then ten number columns.
        QCOMPARE(model->columnCount(), 11);
        QCOMPARE(model->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), u"  Reihe"_s);
        for (int column = 1; column <= 10; ++column) {
            QCOMPARE(model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(), QString::number(column));
            QCOMPARE(model->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        }
        auto *g1 = child<QTableView>(u"G1"_s);
        QVERIFY(g1->columnWidth(0) >= 44);
        QCOMPARE(g1->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    // The read button waits for both choices and then stays enabled.
    void readButtonNeedsATypeAndAStake()
    {
        openWindow();
        QPushButton *read = button(u"BAuslesen"_s);
        // RGTyp3 and RGTyp5 are types 5 and 7, and RGEinsatz1 is stake code 2; only after that
        // click is the button enabled. The later RGTyp0 and RGEinsatz3 map back to type 2 and code
        // 4.
        child<QRadioButton>(u"RGTyp3"_s)->click();
        QVERIFY(!read->isEnabled());
        child<QRadioButton>(u"RGTyp5"_s)->click();
        QVERIFY(!read->isEnabled());
        child<QRadioButton>(u"RGEinsatz1"_s)->click();
        QVERIFY(read->isEnabled());
        child<QRadioButton>(u"RGTyp0"_s)->click();
        child<QRadioButton>(u"RGEinsatz3"_s)->click();
        QVERIFY(read->isEnabled());
        QCOMPARE(m_window->chosenType(), 2);
        QCOMPARE(m_window->chosenStakeCode(), 4);
    }

    // Load a file, paste from the clipboard at the cursor, read, save.
    void loadPasteReadAndSave()
    {
        openWindow();
        const QString textFile = m_env->folder.file(u"tipps.txt"_s);
        // No mark and no valid UTF-8: the old single-byte code page, with CR LF.
        QVERIFY(test::writeBytes(textFile, "Tipps f\xFCr Mai\r\n 1  2 3 4\r\n\r\n5;6;7;8;9\r\n"));
        m1()->setPlainText(u"wird ersetzt"_s);
        m_env->dialogs.nextFileNames({textFile});
        button(u"BOpen"_s)->click();
        // The open dialog starts in the data folder.
        QCOMPARE(m_env->dialogs.fileDialogFolders, QStringList{dataFolder()});
        QCOMPARE(m1()->toPlainText(), u"Tipps für Mai\n 1  2 3 4\n\n5;6;7;8;9\n"_s);

        // Pasting goes in at the cursor. At the end, after the file's last newline, the
        // tab-separated line becomes the last line. At the start, the clipboard's own newline
        // keeps the pasted line apart from the old first line.
        m1()->moveCursor(QTextCursor::End);
        m_env->services.clipboard = u"10\t20\t30\t40"_s;
        button(u"BZwischenablage"_s)->click();
        m1()->moveCursor(QTextCursor::Start);
        m_env->services.clipboard = u"70,69,68,67\n"_s;
        button(u"BZwischenablage"_s)->click();
        const QString text = u"70,69,68,67\nTipps für Mai\n 1  2 3 4\n\n5;6;7;8;9\n10\t20\t30\t40"_s;
        QCOMPARE(m1()->toPlainText(), text);

        // Type 4 and stake code 3. Of the six lines, the empty one gives no row, leaving five.
        // Each row keeps at most four entries, so "5;6;7;8;9" loses its 9, and words are kept as
        // text until saving.
        readText(text, 4, 3);
        QVERIFY(m_env->dialogs.messages.isEmpty());
        QCOMPARE(m1()->toPlainText(), text); // the user's text stays
        QCOMPARE(child<QPlainTextEdit>(u"MPuf"_s)->toPlainText(), text);
        const TipLineGridModel *model = m_window->gridModel();
        QCOMPARE(model->rowCount(), 5);
        const QString none;
        QCOMPARE(rowTexts(0),
                 (QStringList{u"1"_s, u"70"_s, u"69"_s, u"68"_s, u"67"_s, none, none, none, none, none, none}));
        QCOMPARE(rowTexts(1),
                 (QStringList{u"2"_s, u"Tipps"_s, u"für"_s, u"Mai"_s, none, none, none, none, none, none, none}));
        QCOMPARE(rowTexts(3),
                 (QStringList{u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, none, none, none, none, none, none}));
        // Column 0 numbers the rows from 1, so row index 4 holds 5.
        QCOMPARE(model->data(model->index(4, 0), TipLineGridModel::RawValueRole).toInt(), 5);
        QCOMPARE(model->data(model->index(4, 2), Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::white));
        QCOMPARE(model->data(model->index(4, 2), Qt::TextAlignmentRole).toInt(), int(Qt::AlignHCenter));

        // The words stop the save before the file dialog.
        button(u"BSave"_s)->click();
        // Rows and columns in the message count from 1. The single folder recorded is the open
        // dialog's, so no save dialog was shown.
        QCOMPARE(lastMessage(), u"Reihe 2, Spalte 1: 'Tipps' ist kein gültiger Integerwert."_s + kAbortNote);
        QCOMPARE(m_env->dialogs.fileDialogFolders.size(), 1);

        // From "\n 1" on, only three number lines remain: 1..4, 5..8 and 10 20 30 40.
        m1()->setPlainText(text.sliced(text.indexOf(u"\n 1"_s)));
        button(u"BAuslesen"_s)->click();
        QCOMPARE(model->rowCount(), 3);
        const QString chosen = m_env->folder.file(u"Mai.qtk"_s);
        m_env->dialogs.nextFileNames({chosen});
        const int messages = int(m_env->dialogs.messages.size());
        button(u"BSave"_s)->click();
        // A save with nothing in the way shows no message.
        QCOMPARE(m_env->dialogs.messages.size(), messages);
        QCOMPARE(m_env->dialogs.fileDialogFolders.last(), dataFolder());
        QCOMPARE(qtkFilesIn(m_env->folder.path()), QStringList{u"Mai-1.qtk"_s});
        // Mai.qtk was chosen but Mai-1.qtk was written: numbers at 0, 10 and 20, type 4 three
        // times from 60, and stake code 3 three times from 66.
        QCOMPARE(test::readBytes(m_env->folder.file(u"Mai-1.qtk"_s)),
                 Bytes(79)
                     .raw(0, {1, 2, 3, 4})
                     .raw(10, {5, 6, 7, 8})
                     .raw(20, {10, 20, 30, 40})
                     .raw(60, {4, 4, 4})
                     .raw(66, {3, 3, 3})
                     .bytes());
    }

    // The radio groups at the moment of saving count, not those of reading.
    void saveTakesTheChoicesOfTheMoment()
    {
        openWindow();
        // Read with type 5, each row keeps five numbers. Saving with type 3 and code 4 writes the
        // first three numbers of each row with those choices, and the name without a suffix
        // becomes Neu-1.qtk.
        readText(u"1 2 3 4 5\n6 7 8 9 10"_s, 5, 1);
        choose(3, 4);
        QVERIFY(m_window->saveSeries(m_env->folder.file(u"Neu"_s)));
        QCOMPARE(test::readBytes(m_env->folder.file(u"Neu-1.qtk"_s)),
                 Bytes(79).raw(0, {1, 2, 3}).raw(10, {6, 7, 8}).raw(60, {3, 3}).raw(66, {4, 4}).bytes());
        choose(6, 4);
        // Type 6 needs a sixth number, but the rows hold five, so column 6 is empty and nothing is
        // written.
        QVERIFY(!m_window->saveSeries(m_env->folder.file(u"Sechs.qtk"_s)));
        QCOMPARE(lastMessage(), u"Reihe 1, Spalte 6: '' ist kein gültiger Integerwert."_s + kAbortNote);
        QCOMPARE(qtkFilesIn(m_env->folder.path()), QStringList{u"Neu-1.qtk"_s});
    }

    void refusalsChangeNothing()
    {
        openWindow();
        choose(3, 2);
        // An empty text field.
        button(u"BAuslesen"_s)->click();
        QCOMPARE(lastMessage(), u"Das Textfeld ist leer. Es gibt nichts zu übertragen."_s + kAbortNote);
        QCOMPARE(m_window->gridModel()->rowCount(), 0);
        // Nothing read yet: no file dialog, no file.
        button(u"BSave"_s)->click();
        QCOMPARE(lastMessage(),
                 u"Die Tabelle enthält keine Tippreihen. Bitte lesen Sie zuerst das Textfeld aus."_s + kAbortNote);
        QVERIFY(m_env->dialogs.fileDialogFolders.isEmpty());

        // A repeated number in the eighth line: not even the first six lines are saved.
        QString text;
        // Lines "1 11 21" to "7 17 27", then a blank line that gives no row, then "1 2 1" as row 8
        // with 1 twice.
        for (int i = 1; i <= 7; ++i)
            text += u"%1 %2 %3\n"_s.arg(i).arg(i + 10).arg(i + 20);
        readText(text + u"\n1 2 1\n"_s, 3, 2);
        m_env->dialogs.nextFileNames({m_env->folder.file(u"Mai.qtk"_s)});
        button(u"BSave"_s)->click();
        QCOMPARE(lastMessage(), u"Reihe 8, Spalte 3: 1 steht schon in Spalte 1."_s + kAbortNote);
        QVERIFY(m_env->dialogs.fileDialogFolders.isEmpty());
        QVERIFY(!m_window->saveSeries(m_env->folder.file(u"Mai.qtk"_s)));
        QVERIFY(qtkFilesIn(m_env->folder.path()).isEmpty());

        // A cancelled open dialog and an unreadable file keep the text.
        m1()->setPlainText(u"1 2 3"_s);
        button(u"BOpen"_s)->click();
        QCOMPARE(m1()->toPlainText(), u"1 2 3"_s);
        const QString tooLarge = m_env->folder.file(u"gross.txt"_s);
        // A sparse file one byte over kMaxTipTextSize is refused as too large.
        QVERIFY(test::writeSparseFile(tooLarge, kMaxTipTextSize + 1));
        m_env->dialogs.nextFileNames({tooLarge});
        button(u"BOpen"_s)->click();
        QVERIFY(lastMessage().startsWith(u"Die Datei „"_s + tooLarge + u"“ kann nicht gelesen werden: Zu groß"_s));
        QVERIFY(lastMessage().endsWith(kAbortNote));
        QCOMPARE(m1()->toPlainText(), u"1 2 3"_s);
    }

    // The clear button empties the cells but keeps the lines: saving them
    // stops at the first empty cell.
    void clearingTheGridKeepsItsLines()
    {
        openWindow();
        // Type 2 reads three rows of two numbers. The clear button empties the number cells while
        // column 0 keeps the row numbers, so row index 2 still shows 3.
        readText(u"1 2\n3 4\n5 6"_s, 2, 1);
        button(u"BClearGrid"_s)->click();
        QCOMPARE(m_window->gridModel()->rowCount(), 3);
        QCOMPARE(cell(2, 0), u"3"_s);
        QCOMPARE(cell(2, 1), QString());
        QVERIFY(!m_window->saveSeries(m_env->folder.file(u"Leer.qtk"_s)));
        QCOMPARE(lastMessage(), u"Reihe 1, Spalte 1: '' ist kein gültiger Integerwert."_s + kAbortNote);
        // BDel empties the text field, not the grid.
        button(u"BDel"_s)->click();
        QCOMPARE(m1()->toPlainText(), QString());
    }

    // Seven lines saved as "Mai" over an older series of three: the window
    // asks about Mai-1 and Mai-2 and says that Mai-3 stays beside them; the
    // chosen name itself is never written and never asked about.
    void savingOverAnOlderSeriesAsks()
    {
        openWindow();
        for (const QString &name : {u"Mai.qtk"_s, u"Mai-1.qtk"_s, u"Mai-2.qtk"_s, u"Mai-3.qtk"_s})
            QVERIFY(test::writeBytes(m_env->folder.file(name), "older"));
        QString text;
        for (int i = 1; i <= 7; ++i)
            text += u"%1 %2\n"_s.arg(i).arg(i + 50);
        readText(text, 2, 1);
        const QString question = u"Mai-1.qtk … Mai-2.qtk gibt es schon. Ersetzen?\n\nMai-3.qtk aus einer älteren "
                                 u"Reihe gleichen Namens bleibt neben der neuen Reihe stehen."_s;
        // No and Cancel both stop the save before any file changes.
        for (UserDialogs::Answer answer : {UserDialogs::Answer::No, UserDialogs::Answer::Cancel}) {
            m_env->dialogs.nextFileNames({m_env->folder.file(u"Mai"_s)});
            m_env->dialogs.nextAnswer(answer);
            button(u"BSave"_s)->click();
            QCOMPARE(lastMessage(), question);
            for (const QString &name : {u"Mai.qtk"_s, u"Mai-1.qtk"_s, u"Mai-2.qtk"_s, u"Mai-3.qtk"_s})
                QCOMPARE(test::readBytes(m_env->folder.file(name)), QByteArray("older"));
        }
        m_env->dialogs.nextFileNames({m_env->folder.file(u"Mai"_s)});
        m_env->dialogs.nextAnswer(UserDialogs::Answer::Yes);
        button(u"BSave"_s)->click();
        // Two questions from the loop plus one now, answered Yes, make three messages.
        QCOMPARE(m_env->dialogs.messages.size(), 3);
        // Mai-2.qtk holds only the seventh line: 7 and 57, type 2 at 60, stake code 1 at 66.
        QCOMPARE(test::readBytes(m_env->folder.file(u"Mai-2.qtk"_s)),
                 Bytes(79).raw(0, {7, 57}).u8(60, 2).u8(66, 1).bytes());
        for (const QString &name : {u"Mai.qtk"_s, u"Mai-3.qtk"_s})
            QCOMPARE(test::readBytes(m_env->folder.file(name)), QByteArray("older"));

        // Nothing replaced, an older file beyond: saved, then said.
        QVERIFY(QFile::remove(m_env->folder.file(u"Mai-1.qtk"_s)));
        // One line fits in Mai-1.qtk, which no longer exists, so nothing is asked. The older
        // Mai-2.qtk and Mai-3.qtk are reported after the write as an information.
        readText(u"1 2"_s, 2, 1);
        m_env->dialogs.nextFileNames({m_env->folder.file(u"Mai.qtk"_s)});
        button(u"BSave"_s)->click();
        QCOMPARE(m_env->dialogs.messages.size(), 4);
        QCOMPARE(m_env->dialogs.messages.last().kind, Message::Information);
        QCOMPARE(lastMessage(),
                 u"Mai-2.qtk … Mai-3.qtk aus einer älteren Reihe gleichen Namens bleiben neben der "
                 u"neuen Reihe stehen."_s);
        QCOMPARE(test::readBytes(m_env->folder.file(u"Mai-1.qtk"_s)),
                 Bytes(79).raw(0, {1, 2}).u8(60, 2).u8(66, 1).bytes());
    }

    // File 3 cannot be written: the message says so, and every file is as
    // before the save (the player's older Mai-1.qtk stays).
    void aFailedWriteLeavesNoHalfSeries()
    {
        openWindow();
        QVERIFY(test::writeBytes(m_env->folder.file(u"Mai-1.qtk"_s), "older"));
        QString text;
        // Thirteen lines make Mai-1.qtk to Mai-3.qtk. The folder named Mai-3.qtk makes the third
        // write fail after the Yes for replacing Mai-1.qtk.
        for (int i = 1; i <= 13; ++i)
            text += u"%1 %2\n"_s.arg(i).arg(i + 50);
        readText(text, 2, 1);
        QVERIFY(QDir(m_env->folder.path()).mkdir(u"Mai-3.qtk"_s));
        m_env->dialogs.nextFileNames({m_env->folder.file(u"Mai.qtk"_s)});
        m_env->dialogs.nextAnswer(UserDialogs::Answer::Yes); // replace Mai-1.qtk
        button(u"BSave"_s)->click();
        QCOMPARE(lastMessage(),
                 u"Die Datei „"_s + m_env->folder.file(u"Mai-3.qtk"_s)
                     + u"“ kann nicht geschrieben werden: Das ist ein Ordner.\n\n"
                       u"Keine Datei dieser Reihe wurde verändert."_s
                     + kAbortNote);
        // The folder is not a file and is not listed, so Mai-1.qtk is the only ticket file and
        // still has its older bytes; the grid keeps all 13 rows.
        QCOMPARE(qtkFilesIn(m_env->folder.path()), QStringList{u"Mai-1.qtk"_s});
        QCOMPARE(test::readBytes(m_env->folder.file(u"Mai-1.qtk"_s)), QByteArray("older"));
        QCOMPARE(m_window->gridModel()->rowCount(), 13);
    }

    void closeHelpAndTicketEntry()
    {
        openWindow();
        // The key click only reaches the text field of an active window.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTest::keyClick(m1(), Qt::Key_F1);
        QCOMPARE(m_env->services.helpContexts, QList<int>{1008});
        button(u"BCloseBottom"_s)->click();
        // Closing only hides the window: the same window is shown again, and the other close
        // button hides it too.
        QVERIFY(!m_window->isVisible());
        m_window->show();
        button(u"BCloseTop"_s)->click();
        QVERIFY(!m_window->isVisible());

        QPointer<QWidget> entry;
        // Registers a factory that makes a plain QWidget for the entry window. The QPointer turns
        // null if that widget is deleted, so the check below never reads a deleted widget.
        WindowRouter::instance().registerWindow(WindowId::Eingabe, u"TFEingabe"_s, WindowRouter::Mode::OpenOrRestore,
                                                [&entry] {
                                                    entry = new QWidget;
                                                    return entry.data();
                                                });
        // openWindow replaces the window, which deletes the old one together with the model the
        // old tester watches, so the tester goes first.
        m_tester.reset();
        openWindow();
        QVERIFY(button(u"BEingabe"_s)->isEnabled());
        button(u"BEingabe"_s)->click();
        QVERIFY(entry && entry->isVisible());
    }

    // Created at start like the other start windows, shown on request.
    void theRouterShowsTheOneWindow()
    {
        // The router makes the window hidden and shows the same object on each request, even after
        // it was closed.
        registerCopyWindow();
        QWidget *window = WindowRouter::instance().create(WindowId::Copy);
        QVERIFY(qobject_cast<TFcopy *>(window));
        QCOMPARE(window->objectName(), u"TFcopy"_s);
        QVERIFY(!window->isVisible());
        QCOMPARE(WindowRouter::instance().show(WindowId::Copy), window);
        QVERIFY(window->isVisible());
        window->close();
        QCOMPARE(WindowRouter::instance().show(WindowId::Copy), window);
    }
};

QTEST_MAIN(CopyWindowTest)
#include "CopyWindowTest.moc"
