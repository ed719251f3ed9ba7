#include "evaluation/ResultTable.h"

#include "common/GermanFormat.h"

using namespace Qt::Literals::StringLiterals;

namespace vx {

const std::array<QString, kResultColumnCount> &resultColumnHeaders()
{
    static const std::array<QString, kResultColumnCount> headers = {
        u"Datum"_s, u"Plus 5-Gew."_s, u"Feld"_s, u"Keno-Typ"_s, u"Treffer"_s, u"Gewinn"_s, u"Gesamtgewinn"_s,
    };
    return headers;
}

QString plus5CellText(int euro)
{
    return euro > 0 ? QString::number(euro) : u"--"_s;
}

QString winningsCellText(int euro)
{
    return euro > 0 ? formatInteger(euro) : u"--"_s;
}

QString runningTotalText(qint64 euro)
{
    // Totals are whole euro, so the cents are always ",00"; formatting the
    // integer keeps totals beyond the exact range of a double exact.
    return formatInteger(euro) + u",00"_s;
}

} // namespace vx
