#include "results/DrawMerge.h"

#include "common/GermanFormat.h"
#include "draws/DrawCheck.h"
#include "draws/DrawHistory.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

DrawMerge badDownload(const QString &problem)
{
    return {DrawMerge::Outcome::BadDownload, 0, problem};
}

} // namespace

DrawMerge mergeDownloadedDraws(std::vector<TGewZahlen> &draws, qint64 localFileSize, const QByteArray &downloaded)
{
    if (const QString partial = partialRecordProblem(downloaded.size(), PartialRecord::FileRefused); !partial.isEmpty())
        return badDownload(partial);
    if (qint64(downloaded.size()) <= localFileSize)
        return {};
    const std::size_t local = draws.size();
    const std::size_t total = std::size_t(downloaded.size() / TGewZahlen::Size);
    if (total <= local)
        return {};

    std::vector<TGewZahlen> merged;
    merged.reserve(total);
    merged.insert(merged.end(), draws.begin(), draws.end());
    for (std::size_t i = local; i < total; ++i)
        merged.push_back(TGewZahlen::fromBytes(reinterpret_cast<const std::uint8_t *>(downloaded.constData())
                                               + i * TGewZahlen::Size));
    for (std::size_t i = local; i < total; ++i) {
        const std::vector<HistoryProblem> problems = findDrawProblems(merged, i);
        if (!problems.empty())
            return badDownload(problemText(problems.front()));
    }
    draws = std::move(merged);
    return {DrawMerge::Outcome::Merged, int(total - local), {}};
}

DrawMerge mergeIntoHistoryFile(const QString &path, std::vector<TGewZahlen> &draws, const QByteArray &downloaded)
{
    const QFileInfo file(path);
    std::vector<TGewZahlen> grown = draws;
    DrawMerge merge = mergeDownloadedDraws(grown, file.exists() ? file.size() : -1, downloaded);
    if (merge.outcome != DrawMerge::Outcome::Merged)
        return merge;
    QString error;
    if (!writeDrawHistory(path, grown, &error))
        return {DrawMerge::Outcome::WriteFailed, 0, error};
    draws = std::move(grown);
    return merge;
}

QString mergeOutcomeText(const DrawMerge &merge)
{
    switch (merge.outcome) {
    case DrawMerge::Outcome::Merged:
        return merge.added == 1 ? u"1 neue Ziehung übernommen"_s
                                : u"%1 neue Ziehungen übernommen"_s.arg(formatInteger(merge.added));
    case DrawMerge::Outcome::NothingNewer: return u"Nichts aktuelleres online"_s;
    case DrawMerge::Outcome::BadDownload:
    case DrawMerge::Outcome::WriteFailed: return merge.problem;
    }
    return {};
}

} // namespace vx
