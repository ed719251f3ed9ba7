/*
 * Starts the whole program once and opens every window in kWindows through WindowRouter. From each
 * window it gathers the named toolbar actions and all menu entries into the shared m_entries. The
 * test slots walk that list: only a fixed set of entries may be disabled, and routed entries must
 * name the expected WindowId and open that window. Help entries must report exactly their own
 * context to the scripted services, and their page must exist in the resources. Each calculator
 * entry must add one start. initTestCase must run first; later slots trigger actions and leave the
 * opened windows hidden.
 */
#include "app/AppStores.h"
#include "gui/app/StartSequence.h"
#include "gui/app/TFStart.h"
#include "gui/common/HelpContexts.h"
#include "gui/common/Routing.h"
#include "gui/common/WindowRouter.h"
#include "gui/evaluation/TFAuswertung.h"
#include "gui/support/ScriptedDialogs.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <map>
#include <set>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

// Every window of the program, in the order of the start.
constexpr WindowId kWindows[] = {
    WindowId::Auswertung, WindowId::Optionen,     WindowId::Chart1,  WindowId::NueberK,       WindowId::Kal,
    WindowId::Update,     WindowId::Gewinnzahlen, WindowId::Qlinks,  WindowId::Copy,          WindowId::Abbild,
    WindowId::Detail2,    WindowId::Detail1,      WindowId::Eingabe, WindowId::Druck,         WindowId::Statistik1,
    WindowId::Tippcenter, WindowId::Analyse,      WindowId::Info,    WindowId::Gewinnchancen, WindowId::Bilanz,
    WindowId::Rueckblick,
};

// An action paired with the object name of the window it was found in. label() gives a key such as
// TFBilanz/BExport, using the action's object name or, when that is empty, its text with the &
// mnemonics kept.
struct Entry
{
    QString window; // object name of the window
    QAction *action;
    QString label() const
    {
        const QString name = action->objectName().isEmpty() ? action->text() : action->objectName();
        return window + u'/' + name;
    }
};

// Descends into submenus recursively, so only leaf actions are collected; separators are dropped,
// and actions that merely open a submenu are not listed themselves.
void collectMenu(const QString &window, QMenu *menu, QList<Entry> &entries)
{
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        if (action->menu())
            collectMenu(window, action->menu(), entries);
        else
            entries.append({window, action});
    }
}

// The toolbar buttons and menu entries of a window.
QList<Entry> entriesOf(QWidget *window)
{
    QList<Entry> entries;
    // Toolbar actions without an object name are skipped, while menu entries below are taken named
    // or not, so they can be matched by their text.
    for (QToolBar *bar : window->findChildren<QToolBar *>())
        for (QAction *action : bar->actions())
            if (!action->isSeparator() && !action->objectName().isEmpty())
                entries.append({window->objectName(), action});
    // Menu bar actions without a menu are ignored; only what lies inside the menus is collected.
    for (QMenuBar *bar : window->findChildren<QMenuBar *>())
        for (QAction *top : bar->actions())
            if (top->menu())
                collectMenu(window->objectName(), top->menu(), entries);
    return entries;
}

} // namespace

class EveryEntryTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    test::ScriptedDialogs m_dialogs;
    test::ScriptedServices m_services;
    StartedWindows m_windows;
    QList<Entry> m_entries;

private Q_SLOTS:
    void initTestCase()
    {
        // Points user data at an empty temporary folder before the start, so the run does not
        // touch the real data folder.
        qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
        m_windows = startApplication(0);
        // The windows that live for the whole run exist once the start is done.
        for (WindowId id : {WindowId::Auswertung, WindowId::Optionen, WindowId::Chart1, WindowId::NueberK,
                            WindowId::Kal, WindowId::Update, WindowId::Gewinnzahlen, WindowId::Qlinks, WindowId::Copy,
                            WindowId::Abbild, WindowId::Detail2, WindowId::Detail1})
            QVERIFY2(WindowRouter::instance().existing(id), qPrintable(QString::number(int(id))));
        // create is called for every window, including the twelve already checked, so windows
        // opened only on demand exist too; a null result is skipped.
        for (WindowId id : kWindows)
            if (QWidget *window = WindowRouter::instance().create(id))
                m_entries += entriesOf(window);
        // A lower bound that keeps the later slots from passing on an almost empty list.
        QVERIFY(m_entries.size() > 100);
    }
    void cleanupTestCase()
    {
        // The router drops its windows before the main and start windows are deleted here.
        WindowRouter::instance().clear();
        delete m_windows.main;
        delete m_windows.start;
    }

    void onlyTheEntriesWithoutAJobAreDisabled()
    {
        // A window's entry for itself, and entries without a job there: kept for
        // the familiar menus, disabled. The balance's export waits for a balance.
        const std::set<QString> withoutAJob = {
            u"TFBilanz/BExport"_s,
            u"TFBilanz/ActionExportCsv"_s,
            u"TFTippcenter/&Gewinnauswertung"_s,
            u"TFEingabe/&Eingabe"_s,
            u"TFStatistik1/Spielschein-Datei ö&ffnen..."_s,
            u"TFStatistik1/Gewinnreihen-Statisti&k"_s,
            u"TFAnalyse/Tippreihen-&Analyse"_s,
        };
        // Collects every unexpected disabled entry, so one failure names all of them at once.
        QStringList disabled;
        for (const Entry &e : m_entries)
            if (!e.action->isEnabled() && !withoutAJob.count(e.label()))
                disabled.append(e.label());
        QVERIFY2(disabled.isEmpty(), qPrintable(disabled.join(u", "_s)));
    }

    void everyWindowEntryLeadsWhereItsNameSays()
    {
        // The same button or menu entry opens the same window from every window.
        const std::map<QString, WindowId> expected = {
            {u"BEingabe"_s, WindowId::Eingabe},
            {u"BCopy"_s, WindowId::Copy},
            {u"BDruck"_s, WindowId::Druck},
            {u"BStatistik"_s, WindowId::Statistik1},
            {u"BTippcenter"_s, WindowId::Tippcenter},
            {u"BSysTest"_s, WindowId::Analyse},
            {u"BMuster2"_s, WindowId::Detail2},
            {u"BMuster1"_s, WindowId::Detail1},
            {u"BUpdate"_s, WindowId::Update},
            {u"BKalender"_s, WindowId::Kal},
            {u"BNoverK"_s, WindowId::NueberK},
            {u"BOptionen"_s, WindowId::Optionen},
            {u"&Kalender"_s, WindowId::Kal},
            {u"&n über k"_s, WindowId::NueberK},
            {u"Programm&einstellungen"_s, WindowId::Optionen},
            {u"In&fo..."_s, WindowId::Info},
            {u"&Allgemeine Aktualisierungsprüfung"_s, WindowId::Update},
            {u"&Gewinnzahlen-Aktualisierung"_s, WindowId::Gewinnzahlen},
            {u"&Manuelle Quotenaktualisierung"_s, WindowId::Gewinnzahlen},
            {u"Gewinnreihen-Statisti&k"_s, WindowId::Statistik1},
            {u"Tippreihen-&Analyse"_s, WindowId::Analyse},
            {u"&Neuer Spielschein"_s, WindowId::Eingabe},
            {u"BBilanz"_s, WindowId::Bilanz},
            {u"BGewinnchancen"_s, WindowId::Gewinnchancen},
            {u"&Gewinnchancen"_s, WindowId::Gewinnchancen},
            {u"&Bilanz"_s, WindowId::Bilanz},
            {u"&Rückblick"_s, WindowId::Rueckblick},
        };
        int checked = 0;
        for (const Entry &e : m_entries) {
            // Only actions that carry the route property and whose name is in the table are
            // compared; routed actions with other names, and listed names without a route, are
            // skipped.
            const QVariant route = e.action->property(kRouteProperty);
            // Same name rule as Entry::label but without the window prefix, so one table applies
            // to every window.
            const QString name = e.action->objectName().isEmpty() ? e.action->text() : e.action->objectName();
            const auto it = expected.find(name);
            if (!route.isValid() || it == expected.end())
                continue;
            ++checked;
            // The route is stored as an int and converted back to WindowId for the comparison.
            QVERIFY2(WindowId(route.toInt()) == it->second, qPrintable(e.label()));
        }
        // Keeps the check from passing vacuously if the property or the names stopped matching.
        QVERIFY(checked > 50);
    }

    void everyWindowEntryOpensItsWindow()
    {
        int routes = 0;
        for (const Entry &e : m_entries) {
            const QVariant route = e.action->property(kRouteProperty);
            if (!route.isValid() || !e.action->isEnabled())
                continue;
            ++routes;
            const auto target = WindowId(route.toInt());
            // An already open target is hidden first, so visibility afterwards proves that this
            // trigger showed it.
            if (QWidget *open = WindowRouter::instance().existing(target))
                open->hide();
            e.action->trigger();
            QWidget *window = WindowRouter::instance().existing(target);
            QVERIFY2(window && window->isVisible(), qPrintable(e.label()));
            // The window is made non-modal and hidden again, so each entry starts from the same
            // state.
            window->setWindowModality(Qt::NonModal);
            window->hide();
        }
        QVERIFY(routes > 50);
    }

    void everyHelpEntryOpensATopicThatExists()
    {
        // Contexts seen across all entries. Each needs a page :/help/<context>.html, and so does
        // every context in helpcontext::kAll, even one that no entry opens.
        std::set<int> opened;
        for (const Entry &e : m_entries) {
            const QVariant context = e.action->property(kHelpProperty);
            if (!context.isValid())
                continue;
            // Cleared per entry, so the comparison sees only what this trigger recorded: exactly
            // one call with the entry's own context.
            m_services.helpContexts.clear();
            e.action->trigger();
            QCOMPARE(m_services.helpContexts, QList<int>{context.toInt()});
            opened.insert(context.toInt());
        }
        // At least one entry must open the Contents topic.
        QVERIFY(opened.count(helpcontext::Contents));
        for (int context : opened)
            QVERIFY2(QFile::exists(u":/help/%1.html"_s.arg(context)), qPrintable(QString::number(context)));
        for (int context : helpcontext::kAll)
            QVERIFY2(QFile::exists(u":/help/%1.html"_s.arg(context)), qPrintable(QString::number(context)));
    }

    void everyCalculatorEntryStartsTheCalculator()
    {
        int entries = 0;
        for (const Entry &e : m_entries) {
            // toBool on a missing property yields false, so actions without the flag are skipped.
            if (!e.action->property(kCalculatorProperty).toBool())
                continue;
            ++entries;
            const int before = m_services.calculatorStarts;
            e.action->trigger();
            QCOMPARE(m_services.calculatorStarts, before + 1);
        }
        // At least six such entries are required, so the loop cannot pass by finding none.
        QVERIFY(entries >= 6);
    }
};

QTEST_MAIN(EveryEntryTest)
#include "EveryEntryTest.moc"
