#pragma once

#include "analysis/ScatterScale.h"

#include <QWidget>

#include <array>

class QLabel;

namespace vx {

// The seven scatter-legend panels PAbw1..PAbw7 side by side, in the
// colours of their classes: PAbw1 shows the lowest class (6) at the left,
// PAbw7 the highest (0) at the right. Empty until a scale is shown. The
// statistics window has them 78 × 22 in 8 point, the tip generator 65 × 18
// in 7 point.
class ScatterLegend : public QWidget
{
    Q_OBJECT
public:
    explicit ScatterLegend(QWidget *parent = nullptr, QSize panelSize = QSize(78, 22), int pointSize = 8);
    void showScale(const ScatterScale &scale);
    // Panel i = 1..7.
    QLabel *panel(int i) const { return m_panels[std::size_t(i - 1)]; }

private:
    std::array<QLabel *, ScatterScale::ClassCount> m_panels{};
};

} // namespace vx
