#include "gui/draws/DrawCsvTransfer.h"

#include "app/Folders.h"
#include "common/GermanFormat.h"
#include "common/SafeFile.h"
#include "draws/DrawHistoryStore.h"
#include "draws/HistoryCsv.h"
#include "gui/common/UserDialogs.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

const QString kCsvFilter = u"Ziehungen als Text (*.csv);;Alle Dateien (*)"_s;

QString fileName(const QString &path)
{
    return u"„"_s + QDir::toNativeSeparators(path) + u"“"_s;
}

QString drawCount(qsizetype count)
{
    return count == 1 ? u"1 Ziehung"_s : formatInteger(count) + u" Ziehungen"_s;
}

} // namespace

bool importDrawsFromCsv(QWidget *parent, DrawHistoryStore &store)
{
    const QString path = dialogs().openFileName(parent, u"Ziehungen importieren"_s, dataFolder(), kCsvFilter);
    if (path.isEmpty())
        return false;
    QByteArray content;
    QString error;
    if (!readWholeFile(path, content, &error, kMaxDrawCsvSize)) {
        dialogs().error(parent, fileName(path) + u" kann nicht gelesen werden: "_s + error);
        return false;
    }
    const DrawCsvImport read = readDrawCsvImport(content);
    if (!read.ok) {
        dialogs().error(parent, u"%1: %2 gelesen, dann:\n%3\n\nDie Ziehungshistorie bleibt unverändert."_s.arg(
                                    fileName(path), drawCount(read.goodDraws), read.error));
        return false;
    }
    const QString question = u"%1: %2 gelesen, vom %3 bis zum %4.\n\nSollen sie die Ziehungshistorie mit ihren %5 "
                             u"ersetzen? Die bisherigen Ziehungen gehen dabei verloren."_s.arg(
                                 fileName(path), drawCount(qsizetype(read.draws.size())),
                                 dateText(read.draws.front().datum), dateText(read.draws.back().datum),
                                 drawCount(store.size()));
    if (dialogs().question(parent, question) != UserDialogs::Answer::Yes)
        return false;
    if (!store.replaceDraws(read.draws, &error)) {
        dialogs().error(parent, u"Die Ziehungshistorie %1 kann nicht geschrieben werden: %2\n\nSie bleibt unverändert."_s
                                    .arg(fileName(store.path()), error));
        return false;
    }
    dialogs().information(parent, drawCount(store.size()) + u" übernommen."_s);
    return true;
}

bool exportDrawsToCsv(QWidget *parent, const DrawHistoryStore &store)
{
    const QString path = dialogs().saveFileName(parent, u"Ziehungen exportieren"_s, dataFolder(), kCsvFilter, u"csv"_s);
    if (path.isEmpty())
        return false;
    QString error;
    if (!writeFileAtomically(path, formatDrawCsv(store.draws()).toUtf8(), &error)) {
        dialogs().error(parent, fileName(path) + u" kann nicht geschrieben werden: "_s + error);
        return false;
    }
    dialogs().information(parent, drawCount(store.size()) + u" nach "_s + fileName(path) + u" geschrieben."_s);
    return true;
}

} // namespace vx
