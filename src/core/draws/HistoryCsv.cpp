#include "draws/HistoryCsv.h"

#include "common/GermanFormat.h"
#include "draws/DrawCheck.h"
#include "draws/KenoRules.h"
#include "draws/NumberSet.h"

#include <QList>
#include <QStringView>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

bool isAsciiDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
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
    return line + u';' + printableField(draw.plus5Text()) + u'\n';
}

} // namespace

bool parseDrawCsv(const QByteArray &content, std::vector<TGewZahlen> &draws, QString &error,
                  qsizetype *readBeforeFault)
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
            if (readBeforeFault)
                *readBeforeFault = qsizetype(read.size());
            return false;
        }
        read.push_back(draw);
    }
    if (read.empty()) {
        error = u"Die Datei enthält keine Ziehungen."_s;
        if (readBeforeFault)
            *readBeforeFault = 0;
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

DrawCsvImport readDrawCsvImport(const QByteArray &content)
{
    DrawCsvImport result;
    if (!parseDrawCsv(content, result.draws, result.error, &result.goodDraws))
        return result;
    for (std::size_t i = 0; i < result.draws.size(); ++i) {
        const std::vector<HistoryProblem> problems = findDrawProblems(result.draws, i);
        if (!problems.empty()) {
            result.goodDraws = qsizetype(i);
            result.error = problemText(problems.front()) + u'.';
            result.draws.clear();
            return result;
        }
    }
    result.goodDraws = qsizetype(result.draws.size());
    result.ok = true;
    return result;
}

} // namespace vx
