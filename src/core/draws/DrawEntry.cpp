#include "draws/DrawEntry.h"

#include "common/GermanFormat.h"
#include "common/Messages.h"
#include "draws/DrawCheck.h"
#include "draws/DrawHistory.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace vx {

bool isCompleteDraw(const TGewZahlen &draw)
{
    return std::all_of(draw.GZ.begin(), draw.GZ.end(), [](std::uint8_t n) { return isKenoNumber(n); });
}

NewDraw startNewDraw(const std::vector<TGewZahlen> &draws, bool newDrawPending, double today)
{
    NewDraw result;
    if (newDrawPending || (!draws.empty() && !isCompleteDraw(draws.back()))) {
        result.message = withAbortNote(u"Bitte komplettieren Sie zunächst Ihre vorherigen Angaben."_s);
        return result;
    }
    TGewZahlen draw;
    draw.datum = draws.empty() ? today : draws.back().datum + 1;
    if (isLaterThanTomorrow(draw.datum, dateFromDays(today))) {
        result.message = withAbortNote(
            u"Die Ziehung nach der vom %1 hat noch nicht stattgefunden."_s.arg(dateText(draws.back().datum)));
        return result;
    }
    result.draw = draw;
    return result;
}

std::optional<QString> checkDrawInput(const NumberSet &numbers, const QString &plus5, Plus5Need need)
{
    int marked = 0;
    for (int n = 1; n <= kHighestNumber; ++n)
        marked += numbers.contains(n) ? 1 : 0;
    const bool fiveDigits
        = plus5.size() == 5 && std::all_of(plus5.begin(), plus5.end(), [](QChar c) { return c.isDigit(); });
    const bool plus5Fits = fiveDigits || (need == Plus5Need::FiveDigitsOrEmpty && plus5.isEmpty());
    if (marked == kNumbersPerDraw && MengenAnzahl(numbers) == kNumbersPerDraw && plus5Fits)
        return std::nullopt;
    return withAbortNote(u"Bitte komplettieren Sie zunächst Ihre Angaben. Sie müssen 20 Gewinnzahlen wählen und "
                         u"die fünfstellige Zahl für Plus 5 eingeben."_s);
}

QString unreadHistoryMessage()
{
    return withAbortNote(u"Die Ziehungsliste konnte beim Programmstart nicht vollständig gelesen werden. Damit sie "
                         u"nicht überschrieben wird, speichere ich keine Ziehungen, bis sie wieder lesbar ist und "
                         u"das Programm neu gestartet wurde."_s);
}

DrawSave saveDraw(const QString &path, std::vector<TGewZahlen> &draws, const std::optional<TGewZahlen> &pending,
                  int index, const NumberSet &numbers, const QString &plus5)
{
    DrawSave result;
    const bool corrects = index >= 0 && index < int(draws.size());
    const bool appends = pending && index == int(draws.size());
    const Plus5Need need = corrects && draws[std::size_t(index)].plus5Text().isEmpty() ? Plus5Need::FiveDigitsOrEmpty
                                                                                       : Plus5Need::FiveDigits;
    if (const std::optional<QString> refusal = checkDrawInput(numbers, plus5, need)) {
        result.message = *refusal;
        return result;
    }
    if (!corrects && !appends)
        return result; // no chosen draw: nothing to store

    std::vector<TGewZahlen> updated = draws;
    if (appends)
        updated.push_back(*pending);
    TGewZahlen &record = updated[std::size_t(index)];
    std::size_t pos = 0;
    for (int n = 1; n <= kHighestNumber; ++n)
        if (numbers.contains(n))
            record.GZ[pos++] = std::uint8_t(n);
    if (!plus5.isEmpty()) // a draw kept without Plus 5 keeps its bytes as they were
        record.setPlus5Text(plus5);

    if (!KenoZahlenSchreiben(path, updated, DatumListeFuellen(updated, 0), &result.message))
        return result;
    draws = std::move(updated);
    result.outcome = appends ? DrawSaveOutcome::Appended : DrawSaveOutcome::Corrected;
    return result;
}

} // namespace vx
