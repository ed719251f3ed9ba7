#include "AnalysisTestData.h"

#include "common/GermanFormat.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <numeric>
#include <random>

using namespace Qt::Literals::StringLiterals;

namespace vx::test {

std::vector<TGewZahlen> randomDraws(int count, std::uint32_t seed, int poolSize)
{
    std::mt19937 random(seed);
    std::vector<int> pool(static_cast<std::size_t>(poolSize));
    std::iota(pool.begin(), pool.end(), 1);
    std::vector<TGewZahlen> draws(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        TGewZahlen &d = draws[std::size_t(i)];
        std::shuffle(pool.begin(), pool.end(), random);
        for (int j = 0; j < 20; ++j)
            d.GZ[std::size_t(j)] = std::uint8_t(pool[std::size_t(j)]);
        d.datum = 44564.0 + i;
        d.setPlus5Text(u"%1"_s.arg(random() % 100000, 5, 10, QLatin1Char('0')));
    }
    return draws;
}

TGewZahlen drawOf(std::initializer_list<int> numbers, double day, const QString &plus5)
{
    TGewZahlen d;
    std::size_t i = 0;
    for (int n : numbers)
        d.GZ[i++] = std::uint8_t(n);
    d.datum = day;
    d.setPlus5Text(plus5);
    return d;
}

std::vector<TGewZahlen> realDraws()
{
    std::vector<TGewZahlen> draws;
    QFile file(realDrawsCsvPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return draws;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines.mid(1)) {
        const QStringList fields = line.trimmed().split(u';');
        if (fields.size() != 21)
            continue;
        TGewZahlen d;
        d.datum = parseDateText(fields.first()).value_or(0.0);
        for (int j = 0; j < 20; ++j)
            d.GZ[std::size_t(j)] = std::uint8_t(fields.at(j + 1).toInt());
        draws.push_back(d);
    }
    return draws;
}

} // namespace vx::test
