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

// Fills draw from one line that is not empty; returns the reason when the
// line is bad. The fields are counted before they are split, so that a line
// of nothing but separators is no list of millions of fields.
QString parseDrawLine(QStringView line, TGewZahlen &draw)
{
    const qsizetype dateEnd = line.indexOf(u';');
    const QStringView dateField = dateEnd < 0 ? line : line.first(dateEnd);
    const std::optional<double> day = parseDateText(dateField.toString());
    if (!day)
        return quoted(dateField) + u" ist kein Datum der Form TT.MM.JJJJ"_s;
    const qsizetype numbers = line.count(u';');
    if (numbers < kNumbersPerDraw)
        return u"%1 Zahlen statt 20"_s.arg(numbers);
    if (numbers > kNumbersPerDraw + 1)
        return u"%1 Felder nach dem Datum statt 20 Zahlen und Plus 5"_s.arg(formatInteger(numbers));
    const QList<QStringView> fields = line.split(u';');
    draw.datum = *day;
    NumberSet seen;
    for (int i = 0; i < kNumbersPerDraw; ++i) {
        const QStringView field = fields.at(i + 1);
        if (!isAsciiDigits(field))
            return u"%1. Zahl: %2 ist keine Zahl"_s.arg(i + 1).arg(quoted(field));
        bool ok = false;
        const int n = field.toInt(&ok);
        if (!ok || !isKenoNumber(n))
            return u"%1. Zahl: %2 liegt nicht zwischen 1 und 70"_s.arg(i + 1).arg(excerpt(field));
        if (seen.contains(n))
            return u"%1. Zahl: %2 kommt doppelt vor"_s.arg(i + 1).arg(n);
        seen.insert(n);
        draw.GZ[std::size_t(i)] = std::uint8_t(n);
    }
    if (fields.size() > kNumbersPerDraw + 1) {
        const QStringView plus5 = fields.last();
        if (!plus5.isEmpty() && !isPlus5Text(plus5))
            return u"Plus 5 %1 ist weder leer noch genau fünf Ziffern"_s.arg(quoted(plus5));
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
    // Line by line, without a list of all lines: a text of nothing but line
    // breaks would need far more memory for the list than for itself.
    std::vector<TGewZahlen> read;
    qsizetype number = 0;
    qsizetype firstEmptyLine = 0; // since the last draw; a fault only when a draw follows
    for (QStringView line : QStringView(text).tokenize(u'\n')) {
        ++number;
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (number == 1 && (line.isEmpty() || line.front() < u'0' || line.front() > u'9'))
            continue; // header
        if (line.trimmed().isEmpty()) {
            firstEmptyLine = firstEmptyLine > 0 ? firstEmptyLine : number;
            continue;
        }
        TGewZahlen draw;
        const QString reason = firstEmptyLine > 0 ? u"leere Zeile"_s : parseDrawLine(line, draw);
        if (!reason.isEmpty()) {
            error = u"Zeile %1: %2."_s.arg(firstEmptyLine > 0 ? firstEmptyLine : number).arg(reason);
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

std::vector<HistoryProblem> findDrawProblems(const std::vector<TGewZahlen> &draws, std::size_t i)
{
    std::vector<HistoryProblem> problems;
    if (i >= draws.size())
        return problems;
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

    // Such a date would be written as "??.??.????", which no import reads.
    if (!isShowableDate(draw.datum))
        report(u"Datum liegt nicht zwischen 01.01.0001 und 31.12.9999"_s);

    // Whole days, between dates that can be shown.
    const double previous = i > 0 ? draws[i - 1].datum : 0.0;
    if (i > 0 && isShowableDate(draw.datum) && isShowableDate(previous)
        && !(std::floor(draw.datum) > std::floor(previous)))
        report(u"Datum liegt nicht nach dem der vorigen Ziehung (%1)"_s.arg(dateText(previous)));
    return problems;
}

std::vector<HistoryProblem> findHistoryProblems(const std::vector<TGewZahlen> &draws)
{
    std::vector<HistoryProblem> problems;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const std::vector<HistoryProblem> more = findDrawProblems(draws, i);
        problems.insert(problems.end(), more.begin(), more.end());
    }
    return problems;
}

QString problemText(const HistoryProblem &problem)
{
    return u"Ziehung %1 vom %2: %3"_s.arg(formatInteger(problem.record), dateText(problem.datum), problem.what);
}

QString partialRecordProblem(qint64 fileSize)
{
    const qint64 rest = fileSize % TGewZahlen::Size;
    if (rest == 0)
        return {};
    return u"Dateiende: die letzten %1 Byte ergeben keine ganze Ziehung (%2 Byte) und werden nicht gelesen"_s.arg(rest)
        .arg(TGewZahlen::Size);
}

} // namespace vx::cli
