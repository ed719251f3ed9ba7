#include "gui/evaluation/TFrFrame1.h"

#include "gui/common/GridSetup.h"
#include "gui/evaluation/TicketTableModel.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vx {

TFrFrame1::TFrFrame1(QWidget *parent)
    : QWidget(parent)
    , m_grid(new QTableView(this))
    , m_model(new TicketTableModel(this))
{
    m_grid->setObjectName(u"G1"_s);
    m_grid->setModel(m_model);
    setUpGrid(m_grid, 17);
    // The first column's widest text is the Plus 5 line of a ticket.
    for (int c = 0; c < TicketTableModel::ColumnCount; ++c)
        setGridColumnWidth(m_grid, c, TicketTableModel::columnWidth(c), c == 0 ? u"00000 | nein"_s : QString());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

void addFramePage(QTabWidget *pageControl, QWidget *frame, const QString &pageName, int n, const QString &caption)
{
    auto *page = new QWidget;
    page->setObjectName(pageName + QString::number(n));
    page->setProperty("Tag", n);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    pageControl->addTab(page, caption);
    pageControl->setCurrentWidget(page);
}

TFrFrame1 *ScheinTabAnlegen(QTabWidget *pageControl, int n, const QString &caption)
{
    auto *frame = new TFrFrame1;
    frame->setObjectName(u"frG"_s + QString::number(n));
    frame->setTag(n);
    addFramePage(pageControl, frame, u"TabG"_s, n, caption);
    return frame;
}

} // namespace vx
