#include "gui/printing/SlipPrinter.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace vx {

namespace {

class SystemSlipPrinter final : public SlipPrinter
{
public:
    SystemSlipPrinter()
        : m_printer(QPrinter::HighResolution)
    {
    }

    bool setup(QWidget *parent) override
    {
        QPrintDialog dialog(&m_printer, parent);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // The painter starts at the corner of what the printer can reach.
        const QPageLayout layout = m_printer.pageLayout();
        m_printer.setPageMargins(layout.minimumMargins(), layout.units());
        return true;
    }
    bool beginJob(const QString &title) override
    {
        m_printer.setDocName(title);
        return m_painter.begin(&m_printer);
    }
    bool newPage() override { return m_printer.newPage(); }
    void endJob() override
    {
        if (m_painter.isActive())
            m_painter.end();
    }
    QPainter *painter() override { return &m_painter; }
    PageGeometry geometry() const override { return pageGeometry(m_printer); }
    bool printsToFile() const override { return !m_printer.outputFileName().isEmpty(); }
    void preview(QWidget *parent, const QList<PlannedSlip> &slips) override
    {
        QPrintPreviewDialog dialog(&m_printer, parent);
        dialog.setWindowTitle(QStringLiteral("Seitenansicht"));
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&slips](QPrinter *printer) {
            QPainter painter(printer);
            paintSlipPages(painter, *printer, slips);
        });
        dialog.exec();
    }

private:
    QPrinter m_printer;
    QPainter m_painter;
};

SlipPrinter *g_replacement = nullptr;

} // namespace

SlipPrinter &slipPrinter()
{
    if (g_replacement)
        return *g_replacement;
    // Made on first use and kept to the end: a printer outlives every window.
    static auto *system = new SystemSlipPrinter;
    return *system;
}

void setSlipPrinter(SlipPrinter *replacement)
{
    g_replacement = replacement;
}

} // namespace vx
