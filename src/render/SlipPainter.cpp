#include "render/SlipPainter.h"

#include "common/SafeFile.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

constexpr double kTenthsPerInch = 254.0;
constexpr double kMarkHeight = 35.0; // tenths of a millimetre
// The test sheet's labels: as high as room allows between these, and this
// far from the ink of their mark.
constexpr double kLabelHeights[] = {20.0, 17.0, 15.0, 14.0};
constexpr double kLabelGap = 2.5;
const QColor kNavy(0, 0, 128);
const QColor kYellow(255, 255, 0);
const QColor kLabelGrey(90, 90, 90);

// A font whose character cell (ascent and descent) is `height` device units.
QFont cellFont(double height, bool bold)
{
    QFont font(u"Arial"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    font.setPixelSize(100);
    const double cell = QFontMetricsF(font).height();
    font.setPixelSize(qMax(1, qRound(100.0 * height / cell)));
    return font;
}

void drawAtCellCorner(QPainter &painter, const QPointF &corner, const QString &text)
{
    painter.drawText(QPointF(corner.x(), corner.y() + QFontMetricsF(painter.font(), painter.device()).ascent()), text);
}

} // namespace

QPointF PageGeometry::devicePoint(int x, int y) const
{
    const double scale = dotsPerInch / kTenthsPerInch;
    return QPointF(x * scale, y * scale) - physicalOffset;
}

PageGeometry pageGeometry(const QPagedPaintDevice &device)
{
    PageGeometry g;
    g.dotsPerInch = device.logicalDpiX();
    const QPageLayout layout = device.pageLayout();
    const QRect paper = layout.fullRectPixels(device.logicalDpiX());
    const QRect paint = layout.paintRectPixels(device.logicalDpiX());
    g.physicalOffset = QPointF(paint.topLeft() - paper.topLeft());
    return g;
}

QFont markFont(double dotsPerInch)
{
    return cellFont(kMarkHeight * dotsPerInch / kTenthsPerInch, true);
}

QColor markColour(MarkColour colour)
{
    return colour == MarkColour::Yellow ? kYellow : kNavy;
}

bool paintSlip(QPainter &painter, const PageGeometry &geometry, const PlannedSlip &slip,
               const std::function<bool()> &stopNow)
{
    painter.save();
    painter.setFont(markFont(geometry.dotsPerInch));
    for (const SlipMark &mark : slip.marks) {
        painter.setPen(markColour(mark.colour));
        drawAtCellCorner(painter, geometry.devicePoint(mark.x, mark.y), mark.text);
        if (mark.kind == MarkKind::Number && stopNow && stopNow()) {
            painter.restore();
            return false;
        }
    }
    painter.restore();
    return true;
}

QList<PlacedTestBox> placeTestSheet(const PageGeometry &geometry, const QList<TestSheetBox> &boxes)
{
    const double scale = geometry.dotsPerInch / kTenthsPerInch;
    const QFontMetricsF mark(markFont(geometry.dotsPerInch));
    const QRectF markInk = mark.tightBoundingRect(u"x"_s).translated(0, mark.ascent());
    const double gap = kLabelGap * scale;
    struct LabelSize
    {
        QFont font;
        QFontMetricsF metrics;
    };
    QList<LabelSize> sizes;
    for (const double height : kLabelHeights) {
        const QFont font = cellFont(height * scale, false);
        sizes.append({font, QFontMetricsF(font)});
    }

    // Room kept clear around every other mark and label: a label is always
    // nearer its own mark than any other, and never runs into the next one.
    const double clearance = 1.2 * gap;
    QList<PlacedTestBox> placed;
    QList<QRectF> taken; // every mark's ink, then the labels as they are placed
    for (const TestSheetBox &box : boxes) {
        const QPointF corner = geometry.devicePoint(box.x, box.y);
        placed.append({corner, markInk.translated(corner), box.label, {}, {}});
        taken.append(placed.last().markInk.adjusted(-clearance, -clearance, clearance, clearance));
    }
    const auto isFree = [&taken](const QRectF &cell, qsizetype own) {
        for (qsizetype i = 0; i < taken.size(); ++i)
            if (i != own && taken.at(i).intersects(cell))
                return false;
        return true;
    };
    for (qsizetype own = 0; own < placed.size(); ++own) {
        PlacedTestBox &box = placed[own];
        const QRectF ink = box.markInk;
        const auto cellAt = [&ink, gap](int side, const QSizeF &size) {
            const double middle = ink.center().y() - size.height() / 2;
            const double centre = ink.center().x() - size.width() / 2;
            switch (side) {
            case 0: return QRectF(QPointF(ink.right() + gap, middle), size);
            case 1: return QRectF(QPointF(ink.left() - gap - size.width(), middle), size);
            case 2: return QRectF(QPointF(centre, ink.top() - gap - size.height()), size);
            default: return QRectF(QPointF(centre, ink.bottom() + gap), size);
            }
        };
        const auto sizeOf = [&box](const LabelSize &size) {
            return QSizeF(size.metrics.horizontalAdvance(box.label), size.metrics.height());
        };
        // Where no side has room even for the smallest letters: right of it.
        box.labelFont = sizes.last().font;
        box.labelCell = cellAt(0, sizeOf(sizes.last()));
        bool found = false;
        for (int side = 0; side < 4 && !found; ++side) {
            for (const LabelSize &size : sizes) {
                const QRectF cell = cellAt(side, sizeOf(size));
                if (isFree(cell, own)) {
                    box.labelFont = size.font;
                    box.labelCell = cell;
                    found = true;
                    break;
                }
            }
        }
        taken.append(box.labelCell.adjusted(-gap, -gap, gap, gap));
    }
    return placed;
}

void paintTestSheet(QPainter &painter, const PageGeometry &geometry, const QList<TestSheetBox> &boxes)
{
    painter.save();
    const QFont mark = markFont(geometry.dotsPerInch);
    for (const PlacedTestBox &box : placeTestSheet(geometry, boxes)) {
        painter.setFont(mark);
        painter.setPen(kNavy);
        drawAtCellCorner(painter, box.corner, u"x"_s);
        painter.setFont(box.labelFont);
        painter.setPen(kLabelGrey);
        drawAtCellCorner(painter, box.labelCell.topLeft(), box.label);
    }
    painter.restore();
}

void paintSlipPages(QPainter &painter, QPagedPaintDevice &device, const QList<PlannedSlip> &slips)
{
    const PageGeometry geometry = pageGeometry(device);
    for (qsizetype i = 0; i < slips.size(); ++i) {
        if (i > 0)
            device.newPage();
        paintSlip(painter, geometry, slips.at(i));
    }
}

bool writeSlipsPdf(const QString &path, const QString &title, const QList<PlannedSlip> &slips, QString *errorString)
{
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(u"Varnaplex"_s);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        paintSlipPages(painter, writer, slips);
        painter.end();
    }
    return writeFileAtomically(path, pdf, errorString);
}

} // namespace vx
