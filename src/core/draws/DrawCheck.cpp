#include "draws/DrawCheck.h"

#include "common/Clock.h"
#include "common/GermanFormat.h"
#include "draws/KenoRules.h"
#include "draws/NumberSet.h"

#include <array>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

constexpr int kPlus5Digits = 5;

} // namespace

bool isPlus5Text(QStringView text)
{
    if (text.size() != kPlus5Digits)
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool isLaterThanTomorrow(double datum, QDate today)
{
    // Whole days: a time of day does not make tomorrow's draw a later one.
    return std::floor(datum) > daysFromDate(today.addDays(1));
}

std::vector<HistoryProblem> findDrawProblems(const std::vector<TGewZahlen> &draws, std::size_t i)
{
    std::vector<HistoryProblem> problems;
    if (i >= draws.size())
        return problems;
    const TGewZahlen &draw = draws[i];
    const auto report = [&](const QString &what) { problems.push_back({int(i) + 1, draw.datum, what}); };

    // Each faulty value once, in the order of its first position; the
    // counting only for a draw that is not 20 different numbers 1..70.
    NumberSet seen;
    bool numbersPass = true;
    for (std::uint8_t n : draw.GZ) {
        numbersPass = numbersPass && isKenoNumber(n) && !seen.contains(n);
        seen.insert(n);
    }
    if (!numbersPass) {
        std::array<int, 256> counts{};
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
    }

    const QString plus5 = draw.plus5Text();
    if (!plus5.isEmpty() && !isPlus5Text(plus5))
        report(u"Plus 5 „%1“ hat nicht genau fünf Ziffern"_s.arg(printableField(plus5)));

    // Such a date would be written as "??.??.????", which no import reads.
    if (!isShowableDate(draw.datum))
        report(u"Datum liegt nicht zwischen 01.01.0001 und 31.12.9999"_s);
    else if (const QDate now = today(); isLaterThanTomorrow(draw.datum, now))
        report(u"Datum liegt nach morgen (%1)"_s.arg(dateText(now.addDays(1))));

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

QString partialRecordProblem(qint64 fileSize, PartialRecord handling)
{
    const qint64 rest = fileSize % TGewZahlen::Size;
    if (rest == 0)
        return {};
    const QString fate = handling == PartialRecord::Ignored ? u" und werden nicht gelesen"_s
                                                            : u"; die ganze Datei wird nicht übernommen"_s;
    return u"Dateiende: die letzten %1 Byte ergeben keine ganze Ziehung (%2 Byte)%3"_s.arg(rest)
        .arg(TGewZahlen::Size)
        .arg(fate);
}

} // namespace vx
