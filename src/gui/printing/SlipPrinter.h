#pragma once

#include "render/SlipPainter.h"

#include <QString>

class QPainter;
class QWidget;

namespace vx {

// The printer of the printing run, behind a narrow interface like the
// dialogs: the real one drives the system's printer, tests install one that
// records the pages or paints them onto images, so no test waits on a
// printer dialog or a printer.
class SlipPrinter
{
public:
    virtual ~SlipPrinter() = default;
    // The printer setup dialog; false when it was cancelled.
    virtual bool setup(QWidget *parent) = 0;
    // A print job with this title; false when the printer refuses it.
    virtual bool beginJob(const QString &title) = 0;
    virtual bool newPage() = 0;
    virtual void endJob() = 0;
    // The painter of the open job.
    virtual QPainter *painter() = 0;
    // Resolution and physical offsets of the chosen printer.
    virtual PageGeometry geometry() const = 0;
    // Whether the chosen printer writes a file (a PDF) instead of paper:
    // each print job replaces that file.
    virtual bool printsToFile() const = 0;
    // "Seitenansicht": the slips as the chosen printer would print them,
    // one page each, in the system's print preview.
    virtual void preview(QWidget *parent, const QList<PlannedSlip> &slips) = 0;
};

// The printer in use: the system's unless a test installed another.
SlipPrinter &slipPrinter();
// Installs another printer (not owned); nullptr returns to the system's.
void setSlipPrinter(SlipPrinter *replacement);

} // namespace vx
