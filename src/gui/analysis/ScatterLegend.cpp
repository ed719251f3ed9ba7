#include "gui/analysis/ScatterLegend.h"

#include "gui/common/Colours.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace vx {

ScatterLegend::ScatterLegend(QWidget *parent, QSize panelSize, int pointSize)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 0, 3, 0);
    layout->setSpacing(0);
    for (int i = 1; i <= ScatterScale::ClassCount; ++i) {
        auto *p = new QLabel(this);
        p->setObjectName(u"PAbw"_s + QString::number(i));
        p->setFixedSize(panelSize);
        p->setAlignment(Qt::AlignCenter);
        p->setFrameStyle(QFrame::Panel | QFrame::Raised);
        QFont font = p->font();
        font.setPointSize(pointSize);
        p->setFont(font);
        const ClassColours colours = scatterClassColours(legendPanelClass(i));
        p->setAutoFillBackground(true);
        QPalette palette = p->palette();
        palette.setColor(QPalette::Window, toColor(colours.background));
        palette.setColor(QPalette::WindowText, toColor(colours.text));
        p->setPalette(palette);
        layout->addWidget(p);
        m_panels[std::size_t(i - 1)] = p;
    }
    layout->addStretch();
}

void ScatterLegend::showScale(const ScatterScale &scale)
{
    for (int i = 1; i <= ScatterScale::ClassCount; ++i)
        panel(i)->setText(scale.legend[std::size_t(legendPanelClass(i))]);
}

} // namespace vx
