#pragma once

#include "gui/printing/SlipPrinter.h"

#include <QImage>
#include <QPainter>

#include <list>

namespace vx::test {

// A printer that paints every page onto an image of A4 at a low resolution
// and records the jobs, so a run is checked without a printer or a dialog.
class ScriptedPrinter final : public SlipPrinter
{
public:
    static constexpr int kDpi = 60;

    struct Job
    {
        QString title;
        std::list<QImage> pages;
    };

    ScriptedPrinter() { setSlipPrinter(this); }
    ~ScriptedPrinter() override
    {
        endJob();
        setSlipPrinter(nullptr);
    }

    bool acceptSetup = true;
    // A printer into a file: like a PDF printer, every job replaces the
    // pages of the job before.
    bool toFile = false;
    int setups = 0;
    std::list<Job> jobs;
    QList<QList<PlannedSlip>> previews;

    bool setup(QWidget *) override
    {
        ++setups;
        return acceptSetup;
    }
    bool beginJob(const QString &title) override
    {
        if (toFile)
            jobs.clear();
        jobs.push_back({title, {}});
        return newPage();
    }
    bool newPage() override
    {
        if (m_painter.isActive())
            m_painter.end();
        QImage page(qRound(210 / 25.4 * kDpi), qRound(297 / 25.4 * kDpi), QImage::Format_RGB32);
        page.fill(Qt::white);
        jobs.back().pages.push_back(page);
        return m_painter.begin(&jobs.back().pages.back());
    }
    void endJob() override
    {
        if (m_painter.isActive())
            m_painter.end();
    }
    QPainter *painter() override { return &m_painter; }
    PageGeometry geometry() const override { return {double(kDpi), QPointF()}; }
    bool printsToFile() const override { return toFile; }
    void preview(QWidget *, const QList<PlannedSlip> &slips) override { previews.append(slips); }

    // The pages of all jobs in order.
    QList<QImage> allPages() const
    {
        QList<QImage> pages;
        for (const Job &job : jobs)
            for (const QImage &page : job.pages)
                pages.append(page);
        return pages;
    }

private:
    QPainter m_painter;
};

} // namespace vx::test
