#include "common/GermanFormat.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {
const QDate kDayZero(1899, 12, 30);
const QString kDateFormat = u"dd.MM.yyyy"_s;
} // namespace

QDate dateFromDays(double days)
{
    return kDayZero.addDays(qint64(std::floor(days)));
}

double daysFromDate(QDate date)
{
    return double(kDayZero.daysTo(date));
}

QString dateText(QDate date)
{
    return date.toString(kDateFormat);
}

QString dateText(double days)
{
    if (!std::isfinite(days) || std::abs(days) > 3.0e6)
        return u"??.??.????"_s;
    return dateText(dateFromDays(days));
}

std::optional<double> parseDateText(const QString &text)
{
    const QDate date = QDate::fromString(text.trimmed(), kDateFormat);
    // "yyyy" also reads a signed year ("-9999"), which no date text shows.
    if (!date.isValid() || date.year() < 1)
        return std::nullopt;
    return daysFromDate(date);
}

const QLocale &germanLocale()
{
    static const QLocale locale(QLocale::German, QLocale::Germany);
    return locale;
}

QString formatInteger(qint64 value)
{
    return germanLocale().toString(value);
}

QString formatDecimal(double value, int decimals)
{
    return germanLocale().toString(value, 'f', decimals);
}

} // namespace vx
