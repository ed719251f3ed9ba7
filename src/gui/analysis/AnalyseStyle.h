#pragma once

#include <QBrush>
#include <QColor>

class QWidget;

namespace vx {

// Colours of the analysis window.
inline const QColor kAnalysePanelGreen{0, 47, 0}; // info panels
inline const QColor kAnalyseLime{0, 255, 0};      // their text, and the hit cells
inline const QColor kAnalyseFixedCell{240, 240, 240};

enum class AnalyseCell { Plain, Fixed, Hit };

inline QBrush analyseCellBrush(AnalyseCell cell)
{
    switch (cell) {
    case AnalyseCell::Hit: return QBrush(kAnalyseLime);
    case AnalyseCell::Fixed: return QBrush(kAnalyseFixedCell);
    case AnalyseCell::Plain: break;
    }
    return QBrush(Qt::white);
}

// A panel or label filled with a background colour and drawing its text
// in a colour of its own, optionally bold.
void paintAnalysePanel(QWidget *widget, const QColor &background, const QColor &text, bool bold);

} // namespace vx
