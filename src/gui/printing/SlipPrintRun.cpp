#include "gui/printing/SlipPrintRun.h"

#include "gui/common/UserDialogs.h"
#include "gui/printing/SlipPrinter.h"
#include "render/SlipPainter.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace vx {

QString slipCheckQuestion()
{
    return u"War der Ausdruck in Ordnung?\n"
           u"- \"Ja\" macht mit dem nächsten Schein weiter,\n"
           u"- \"Nein\" wiederholt den Ausdruck des letzten Scheins,\n"
           u"- \"Abbrechen\" bricht den Ausdruck ab."_s;
}

RunEnd runSlipPrinting(SlipPrinter &printer, const QList<PlannedSlip> &slips, bool ask, QWidget *parent,
                       const std::function<bool()> &stopRequested)
{
    const bool askEach = ask && !printer.printsToFile();
    if (!printer.beginJob(slipJobTitle()))
        return RunEnd::PrinterRefused;
    qsizetype next = 0;
    while (next < slips.size()) {
        if (!paintSlip(*printer.painter(), printer.geometry(), slips.at(next), stopRequested)) {
            printer.endJob();
            return RunEnd::Stopped;
        }
        if (!askEach) {
            if (++next < slips.size()) {
                QCoreApplication::processEvents();
                printer.newPage();
            }
            continue;
        }
        // Each slip comes out on its own, so the player can look at it.
        printer.endJob();
        QCoreApplication::processEvents();
        const UserDialogs::Answer answer = dialogs().question(parent, slipCheckQuestion());
        if (answer == UserDialogs::Answer::Cancel)
            return RunEnd::Cancelled;
        if (answer == UserDialogs::Answer::Yes)
            ++next;
        if (next < slips.size() && !printer.beginJob(slipJobTitle()))
            return RunEnd::PrinterRefused;
        QCoreApplication::processEvents();
    }
    printer.endJob();
    return RunEnd::Finished;
}

} // namespace vx
