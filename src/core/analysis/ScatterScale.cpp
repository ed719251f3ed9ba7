#include "analysis/ScatterScale.h"

#include "common/GermanFormat.h"
#include "common/Routines.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

// (1/70) * (69/70): the variance of one number's presence in one draw, per
// drawn number.
constexpr double kVarianceFactor = 0.0140816326530612245;

QString range(int from, int to)
{
    return QString::number(from) + u" - "_s + QString::number(to);
}

} // namespace

int ScatterScale::classOf(int frequency) const
{
    for (int k = 0; k < ClassCount; ++k)
        if (frequency >= thresholds[k])
            return k;
    return ClassCount - 1;
}

QString ScatterScale::expectedText() const
{
    return formatDecimal(expected, 1);
}

QString ScatterScale::expectedPanelText() const
{
    return u"P = "_s + expectedText();
}

ScatterScale computeScatterScale(int drawCount)
{
    ScatterScale s;
    s.drawCount = drawCount;
    const double c = 20.0 * drawCount;
    s.expected = c / 70.0;
    s.sigma = std::sqrt(c * kVarianceFactor);
    auto &t = s.thresholds;
    for (int i = 1; i <= 3; ++i) {
        t[3 - i] = int(nearest(s.expected + i * s.sigma));
        t[2 + i] = std::max(0, int(nearest(s.expected - i * s.sigma)));
    }
    t[6] = -1;
    t[1] = std::max(t[1], t[2] + 1);
    t[0] = std::max(t[0], t[1] + 1);

    const int topOfClass1 = t[0] - 1;
    const QString irrelevant = u"irrelevant"_s;
    s.legend[0] = u"> "_s + QString::number(topOfClass1);
    s.legend[1] = range(t[1], topOfClass1);
    s.legend[2] = range(t[2], t[1] - 1);
    s.legend[3] = range(t[3], t[2] - 1);
    s.legend[4] = t[3] <= 0 ? irrelevant : range(t[4], t[3] - 1);
    s.legend[5] = t[4] <= 0 ? irrelevant : range(t[5], t[4] - 1);
    s.legend[6] = t[5] <= 0 ? irrelevant : u"< "_s + QString::number(t[5]);
    return s;
}

ClassColours scatterClassColours(int scatterClass)
{
    static constexpr Rgb white{255, 255, 255};
    static constexpr Rgb black{0, 0, 0};
    static constexpr std::array<ClassColours, ScatterScale::ClassCount> colours = {{
        {{0, 64, 128}, white},
        {{97, 97, 182}, white},
        {{202, 202, 230}, black},
        {{155, 255, 155}, black},
        {{255, 132, 132}, black},
        {{255, 0, 0}, white},
        {{128, 0, 0}, white},
    }};
    return colours[std::size_t(std::clamp(scatterClass, 0, ScatterScale::ClassCount - 1))];
}

} // namespace vx
