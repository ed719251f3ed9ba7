#pragma once

#include <QString>

#include <array>

namespace vx {

// The seven columns of a result grid, left to right.
enum ResultColumn : int {
    ResultDate,     // date of the draw, first row of the draw only
    ResultPlus5,    // Plus 5 winnings of the draw, first row of the draw only
    ResultField,    // field number 1..6
    ResultType,     // KENO type of the field
    ResultHits,     // hits
    ResultWinnings, // KENO winnings of the field
    ResultTotal,    // running total of the grid
};
inline constexpr int kResultColumnCount = 7;
// "Datum", "Plus 5-Gew.", "Feld", "Keno-Typ", "Treffer", "Gewinn", "Gesamtgewinn".
const std::array<QString, kResultColumnCount> &resultColumnHeaders();

// Cell texts. Amounts are whole euro.
// Plus 5 winnings without digit grouping ("5000"), "--" for none.
QString plus5CellText(int euro);
// KENO winnings with German grouping and no decimals ("1.000.000"), "--" for none.
QString winningsCellText(int euro);
// Running total with German grouping and two decimals ("1.234,00").
QString runningTotalText(qint64 euro);

} // namespace vx
