#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

namespace vx {

// Dates are whole days since 30.12.1899 held in a double, shown and parsed
// as dd.mm.yyyy whatever the system locale. Parsing takes the years 0001 to
// 9999, so every parsed date shows again as the text it came from.
QDate dateFromDays(double days);
double daysFromDate(QDate date);
QString dateText(double days);
QString dateText(QDate date);
std::optional<double> parseDateText(const QString &text);

// German number formats: 1.234 and 1.234,56.
const QLocale &germanLocale();
QString formatInteger(qint64 value);
QString formatDecimal(double value, int decimals);

} // namespace vx
