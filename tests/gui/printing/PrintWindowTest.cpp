/*
 * Exercises the slip-printing window TFDruck with Qt Test. Each test builds a fresh
 * WindowTestEnvironment and ScriptedPrinter. The environment's scripted dialogs record every
 * message and hand out queued answers and file names. The printer records setups, jobs, pages and
 * previews. Helpers find widgets by object name and read or write the field grids and the A2 to A4
 * model, so each test can drive the window as a user would. Most printing tests follow the same
 * order of values, auto-fill, extract, save and ticket before the print button, because a run
 * needs a saved format and ticket lines.
 */
#include "app/AppConstants.h"
#include "app/Folders.h"
#include "gui/common/WindowRouter.h"
#include "gui/printing/PrintGrids.h"
#include "gui/printing/SlipPrintRun.h"
#include "gui/printing/TFDetail.h"
#include "gui/printing/TFDruck.h"
#include "gui/printing/TFfrDruck.h"
#include "gui/support/WindowTestEnvironment.h"
#include "printing/SlipFormat.h"
#include "settings/IniFile.h"
#include "settings/SettingsKeys.h"
#include "support/TestSupport.h"
#include "support/TicketFixtures.h"
#include "tickets/TicketFile.h"

#include "ScriptedPrinter.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableView>
#include <QValidator>
#include <QtTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using Answer = vx::UserDialogs::Answer;
using Message = vx::test::ScriptedDialogs::Message;

// One Qt Test object whose private slots are run as test functions. init and cleanup bracket each
// of them.
class PrintWindowTest : public QObject
{
    Q_OBJECT

private:
    // Owns the stores, scripted dialogs, services and temporary folder that the window is built
    // on. It is recreated for every test.
    std::unique_ptr<test::WindowTestEnvironment> m_env;
    std::unique_ptr<test::ScriptedPrinter> m_printer;
    // Stays null until openWindow, so helpers that reach into the window need openWindow first.
    std::unique_ptr<TFDruck> m_window;

    // Showing matters: the window reads its settings keys and loads the saved format file when
    // shown. Settings must therefore be written before this call.
    void openWindow()
    {
        m_window = std::make_unique<TFDruck>(m_env->stores.settings);
        m_window->show();
    }
    // Passes the caller's source location on, so a missing child is reported at the test line that
    // asked for it.
    template <typename T>
    T *child(const QString &name, std::source_location where = std::source_location::current()) const
    {
        return test::child<T>(m_window.get(), name, where);
    }
    QLineEdit *edit(const QString &name) const { return child<QLineEdit>(name); }
    QPushButton *button(const QString &name) const { return child<QPushButton>(name); }
    // The radio buttons are named RG1 plus the position, so position 0 clicks "RG10" and position
    // 2 clicks "RG12".
    void chooseArrangement(int position) { child<QRadioButton>(u"RG1"_s + QString::number(position))->click(); }
    // Row is 1-based and column 0-based. For example, fieldCell(f, 10, 0) reads model row 9,
    // column 0, where a fresh window shows "64".
    QString fieldCell(int field, int row, int column) const
    {
        const TextCellModel *model = m_window->fieldFrame(field)->model();
        return model->data(model->index(row - 1, column), Qt::DisplayRole).toString();
    }
    // Returns the model's verdict, so a caller can see whether the cell refused the text.
    bool setFieldCell(int field, int row, int column, const QString &text)
    {
        TextCellModel *model = m_window->fieldFrame(field)->model();
        return model->setData(model->index(row - 1, column), text, Qt::EditRole);
    }
    // Unlike the field grids, the row here is 0-based. Columns 1 and 2 take the x and y values.
    void setA24(int row, const QString &x, const QString &y)
    {
        TextCellModel *model = m_window->a24Model();
        model->setData(model->index(row, 1), x, Qt::EditRole);
        model->setData(model->index(row, 2), y, Qt::EditRole);
    }
    // "1 x 5" with number 1 of field f at (300 + 500 (f - 1), 500) and A2 to A4.
    void enterFewValues(int arrangement = 0)
    {
        chooseArrangement(arrangement);
        for (int field = 1; field <= kSlipFields; ++field)
            setFieldCell(field, 1, 1, QString::number(300 + 500 * (field - 1)));
        setFieldCell(1, 1, 2, u"500"_s);
        setA24(0, u"400"_s, u"1500"_s);
        setA24(1, u"520"_s, u"1540"_s);
        setA24(2, u"600"_s, u"1800"_s);
    }
    // Returns a copy, so later messages don't show up in a list taken earlier.
    QList<Message> messages() const { return m_env->dialogs.messages; }
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const Message &m : m_env->dialogs.messages)
            texts.append(m.text);
        return texts;
    }
    // Each call rewrites the same six-line ticket file. qFatal ends the whole run on failure,
    // since every caller needs the file.
    QString ticketPath()
    {
        const QString path = m_env->folder.file(u"Sechs.qtk"_s);
        if (!ScheinSchreiben(path, test::sixLineTicket()))
            qFatal("ticket not written");
        return path;
    }
    // A format saved from the few values, in memory and in the file.
    QString savedFormat()
    {
        enterFewValues();
        button(u"BAuto"_s)->click();
        button(u"BExtrahieren"_s)->click();
        const QString path = m_env->folder.file(u"Schein.vxdr"_s);
        m_env->dialogs.nextFileNames({path});
        m_window->saveFormatClick();
        return path;
    }

private Q_SLOTS:
    // Runs before every test function, so no scripted answers, messages or printer jobs carry
    // over.
    void init()
    {
        m_env = std::make_unique<test::WindowTestEnvironment>();
        m_printer = std::make_unique<test::ScriptedPrinter>();
    }
    // The window goes first because it was built on the environment's settings store. The
    // environment is released last.
    void cleanup()
    {
        m_window.reset();
        m_printer.reset();
        m_env.reset();
    }

    void layoutAsTheUserKnowsIt()
    {
        openWindow();
        QCOMPARE(m_window->windowTitle(), u"Varnaplex 2.7.1.0"_s);
        QCOMPARE(m_window->centralWidget()->width(), 1140);
        QCOMPARE(m_window->detail()->windowTitle(), u"Varnaplex 2.7.1.0"_s);
        QCOMPARE(edit(u"eAbstandh"_s)->text(), u"220"_s);
        QCOMPARE(edit(u"eAbstandv"_s)->text(), u"360"_s);
        QCOMPARE(edit(u"EZus111"_s)->text(), u"872"_s);
        QCOMPARE(edit(u"EZus122"_s)->text(), u"1982"_s);
        QCOMPARE(edit(u"EZus211"_s)->text(), u"402"_s);
        QVERIFY(edit(u"EZus311"_s)->text().isEmpty());
        QCOMPARE(edit(u"ENrx"_s)->text(), u"800"_s);
        QCOMPARE(edit(u"EStart"_s)->text(), u"1"_s);
        QVERIFY(edit(u"EEnde"_s)->text().isEmpty());
        // A fresh window asks after every slip and has no arrangement chosen.
        QVERIFY(child<QCheckBox>(u"cbFragen"_s)->isChecked());
        QVERIFY(child<QRadioButton>(u"cbBlack"_s)->isChecked());
        QVERIFY(!button(u"BUndo"_s)->isEnabled());
        QVERIFY(!button(u"BExtrahieren"_s)->isEnabled());
        QVERIFY(!button(u"BStop"_s)->isEnabled());
        for (int position = 0; position < 3; ++position)
            QVERIFY(!child<QRadioButton>(u"RG1"_s + QString::number(position))->isChecked());
        for (int field = 1; field <= kSlipFields; ++field) {
            QVERIFY(m_window->findChild<TFfrDruck *>(u"xyFeld"_s + QString::number(field)));
            QCOMPARE(fieldCell(field, 10, 0), u"64"_s);
        }
        // The models of every grid hold together.
        QList<std::shared_ptr<QAbstractItemModelTester>> testers;
        for (QAbstractItemModel *model : std::initializer_list<QAbstractItemModel *>{
                 m_window->fieldFrame(1)->model(), m_window->a24Model(), m_window->detail()->numberModel(),
                 m_window->detail()->typeModel(), m_window->detail()->stakeModel(), m_window->tipRows()})
            testers.push_back(std::make_shared<QAbstractItemModelTester>(
                model, QAbstractItemModelTester::FailureReportingMode::QtTest));
        QCOMPARE(m_window->detail()->numberModel()->rowCount(), 70);
        QCOMPARE(m_window->detail()->numberModel()->columnCount(), 13);
        QCOMPARE(m_window->detail()->typeModel()->rowCount(), 12);
        QCOMPARE(m_window->detail()->stakeModel()->rowCount(), 6);
        // Ticking cbNur shrinks the stake model from six rows to a single row "für alle".
        child<QCheckBox>(u"cbNur"_s)->setChecked(true);
        QCOMPARE(m_window->detail()->stakeModel()->rowCount(), 1);
        const TextCellModel *stakes = m_window->detail()->stakeModel();
        QCOMPARE(stakes->data(stakes->index(0, 0), Qt::DisplayRole).toString(), u"für alle"_s);
        m_window->readTicket(ticketPath());
        QCOMPARE(m_window->tipRows()->rowCount(), 6);
    }

    void keysOutsideTheFilterAreDropped()
    {
        openWindow();
        QLineEdit *b = edit(u"eAbstandh"_s);
        b->clear();
        QTest::keyClicks(b, u"1a2"_s);
        QCOMPARE(b->text(), u"12"_s);
        QLineEdit *h = edit(u"Ehori"_s);
        QTest::keyClicks(h, u"-1x5"_s);
        QCOMPARE(h->text(), u"-15"_s);
        QLineEdit *x = edit(u"EZus111"_s);
        x->clear();
        QTest::keyClicks(x, u"9-9"_s);
        QCOMPARE(x->text(), u"99"_s);
    }

    // The editing shortcuts pass the key filter; a paste takes a number whole
    // (blanks around it aside) and refuses anything else whole.
    void editingShortcutsAndPaste_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("after");
        QTest::newRow("B takes a number") << u"eAbstandh"_s << u"220"_s << u" 150\n"_s << u"150"_s;
        QTest::newRow("B refuses letters") << u"eAbstandh"_s << u"220"_s << u"15a"_s << u"220"_s;
        QTest::newRow("B refuses four digits") << u"eAbstandh"_s << u"220"_s << u"1500"_s << u"220"_s;
        QTest::newRow("the correction takes a minus") << u"Ehori"_s << u"10"_s << u"-15"_s << u"-15"_s;
        QTest::newRow("x= refuses a minus") << u"EZus111"_s << u"872"_s << u"-15"_s << u"872"_s;
    }
    // Copy and cut go to the system clipboard, checked through QGuiApplication. The paste reads
    // the environment's clipboard service, which the row sets beforehand.
    void editingShortcutsAndPaste()
    {
        QFETCH(QString, field);
        QFETCH(QString, start);
        QFETCH(QString, clipboard);
        QFETCH(QString, after);
        openWindow();
        QLineEdit *e = edit(field);
        e->setText(start);
        e->setFocus();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(e->selectedText(), start);
        QTest::keyClick(e, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), start);
        m_env->services.clipboard = clipboard;
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e->text(), after);
        // The cut must write the value left after the paste, whether the paste was taken or
        // refused.
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_X, Qt::ControlModifier);
        QVERIFY(e->text().isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->text(), after);
    }

    // The cells of the field grids take the same keys and pastes as the edits.
    void fieldGridCellsTakeAPastedNumberOnly()
    {
        openWindow();
        auto *grid = m_window->fieldFrame(1)->findChild<QTableView *>(u"Gxy"_s);
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 1));
        // F2 opens the cell editor, a QLineEdit child of the grid, which gets the same paste rule
        // as the edits.
        QTest::keyClick(grid, Qt::Key_F2);
        auto *cell = grid->findChild<QLineEdit *>();
        QVERIFY(cell);
        m_env->services.clipboard = u"12a"_s;
        QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
        // "12a" is refused whole, so the empty editor stays empty rather than keeping "12".
        QVERIFY(cell->text().isEmpty());
        m_env->services.clipboard = u"300"_s;
        QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(cell->text(), u"300"_s);
        // Whatever comes in past the keys meets the same rule.
        QVERIFY(cell->validator());
        QString letters = u"3a"_s;
        int at = 2;
        // Validating "3a" with the cursor after the letter must fail, so text set without keys
        // meets the same rule.
        QCOMPARE(cell->validator()->validate(letters, at), QValidator::Invalid);
    }

    // Where a cut would hide a digit: every column of the line grid is as wide
    // as its header (no cell has more digits), and the grid shows them all.
    void theLineGridShowsEveryColumnWhole()
    {
        openWindow();
        auto *grid = child<QTableView>(u"GReihen"_s);
        const QFontMetrics header = grid->horizontalHeader()->fontMetrics();
        const QFontMetrics cells = grid->fontMetrics();
        // The 4 pixels leave room for the cell margins. "70" is the widest cell text the test
        // checks each column against.
        for (int c = 0; c < TipRowModel::ColumnCount; ++c) {
            const QString title = grid->model()->headerData(c, Qt::Horizontal).toString();
            QVERIFY2(grid->columnWidth(c) >= header.horizontalAdvance(title) + 4, qPrintable(title));
            QVERIFY2(grid->columnWidth(c) >= cells.horizontalAdvance(u"70"_s) + 4, qPrintable(title));
        }
        // The summed column widths must fit the viewport, so no horizontal scrolling hides a
        // column.
        QVERIFY(grid->horizontalHeader()->length() <= grid->viewport()->width());
    }

    // Running text wraps where the label ends; no word is broken by a hyphen
    // and a blank (a hyphen that stands for a word, "Horizontal- bzw.", stays).
    void noForcedBreaksInTheTexts()
    {
        openWindow();
        // Matches a lower-case letter, a hyphen, a blank and a lower-case letter. The lookahead
        // spares a hyphen followed by "und", "oder" or "bzw.", so "Tipp- reihe" fails the test and
        // "Horizontal- bzw." passes.
        static const QRegularExpression forcedBreak(u"\\p{Ll}- (?!und |oder |bzw\\. )\\p{Ll}"_s);
        QStringList texts;
        // Covers the detail window as well as the main one.
        for (QWidget *window : {static_cast<QWidget *>(m_window.get()), static_cast<QWidget *>(m_window->detail())}) {
            for (const QLabel *label : window->findChildren<QLabel *>())
                texts.append(label->text());
            for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
                texts.append(button->text());
            for (const QGroupBox *box : window->findChildren<QGroupBox *>())
                texts.append(box->title());
        }
        for (const QString &text : std::as_const(texts))
            QVERIFY2(!forcedBreak.match(text).hasMatch(), qPrintable(text));
    }

    // A message box shown over the open print window has painted content:
    // nothing of the print window covers or blanks a dialog.
    void aBoxOverThePrintWindowHasPaintedContent()
    {
        openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QMessageBox box(QMessageBox::Information, productName(), u"Bitte markieren Sie 20 Zahlen."_s, QMessageBox::Ok,
                        m_window.get());
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCoreApplication::processEvents();
        // Grabs the box's own window from its screen, so anything drawn over it would show in the
        // image.
        const QImage shot = box.screen()->grabWindow(box.winId()).toImage();
        // On a device pixel ratio of 2, a 300 × 120 box must give a 600 × 240 image.
        QCOMPARE(shot.size(), box.size() * box.devicePixelRatio());
        int dark = 0;
        int light = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                (qGray(shot.pixel(x, y)) < 100 ? dark : light) += 1;
        // Mostly the light face of the box, with the dark ink of its text.
        QVERIFY2(light > 4 * dark && dark > 0, qPrintable(u"%1 dark, %2 light"_s.arg(dark).arg(light)));
    }

    void autoFillUndoAndClear()
    {
        openWindow();
        // Auto-fill without a chosen arrangement is refused with a message and changes nothing.
        button(u"BAuto"_s)->click();
        QCOMPARE(messageTexts(),
                 QStringList{u"Bitte geben Sie die Tippfelder-Anordnung im Fenster unten links an."
                             u"\n\nIch breche erst einmal ab."_s});
        enterFewValues();
        // A value typed before auto-fill must survive it. Row 5 of field 2 keeps "777" while the
        // other cells are filled.
        setFieldCell(2, 5, 1, u"777"_s);
        button(u"BAuto"_s)->click();
        QCOMPARE(fieldCell(1, 10, 1), u"300"_s);
        // Row 10 of field 1 gets the x of row 1 (300) and a y of 860 derived from the entered
        // values.
        QCOMPARE(fieldCell(1, 10, 2), u"860"_s);
        QCOMPARE(fieldCell(2, 5, 1), u"777"_s);
        QVERIFY(button(u"BExtrahieren"_s)->isEnabled());
        QCOMPARE(button(u"BUndo"_s)->text(), u"Ausfüllen rückgängig"_s);
        QVERIFY(button(u"BUndo"_s)->isEnabled());

        button(u"BUndo"_s)->click();
        // Undo restores the grids as they were before the fill: the filled y vanishes and the
        // typed y of row 1 stays.
        QCOMPARE(fieldCell(1, 10, 2), QString());
        QCOMPARE(fieldCell(1, 1, 2), u"500"_s);
        QVERIFY(!button(u"BUndo"_s)->isEnabled());
        QVERIFY(!button(u"BExtrahieren"_s)->isEnabled());

        button(u"BAuto"_s)->click();
        // Clearing all is undoable too, and the undo button's text names which action it reverts.
        button(u"BAlle"_s)->click();
        QCOMPARE(fieldCell(1, 1, 1), QString());
        QCOMPARE(button(u"BUndo"_s)->text(), u"Löschen rückgängig"_s);
        QVERIFY(!button(u"BExtrahieren"_s)->isEnabled());
        button(u"BUndo"_s)->click();
        QCOMPARE(fieldCell(5, 10, 2), u"860"_s);
        QVERIFY(button(u"BExtrahieren"_s)->isEnabled()); // field 5 has a y for 64
    }

    // Auto-fill → extract → save → load gives the same grids and the same record.
    void formatRoundTrip()
    {
        openWindow();
        const QString path = savedFormat();
        QVERIFY(m_window->detail()->isVisible());
        QCOMPARE(child<QLineEdit>(u"EDatei"_s)->text(), u"Gespeichert: Schein.vxdr"_s);
        // The file must hold exactly the encoded in-memory format, with TDruckFormat::Size bytes.
        const QByteArray bytes = test::readBytes(path);
        QCOMPARE(bytes.size(), TDruckFormat::Size);
        QCOMPARE(bytes, encodeDruckFormat(m_window->formatInMemory()));
        QCOMPARE(*m_window->formatInMemory().numberBox(5, 70), (BoxPoint{2522, 860}));
        QCOMPARE(*m_window->formatInMemory().stakeBox(1, 4), (BoxPoint{711, 1800}));
        // The settings file on disk must name the saved format file.
        const IniFile settings(dataFilePath(settingsFileName()));
        QCOMPARE(settings.read(settingskeys::Formatdatei), path);

        // A second window loads the format when shown, from the settings.
        m_window.reset();
        m_env->dialogs.messages.clear();
        openWindow();
        QCOMPARE(child<QLineEdit>(u"EDatei"_s)->text(), u"Geöffnet: Schein.vxdr"_s);
        QVERIFY(child<QRadioButton>(u"RG10"_s)->isChecked());
        QCOMPARE(fieldCell(3, 10, 1), u"1300"_s);
        QCOMPARE(fieldCell(3, 10, 2), u"860"_s);
        // The loaded format must encode to the very bytes saved, so load and save are inverse.
        QCOMPARE(encodeDruckFormat(m_window->formatInMemory()), bytes);
        const QString again = m_env->folder.file(u"Wieder.vxdr"_s);
        m_env->dialogs.nextFileNames({again});
        m_window->saveFormatClick();
        QCOMPARE(test::readBytes(again), bytes);
        QVERIFY(messages().isEmpty());
        // The settings key keeps the first file.
        QCOMPARE(settings.read(settingskeys::Formatdatei), path);
    }

    void savingWithAnEmptyCoordinateCellWritesNothing()
    {
        openWindow();
        enterFewValues();
        button(u"BAuto"_s)->click();
        button(u"BExtrahieren"_s)->click();
        TextCellModel *types = m_window->detail()->typeModel();
        // Empties one coordinate cell of the type model after extraction, so the save meets a cell
        // that is not an integer.
        types->setData(types->index(3, 4), QString(), Qt::EditRole);
        const QString path = m_env->folder.file(u"Leer.vxdr"_s);
        m_env->dialogs.nextFileNames({path});
        m_window->saveFormatClick();
        // The save is refused as a whole: no file, and the integer error for the empty text is
        // reported.
        QVERIFY(!QFile::exists(path));
        QCOMPARE(messages().last().kind, Message::Error);
        QCOMPARE(messages().last().text, u"'' ist kein gültiger Integerwert"_s);
    }

    void baseDataRoundTrip()
    {
        openWindow();
        button(u"BBasisSave"_s)->click();
        // Without an arrangement the save is refused with one message, and the file dialog never
        // takes a name.
        QCOMPARE(messages().size(), 1); // no arrangement: refused before the dialog
        enterFewValues(2);
        setFieldCell(4, 1, 2, u"1000"_s);
        const QString path = m_env->folder.file(u"Basis"_s);
        m_env->dialogs.nextFileNames({path});
        button(u"BBasisSave"_s)->click();
        // The save appends ".vxba" to the chosen name and writes TBasisDaten::Size bytes.
        QCOMPARE(test::readBytes(path + u".vxba"_s).size(), TBasisDaten::Size);

        // Auto-fill and a different arrangement change the window, so the open below must restore
        // both.
        button(u"BAuto"_s)->click();
        m_env->dialogs.nextFileNames({path + u".vxba"_s});
        chooseArrangement(0);
        button(u"BBasisOpen"_s)->click();
        QVERIFY(child<QRadioButton>(u"RG12"_s)->isChecked());
        QCOMPARE(fieldCell(4, 1, 2), u"1000"_s);
        QCOMPARE(fieldCell(1, 2, 1), QString()); // every other row emptied
        // Opening base data is undoable in the same way as a clear.
        QCOMPARE(button(u"BUndo"_s)->text(), u"Löschen rückgängig"_s);
    }

    void ticketLinesAndSlipCount()
    {
        openWindow();
        chooseArrangement(0);
        // Reading the ticket ticks cbZus1 and sets the end line to the ticket's six lines.
        QVERIFY(m_window->readTicket(ticketPath()));
        QVERIFY(child<QCheckBox>(u"cbZus1"_s)->isChecked());
        QCOMPARE(edit(u"EEnde"_s)->text(), u"6"_s);
        QCOMPARE(child<QLabel>(u"LAnzTs"_s)->text(), u"2"_s);
        // The slip count follows the arrangement: two slips for position 0, one for position 1.
        chooseArrangement(1);
        QCOMPARE(child<QLabel>(u"LAnzTs"_s)->text(), u"1"_s);
        edit(u"EStart"_s)->setText(u"3"_s);
        // An end before the start leaves the slip count as it was.
        edit(u"EEnde"_s)->setText(u"2"_s); // before the start: unchanged
        QCOMPARE(child<QLabel>(u"LAnzTs"_s)->text(), u"1"_s);
        const TipRowModel *rows = m_window->tipRows();
        QCOMPARE(rows->data(rows->index(5, 0), Qt::DisplayRole).toString(), u"6"_s);
        QCOMPARE(rows->data(rows->index(5, 2), Qt::DisplayRole).toString(), u"1"_s);
        QCOMPARE(rows->data(rows->index(5, 4), Qt::DisplayRole).toString(), u"16"_s);
        QCOMPARE(rows->data(rows->index(5, 5), Qt::DisplayRole).toString(), QString());
    }

    void runAskingAfterEverySlip_data()
    {
        // Answers are queued in order for the slip check question asked after each slip.
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("jobs");
        QTest::addColumn<bool>("stopEnabled");
        const int yes = int(Answer::Yes);
        QTest::newRow("Yes, Yes") << QList<int>{yes, yes} << 2 << false;
        // "No" prints the slip just printed again, so three jobs come from two slips.
        QTest::newRow("Yes, No, Yes: the short slip again") << QList<int>{yes, int(Answer::No), yes} << 3 << false;
        // Cancel ends the run after the first slip and leaves Stop enabled.
        QTest::newRow("Cancel") << QList<int>{int(Answer::Cancel)} << 1 << true;
    }
    void runAskingAfterEverySlip()
    {
        QFETCH(QList<int>, answers);
        QFETCH(int, jobs);
        QFETCH(bool, stopEnabled);
        openWindow();
        savedFormat();
        m_window->readTicket(ticketPath());
        m_env->dialogs.messages.clear();
        for (int a : answers)
            m_env->dialogs.nextAnswer(Answer(a));
        button(u"BAusdruck"_s)->click();
        QCOMPARE(int(m_printer->jobs.size()), jobs);
        for (const auto &job : m_printer->jobs) {
            QCOMPARE(job.title, u"Tippschein-Druck"_s);
            QCOMPARE(int(job.pages.size()), 1);
        }
        // One question per queued answer, all with the same text.
        QCOMPARE(messageTexts(), QStringList(answers.size(), slipCheckQuestion()));
        const QList<QImage> pages = m_printer->allPages();
        // Two different slips give different first and last pages, unless the run stopped after
        // one job.
        QVERIFY(pages.first() != pages.last() || jobs == 1);
        if (jobs == 3)
            QCOMPARE(pages.at(2), pages.at(1)); // No: the same slip with the same number
        QCOMPARE(button(u"BStop"_s)->isEnabled(), stopEnabled);
        QVERIFY(button(u"BAusdruck"_s)->isEnabled());
    }

    // A file printer replaces its file with every job: the run is one job
    // whatever cbFragen says, so the file holds every slip.
    void aRunIntoAFileKeepsEverySlip()
    {
        openWindow();
        savedFormat();
        m_window->readTicket(ticketPath());
        QVERIFY(child<QCheckBox>(u"cbFragen"_s)->isChecked());
        m_printer->toFile = true;
        m_env->dialogs.messages.clear();
        m_env->dialogs.nextAnswer(Answer::Yes);
        button(u"BAusdruck"_s)->click();
        QCOMPARE(int(m_printer->jobs.size()), 1);
        QCOMPARE(int(m_printer->jobs.front().pages.size()), 2);
        QVERIFY(m_printer->allPages().first() != m_printer->allPages().last());
        // The queued Yes is never taken, because no question is asked.
        QVERIFY(messages().isEmpty());
        QVERIFY(!button(u"BStop"_s)->isEnabled());
    }

    void runWithoutQuestionsIsOneJobOfPages()
    {
        openWindow();
        savedFormat();
        m_window->readTicket(ticketPath());
        child<QCheckBox>(u"cbFragen"_s)->setChecked(false);
        m_env->dialogs.messages.clear();
        button(u"BAusdruck"_s)->click();
        QCOMPARE(int(m_printer->jobs.size()), 1);
        QCOMPARE(int(m_printer->jobs.front().pages.size()), 2);
        QVERIFY(messages().isEmpty());

        // Preview and PDF take the same slips.
        button(u"BVorschau"_s)->click();
        QCOMPARE(m_printer->previews.size(), 1);
        QCOMPARE(m_printer->previews.first().size(), 2);
        const QString pdf = m_env->folder.file(u"Scheine"_s);
        m_env->dialogs.nextFileNames({pdf});
        // The chosen name gets ".pdf" appended, and the file starts with the PDF signature.
        button(u"BPdf"_s)->click();
        QVERIFY(test::readBytes(pdf + u".pdf"_s).startsWith("%PDF"));
    }

    void refusalsBeforeTheRun()
    {
        openWindow();
        // With no ticket read there is nothing to print, and the run is refused with a message.
        button(u"BAusdruck"_s)->click();
        QCOMPARE(messageTexts(), QStringList{u"Es gibt nichts zu drucken, ich breche ab."_s});
        m_window->readTicket(ticketPath());
        chooseArrangement(0);
        // A declined printer setup is asked exactly once and ends the run without a job.
        m_printer->acceptSetup = false;
        button(u"BAusdruck"_s)->click();
        QCOMPARE(m_printer->setups, 1);
        QVERIFY(m_printer->jobs.empty());
        m_printer->acceptSetup = true;
        edit(u"EStart"_s)->setText(u"5"_s);
        // A start after the end is refused before any job.
        edit(u"EEnde"_s)->setText(u"4"_s);
        button(u"BAusdruck"_s)->click();
        QCOMPARE(messageTexts().last(),
                 u"Bitte prüfen Sie Start und Ende des Tippreihen-Ausdrucks.\n\nIch breche ab."_s);
        QVERIFY(m_printer->jobs.empty());
        // Empty start and end are filled with the first and last ticket lines, here 1 and 6, and
        // the run goes ahead.
        edit(u"EStart"_s)->clear();
        edit(u"EEnde"_s)->clear();
        child<QCheckBox>(u"cbFragen"_s)->setChecked(false);
        button(u"BAusdruck"_s)->click();
        QCOMPARE(edit(u"EStart"_s)->text(), u"1"_s);
        QCOMPARE(edit(u"EEnde"_s)->text(), u"6"_s);
        QCOMPARE(int(m_printer->jobs.size()), 1);
    }

    void stopAsksAndDisablesItself()
    {
        openWindow();
        // Stop is enabled by hand, since only a running print enables it otherwise.
        button(u"BStop"_s)->setEnabled(true);
        m_env->dialogs.nextAnswer(Answer::No);
        button(u"BStop"_s)->click();
        // Answering No keeps the run going, so Stop stays enabled.
        QVERIFY(button(u"BStop"_s)->isEnabled());
        m_env->dialogs.nextAnswer(Answer::Yes);
        button(u"BStop"_s)->click();
        QVERIFY(!button(u"BStop"_s)->isEnabled());
        QCOMPARE(messageTexts().last(), u"Soll der Ausdruck gestoppt werden?."_s);
    }

    // A stop is taken at the next number mark: the job ends there.
    void aStopEndsTheRunAtTheNextNumberMark()
    {
        // Two marks: a type mark, then a number mark, where the stop callback is consulted.
        PlannedSlip slip;
        slip.marks = {{100, 100, u"x"_s, MarkColour::Navy, MarkKind::Type},
                      {200, 100, u"x"_s, MarkColour::Navy, MarkKind::Number}};
        int asked = 0;
        // The callback returns true on its first call, so the first number mark stops the run. The
        // count shows it was asked once.
        const RunEnd end = runSlipPrinting(*m_printer, {slip, slip}, false, nullptr, [&asked] { return ++asked > 0; });
        QCOMPARE(end, RunEnd::Stopped);
        QCOMPARE(asked, 1);
        QCOMPARE(int(m_printer->jobs.size()), 1);
        QCOMPARE(int(m_printer->jobs.front().pages.size()), 1);
        // The painter must be inactive once the run stops.
        QVERIFY(!m_printer->painter()->isActive());
    }

    void testSheetShowsEveryBox()
    {
        openWindow();
        savedFormat();
        // The test sheet needs a format in memory, which savedFormat supplies.
        button(u"BProbedruck"_s)->click();
        QCOMPARE(int(m_printer->jobs.size()), 1);
        QCOMPARE(m_printer->jobs.front().title, u"Probedruck"_s);
        const QImage &page = m_printer->jobs.front().pages.front();
        // Ink at the box of number 1 of field 1 (30 mm, 50 mm).
        const int x = qRound(300 / 254.0 * test::ScriptedPrinter::kDpi);
        const int y = qRound(500 / 254.0 * test::ScriptedPrinter::kDpi);
        bool inked = false;
        // Any non-white pixel in the 8 × 8 square from that point counts as ink.
        for (int dy = 0; dy < 8 && !inked; ++dy)
            for (int dx = 0; dx < 8 && !inked; ++dx)
                inked = page.pixel(x + dx, y + dy) != qRgb(255, 255, 255);
        QVERIFY(inked);
    }

    void settingsKeysSetTheChecksOnShowing()
    {
        // The keys are written before the window opens, because it reads them when shown.
        IniFile settings(dataFilePath(settingsFileName()));
        QVERIFY(settings.write(settingskeys::Zusatz2, true));
        QVERIFY(settings.write(settingskeys::Fragen, false));
        QVERIFY(settings.write(settingskeys::ScheinNr, true));
        // Points the format key at a file that does not exist, to check that loading on show
        // passes over it.
        QVERIFY(settings.write(settingskeys::Formatdatei, m_env->folder.file(u"fehlt.vxdr"_s)));
        openWindow();
        QVERIFY(child<QCheckBox>(u"cbZus2"_s)->isChecked());
        QVERIFY(!child<QCheckBox>(u"cbZus1"_s)->isChecked());
        QVERIFY(!child<QCheckBox>(u"cbFragen"_s)->isChecked());
        QVERIFY(child<QCheckBox>(u"cbNr"_s)->isChecked());
        QVERIFY(messages().isEmpty()); // a missing format file is passed over
    }

    void aShortFormatFileIsRefused()
    {
        openWindow();
        const QString path = m_env->folder.file(u"Kurz.vxdr"_s);
        // A file of 100 zero bytes is too short to be a format.
        QVERIFY(test::writeBytes(path, QByteArray(100, '\0')));
        m_env->dialogs.nextFileNames({path});
        child<QLineEdit>(u"EDatei"_s)->setText(u"vorher"_s);
        m_window->openFormatClick();
        QCOMPARE(messages().last().kind, Message::Error);
        QVERIFY(messages().last().text.contains(u"4104"_s));
        // A refused file leaves the file name edit as it was.
        QCOMPARE(child<QLineEdit>(u"EDatei"_s)->text(), u"vorher"_s);
    }

    void routedFromTheOtherWindows()
    {
        // Registers the print window with the router on the environment's stores, so other windows
        // can open it by WindowId.
        registerPrintWindow(m_env->stores);
        QWidget *window = WindowRouter::instance().show(WindowId::Druck);
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->objectName(), u"TFDruck"_s);
        // A second show returns the same window instead of building another one.
        QCOMPARE(WindowRouter::instance().show(WindowId::Druck), window);
    }
};

// QTEST_MAIN supplies main and the application object. The moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(PrintWindowTest)
#include "PrintWindowTest.moc"
