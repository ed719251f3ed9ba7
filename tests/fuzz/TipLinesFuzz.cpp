// The tip-line import (window "Vielzahl an Spielreihen eingeben" and
// "ticket import-lines"): the first byte chooses the KENO type (2 + b % 9)
// and the stake code (1 + b / 9 % 4), the rest is the text file. Reading
// keeps its promises for any text, the check names a real first fault, and
// lines that pass are saved as records that read back as those lines.
#include "FuzzSupport.h"

#include "common/TextFile.h"
#include "draws/DrawRecord.h"
#include "tickets/TicketFile.h"
#include "tickets/TipLineImport.h"

#include <QFile>

#include <set>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using vx::fuzz::expect;

namespace {

// No separator, line break or blank survives in a cell; a blank only as the
// empty piece " ".
bool isCleanCell(const QString &cell)
{
    if (cell == u" "_s)
        return true;
    for (QChar c : cell)
        if (c == u' ' || c == u',' || c == u';' || c == u'\t' || c == u'\n' || c == u'\r' || c == QChar(0x2028)
            || c == QChar(0x2029) || c == QChar(0x00A0))
            return false;
    return true;
}

void checkReading(const QString &text, int type, const QList<TipLine> &lines)
{
    const QList<TipLine> allPieces = readTipLines(text, kTipLineColumns);
    expect(allPieces.size() == lines.size(), "the type changes no line count");
    int previous = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const TipLine &line = lines.at(i);
        expect(line.textLine > previous, "lines keep the order of the text");
        previous = line.textLine;
        expect(!line.cells.isEmpty() && line.cells.size() <= type, "one to type cells per line");
        expect(line.cells == allPieces.at(i).cells.first(line.cells.size()), "the cells are the first pieces");
        for (const QString &cell : line.cells)
            expect(isCleanCell(cell), "cells hold no separators");
    }
}

void checkSeries(const QList<TipLine> &lines, int type, int stakeCode)
{
    int total = 0;
    for (int k = 1; k <= seriesFileCount(int(lines.size())); ++k) {
        const int count = seriesFileLineCount(int(lines.size()), k);
        expect(count >= 1 && count <= kLinesPerTicketFile, "one to six lines per file");
        const QList<TicketField> fields
            = usedFields(decodeTicket(encodeTicket(seriesTicket(lines, k, type, stakeCode))));
        expect(fields.size() == count, "one field per line");
        for (const TicketField &field : fields) {
            const TipLine &line = lines.at(total++);
            expect(field.type == type && field.stakeCode == stakeCode, "type and stake of every field");
            for (int column = 1; column <= type; ++column)
                expect(field.numbers.at(column - 1) == cellInteger(line.cell(column)), "numbers in column order");
        }
    }
    expect(total == lines.size(), "every line in one file");

    // Writing a few files is cheap on the memory file system the fuzzer uses.
    if (lines.size() > 2 * kLinesPerTicketFile)
        return;
    const QString chosen = fuzz::scratchFolder() + u"Serie.qtk"_s;
    const SeriesSaveResult saved = saveTipLineSeries(chosen, lines, type, stakeCode);
    expect(saved.outcome == (lines.isEmpty() ? SeriesSaveResult::Outcome::NoLines : SeriesSaveResult::Outcome::Saved),
           "checked lines are saved");
    for (int k = 1; k <= saved.files.size(); ++k) {
        TSchein read;
        expect(ScheinLesen(saved.files.at(k - 1).path, read), "a saved file reads");
        expect(read == seriesTicket(lines, k, type, stakeCode), "a saved file reads as its lines");
        QFile::remove(saved.files.at(k - 1).path);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int type = 2 + data[0] % 9;
    const int stakeCode = 1 + data[0] / 9 % 4;
    const QString text = decodeTextFile(fuzz::inputBytes(data + 1, size - 1));
    const QList<TipLine> lines = readTipLines(text, type);
    checkReading(text, type, lines);

    const std::optional<TipLineProblem> problem = checkTipLines(lines, type);
    if (problem) {
        expect(problem->line >= 1 && problem->line <= lines.size(), "the fault lies in a line");
        expect(problem->column >= 1 && problem->column <= type, "the fault lies in a column");
        expect(problem->textLine == lines.at(problem->line - 1).textLine, "the fault names its text line");
        expect(!problem->reason.isEmpty(), "the fault says why");
        expect(!checkTipLines(lines.first(problem->line - 1), type), "the lines before the fault pass");
        const QString saved = u"Fehler.qtk"_s;
        expect(saveTipLineSeries(fuzz::scratchFolder() + saved, lines, type, stakeCode).outcome
                   == SeriesSaveResult::Outcome::BadLine,
               "a bad series is refused");
        expect(!QFile::exists(fuzz::scratchFolder() + u"Fehler-1.qtk"_s), "a refused series writes no file");
        return 0;
    }
    for (const TipLine &line : lines) {
        std::set<int> numbers;
        for (int column = 1; column <= type; ++column) {
            const std::optional<int> n = cellInteger(line.cell(column));
            expect(n && isKenoNumber(*n), "a passed cell is a number 1..70");
            numbers.insert(*n);
        }
        expect(int(numbers.size()) == type, "a passed line has type different numbers");
    }
    checkSeries(lines, type, stakeCode);
    return 0;
}
