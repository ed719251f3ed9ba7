#include "common/GermanFormat.h"

#include <QRegularExpression>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {
const QDate kDayZero(1899, 12, 30);
const QString kDateFormat = u"dd.MM.yyyy"_s;
const QDate kFirstShowableDate(1, 1, 1);
const QDate kLastShowableDate(9999, 12, 31);
const double kFirstShowableDay = double(kDayZero.daysTo(kFirstShowableDate));
const double kLastShowableDay = double(kDayZero.daysTo(kLastShowableDate));
constexpr qsizetype kExcerptLength = 40;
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

bool isShowableDate(double days)
{
    return std::isfinite(days) && std::floor(days) >= kFirstShowableDay && std::floor(days) <= kLastShowableDay;
}

QString dateText(double days)
{
    if (!isShowableDate(days))
        return u"??.??.????"_s;
    return dateText(dateFromDays(days));
}

std::optional<double> parseDateText(const QString &text)
{
    const QDate date = QDate::fromString(text.trimmed(), kDateFormat);
    // "yyyy" also reads a signed year ("-9999"), which no date text shows.
    if (!date.isValid() || date < kFirstShowableDate || date > kLastShowableDate)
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

QString formatExact(const Fraction &value, int decimals)
{
    const WideInt scaled = value.roundedScaled(decimals);
    WideInt magnitude = scaled < 0 ? -scaled : scaled;
    WideInt unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    QString text = germanLocale().toString(qulonglong(magnitude / unit));
    if (decimals > 0) {
        const auto fraction = qulonglong(magnitude % unit);
        text += germanLocale().decimalPoint() + u"%1"_s.arg(fraction, decimals, 10, QLatin1Char('0'));
    }
    return scaled < 0 ? u'-' + text : text;
}

QString formatCents(qint64 cents)
{
    return formatCents(Fraction(cents));
}

QString formatCents(const Fraction &cents)
{
    return formatExact(cents / 100, 2);
}

std::optional<qint64> parseEuroCents(const QString &text)
{
    static const QRegularExpression pattern(u"^\\s*(\\d{1,7})(?:[,.](\\d{1,2}))?\\s*$"_s);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const qint64 euro = match.captured(1).toLongLong();
    const QString decimals = match.captured(2).leftJustified(2, u'0');
    const qint64 cents = euro * 100 + decimals.toLongLong();
    constexpr qint64 kMostCents = 100'000'000;
    if (cents > kMostCents)
        return std::nullopt;
    return cents;
}

QString excerpt(QStringView text)
{
    QString piece = text.left(kExcerptLength).toString();
    if (text.size() > kExcerptLength && piece.back().isHighSurrogate())
        piece.chop(1); // never half a character
    for (QChar &c : piece)
        if (c.category() == QChar::Other_Control)
            c = u'?';
    if (text.size() > kExcerptLength)
        piece += u'…';
    return piece;
}

QString quoted(QStringView text)
{
    return u"„"_s + excerpt(text) + u"“"_s;
}

QString printableField(QString text)
{
    for (QChar &c : text)
        if (!c.isPrint() || c == u';')
            c = u'?';
    return text;
}

} // namespace vx
