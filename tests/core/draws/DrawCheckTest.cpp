#include "draws/DrawCheck.h"

#include "common/Clock.h"
#include "common/GermanFormat.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

// Not the system's date, so that a check reading the system clock shows.
const QDate kToday(2024, 6, 15);

TGewZahlen drawOn(double day)
{
    TGewZahlen d;
    for (int i = 0; i < 20; ++i)
        d.GZ[std::size_t(i)] = std::uint8_t(i + 1);
    d.datum = day;
    d.setPlus5Text(u"12345"_s);
    return d;
}

struct DateCase
{
    const char *name;
    double day;           // the newest draw's date
    QStringList problems; // of the newest draw
};

const QString kLater = u"Datum liegt nach morgen (16.06.2024)"_s;

std::vector<DateCase> dateCases()
{
    const double today = daysFromDate(kToday);
    return {
        {"Today", today, {}},
        {"Tomorrow", today + 1, {}},
        {"TomorrowEvening", today + 1.75, {}},
        {"DayAfterTomorrow", today + 2, {u"Ziehung 2 vom 17.06.2024: "_s + kLater}},
        {"TheYear3000", daysFromDate(QDate(3000, 1, 1)), {u"Ziehung 2 vom 01.01.3000: "_s + kLater}},
        {"LastDayOfTheYear9999", 2958465.0, {u"Ziehung 2 vom 31.12.9999: "_s + kLater}},
        // A date that cannot be shown is named for that alone.
        {"TheYear10000",
         2958466.0,
         {u"Ziehung 2 vom ??.??.????: Datum liegt nicht zwischen 01.01.0001 und 31.12.9999"_s}},
    };
}

class DrawDate : public ::testing::TestWithParam<DateCase>
{
protected:
    void SetUp() override { setTodayForTesting(kToday); }
    void TearDown() override { setTodayForTesting({}); }
};

TEST_P(DrawDate, NoDrawLaterThanTomorrow)
{
    const DateCase &c = GetParam();
    const std::vector<TGewZahlen> draws = {drawOn(daysFromDate(kToday) - 30), drawOn(c.day)};
    QStringList problems;
    for (const HistoryProblem &p : findDrawProblems(draws, 1))
        problems.append(problemText(p));
    EXPECT_EQ(problems, c.problems);
    EXPECT_TRUE(findDrawProblems(draws, 0).empty());
}

INSTANTIATE_TEST_SUITE_P(PinnedToday, DrawDate, ::testing::ValuesIn(dateCases()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
