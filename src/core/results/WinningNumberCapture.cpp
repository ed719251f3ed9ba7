#include "results/WinningNumberCapture.h"

#include "draws/DrawRecord.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

constexpr int kPlus5Digits = 5;

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// CR LF, LF, CR and the Unicode line and paragraph separators end a line,
// as in a text field.
bool isLineEnd(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// What may stand between the numbers of a draw: blanks of every kind,
// punctuation (", ", " - ", " · ", "•"), the bar of a table and invisible
// control and format characters. Letters, currency signs and other symbols
// end a run of numbers.
bool isSeparator(QChar c)
{
    const QChar::Category category = c.category();
    return c.isSpace() || c.isPunct() || c == u'|' || category == QChar::Other_Control
        || category == QChar::Other_Format;
}

qsizetype digitRunEnd(QStringView text, qsizetype from)
{
    qsizetype end = from;
    while (end < text.size() && isAsciiDigit(text[end]))
        ++end;
    return end;
}

// The value of the digits from..end, or -1 for more than four of them.
int valueOf(QStringView text, qsizetype from, qsizetype end)
{
    if (end - from > 4)
        return -1;
    int value = 0;
    for (qsizetype i = from; i < end; ++i)
        value = value * 10 + (text[i].unicode() - u'0');
    return value;
}

// The end of a date or a time that begins with the digits at `from`, or
// `from` when none does: d.m.yyyy, d.m.yy and d.m. (day 1..31, month
// 1..12), d/m/yyyy and d/m/yy, yyyy-mm-dd, h:mm and h:mm:ss.
qsizetype dateOrTimeEnd(QStringView text, qsizetype from)
{
    struct Run
    {
        qsizetype end;
        qsizetype length;
        int value;
    };
    const auto runAt = [&](qsizetype at) {
        const qsizetype end = digitRunEnd(text, at);
        return Run{end, end - at, valueOf(text, at, end)};
    };
    const auto charAt = [&](qsizetype at) { return at < text.size() ? text[at] : QChar(); };
    const auto isDay = [](const Run &r) { return r.length <= 2 && r.value >= 1 && r.value <= 31; };
    const auto isMonth = [](const Run &r) { return r.length >= 1 && r.length <= 2 && r.value >= 1 && r.value <= 12; };
    const auto isYear = [](const Run &r) { return r.length == 2 || r.length == 4; };

    const Run first = runAt(from);
    const QChar mark = charAt(first.end);
    if (first.length == 4 && mark == u'-') {
        const Run month = runAt(first.end + 1);
        if (isMonth(month) && charAt(month.end) == u'-') {
            const Run day = runAt(month.end + 1);
            if (isDay(day))
                return day.end;
        }
        return from;
    }
    if (first.length > 2)
        return from;
    if ((mark == u'.' || mark == u'/') && isDay(first)) {
        const Run month = runAt(first.end + 1);
        if (!isMonth(month) || charAt(month.end) != mark)
            return from;
        const Run year = runAt(month.end + 1);
        if (isYear(year))
            return year.end;
        // "31.12." without a year; a slash needs one.
        return year.length == 0 && mark == u'.' ? month.end + 1 : from;
    }
    if (mark == u':' && first.value <= 23) {
        const Run minutes = runAt(first.end + 1);
        if (minutes.length != 2 || minutes.value > 59)
            return from;
        if (charAt(minutes.end) == u':') {
            const Run seconds = runAt(minutes.end + 1);
            if (seconds.length == 2 && seconds.value <= 59)
                return seconds.end;
        }
        return minutes.end;
    }
    return from;
}

bool isPlus5Joint(QChar c)
{
    return (c.isSpace() && !isLineEnd(c)) || c == u'-' || c == u'_'
        || (c.unicode() >= 0x2010 && c.unicode() <= 0x2015); // the dashes
}

// The end of the words "Plus 5" ("PLUS5", "plus-5", "Plus 5-Gewinnzahl")
// that begin at `from`, or `from`; the 5 must not run on into more digits.
qsizetype plus5WordsEnd(QStringView text, qsizetype from)
{
    if (!text.sliced(from).startsWith(u"plus", Qt::CaseInsensitive))
        return from;
    qsizetype i = from + 4;
    while (i < text.size() && isPlus5Joint(text[i]))
        ++i;
    if (i >= text.size() || text[i] != u'5' || (i + 1 < text.size() && isAsciiDigit(text[i + 1])))
        return from;
    return i + 1;
}

// One piece of the text: a run of digits, the words "Plus 5", or anything
// else that is no separator (words, symbols, dates and times).
struct Piece
{
    enum class Kind : std::uint8_t { Number, Plus5Words, Other };
    Kind kind;
    int line;
    qsizetype start;
    qsizetype end;

    bool isNumber() const { return kind == Kind::Number; }
    qsizetype length() const { return end - start; }
};

QList<Piece> piecesOf(QStringView text)
{
    QList<Piece> pieces;
    int line = 0;
    const auto addOther = [&](qsizetype start, qsizetype end) {
        if (!pieces.isEmpty() && pieces.last().kind == Piece::Kind::Other && pieces.last().line == line)
            pieces.last().end = end;
        else
            pieces.append({Piece::Kind::Other, line, start, end});
    };
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (isLineEnd(c)) {
            i += c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1;
            ++line;
        } else if (isAsciiDigit(c)) {
            const qsizetype dateEnd = dateOrTimeEnd(text, i);
            if (dateEnd > i) {
                addOther(i, dateEnd);
                i = dateEnd;
            } else {
                const qsizetype end = digitRunEnd(text, i);
                pieces.append({Piece::Kind::Number, line, i, end});
                i = end;
            }
        } else if (const qsizetype wordsEnd = plus5WordsEnd(text, i); wordsEnd > i) {
            pieces.append({Piece::Kind::Plus5Words, line, i, wordsEnd});
            i = wordsEnd;
        } else {
            if (!isSeparator(c))
                addOther(i, i + 1);
            ++i;
        }
    }
    return pieces;
}

// The pieces of the Plus 5 number that starts with pieces[first]: five
// digits in a row, or five single digits on one line; none of them may be
// followed by another number on their line.
QList<qsizetype> plus5GroupAt(const QList<Piece> &pieces, qsizetype first)
{
    const Piece &start = pieces[first];
    QList<qsizetype> group{first};
    if (start.length() == 1) {
        for (qsizetype k = first + 1; group.size() < kPlus5Digits && k < pieces.size(); ++k) {
            const Piece &p = pieces[k];
            if (!p.isNumber() || p.line != start.line || p.length() != 1)
                break;
            group.append(k);
        }
    } else if (start.length() != kPlus5Digits) {
        return {};
    }
    if (start.length() == 1 && group.size() != kPlus5Digits)
        return {};
    const qsizetype next = group.last() + 1;
    if (next < pieces.size() && pieces[next].isNumber() && pieces[next].line == start.line)
        return {};
    return group;
}

// The first Plus 5 number that follows the words "Plus 5": its digits may
// begin on the words' line or on the next line that holds anything.
QList<qsizetype> findPlus5Group(const QList<Piece> &pieces)
{
    for (qsizetype words = 0; words < pieces.size(); ++words) {
        if (pieces[words].kind != Piece::Kind::Plus5Words)
            continue;
        const int wordsLine = pieces[words].line;
        int nextLine = -1;
        for (qsizetype k = words + 1; k < pieces.size(); ++k) {
            const Piece &p = pieces[k];
            if (p.kind == Piece::Kind::Plus5Words)
                break;
            if (p.line != wordsLine) {
                if (nextLine < 0)
                    nextLine = p.line;
                else if (p.line != nextLine)
                    break;
            }
            if (!p.isNumber())
                continue;
            if (QList<qsizetype> group = plus5GroupAt(pieces, k); !group.isEmpty())
                return group;
            break;
        }
    }
    return {};
}

QString digitsOf(QStringView text, const QList<Piece> &pieces, const QList<qsizetype> &group)
{
    QString digits;
    for (qsizetype k : group)
        digits += text.sliced(pieces[k].start, pieces[k].length());
    return digits;
}

// Explains what the numbers must look like; follows the problems of a run.
const QString kTogether = u"\n\nDie 20 Gewinnzahlen müssen im Text beieinanderstehen, getrennt nur durch Leerzeichen, "
                          u"Tabulatoren, Zeilenumbrüche oder Satzzeichen; Datum, Uhrzeit und die Plus 5-Zahl zählen "
                          u"nicht mit."_s;

QString notTwentyDifferent(const QString &where)
{
    return where + u" wurden nicht 20 verschiedene Zahlen von 1 bis 70 gefunden"_s;
}

QString twiceProblem(const QString &where, int number)
{
    return notTwentyDifferent(where) + u": die "_s + QString::number(number) + u" steht zweimal darin."_s;
}

// The first number that appears twice, if any.
std::optional<int> repeatedNumber(const QList<int> &numbers)
{
    QSet<int> seen;
    for (int n : numbers) {
        if (seen.contains(n))
            return n;
        seen.insert(n);
    }
    return std::nullopt;
}

} // namespace

bool filtersAutomatically(const QString &text)
{
    return text.size() > kAutoFilterThreshold;
}

CaptureResult filterWinningNumbers(const QString &text)
{
    const QList<Piece> pieces = piecesOf(text);
    const QList<qsizetype> plus5 = findPlus5Group(pieces);

    // The runs of numbers 1 .. 70 that stand together.
    QList<int> run;
    QList<int> longest;
    qsizetype drawRunSize = 0;
    for (qsizetype k = 0; k <= pieces.size(); ++k) {
        if (k < pieces.size() && pieces[k].isNumber() && !plus5.contains(k)) {
            const Piece &p = pieces[k];
            const int value = p.length() <= 2 ? valueOf(text, p.start, p.end) : -1;
            if (isKenoNumber(value)) {
                run.append(value);
                continue;
            }
        }
        if (run.size() >= kNumbersPerDraw) {
            drawRunSize = run.size();
            longest = run.first(kNumbersPerDraw);
            break;
        }
        if (run.size() > longest.size())
            longest = run;
        run.clear();
    }

    CaptureResult result;
    for (qsizetype i = 0; i < longest.size(); ++i)
        result.fields[std::size_t(i)] = QString::number(longest[i]);
    if (!plus5.isEmpty())
        result.plus5 = digitsOf(text, pieces, plus5);

    const QString where = u"Im Text"_s;
    if (drawRunSize > kNumbersPerDraw)
        result.problem = u"Im Text stehen mehr als 20 Zahlen von 1 bis 70 beieinander; welche davon die Gewinnzahlen "
                         u"sind, ist nicht klar."_s
            + kTogether;
    else if (drawRunSize == 0 && longest.isEmpty())
        result.problem = notTwentyDifferent(where) + u", sondern keine."_s + kTogether;
    else if (drawRunSize == 0)
        result.problem
            = notTwentyDifferent(where) + u", sondern nur "_s + QString::number(longest.size()) + u"."_s + kTogether;
    else if (const std::optional<int> twice = repeatedNumber(longest))
        result.problem = twiceProblem(where, *twice);
    return result;
}

std::optional<int> numberButtonOf(const QString &fieldText)
{
    if (fieldText.isEmpty() || fieldText.size() > 2 || fieldText.front() == u'0')
        return std::nullopt;
    for (QChar c : fieldText)
        if (!isAsciiDigit(c))
            return std::nullopt;
    const int number = fieldText.toInt();
    return isKenoNumber(number) ? std::optional<int>(number) : std::nullopt;
}

FieldNumbers transferableNumbers(const CaptureFieldTexts &fields)
{
    const QString where = u"In den Feldern"_s;
    FieldNumbers result;
    for (int k = 0; k < kCaptureFields; ++k) {
        const QString &text = fields[std::size_t(k)];
        const std::optional<int> number = numberButtonOf(text);
        if (!number) {
            const QString what = text.isEmpty() ? u" ist leer."_s : u" enthält „"_s + text + u"“."_s;
            result.problem = notTwentyDifferent(where) + u": Feld "_s + QString::number(k + 1) + what;
            result.numbers.clear();
            return result;
        }
        result.numbers.append(*number);
    }
    if (const std::optional<int> twice = repeatedNumber(result.numbers)) {
        result.problem = twiceProblem(where, *twice);
        result.numbers.clear();
    }
    return result;
}

} // namespace vx
