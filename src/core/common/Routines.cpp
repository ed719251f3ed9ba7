#include "common/Routines.h"

#include <cmath>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace vx {

double nearest(double x)
{
    return std::nearbyint(x); // default rounding mode: halves to even
}

bool IstZahl(const QString &text)
{
    if (text.isEmpty() || text == u"--"_s)
        return false;
    QString digits = text;
    digits.remove(u'.');
    if (digits.isEmpty() || digits.front() < u'1' || digits.front() > u'9' || !digits.back().isDigit())
        return false; // also no blanks after it, which toInt would skip
    bool ok = false;
    digits.toInt(&ok);
    return ok;
}

double Binomialkoeffizient(int n, int k)
{
    if (k < 0 || n < 0 || k > n)
        return 0.0;
    if (n - k < k)
        k = n - k;
    if (k == 0)
        return 1.0;

    std::vector<double> numerators;
    for (int i = 0; i < k; ++i)
        numerators.push_back(double(n - i));
    std::vector<double> denominators;
    for (int d = k; d >= 2; --d)
        denominators.push_back(double(d));

    for (double &d : denominators) {
        for (auto it = numerators.rbegin(); it != numerators.rend(); ++it) {
            const double x = nearest(*it);
            const double dd = nearest(d);
            if (dd != 0.0 && std::fmod(x, dd) == 0.0) {
                *it = x / dd;
                d = 1.0;
            }
        }
    }
    double numerator = 1.0;
    for (double x : numerators)
        numerator *= x;
    double denominator = 1.0;
    for (double d : denominators)
        denominator *= d;
    return nearest(numerator / denominator);
}

} // namespace vx
