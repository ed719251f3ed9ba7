#include "settings/NOverK.h"

#include "common/GermanFormat.h"
#include "common/Messages.h"

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

using Wide = unsigned __int128;

qint32 fieldValue(const QString &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? qint32(quint32(quint64(value))) : 0;
}

// log10 of the coefficient, for values beyond 64 bits.
QString approximateText(qint64 n, qint64 k)
{
    const double log10Value
        = (std::lgamma(double(n) + 1) - std::lgamma(double(k) + 1) - std::lgamma(double(n - k) + 1)) / std::log(10.0);
    double exponent = std::floor(log10Value);
    double mantissa = std::pow(10.0, log10Value - exponent);
    if (formatDecimal(mantissa, 4) == u"10,0000"_s) {
        mantissa = 1.0;
        exponent += 1;
    }
    return u"ca. "_s + formatDecimal(mantissa, 4) + u" · 10^"_s + QString::number(qint64(exponent));
}

} // namespace

qint64 exactBinomial(qint64 n, qint64 k)
{
    if (k < 0 || n < 0 || k > n)
        return 0;
    k = std::min(k, n - k);
    Wide value = 1;
    constexpr auto kLimit = Wide(std::numeric_limits<qint64>::max());
    for (qint64 i = 0; i < k; ++i) {
        // value is C(n, i); C(n, i) * (n - i) is divisible by i + 1 and stays
        // below 2^127 while C(n, i) < 2^63 and n < 2^63.
        value = value * Wide(n - i) / Wide(i + 1);
        if (value > kLimit)
            return -1;
    }
    return qint64(value);
}

NOverKAnswer nOverK(const QString &nText, const QString &kText)
{
    const qint32 n = fieldValue(nText);
    const qint32 k = fieldValue(kText);
    if (n <= 0)
        return {true, withAbortNote(u"Sie müssen für \"n\" eine Zahl größer Null eingeben."_s), {}};
    if (n < k)
        return {true, withAbortNote(u"Die Zahl für \"n\" muss größer als die für \"k\" sein."_s), {}};
    if (k < 0)
        return {true, withAbortNote(u"Sie müssen für \"k\" eine Zahl eingeben, die nicht kleiner als Null ist."_s), {}};
    const qint64 exact = exactBinomial(n, k);
    return {false, {}, exact >= 0 ? formatInteger(exact) : approximateText(n, k)};
}

QStringList nOverKWidestResults()
{
    constexpr qint32 kLargestN = std::numeric_limits<qint32>::max();
    return {formatInteger(std::numeric_limits<qint64>::max()), approximateText(kLargestN, kLargestN / 2)};
}

} // namespace vx
