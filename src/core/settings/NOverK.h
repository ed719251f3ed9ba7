#pragma once

#include <QString>
#include <QStringList>

namespace vx {

// The answer of the "n über k" calculator to the texts of its two fields.
struct NOverKAnswer
{
    bool refused = false; // message holds the refusal, result is empty
    QString message;
    QString result; // "13.983.816", or "ca. 1,0089 · 10^29" beyond 64 bits
};

// Both fields are read as whole numbers (empty or unreadable text counts as
// 0; the low 32 bits of a 64-bit value are used, as a signed number). The
// value is exact wherever it fits into a signed 64-bit integer; above that it
// is given to five significant digits. k = 0 and k = n give 1; a negative k
// is refused.
NOverKAnswer nOverK(const QString &nText, const QString &kText);

// The widest results there are, for sizing their display: the largest
// exact value and the approximation of the largest coefficient of n and k
// as the fields can hold them.
QStringList nOverKWidestResults();

// The exact coefficient, or -1 when it does not fit into a signed 64-bit
// integer; 0 outside 0 <= k <= n.
qint64 exactBinomial(qint64 n, qint64 k);

} // namespace vx
