/*
 * Stacks three widgets with no margins: a bold, sunken title label, a result table over a
 * ResultTableModel, and a legend strip for the win-class colours. setTitle and setRows forward to
 * the label and the model, with the rows moved in. fillLegend appends twelve coloured class panels
 * to the strip. ErgebnisTabAnlegen names a new frame and puts it on its own tab page through
 * addFramePage.
 */
#include "gui/evaluation/TFrFrame2.h"

#include "gui/common/Colours.h"
#include "gui/common/GridSetup.h"
#include "gui/evaluation/ResultTableModel.h"
#include "gui/evaluation/TFrFrame1.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vx {

TFrFrame2::TFrFrame2(QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
    , m_grid(new QTableView(this))
    , m_model(new ResultTableModel(this))
    , m_legend(new QFrame(this))
{
    m_title->setObjectName(u"PGA1"_s);
    m_title->setFixedHeight(22);
    m_title->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_grid->setObjectName(u"GA1"_s);
    m_grid->setModel(m_model);
    setUpGrid(m_grid, 18);
    // The columns' widths in pixels, and the widest texts a column shows:
    // a date, the top prize and a total of millions.
    const int widths[kResultColumnCount] = {65, 62, 26, 52, 40, 70, 78};
    const QString widest[kResultColumnCount]
        = {u"00.00.0000"_s, u"5000"_s, {}, {}, {}, u"1.000.000"_s, u"10.000.000,00"_s};
    for (int c = 0; c < kResultColumnCount; ++c)
        setGridColumnWidth(m_grid, c, widths[c], widest[c]);

    m_legend->setObjectName(u"PFarben"_s);
    m_legend->setFixedHeight(22);
    m_legend->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *legendLayout = new QHBoxLayout(m_legend);
    legendLayout->setContentsMargins(2, 0, 0, 0);
    legendLayout->setSpacing(0);
    legendLayout->addWidget(new QLabel(u"Gewinnklassenfarben:"_s, m_legend));
    // The stretch comes before any panels, so those that fillLegend adds later sit at the right
    // end, while the caption stays at the left.
    legendLayout->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_title);
    layout->addWidget(m_grid);
    layout->addWidget(m_legend);
}

void TFrFrame2::setTitle(const QString &title)
{
    m_title->setText(title);
}

void TFrFrame2::setRows(std::vector<ResultRow> rows)
{
    m_model->setRows(std::move(rows));
}

void TFrFrame2::fillLegend()
{
    // The cast relies on the constructor having given the strip a QHBoxLayout.
    auto *layout = static_cast<QHBoxLayout *>(m_legend->layout());
    for (int c = 1; c <= 12; ++c) {
        auto *panel = new QLabel(QString::number(c), m_legend);
        panel->setObjectName(u"Klasse"_s + QString::number(c));
        panel->setFixedWidth(23);
        panel->setAlignment(Qt::AlignCenter);
        // Without auto-fill a QLabel does not paint its Window colour, so the class background
        // would not show.
        panel->setAutoFillBackground(true);
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, classBackground(c));
        palette.setColor(QPalette::WindowText, classText(c));
        panel->setPalette(palette);
        layout->addWidget(panel);
    }
}

TFrFrame2 *ErgebnisTabAnlegen(QTabWidget *pageControl, int k, const QString &caption)
{
    auto *frame = new TFrFrame2;
    frame->setObjectName(u"frA"_s + QString::number(k));
    addFramePage(pageControl, frame, u"TabA"_s, k, caption);
    return frame;
}

} // namespace vx
