#include "tickets/TipLineImport.h"

#include "common/GermanFormat.h"
#include "common/SafeFile.h"
#include "draws/DrawRecord.h"
#include "draws/KenoRules.h"
#include "tickets/TicketFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

constexpr char16_t kLineSeparator = 0x2028;
constexpr char16_t kParagraphSeparator = 0x2029;
constexpr char16_t kNoBreakSpace = 0x00A0;

bool isBlankOrControl(QChar c)
{
    return c.unicode() <= 32;
}

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == kLineSeparator || c == kParagraphSeparator;
}

QStringView trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlankOrControl(text[begin]))
        ++begin;
    while (end > begin && isBlankOrControl(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// A trimmed line with runs of blanks as one blank, then tab, semicolon and
// blank each as a comma.
QString commaSeparated(QStringView line)
{
    QString result;
    result.reserve(line.size());
    bool afterBlank = false;
    for (QChar c : line) {
        const bool blank = c == u' ';
        if (blank && afterBlank)
            continue;
        afterBlank = blank;
        result += (blank || c == u'\t' || c == u';') ? QChar(u',') : c;
    }
    return result;
}

QString pieceText(QStringView piece)
{
    piece = trimmed(piece);
    if (piece.isEmpty())
        return u" "_s;
    if (piece.size() >= 2 && piece.front() == u'"' && piece.back() == u'"')
        return piece.sliced(1, piece.size() - 2).toString();
    return piece.toString();
}

// The first `count` pieces of a line of comma-separated pieces.
QStringList firstPieces(QStringView line, int count)
{
    QStringList pieces;
    qsizetype start = 0;
    while (pieces.size() < count) {
        const qsizetype comma = line.indexOf(u',', start);
        const qsizetype end = comma < 0 ? line.size() : comma;
        pieces.append(pieceText(line.sliced(start, end - start)));
        if (comma < 0)
            break;
        start = comma + 1;
    }
    return pieces;
}

QString fileNameOf(const QString &path)
{
    return QFileInfo(path).fileName();
}

// "Mai-1.qtk … Mai-3.qtk, Mai-5.qtk": runs of numbers in a row from their
// first to their last file.
QString seriesNamesText(const QString &base, const QList<int> &numbers)
{
    const QString name = fileNameOf(base);
    const auto fileName = [&](int k) { return seriesFilePath(name, k); };
    QStringList runs;
    for (qsizetype i = 0; i < numbers.size();) {
        qsizetype last = i;
        while (last + 1 < numbers.size() && numbers.at(last + 1) == numbers.at(last) + 1)
            ++last;
        runs.append(last == i ? fileName(numbers.at(i))
                              : fileName(numbers.at(i)) + u" … "_s + fileName(numbers.at(last)));
        i = last + 1;
    }
    return runs.join(u", "_s);
}

// The number k of a file name base + "-" + k + ".qtk", or 0.
int seriesNumberOf(const QString &fileName, const QString &baseName)
{
    const QString prefix = baseName + u'-';
    const QString suffix = u".qtk"_s;
    if (fileName.size() <= prefix.size() + suffix.size() || !fileName.startsWith(prefix) || !fileName.endsWith(suffix))
        return 0;
    const QStringView digits
        = QStringView(fileName).sliced(prefix.size(), fileName.size() - prefix.size() - suffix.size());
    if (digits.front() == u'0' || digits.size() > 9)
        return 0;
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return 0;
    return digits.toInt();
}

} // namespace

QList<TipLine> readTipLines(QStringView text, int type)
{
    const int cells = qBound(0, type, kTipLineColumns);
    QList<TipLine> lines;
    int textLine = 0;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && !isLineBreak(text[end]))
            ++end;
        ++textLine;
        QString line = text.sliced(start, end - start).toString();
        line.replace(kNoBreakSpace, u' ');
        const QStringView kept = trimmed(line);
        if (!kept.isEmpty())
            lines.append({textLine, firstPieces(commaSeparated(kept), cells)});
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

std::optional<int> cellInteger(QStringView cell)
{
    qsizetype i = 0;
    while (i < cell.size() && cell[i] == u' ')
        ++i;
    bool negative = false;
    if (i < cell.size() && (cell[i] == u'+' || cell[i] == u'-'))
        negative = cell[i++] == u'-';
    if (i == cell.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < cell.size(); ++i) {
        const char16_t c = cell[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

QString conversionErrorText(QStringView cell)
{
    return u"'"_s + excerpt(cell) + u"' ist kein gültiger Integerwert"_s;
}

std::optional<TipLineProblem> checkTipLines(const QList<TipLine> &lines, int type)
{
    const int columns = qBound(0, type, kTipLineColumns);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const TipLine &line = lines.at(i);
        const auto problem = [&](int column, const QString &reason) {
            return TipLineProblem{int(i + 1), line.textLine, column, reason};
        };
        int columnOf[kHighestNumber + 1] = {};
        for (int column = 1; column <= columns; ++column) {
            const QString cell = line.cell(column);
            const std::optional<int> number = cellInteger(cell);
            if (!number)
                return problem(column, conversionErrorText(cell));
            if (!isKenoNumber(*number))
                return problem(column, u"%1 liegt nicht zwischen 1 und %2"_s.arg(*number).arg(kHighestNumber));
            if (const int earlier = columnOf[*number])
                return problem(column, u"%1 steht schon in Spalte %2"_s.arg(*number).arg(earlier));
            columnOf[*number] = column;
        }
    }
    return std::nullopt;
}

QString tipLineProblemText(const TipLineProblem &problem)
{
    return u"Reihe %1, Spalte %2: %3."_s.arg(problem.line).arg(problem.column).arg(problem.reason);
}

int seriesFileCount(int lineCount)
{
    return lineCount <= 0 ? 0 : (lineCount + kLinesPerTicketFile - 1) / kLinesPerTicketFile;
}

QString seriesBase(const QString &chosenPath)
{
    const qsizetype folderEnd = chosenPath.lastIndexOf(u'/');
    const qsizetype dot = chosenPath.lastIndexOf(u'.');
    return dot > folderEnd ? chosenPath.left(dot) : chosenPath;
}

QString seriesFilePath(const QString &base, int k)
{
    return base + u'-' + QString::number(k) + u".qtk"_s;
}

int seriesFileLineCount(int lineCount, int k)
{
    if (k < 1 || k > seriesFileCount(lineCount))
        return 0;
    return qMin(kLinesPerTicketFile, lineCount - (k - 1) * kLinesPerTicketFile);
}

TSchein seriesTicket(const QList<TipLine> &lines, int k, int type, int stakeCode)
{
    TSchein ticket;
    const int columns = qBound(0, type, kTipLineColumns);
    const int first = (k - 1) * kLinesPerTicketFile;
    const int count = seriesFileLineCount(int(lines.size()), k);
    for (int f = 0; f < count; ++f) {
        const TipLine &line = lines.at(first + f);
        ticket.kenotyp[std::size_t(f)] = std::uint8_t(type);
        ticket.einsatz[std::size_t(f)] = std::uint8_t(stakeCode);
        for (int column = 1; column <= columns; ++column)
            ticket.Z[std::size_t(f * 10 + column - 1)] = std::uint8_t(cellInteger(line.cell(column)).value_or(0));
    }
    return ticket;
}

QList<SeriesFile> seriesFiles(const QString &chosenPath, int lineCount)
{
    const QString base = seriesBase(chosenPath);
    QList<SeriesFile> files;
    for (int k = 1; k <= seriesFileCount(lineCount); ++k)
        files.append({seriesFilePath(base, k), seriesFileLineCount(lineCount, k)});
    return files;
}

SeriesNeighbours seriesNeighbours(const QString &chosenPath, int lineCount)
{
    SeriesNeighbours neighbours;
    neighbours.base = seriesBase(chosenPath);
    const int count = seriesFileCount(lineCount);
    for (int k = 1; k <= count; ++k)
        if (QFileInfo::exists(seriesFilePath(neighbours.base, k)))
            neighbours.replaced.append(k);
    const QFileInfo base(neighbours.base);
    const QStringList names = base.dir().entryList({u"*.qtk"_s}, QDir::Files | QDir::Hidden);
    for (const QString &name : names)
        if (const int k = seriesNumberOf(name, base.fileName()); k > count)
            neighbours.stale.append(k);
    std::sort(neighbours.stale.begin(), neighbours.stale.end());
    return neighbours;
}

QString seriesReplaceQuestion(const SeriesNeighbours &neighbours)
{
    if (neighbours.replaced.isEmpty())
        return {};
    QString text = seriesNamesText(neighbours.base, neighbours.replaced) + u" gibt es schon. Ersetzen?"_s;
    if (!neighbours.stale.isEmpty())
        text += u"\n\n"_s + staleSeriesFilesText(neighbours);
    return text;
}

QString staleSeriesFilesText(const SeriesNeighbours &neighbours)
{
    if (neighbours.stale.isEmpty())
        return {};
    const bool one = neighbours.stale.size() == 1;
    return seriesNamesText(neighbours.base, neighbours.stale) + u" aus einer älteren Reihe gleichen Namens "_s
        + (one ? u"bleibt"_s : u"bleiben"_s) + u" neben der neuen Reihe stehen."_s;
}

SeriesSaveResult saveTipLineSeries(const QString &chosenPath, const QList<TipLine> &lines, int type, int stakeCode)
{
    SeriesSaveResult result;
    if (lines.isEmpty())
        return result;
    result.problem = checkTipLines(lines, type);
    if (result.problem) {
        result.outcome = SeriesSaveResult::Outcome::BadLine;
        return result;
    }
    const QList<SeriesFile> files = seriesFiles(chosenPath, int(lines.size()));
    QList<FileToWrite> contents;
    for (int k = 1; k <= files.size(); ++k)
        contents.append({files.at(k - 1).path, encodeTicket(seriesTicket(lines, k, type, stakeCode))});
    qsizetype failed = 0;
    if (!writeFilesAtomically(contents, &result.error, &failed, &result.left)) {
        result.outcome = SeriesSaveResult::Outcome::WriteFailed;
        result.failedPath = files.at(failed).path;
        return result;
    }
    result.files = files;
    result.outcome = SeriesSaveResult::Outcome::Saved;
    return result;
}

QString seriesWriteFailureText(const SeriesSaveResult &result)
{
    QString text = u"Die Datei „"_s + result.failedPath + u"“ kann nicht geschrieben werden: "_s + result.error + u'.';
    if (result.left.isEmpty())
        return text + u"\n\nKeine Datei dieser Reihe wurde verändert."_s;
    QStringList names;
    for (const QString &path : result.left)
        names.append(fileNameOf(path));
    text += u"\n\nDie schon geschriebenen Dateien dieser Reihe ließen sich nicht alle zurücksetzen; "
            u"verändert bleiben: "_s
        + names.join(u", "_s) + u'.';
    return text;
}

} // namespace vx
