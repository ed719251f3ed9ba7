#pragma once

#include "draws/KenoRules.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace vx {

// The capture of winning numbers from text copied off a results web page:
// the text field, the twenty number fields ez1 .. ez20 and the Plus 5 field.
inline constexpr int kCaptureFields = kNumbersPerDraw;
using CaptureFieldTexts = std::array<QString, kCaptureFields>;

// The bound of a text the command line reads; far above any results page.
inline constexpr qint64 kMaxCaptureTextSize = 1024 * 1024;

// Pasting filters on its own (and so does leaving the text field) only when
// the text holds more than this many characters, line breaks included.
inline constexpr int kAutoFilterThreshold = 20;
bool filtersAutomatically(const QString &text);

// What the filter found in a text.
struct CaptureResult
{
    // ez1 .. ez20: the draw's numbers in the order of the text; when the
    // text holds no draw, the numbers that came closest, the rest empty.
    CaptureFieldTexts fields;
    QString plus5;   // five digits, or empty when the text names none
    QString problem; // why the text holds no draw; empty when it does

    bool complete() const { return problem.isEmpty(); }
};

// The filter of "Gewinnzahlen herausfiltern" and "varnaplex-cli capture":
//  - dates (31.12.2025, 7.1.26, 31.12., 2025-12-31, 31/12/2025) and times
//    (19:00, 19:00:00) are no numbers;
//  - the Plus 5 number is the first group of five digits after the words
//    "Plus 5" (any case, with or without a blank or hyphen before the 5,
//    which is never one of its digits): either five digits in a row or five
//    single digits with only separators between them, on the words' line or
//    on the next line that holds anything; the digits must start there and
//    be the last number of their line;
//  - the drawn numbers are twenty different numbers 1 .. 70 that stand
//    together: a run of numbers with nothing but blanks, line breaks and
//    punctuation between them. The first such run of at least twenty holds
//    them; words, dates, the Plus 5 words and number, and numbers outside
//    1 .. 70 end a run, so a heading before them and amounts and quotas
//    after them do not count. A run of more than twenty, one with a
//    number twice, or no run of twenty is a problem: the text holds no draw.
CaptureResult filterWinningNumbers(const QString &text);

// The number whose button a field's text names: "1" .. "70", written
// without leading zeros as in the button names lot1 .. lot70.
std::optional<int> numberButtonOf(const QString &fieldText);

// The numbers a transfer marks: twenty different numbers 1 .. 70, one in
// each field, or why the fields do not hold them (then nothing is marked).
struct FieldNumbers
{
    QList<int> numbers;
    QString problem;
};
FieldNumbers transferableNumbers(const CaptureFieldTexts &fields);

} // namespace vx
