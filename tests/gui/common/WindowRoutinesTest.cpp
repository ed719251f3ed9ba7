/*
 * Exercises the shared window helpers: single-instance opening by name, the drop-down height of
 * date boxes, cell text painting, the bold cell delegate and the help window. Each test builds its
 * own widgets or images and judges the result by window state, view geometry or pixel darkness.
 * Help topics go through the HelpWindow singleton, and every listed context must map to an
 * existing file.
 */
#include "gui/common/WindowRoutines.h"
#include "gui/common/CellDelegate.h"
#include "gui/common/FormControls.h"
#include "gui/common/HelpContexts.h"
#include "gui/common/HelpWindow.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QTextBrowser>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

class WindowRoutinesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void openOrRestoreKeepsOneInstance()
    {
        // This is checked first so that the later true result can only come from this test's
        // FensterZeigen call.
        QVERIFY(!FormOffen(u"TFProbe"_s));
        QWidget *reference = nullptr;
        int created = 0;
        auto factory = [&] {
            ++created;
            return new QWidget;
        };
        // The factory runs only when no window of that name exists. The counter proves that the
        // second and third calls reuse the first window.
        QWidget *first = FensterZeigen(u"TFProbe"_s, reference, factory);
        QVERIFY(FormOffen(u"TFProbe"_s));
        QVERIFY(!FormOffen(u"tfprobe"_s)); // names compare exactly
        first->hide();
        QVERIFY(FormOffen(u"TFProbe"_s)); // hidden windows still exist
        // The window is minimized before the second call, so showing it again must restore it to
        // visible and unminimized.
        first->showMinimized();
        QWidget *second = FensterZeigen(u"TFProbe"_s, reference, factory);
        QCOMPARE(second, first);
        QCOMPARE(created, 1);
        QVERIFY(second->isVisible() && !second->isMinimized());
        // A maximized window is also brought back to no state flags by the next call.
        second->showMaximized();
        QCOMPARE(FensterZeigen(u"TFProbe"_s, reference, factory)->windowState(), Qt::WindowNoState);
        // The factory made the widget without a parent, so the test deletes it itself.
        delete first;
    }

    void dateListsDropDownAtMostTheirLines_data()
    {
        QTest::addColumn<int>("visibleItems");
        QTest::newRow("main window") << 24;
        QTest::newRow("statistics") << 16;
    }

    void dateListsDropDownAtMostTheirLines()
    {
        QFETCH(int, visibleItems);
        QWidget window;
        QComboBox *box = dateBox(u"Combo1"_s, &window, visibleItems);
        // 1500 items far exceed either line limit. Days cycle from 1 to 28, padded to two digits,
        // so i = 30 gives 30 % 28 + 1 = 3, which is "03.01.2022".
        for (int i = 0; i < 1500; ++i)
            box->addItem(u"%1.01.2022"_s.arg(i % 28 + 1, 2, 10, QLatin1Char('0')));
        window.show();
        box->setCurrentIndex(1499);
        box->showPopup();
        const QWidget *popup = box->view()->window();
        QVERIFY(popup->isVisible());
        const int rowHeight = box->view()->sizeHintForRow(0);
        // One row of slack either way is allowed. For example, with 24 lines and 20-pixel rows the
        // view must be between 460 and 500 pixels tall.
        QVERIFY2(box->view()->height() <= (visibleItems + 1) * rowHeight,
                 qPrintable(u"%1 pixels for rows of %2"_s.arg(box->view()->height()).arg(rowHeight)));
        QVERIFY(box->view()->height() >= (visibleItems - 1) * rowHeight);
        box->hidePopup();
    }

    void cellTextIsFilledAlignedAndClipped()
    {
        QImage image(100, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        // The cell spans x from 30 to 49, since right() is left + width - 1. The checks at 29 and
        // 50 therefore look just outside it.
        const QRect cell(30, 0, 20, 20);
        {
            QPainter p(&image);
            p.setBrush(QColor(193, 255, 193));
            p.setPen(Qt::black);
            // Eight W's are wider than 20 pixels, so centred text overflows both sides and only
            // clipping keeps it inside the cell.
            ZellText(p, cell, Qt::AlignHCenter, u"WWWWWWWW"_s);
        }
        // Reports whether any pixel in column x is darker than grey level 100, that is, ink from
        // the black pen.
        auto darkInColumn = [&](int x) {
            for (int y = 0; y < 20; ++y)
                if (qGray(image.pixel(x, y)) < 100)
                    return true;
            return false;
        };
        // Row 0 lies above the glyphs, so this pixel shows only the brush fill.
        QCOMPARE(QColor(image.pixel(cell.left(), 0)), QColor(193, 255, 193)); // filled first
        QVERIFY(darkInColumn(cell.left()));      // the wide text starts left of the cell ...
        QVERIFY(darkInColumn(cell.right()));     // ... and runs past its right edge,
        QVERIFY(!darkInColumn(cell.left() - 1)); // but nothing is drawn outside it
        QVERIFY(!darkInColumn(cell.right() + 1));
        // Mid-height at x 50, the image keeps the white it was filled with.
        QCOMPARE(QColor(image.pixel(cell.right() + 1, 10)), QColor(Qt::white));
    }

    void boldCellsKeepTheGridsFont()
    {
        // A cell that asks for bold is drawn in the grid's font made bold, not
        // in the application's font, also on a device without the grid's font.
        QStandardItemModel model(1, 1);
        // The model's font role carries the application's default font made bold. Only its weight
        // should reach the painted text.
        QFont bold;
        bold.setBold(true);
        model.setData(model.index(0, 0), u"H"_s);
        model.setData(model.index(0, 0), bold, Qt::FontRole);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 100, 60);
        // This is the grid's font at 48 pixels. The check below expects more than 25 inked rows,
        // which a font of this size gives.
        option.font.setPixelSize(48);
        QImage image(100, 60, QImage::Format_RGB32);
        {
            QPainter p(&image);
            CellDelegate().paint(&p, option, model.index(0, 0));
        }
        // Counts the image rows that hold at least one dark pixel, as a measure of the drawn
        // glyph's height.
        int inkRows = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 100) {
                    ++inkRows;
                    break;
                }
            }
        }
        QVERIFY2(inkRows > 25, qPrintable(QString::number(inkRows)));
    }

    void helpOpensTheTopicOrTheContents()
    {
        HelpWindow *help = HelpWindow::instance();
        help->showTopic(1002);
        QCOMPARE(help->currentTopic(), 1002);
        QVERIFY(help->findChild<QTextBrowser *>()->toPlainText().contains(u"Neue Zahlen"_s));
        // An unknown context falls back to topic 1001 and its contents page.
        help->showTopic(4711); // no topic of its own
        QCOMPARE(help->currentTopic(), 1001);
        QVERIFY(help->findChild<QTextBrowser *>()->toPlainText().contains(u"Inhalt"_s));
        help->hide();
        // Every context listed in helpcontext::kAll must resolve to an existing file path.
        for (int context : helpcontext::kAll)
            QVERIFY2(QFile::exists(HelpWindow::topicPath(context)), qPrintable(QString::number(context)));
    }
};

QTEST_MAIN(WindowRoutinesTest)
#include "WindowRoutinesTest.moc"
