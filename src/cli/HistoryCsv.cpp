#include "cli/HistoryCsv.h"

#include "cli/Cli.h"

#include "common/GermanFormat.h"
#include "draws/KenoRules.h"
#include "draws/NumberSet.h"

#include <QList>
#include <QStringView>

#include <cmath>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace vx::cli {

namespace {

constexpr int kPlus5Digits = 5;

bool isAsciiDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool isPlus5Text(QStringView text)
{
    return text.size() == kPlus5Digits && isAsciiDigits(text);
}

// Fills draw from one line; returns the reason when the line is bad.
QString parseDrawLine(QStringView line, TGewZahlen &draw)
{
    if (line.trimmed().isEmpty())
        return u"leere Zeile"_s;
    const QList<QStringView> fields = line.split(u';');
    const std::optional<double> day = parseDateText(fields.first().toString());
    if (!day)
        return u"„%1“ ist kein Datum der Form TT.MM.JJJJ"_s.arg(fields.first());
    const qsizetype numbers = fields.size() - 1;
    if (numbers < kNumbersPerDraw)
        return u"%1 Zahlen statt 20"_s.arg(numbers);
    if (numbers > kNumbersPerDraw + 1)
        return u"%1 Felder nach dem Datum statt 20 Zahlen und Plus 5"_s.arg(numbers);
    draw.datum = *day;
    NumberSet seen;
    for (int i = 0; i < kNumbersPerDraw; ++i) {
        const QStringView field = fields.at(i + 1);
        if (!isAsciiDigits(field))
            return u"%1. Zahl: „%2“ ist keine Zahl"_s.arg(i + 1).arg(field);
        bool ok = false;
        const int n = field.toInt(&ok);
        if (!ok || !isKenoNumber(n))
            return u"%1. Zahl: %2 liegt nicht zwischen 1 und 70"_s.arg(i + 1).arg(field);
        if (seen.contains(n))
            return u"%1. Zahl: %2 kommt doppelt vor"_s.arg(i + 1).arg(n);
        seen.insert(n);
        draw.GZ[std::size_t(i)] = std::uint8_t(n);
    }
    if (fields.size() > kNumbersPerDraw + 1) {
        const QStringView plus5 = fields.last();
        if (!plus5.isEmpty() && !isPlus5Text(plus5))
            return u"Plus 5 „%1“ ist weder leer noch genau fünf Ziffern"_s.arg(plus5);
        draw.setPlus5Text(plus5.toString());
    }
    return {};
}

QString csvLine(const TGewZahlen &draw)
{
    QString line = dateText(draw.datum);
    for (std::uint8_t n : draw.GZ)
        line += u';' + QString::number(n);
    return line + u';' + fieldText(draw.plus5Text()) + u'\n';
}

} // namespace

bool parseDrawCsv(const QByteArray &content, std::vector<TGewZahlen> &draws, QString &error)
{
    const QString text = QString::fromUtf8(content); // drops a leading byte order mark
    QList<QStringView> lines = QStringView(text).split(u'\n');
    for (QStringView &line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();

    std::vector<TGewZahlen> read;
    read.reserve(std::size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = lines.at(i);
        if (i == 0 && (line.isEmpty() || line.front() < u'0' || line.front() > u'9'))
            continue; // header
        TGewZahlen draw;
        const QString reason = parseDrawLine(line, draw);
        if (!reason.isEmpty()) {
            error = u"Zeile %1: %2."_s.arg(i + 1).arg(reason);
            return false;
        }
        read.push_back(draw);
    }
    if (read.empty()) {
        error = u"Die Datei enthält keine Ziehungen."_s;
        return false;
    }
    draws = std::move(read);
    return true;
}

QString formatDrawCsv(const std::vector<TGewZahlen> &draws)
{
    QString text = u"Datum"_s;
    for (int i = 1; i <= kNumbersPerDraw; ++i)
        text += u";Z"_s + QString::number(i);
    text += u";Plus5\n"_s;
    for (const TGewZahlen &draw : draws)
        text += csvLine(draw);
    return text;
}

std::vector<HistoryProblem> findHistoryProblems(const std::vector<TGewZahlen> &draws)
{
    std::vector<HistoryProblem> problems;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const TGewZahlen &draw = draws[i];
        const auto report = [&](const QString &what) { problems.push_back({int(i) + 1, draw.datum, what}); };

        // Each faulty value once, in the order of its first position.
        std::map<int, int> counts;
        for (std::uint8_t n : draw.GZ)
            ++counts[n];
        NumberSet reported;
        for (std::uint8_t n : draw.GZ) {
            const int count = counts[n];
            if (reported.contains(n) || (isKenoNumber(n) && count == 1))
                continue;
            reported.insert(n);
            if (!isKenoNumber(n))
                report(u"Zahl %1 liegt nicht zwischen 1 und 70"_s.arg(n)
                       + (count > 1 ? u" (%1-mal)"_s.arg(count) : QString()));
            else
                report(u"Zahl %1 kommt %2-mal vor"_s.arg(n).arg(count));
        }

        const QString plus5 = draw.plus5Text();
        if (!plus5.isEmpty() && !isPlus5Text(plus5))
            report(u"Plus 5 „%1“ hat nicht genau fünf Ziffern"_s.arg(fieldText(plus5)));

        // Whole days; a date that is no number at all is never "after".
        if (i > 0 && !(std::floor(draw.datum) > std::floor(draws[i - 1].datum)))
            report(u"Datum liegt nicht nach dem der vorigen Ziehung (%1)"_s.arg(dateText(draws[i - 1].datum)));
    }
    return problems;
}

QString problemText(const HistoryProblem &problem)
{
    return u"Ziehung %1 vom %2: %3"_s.arg(formatInteger(problem.record), dateText(problem.datum), problem.what);
}

} // namespace vx::cli
