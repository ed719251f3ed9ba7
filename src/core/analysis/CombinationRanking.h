#pragma once

#include "analysis/AnalysisSupport.h"
#include "analysis/RankingLists.h"
#include "app/AppConstants.h"
#include "draws/DrawRecord.h"

#include <QString>

#include <array>
#include <chrono>
#include <vector>

namespace vx {

inline constexpr int kMinRankingSize = 2;
inline constexpr int kMaxRankingSize = 5;

struct RankingRequest
{
    int size = 0; // k, 2..5
    int start = 0;
    int end = -1;
    int listLength = kRankingListLength;
    int threads = 0; // 0: one per processor core
    // Called on the caller's thread about every progressInterval with the
    // combinations done out of C(70, k); returning false aborts the run.
    ProgressCallback progress;
    std::chrono::milliseconds progressInterval = kDefaultProgressInterval;
};

enum class RankingOutcome {
    Finished,
    Aborted,
    EmptyHistory, // nothing happens, no message
    NoSize,       // no combination size chosen
    Period,       // the period ends before it starts
};

struct RankedCombination
{
    std::array<int, kMaxRankingSize> numbers{};
    int size = 0;
    int count = 0;
    QString text() const; // "5-17-33"
    bool operator==(const RankedCombination &) const = default;
};

// The combination at a position of the enumeration of all combinations of
// `size` numbers, with its count.
RankedCombination combinationAt(qint64 index, int size, int count);

struct RankingResult
{
    RankingOutcome outcome = RankingOutcome::Finished;
    int size = 0;
    int drawCount = 0;
    std::vector<RankedCombination> tops;  // position p is tops[p - 1]
    std::vector<RankedCombination> flops; // position p is flops[p - 1]
    qint64 elapsedMs = 0;

    // The message box text of NoSize and Period; empty otherwise.
    QString refusalMessage() const;
};

// Ranks every combination of k numbers by the number of draws start..end
// holding all of them and keeps the Tops and Flops lists. An aborted run
// has empty lists; nothing of it stays behind.
RankingResult runRanking(const std::vector<TGewZahlen> &draws, const RankingRequest &request);

// The panels, computable before the run: "Erwartungswert: 78,67",
// "Prüfroutinen: 2.415.000"; and "Dauer: 0:00:01,2" afterwards.
QString rankingExpectationText(int drawCount, int size);
QString rankingChecksText(int drawCount, int size);
QString rankingDurationText(qint64 elapsedMs);

enum class RankingStatus { Waiting, Checking, Finished, Aborted };
QString rankingStatusText(RankingStatus status); // "warte...", "prüfe...", ...
Rgb rankingStatusColour(RankingStatus status);

// The grid headers "Position", "Kombination", "Anzahl" and a row's texts.
QString rankingColumnHeader(int column);
QString rankingCellText(const std::vector<RankedCombination> &list, int position, int column);

} // namespace vx
