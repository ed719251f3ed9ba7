#include "gui/analysis/AnalyseStyle.h"

#include <QWidget>

namespace vx {

void paintAnalysePanel(QWidget *widget, const QColor &background, const QColor &text, bool bold)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
}

} // namespace vx
