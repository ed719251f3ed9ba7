#include "render/SlipPainter.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

constexpr double kDpi = 300.0;
constexpr double kHalfMillimetre = 0.5 / 25.4 * kDpi;

QImage blankA4()
{
    QImage image(qRound(210 / 25.4 * kDpi), qRound(297 / 25.4 * kDpi), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(kDpi / 0.0254));
    image.setDotsPerMeterY(qRound(kDpi / 0.0254));
    image.fill(Qt::white);
    return image;
}

// The bounding box of every pixel that is not white.
QRect ink(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

// The boxes of a "Probedruck" of five fields as a slip has them: numbers 3.7 mm
// apart across and 4 mm down, the type rows "2" to "5" and "6" to "10" (one
// box further left) 4 mm apart, the stakes 3.7 mm apart, the Plus 5 boxes
// 3.6 mm apart.
QList<TestSheetBox> slipSheet()
{
    QList<TestSheetBox> boxes;
    for (int field = 0; field < 5; ++field) {
        const int x1 = 300 + 500 * field;
        for (int number = 1; number <= 70; ++number)
            boxes.append({x1 + (number - 1) % 7 * 37, 500 + (number - 1) / 7 * 40, QString::number(number)});
        for (int type = 2; type <= 10; ++type) {
            const int x = type == 6 ? x1 + 60 : x1 + 100 + (type < 6 ? type - 2 : type - 7) * 40;
            boxes.append({x, type < 6 ? 1500 : 1540, u"Typ "_s + QString::number(type)});
        }
        const int euros[] = {1, 2, 5, 10};
        for (int code = 0; code < 4; ++code)
            boxes.append({x1 + 300 + code * 37, 1800, QString::number(euros[code]) + u" €"_s});
    }
    boxes.append({872, 1982, u"Plus 5 ja"_s});
    boxes.append({908, 1982, u"Plus 5 nein"_s});
    boxes.append({402, 1982, u"Laufzeit"_s});
    return boxes;
}

// How far apart two rectangles are (0 where they touch or overlap).
double distance(const QRectF &a, const QRectF &b)
{
    const double dx = std::max({0.0, b.left() - a.right(), a.left() - b.right()});
    const double dy = std::max({0.0, b.top() - a.bottom(), a.top() - b.bottom()});
    return std::hypot(dx, dy);
}

} // namespace

class SlipPainterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void markLandsWhereItsCoordinatesSay_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<double>("offsetMm");
        QTest::newRow("50 mm, 80 mm") << 500 << 800 << 0.0;
        QTest::newRow("near the corner") << 40 << 30 << 0.0;
        QTest::newRow("printable area 4.2 mm in") << 1200 << 2500 << 4.2;
    }
    void markLandsWhereItsCoordinatesSay()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(double, offsetMm);
        QImage page = blankA4();
        PageGeometry geometry{kDpi, QPointF(offsetMm, offsetMm) / 25.4 * kDpi};
        PlannedSlip slip;
        slip.marks = {{x, y, u"x"_s, MarkColour::Navy, MarkKind::Number}};
        {
            QPainter painter(&page);
            QVERIFY(paintSlip(painter, geometry, slip));
        }
        const QRect box = ink(page);
        QVERIFY(!box.isEmpty());
        // The painter's origin is the printable area's corner: on the paper the
        // image's pixel p lies at p + offset.
        const double left = box.left() + geometry.physicalOffset.x();
        const double bottom = box.bottom() + 1 + geometry.physicalOffset.y();
        const double wantX = x / 254.0 * kDpi;
        const double wantY = y / 254.0 * kDpi;
        const QFontMetricsF metrics(markFont(kDpi), &page);
        QVERIFY2(qAbs(left - wantX) <= kHalfMillimetre, qPrintable(u"left %1, want %2"_s.arg(left).arg(wantX)));
        // The "x" sits on the baseline of a character cell whose top is y.
        QVERIFY2(qAbs(bottom - (wantY + metrics.ascent())) <= kHalfMillimetre,
                 qPrintable(u"bottom %1, want %2"_s.arg(bottom).arg(wantY + metrics.ascent())));
        QVERIFY(box.top() + geometry.physicalOffset.y() >= wantY);
        // The character cell is 3.5 mm high.
        QVERIFY(qAbs(metrics.height() - 35 / 254.0 * kDpi) <= kHalfMillimetre);
        // Navy ink.
        const QColor colour = page.pixelColor(box.center());
        QVERIFY(colour.blue() > colour.red() && colour.blue() > colour.green());
    }

    void aStopEndsThePaintingAfterTheNumberMark()
    {
        QImage page = blankA4();
        PlannedSlip slip;
        slip.marks = {{100, 100, u"x"_s, MarkColour::Navy, MarkKind::Type},
                      {200, 100, u"x"_s, MarkColour::Navy, MarkKind::Number},
                      {1500, 2000, u"x"_s, MarkColour::Navy, MarkKind::Number}};
        int asked = 0;
        QPainter painter(&page);
        QVERIFY(!paintSlip(painter, PageGeometry{kDpi, {}}, slip, [&asked] { return ++asked == 1; }));
        painter.end();
        QCOMPARE(asked, 1);
        QVERIFY(ink(page).right() < 300 / 254.0 * kDpi);
    }

    // Each label of the test sheet is readable beside its own mark: no other
    // mark or label covers it, no other mark is nearer, its letters are at
    // least 1.4 mm high.
    void testSheetLabelsStayClearOfEachOther()
    {
        const QList<TestSheetBox> boxes = slipSheet();
        const QList<PlacedTestBox> placed = placeTestSheet(PageGeometry{kDpi, {}}, boxes);
        QCOMPARE(placed.size(), boxes.size());
        const double smallest = 14 / 254.0 * kDpi;
        for (qsizetype i = 0; i < placed.size(); ++i) {
            const PlacedTestBox &box = placed.at(i);
            QCOMPARE(box.label, boxes.at(i).label);
            QVERIFY2(box.labelCell.height() >= smallest - 1, qPrintable(box.label));
            const double own = distance(box.labelCell, box.markInk);
            for (qsizetype j = 0; j < placed.size(); ++j) {
                if (j == i)
                    continue;
                const PlacedTestBox &other = placed.at(j);
                const QString pair = box.label + u" / "_s + other.label;
                QVERIFY2(!box.labelCell.intersects(other.labelCell), qPrintable(u"labels overlap: "_s + pair));
                QVERIFY2(distance(box.labelCell, other.markInk) > own,
                         qPrintable(u"label nearer to another mark: "_s + pair));
            }
        }
    }

    void yellowSlipNumber()
    {
        QImage page = blankA4();
        PlannedSlip slip;
        slip.marks = {{800, 800, u"12"_s, MarkColour::Yellow, MarkKind::SlipNumber}};
        QPainter painter(&page);
        paintSlip(painter, PageGeometry{kDpi, {}}, slip);
        painter.end();
        const QRect box = ink(page);
        bool yellow = false;
        for (int x = box.left(); x <= box.right() && !yellow; ++x)
            yellow = page.pixelColor(x, box.center().y()) == QColor(255, 255, 0);
        QVERIFY(yellow);
    }
};

QTEST_MAIN(SlipPainterTest)
#include "SlipPainterTest.moc"
