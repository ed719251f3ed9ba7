#pragma once

#include "tickets/TicketRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace vx {

// Tip lines taken from free text, one KENO type and one stake for all of
// them, saved as a series of ticket files of six lines each: "Mai.qtk"
// gives Mai-1.qtk, Mai-2.qtk, ... in the same folder.

// The cells of a line: grid columns 1 to 10.
inline constexpr int kTipLineColumns = 10;
// One line per field of a ticket.
inline constexpr int kLinesPerTicketFile = kTicketFields;
// The largest text file of tip lines read: some 35,000 lines of ten numbers.
inline constexpr qint64 kMaxTipTextSize = 1024 * 1024;

struct TipLine
{
    int textLine = 0;  // 1-based line of the text it was read from
    QStringList cells; // grid columns 1, 2, ...; columns beyond its end are empty

    QString cell(int column) const { return cells.value(column - 1); }
    bool operator==(const TipLine &) const = default;
};

// Reads the tip lines of a text for a KENO type (2..10):
//  - a line ends at CR LF, LF or CR (and at U+2028 and U+2029, which a text
//    field hands over as line breaks); U+00A0 counts as a blank, as it does
//    in a text field's text;
//  - every character up to U+0020 (blanks and control characters) is cut
//    off at both ends of a line, runs of blanks become one blank, and lines
//    left empty are dropped: line numbers count only the lines kept;
//  - tab, semicolon and blank each become a comma, so commas are the only
//    separators; any other character (a hyphen, a dot, a letter) stays in
//    its piece;
//  - a line splits at every comma into at most ten pieces (more are
//    dropped); characters up to U+0020 around a piece are skipped, a piece
//    enclosed in double quotes loses them, and an empty piece (two commas
//    in a row, a comma at the start or the end) is a single blank;
//  - the first "type" pieces are the line's cells, the rest is dropped.
// Nothing is checked here: a cell holds whatever text its piece holds.
QList<TipLine> readTipLines(QStringView text, int type);

// The run time's integer conversion of a cell: blanks before the number,
// an optional sign, decimal digits and nothing after them, within 32 bits.
std::optional<int> cellInteger(QStringView cell);
// Its refusal: "'abc' ist kein gültiger Integerwert", with a short piece
// of the cell.
QString conversionErrorText(QStringView cell);

// The first bad cell of a series, in reading order.
struct TipLineProblem
{
    int line = 0;     // 1-based line of the grid ("Reihe")
    int textLine = 0; // its line in the text it was read from
    int column = 0;   // 1..type
    QString reason;   // German, without a final full stop
};

// Checks columns 1 to type of every line: each cell a whole number from 1
// to 70, no number twice in a line.
std::optional<TipLineProblem> checkTipLines(const QList<TipLine> &lines, int type);
// "Reihe 3, Spalte 4: ' ' ist kein gültiger Integerwert."
QString tipLineProblemText(const TipLineProblem &problem);

// The series plan.
// Files for a number of lines: one per six lines begun.
int seriesFileCount(int lineCount);
// The chosen name without its extension, in its folder.
QString seriesBase(const QString &chosenPath);
// base + "-" + k + ".qtk", k = 1, 2, ...
QString seriesFilePath(const QString &base, int k);
// Lines of file k: six, the last file the rest.
int seriesFileLineCount(int lineCount, int k);
// The record of file k of checked lines: lines 6k-5 .. 6k in fields 1..6,
// each with the type, the stake code and its numbers in column order;
// fields after the last line stay out of use.
TSchein seriesTicket(const QList<TipLine> &lines, int k, int type, int stakeCode);

struct SeriesFile
{
    QString path;
    int lines = 0;
    bool operator==(const SeriesFile &) const = default;
};
QList<SeriesFile> seriesFiles(const QString &chosenPath, int lineCount);

// What a new series meets in its folder. The numbers k name the files
// base-k.qtk, ascending.
struct SeriesNeighbours
{
    QString base;        // the chosen name without its extension
    QList<int> replaced; // files of the new series that exist already: saving replaces them
    QList<int> stale;    // files base-k.qtk beyond the new series' last one: an
                         // older series' files, which stay beside the new one
    bool operator==(const SeriesNeighbours &) const = default;
};
// A stale file is a file of the folder named exactly base + "-" + k + ".qtk"
// with k above the new series' file count (decimal, no leading zero).
SeriesNeighbours seriesNeighbours(const QString &chosenPath, int lineCount);
// "Mai-1.qtk … Mai-2.qtk gibt es schon. Ersetzen?", followed by the stale
// files' note when there are any; empty when no file would be replaced.
QString seriesReplaceQuestion(const SeriesNeighbours &neighbours);
// "Mai-3.qtk aus einer älteren Reihe gleichen Namens bleibt neben der neuen
// Reihe stehen."; empty when there are no stale files.
QString staleSeriesFilesText(const SeriesNeighbours &neighbours);

struct SeriesSaveResult
{
    enum class Outcome {
        Saved,       // every file of the series written
        NoLines,     // nothing to save, nothing written
        BadLine,     // problem says which cell; nothing written
        WriteFailed, // failedPath could not be written (error says why)
    };
    Outcome outcome = Outcome::NoLines;
    QList<SeriesFile> files; // Saved: the files written, in order
    std::optional<TipLineProblem> problem;
    QString failedPath;
    QString error;
    // WriteFailed: files of the series written before the failure whose
    // old state could not be brought back (normally none).
    QStringList left;
};

// Checks every line, then writes the series file by file, each replacing
// its file only when complete. Existing files of the series' names are
// replaced without asking (the window asks before, see seriesNeighbours).
// When file k cannot be written, files 1..k-1 get their old content back
// (or are removed where there was none): a failed save leaves every file
// as it was.
SeriesSaveResult saveTipLineSeries(const QString &chosenPath, const QList<TipLine> &lines, int type, int stakeCode);
// The German report of a failed write: the file, the reason, and that no
// file of the series changed (or which could not be put back).
QString seriesWriteFailureText(const SeriesSaveResult &result);

} // namespace vx
