#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include "common/Fraction.h"

#include <optional>

namespace vx {

// Dates are whole days since 30.12.1899 held in a double, shown and parsed
// as dd.mm.yyyy whatever the system locale. Parsing takes the years 0001 to
// 9999, so every parsed date shows again as the text it came from.
QDate dateFromDays(double days);
double daysFromDate(QDate date);
// True for the days dd.mm.yyyy can show: 01.01.0001 to 31.12.9999.
bool isShowableDate(double days);
// "??.??.????" for days that cannot be shown.
QString dateText(double days);
QString dateText(QDate date);
// Accepts dd.mm.yyyy from 01.01.0001 to 31.12.9999, blanks around it.
std::optional<double> parseDateText(const QString &text);

// German number formats: 1.234 and 1.234,56.
const QLocale &germanLocale();
QString formatInteger(qint64 value);
QString formatDecimal(double value, int decimals);
// An exact value with the given decimals (0..18), rounded half to even:
// "0,000000465727", "-1.234,50". A value rounded to zero carries no sign.
QString formatExact(const Fraction &value, int decimals);
// An amount of cents in euro: "1.234,50", "-203,50".
QString formatCents(qint64 cents);
// An exact amount of cents in euro, rounded to the cent half to even.
QString formatCents(const Fraction &cents);
// An amount of euro as typed: digits with at most two decimals after a
// comma or a point ("0,75", "0.75", "2"); no sign, no thousands separators,
// at most 1.000.000 euro. Blanks around it are allowed; nullopt otherwise.
std::optional<qint64> parseEuroCents(const QString &text);

// A piece of outside text for a message: at most 40 characters, a cut
// marked by "…", control characters shown as "?".
QString excerpt(QStringView text);
// The same in German quotation marks: „text“.
QString quoted(QStringView text);
// Text taken from a file as one field of a line: control characters and ';'
// show as '?', so the line keeps its fields and a terminal its state.
QString printableField(QString text);

} // namespace vx
