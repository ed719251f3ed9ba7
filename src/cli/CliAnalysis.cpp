#include "cli/Cli.h"

#include "analysis/CombinationRanking.h"
#include "analysis/CombinationSearch.h"
#include "analysis/LookBack.h"
#include "analysis/NumberStatistics.h"
#include "analysis/TipGenerator.h"
#include "common/GermanFormat.h"
#include "draws/DrawHistory.h"

#include <QElapsedTimer>

#include <limits>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace vx::cli {

namespace {

const QString kPeriodOptions = u"[--from TT.MM.JJJJ] [--to TT.MM.JJJJ]"_s;
const QString kStatsUsage = u"--history DATEI.tpp "_s + kPeriodOptions;
const QString kRankUsage = u"--history DATEI.tpp --k K "_s + kPeriodOptions;
const QString kSearchUsage = u"--history DATEI.tpp --numbers Z1,Z2,… [--k K] "_s + kPeriodOptions;
const QString kLookBackUsage = u"--history DATEI.tpp --from TT.MM.JJJJ --to TT.MM.JJJJ --type T --method M "
                               u"--lookback N [--seeds S]"_s;
const QString kTipsUsage
    = u"--history DATEI.tpp "_s + kPeriodOptions + u" [--seed N] [--ranking] TYP:ART [TYP:ART …]"_s;

// The history and the period every analysis command works on.
struct AnalysisInput
{
    std::vector<TGewZahlen> draws;
    int start = 0;
    int end = -1;
};

const QStringList kPeriodOptionNames = {u"--history"_s, u"--from"_s, u"--to"_s};

// The command's arguments: the period options and the given extra options
// and flags, --history required; operands only where the command takes them.
std::optional<CommandLine> analysisArguments(const QStringList &args, const QStringList &extraOptions, CliIo &io,
                                             const QStringList &flags = {}, bool takesOperands = false)
{
    std::optional<CommandLine> line = parseCommandLine(args, kPeriodOptionNames + extraOptions, flags, io);
    if (!line || (!takesOperands && !noOperands(*line, io)) || !line->has(u"--history"_s))
        return std::nullopt;
    return line;
}

// Reads the history (which must exist) and resolves the period; the
// defaults are the first and the last draw. Returns an exit code on failure.
std::optional<int> readInput(const CommandLine &line, AnalysisInput &input, CliIo &io)
{
    const QString history = line.value(u"--history"_s);
    if (!readHistoryFile(history, input.draws, io))
        return ExitFileError;
    if (input.draws.empty()) {
        io.err << u"Die Ziehungsliste „"_s << history << u"“ ist leer.\n"_s;
        return ExitProblem;
    }
    input.start = 0;
    input.end = int(input.draws.size()) - 1;
    int exitCode = ExitOk;
    if (line.has(u"--from"_s)) {
        const std::optional<int> start = chosenDraw(input.draws, line.value(u"--from"_s), exitCode, io);
        if (!start)
            return exitCode;
        input.start = *start;
    }
    if (line.has(u"--to"_s)) {
        const std::optional<int> end = chosenDraw(input.draws, line.value(u"--to"_s), exitCode, io);
        if (!end)
            return exitCode;
        input.end = *end;
    }
    return std::nullopt;
}

void reportRefusal(const QString &message, CliIo &io)
{
    io.err << message << u'\n';
}

int stats(const QStringList &arguments, CliIo &io)
{
    const QString command = u"stats"_s;
    const std::optional<CommandLine> line = analysisArguments(arguments, {}, io);
    if (!line)
        return usageError(command, kStatsUsage, io);
    AnalysisInput input;
    if (const std::optional<int> failed = readInput(*line, input, io))
        return *failed;
    if (!isStatisticsPeriod(input.start, input.end, int(input.draws.size()))) {
        reportRefusal(periodRefusalMessage(), io);
        return ExitProblem;
    }

    const NumberStatistics statistics = computeNumberStatistics(input.draws, input.start, input.end);
    const ScatterScale scale = computeScatterScale(statistics.drawCount());
    io.out << u"Zahl;Häufigkeit;Ausgeblieben;Klasse\n"_s;
    for (int n = 1; n <= 70; ++n) {
        const int frequency = statistics.frequency[std::size_t(n - 1)];
        io.out << n << u';' << frequency << u';' << statistics.absence[std::size_t(n - 1)] << u';'
               << scale.classOf(frequency) << u'\n';
    }
    io.out << u"P;"_s << scale.expectedText() << u'\n';
    io.out << u'T';
    for (int t : scale.thresholds)
        io.out << u';' << t;
    io.out << u"\nLegende"_s;
    for (const QString &text : scale.legend)
        io.out << u';' << text;
    io.out << u'\n';
    return ExitOk;
}

void printRankingList(const QString &title, const std::vector<RankedCombination> &list, CliIo &io)
{
    io.out << title << u'\n';
    for (int p = 1; p <= int(list.size()); ++p)
        io.out << rankingCellText(list, p, 0) << u';' << rankingCellText(list, p, 1) << u';'
               << rankingCellText(list, p, 2) << u'\n';
}

int rank(const QStringList &arguments, CliIo &io)
{
    const QString command = u"rank"_s;
    const std::optional<CommandLine> line = analysisArguments(arguments, {u"--k"_s}, io);
    if (!line || !line->has(u"--k"_s))
        return usageError(command, kRankUsage, io);
    const std::optional<int> size = numberOption(u"--k"_s, line->value(u"--k"_s), kMinRankingSize, kMaxRankingSize, io);
    if (!size)
        return usageError(command, kRankUsage, io);
    AnalysisInput input;
    if (const std::optional<int> failed = readInput(*line, input, io))
        return *failed;

    RankingRequest request;
    request.size = *size;
    request.start = input.start;
    request.end = input.end;
    QElapsedTimer timer;
    timer.start();
    const RankingResult result = runRanking(input.draws, request);
    if (result.outcome != RankingOutcome::Finished) {
        reportRefusal(result.refusalMessage(), io);
        return ExitProblem;
    }
    io.out << rankingExpectationText(result.drawCount, result.size) << u'\n';
    io.out << rankingChecksText(result.drawCount, result.size) << u'\n';
    printRankingList(u"Tops"_s, result.tops, io);
    printRankingList(u"Flops"_s, result.flops, io);
    io.err << rankingDurationText(timer.elapsed()) << u'\n';
    return ExitOk;
}

// "3,7,12,40": distinct numbers 1..70.
std::optional<NumberSet> selectionOption(const QString &text, CliIo &io)
{
    NumberSet selection;
    for (const QString &part : text.split(u',')) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        if (!ok || !isKenoNumber(n)) {
            io.err << u"--numbers: "_s << quoted(part) << u" ist keine Zahl von 1 bis 70.\n"_s;
            return std::nullopt;
        }
        if (selection.contains(n)) {
            io.err << u"--numbers: die "_s << n << u" ist doppelt angegeben.\n"_s;
            return std::nullopt;
        }
        selection.insert(n);
    }
    return selection;
}

int search(const QStringList &arguments, CliIo &io)
{
    const QString command = u"search"_s;
    const std::optional<CommandLine> line = analysisArguments(arguments, {u"--numbers"_s, u"--k"_s}, io);
    if (!line || !line->has(u"--numbers"_s))
        return usageError(command, kSearchUsage, io);
    const std::optional<NumberSet> selection = selectionOption(line->value(u"--numbers"_s), io);
    if (!selection)
        return usageError(command, kSearchUsage, io);
    SearchRequest request;
    request.selection = *selection;
    if (line->has(u"--k"_s)) {
        const std::optional<int> size
            = numberOption(u"--k"_s, line->value(u"--k"_s), kMinSearchSize, kMaxSearchSize, io);
        if (!size)
            return usageError(command, kSearchUsage, io);
        request.mode = SearchMode::Combinations;
        request.size = *size;
    }
    AnalysisInput input;
    if (const std::optional<int> failed = readInput(*line, input, io))
        return *failed;
    request.start = input.start;
    request.end = input.end;

    const SearchResult result = runSearch(input.draws, request);
    if (result.refusal != SearchRefusal::None) {
        reportRefusal(searchRefusalMessage(result.refusal), io);
        return ExitProblem;
    }
    for (int r = 0; r < result.rowCount(); ++r) {
        for (int c = 0; c < SearchResult::ColumnCount; ++c)
            io.out << result.cellText(r, c) << u';';
        io.out << combinationText(result.hitNumbers(r)) << u'\n';
    }
    io.out << result.resultText() << u'\n';
    return ExitOk;
}

// "5:0": a KENO type 2..10 and a method 0..3 as in the tip generator's lists.
std::optional<TipGame> gameOperand(const QString &text, CliIo &io)
{
    const QStringList parts = text.split(u':');
    bool typeOk = false;
    bool methodOk = false;
    TipGame game;
    if (parts.size() == 2) {
        game.type = parts[0].toInt(&typeOk);
        game.method = parts[1].toInt(&methodOk);
    }
    if (typeOk && methodOk && isTipType(game.type) && isTipMethod(game.method))
        return game;
    io.err << quoted(text) << u" ist keine Spielangabe TYP:ART (TYP 2 bis 10, ART 0 bis 3).\n"_s;
    return std::nullopt;
}

QString joinedNumbers(const auto &numbers)
{
    QStringList texts;
    for (int n : numbers)
        texts.append(QString::number(n));
    return texts.join(u';');
}

int tips(const QStringList &arguments, CliIo &io)
{
    const QString command = u"tips"_s;
    const std::optional<CommandLine> line = analysisArguments(arguments, {u"--seed"_s}, io, {u"--ranking"_s}, true);
    if (!line || line->operands.isEmpty())
        return usageError(command, kTipsUsage, io);
    if (line->operands.size() > kTipGames) {
        io.err << u"Ein Spielschein hat höchstens "_s << kTipGames << u" Spiele.\n"_s;
        return usageError(command, kTipsUsage, io);
    }
    std::optional<std::uint64_t> seed;
    if (line->has(u"--seed"_s)) {
        bool ok = false;
        seed = line->value(u"--seed"_s).toULongLong(&ok);
        if (!ok) {
            io.err << u"--seed muss eine ganze Zahl von 0 bis "_s << std::numeric_limits<std::uint64_t>::max()
                   << u" sein, nicht "_s << quoted(line->value(u"--seed"_s)) << u".\n"_s;
            return usageError(command, kTipsUsage, io);
        }
    }
    TipGenerator generator(seed ? seededRandomIndex(*seed) : clockSeededRandomIndex());
    for (int g = 1; g <= int(line->operands.size()); ++g) {
        const std::optional<TipGame> game = gameOperand(line->operands.at(g - 1), io);
        if (!game)
            return usageError(command, kTipsUsage, io);
        generator.game(g) = *game;
    }
    AnalysisInput input;
    if (const std::optional<int> failed = readInput(*line, input, io))
        return *failed;
    if (!isValidPeriod(input.start, input.end, int(input.draws.size()))) {
        reportRefusal(periodRefusalMessage(), io);
        return ExitProblem;
    }

    const NumberTable frequency = countFrequencies(input.draws, input.start, input.end);
    if (line->has(u"--ranking"_s)) {
        const TipRankings rankings = rankNumbers(frequency);
        io.out << u"F;"_s << joinedNumbers(rankings.favourites) << u'\n';
        io.out << u"R;"_s << joinedNumbers(rankings.remainders) << u'\n';
    }
    generator.generate(frequency);
    for (int g = 1; g <= int(line->operands.size()); ++g)
        io.out << u"Spiel "_s << g << u';' << joinedNumbers(generator.game(g).tipNumbers()) << u'\n';
    return ExitOk;
}

// The largest look back: more draws than a history file can hold.
constexpr int kMaxLookBack = 1'000'000;

int lookBack(const QStringList &arguments, CliIo &io)
{
    const QString command = u"lookback"_s;
    const std::optional<CommandLine> line
        = analysisArguments(arguments, {u"--type"_s, u"--method"_s, u"--lookback"_s, u"--seeds"_s}, io);
    if (!line)
        return usageError(command, kLookBackUsage, io);
    for (const QString &required : {u"--from"_s, u"--to"_s, u"--type"_s, u"--method"_s, u"--lookback"_s})
        if (!line->has(required))
            return usageError(command, kLookBackUsage, io);
    LookBackRequest request;
    const std::optional<int> type = numberOption(u"--type"_s, line->value(u"--type"_s), kMinTipType, kMaxTipType, io);
    const std::optional<int> method
        = type ? numberOption(u"--method"_s, line->value(u"--method"_s), 0, kTipMethodCount - 1, io) : std::nullopt;
    const std::optional<int> length
        = method ? numberOption(u"--lookback"_s, line->value(u"--lookback"_s), 1, kMaxLookBack, io) : std::nullopt;
    std::optional<int> seeds = length ? std::optional<int>(kDefaultLookBackSeeds) : std::nullopt;
    if (seeds && line->has(u"--seeds"_s))
        seeds = numberOption(u"--seeds"_s, line->value(u"--seeds"_s), 1, kMaxLookBackSeeds, io);
    if (!seeds)
        return usageError(command, kLookBackUsage, io);
    request.type = *type;
    request.method = *method;
    request.lookBack = *length;
    request.seeds = *seeds;
    AnalysisInput input;
    if (const std::optional<int> failed = readInput(*line, input, io))
        return *failed;
    request.start = input.start;
    request.end = input.end;

    const LookBackResult result = runLookBack(input.draws, request);
    if (result.outcome != LookBackOutcome::Finished) {
        reportRefusal(result.message, io);
        return ExitProblem;
    }
    for (const LookBackRun &run : result.runs)
        io.out << run.seed << u';' << formatCents(run.stakeCents) << u';' << formatCents(run.winningsCents) << u';'
               << formatCents(run.balanceCents) << u'\n';
    io.out << u"Zufall;"_s << formatCents(result.random.meanCents) << u'\n';
    return ExitOk;
}

// The closing lines of each help text; `refusals` names the window's
// messages the command can give.
QString exitCodeHelp(const QString &refusals)
{
    return u"Rückgabe 1: Datum ohne Ausspielung, leere Ziehungsliste oder\n"_s + refusals
        + u";\n2: Datei fehlt oder nicht lesbar, kein Datum der Form TT.MM.JJJJ, falscher Aufruf."_s;
}
const QString kPeriodHelp = u"Zeitraum: --from und --to wählen die Ausspielung dieses Datums; ohne sie die erste\n"
                            u"bzw. letzte Ausspielung der Ziehungsliste.\n"_s;

} // namespace

std::vector<CliCommand> analysisCommands()
{
    return {
        {u"stats"_s, kStatsUsage,
         u"Zahlenstatistik wie \"Gewinnreihen-Statistik\": je Zahl 1 bis 70 eine Zeile\n"
         u"Zahl;Häufigkeit;Ausgeblieben;Klasse (Klasse 0 bis 6 der Streuintervalle, 0 = am häufigsten),\n"
         u"darunter P;<Erwartungswert wie hinter \"P = \">, T;T0;…;T6 (Schwellen der Klassen: eine\n"
         u"Häufigkeit f gehört zur ersten Klasse k mit f >= Tk) und Legende;S0;…;S6.\n"
         u"Der Zeitraum muss mindestens zwei Ausspielungen umfassen.\n"_s
             + kPeriodHelp + exitCodeHelp(u"weniger als zwei Ausspielungen im Zeitraum"_s),
         &stats},
        {u"rank"_s, kRankUsage,
         u"Häufigste und seltenste Kombinationen aus K = 2, 3, 4 oder 5 Zahlen: die Zeilen\n"
         u"\"Erwartungswert: …\" und \"Prüfroutinen: …\", dann \"Tops\" mit bis zu 1000 Zeilen\n"
         u"Position;Kombination;Anzahl (Kombination wie 5-17-33), dann \"Flops\" ebenso.\n"
         u"Die Laufzeit steht als \"Dauer: h:mm:ss,z\" auf der Fehlerausgabe.\n"_s
             + kPeriodHelp + exitCodeHelp(u"--to vor --from"_s),
         &rank},
        {u"search"_s, kSearchUsage,
         u"Sucht die Ausspielungen mit den gewählten Zahlen (2 bis 20, durch Kommas getrennt).\n"
         u"Ohne --k: Ausspielungen, die alle Zahlen enthalten; mit --k K (2 bis 10): alle Kombinationen\n"
         u"aus K der Zahlen, eine Zeile je Ausspielung und enthaltener Kombination.\n"
         u"Je Zeile: Datum;Plus 5;Z1;…;Z20;Treffer (die Zahlen des Treffers, z. B. 3-7); Datum und Plus 5\n"
         u"stehen nur in der ersten Zeile einer Ausspielung. Zuletzt die Trefferzeile, z. B.\n"
         u"\"Kombinationenhäufigkeit: 12\".\n"_s
             + kPeriodHelp
             + exitCodeHelp(u"eine Meldung des Fensters (--to vor --from, weniger als zwei oder mehr als zwanzig\n"
                            u"Zahlen, nicht mindestens eine Zahl mehr als K)"_s),
         &search},
        {u"tips"_s, kTipsUsage,
         u"Tipps wie im \"Tipp-Center\": je Spiel ein Argument TYP:ART, bis zu sechs Spiele, mit dem\n"
         u"KENO-Typ 2 bis 10 und der Art der Tippbildung 0 = nur aus Restanten, 1 = nur aus Favoriten,\n"
         u"2 = aus Restanten und Favoriten, 3 = per Zufall (Restanten: die im Zeitraum am seltensten\n"
         u"gezogenen Zahlen, Favoriten: die am häufigsten gezogenen). Je Spiel eine Zeile\n"
         u"Spiel <Nr.>;<Zahlen aufsteigend, durch ; getrennt>. Mit --ranking vorab die Zeilen F;<70 Zahlen>\n"
         u"(Favoriten, häufigste zuerst, bei gleicher Häufigkeit die kleinere Zahl zuerst) und R;<70 Zahlen>\n"
         u"(Restanten: F rückwärts). --seed N macht die Zufallsauswahl wiederholbar, ohne --seed kommt der\n"
         u"Startwert aus der Uhr. Ein Zeitraum aus einer einzigen Ausspielung ist erlaubt.\n"_s
             + kPeriodHelp + exitCodeHelp(u"--to vor --from"_s),
         &tips},
        {u"lookback"_s, kLookBackUsage,
         u"Rückblick: für jede Ausspielung von --from bis --to ein Tipp vom KENO-Typ T nach der Art M\n"
         u"(0 = nur aus Restanten, 1 = nur aus Favoriten, 2 = aus Restanten und Favoriten, 3 = per Zufall),\n"
         u"gebildet wie im \"Tipp-Center\" aus den Häufigkeiten der N Ausspielungen davor und auf dieser\n"
         u"Ausspielung zum Einsatz von 1 € ausgewertet. Die Zufallsauswahl läuft mit den Startwerten 1 bis S\n"
         u"(ohne --seeds 100), je Startwert eine Zeile <Startwert>;<Einsätze>;<Gewinne>;<Saldo> in €, zuletzt\n"
         u"Zufall;<mittlerer Saldo rein zufälliger Tipps mit denselben Startwerten>.\n"
         u"Vor --from müssen mindestens N Ausspielungen liegen.\n"_s
             + exitCodeHelp(u"--to vor --from, zu wenige Ausspielungen vor --from"_s),
         &lookBack},
    };
}

} // namespace vx::cli
