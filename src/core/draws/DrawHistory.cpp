#include "draws/DrawHistory.h"

#include "common/GermanFormat.h"
#include "common/SafeFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace vx {

std::vector<TGewZahlen> decodeDraws(const QByteArray &bytes)
{
    const auto count = std::size_t(bytes.size() / TGewZahlen::Size);
    std::vector<TGewZahlen> draws;
    draws.reserve(count);
    const auto *data = reinterpret_cast<const std::uint8_t *>(bytes.constData());
    for (std::size_t i = 0; i < count; ++i)
        draws.push_back(TGewZahlen::fromBytes(data + i * TGewZahlen::Size));
    return draws;
}

QByteArray encodeDraws(const std::vector<TGewZahlen> &draws)
{
    QByteArray bytes(qsizetype(draws.size()) * TGewZahlen::Size, '\0');
    auto *data = reinterpret_cast<std::uint8_t *>(bytes.data());
    for (std::size_t i = 0; i < draws.size(); ++i)
        draws[i].toBytes(data + i * TGewZahlen::Size);
    return bytes;
}

bool KenoZahlenLesen(const QString &path, DrawHistory &history, QString *errorString)
{
    bool complete = true;
    if (QFileInfo::exists(path)) {
        QByteArray bytes;
        complete = readWholeFile(path, bytes, errorString, kMaxHistoryFileSize);
        // After a read error the records read before it stay.
        const std::vector<TGewZahlen> read = decodeDraws(bytes);
        history.draws.insert(history.draws.end(), read.begin(), read.end());
    }
    history.complete = complete;
    return complete;
}

bool loadDrawHistory(const QString &path, DrawHistory &history, QString *errorString)
{
    history = {};
    return KenoZahlenLesen(path, history, errorString);
}

bool isValidPeriod(int start, int end, int drawCount)
{
    return start >= 0 && end >= start && end < drawCount;
}

bool ZeitraumBilden(const std::vector<TGewZahlen> &draws, PeriodSets &period, int start, int extra)
{
    if (extra < 0) {
        period.start = start;
        return true;
    }
    if (start < 0 || qint64(start) + extra >= qint64(draws.size()))
        return false;
    period.start = start;
    period.sets.resize(std::size_t(extra) + 1);
    for (int k = 0; k <= extra; ++k)
        period.sets[std::size_t(k)] = draws[std::size_t(start + k)].numberSet();
    return true;
}

QStringList DatumListeFuellen(const std::vector<TGewZahlen> &draws, int k)
{
    QStringList dates;
    const qint64 last = qint64(draws.size()) - 1 - k;
    for (qint64 i = 0; i <= last; ++i)
        dates.append(dateText(draws[std::size_t(i)].datum));
    return dates;
}

QString dateListPrompt()
{
    return u"wählen..."_s;
}

bool KenoZahlenSchreiben(const QString &path, std::vector<TGewZahlen> &draws, const QStringList &dates,
                         QString *errorString)
{
    if (qsizetype(draws.size()) != dates.size()) {
        if (errorString)
            *errorString = u"Die Datumsliste passt nicht zur Zahl der Ziehungen (%1 statt %2)."_s.arg(dates.size())
                               .arg(draws.size());
        return false;
    }
    std::vector<TGewZahlen> updated = draws;
    for (qsizetype j = 0; j < dates.size(); ++j) {
        const std::optional<double> day = parseDateText(dates.at(j));
        if (!day) {
            if (errorString)
                *errorString = u"\"%1\" ist kein gültiges Datum."_s.arg(dates.at(j));
            return false;
        }
        updated[std::size_t(j)].datum = *day;
    }
    if (!writeDrawHistory(path, updated, errorString))
        return false;
    draws = std::move(updated);
    return true;
}

bool writeDrawHistory(const QString &path, const std::vector<TGewZahlen> &draws, QString *errorString)
{
    return writeFileAtomically(path, encodeDraws(draws), errorString, kMaxHistoryFileSize);
}

} // namespace vx
