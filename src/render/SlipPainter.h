#pragma once

#include "printing/SlipPlan.h"

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>

#include <functional>

class QPainter;
class QPagedPaintDevice;

namespace vx {

// Paints the marks of a slip plan onto any paint device: a printer, a PDF
// or an image. The window, the preview, the PDF export and the command
// line share it, so what the player sees is what the printer gets.

// Where the painter's origin lies on the paper and how fine the device is.
struct PageGeometry
{
    double dotsPerInch = 1200.0;
    // The top left corner of the printable area (the painter's origin),
    // measured from the paper's corner in device units.
    QPointF physicalOffset;

    // A paper point in tenths of a millimetre, in the painter's coordinates.
    QPointF devicePoint(int x, int y) const;
};

// The geometry of a paged device whose painter starts at the corner of
// its paint rectangle (a printer, a PDF writer).
PageGeometry pageGeometry(const QPagedPaintDevice &device);

// The font of the marks: bold, its character cell 3.5 mm high on a device
// of this resolution.
QFont markFont(double dotsPerInch);
QColor markColour(MarkColour colour);

// Paints one slip: every mark's text with the top left corner of its
// character cell at the mark's coordinates, in navy or yellow. After each
// number mark `stopNow` is asked (when given); true ends the painting at
// once and the function returns false.
bool paintSlip(QPainter &painter, const PageGeometry &geometry, const PlannedSlip &slip,
               const std::function<bool()> &stopNow = {});

// Every slip on a page of its own of the device the painter is active on.
void paintSlipPages(QPainter &painter, QPagedPaintDevice &device, const QList<PlannedSlip> &slips);

// "Probedruck": where a box's mark and its label go on the device. The
// label sits beside the mark's ink, clear of every other mark and label:
// right of it where there is room, else left, above or below, in letters
// between 2 mm and 1.4 mm high.
struct PlacedTestBox
{
    QPointF corner; // the top left corner of the mark's character cell
    QRectF markInk;
    QString label;
    QRectF labelCell; // the label's character cell
    QFont labelFont;
};
QList<PlacedTestBox> placeTestSheet(const PageGeometry &geometry, const QList<TestSheetBox> &boxes);

// "Probedruck": at every box a mark as the run would print it and, beside
// it, its label in small grey letters.
void paintTestSheet(QPainter &painter, const PageGeometry &geometry, const QList<TestSheetBox> &boxes);

// The slips as a PDF, one A4 page each, the marks at their paper
// coordinates. False with the reason when the file cannot be written.
bool writeSlipsPdf(const QString &path, const QString &title, const QList<PlannedSlip> &slips,
                   QString *errorString = nullptr);

} // namespace vx
