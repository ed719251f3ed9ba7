#include "analysis/AnalysisSupport.h"

#include "draws/KenoRules.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace vx {

ProgressPacer::ProgressPacer(const ProgressCallback &callback, std::chrono::milliseconds interval)
    : m_callback(callback)
    , m_interval(interval)
    , m_last(std::chrono::steady_clock::now() - interval)
{
}

bool ProgressPacer::step(qint64 done, qint64 total)
{
    if (m_stopped)
        return false;
    if (!m_callback)
        return true;
    const auto now = std::chrono::steady_clock::now();
    if (now - m_last < m_interval)
        return true;
    return report(done, total);
}

bool ProgressPacer::report(qint64 done, qint64 total)
{
    if (m_stopped)
        return false;
    if (m_callback && !m_callback(done, total))
        m_stopped = true;
    m_last = std::chrono::steady_clock::now();
    return !m_stopped;
}

std::vector<int> numbersOf(const NumberSet &set)
{
    std::vector<int> numbers;
    for (int n = 1; n <= kHighestNumber; ++n)
        if (set.contains(n))
            numbers.push_back(n);
    return numbers;
}

QString combinationText(std::span<const int> numbers)
{
    QStringList parts;
    for (int n : numbers)
        parts.append(QString::number(n));
    return parts.join(u'-');
}

} // namespace vx
