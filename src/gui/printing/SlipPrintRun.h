#pragma once

#include "printing/SlipPlan.h"

#include <QList>

#include <functional>

class QWidget;

namespace vx {

class SlipPrinter;

// How a printing run ended.
enum class RunEnd {
    Finished,       // every slip printed
    Cancelled,      // "Abbrechen" in the question after a slip
    Stopped,        // "Drucken stoppen", taken at the next number mark
    PrinterRefused, // the printer did not take a job
};

// The question after each slip while cbFragen is on.
QString slipCheckQuestion();

// Prints the planned slips. With `ask` every slip is a print job of its own,
// followed by the question: Yes goes on, No prints the slip again (the same
// number), Cancel ends the run. Without it the run is one job with a page
// per slip, and so is a run into a file printer, whose every job would
// replace the file of the one before (and whose slips nobody can look at
// before the file is complete). Pending events run around each question and between pages, so
// a stop (stopRequested) is taken at the next number mark.
RunEnd runSlipPrinting(SlipPrinter &printer, const QList<PlannedSlip> &slips, bool ask, QWidget *parent,
                       const std::function<bool()> &stopRequested);

} // namespace vx
