#pragma once

#include "analysis/ScatterScale.h"

#include <QWidget>

#include <array>

class QLabel;

namespace vx {

// The seven scatter-legend panels PAbw1..PAbw7, 78 × 22 side by side, in
// the colours of their classes: PAbw1 shows the lowest class (6) at the
// left, PAbw7 the highest (0) at the right. Empty until a scale is shown.
class ScatterLegend : public QWidget
{
    Q_OBJECT
public:
    explicit ScatterLegend(QWidget *parent = nullptr);
    void showScale(const ScatterScale &scale);
    // Panel i = 1..7.
    QLabel *panel(int i) const { return m_panels[std::size_t(i - 1)]; }

private:
    std::array<QLabel *, ScatterScale::ClassCount> m_panels{};
};

} // namespace vx
