#include "gui/analysis/StatisticsMenus.h"

#include "gui/common/Routing.h"
#include "gui/common/SystemServices.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

using namespace Qt::Literals::StringLiterals;

namespace vx {

QToolBar *createStatisticsToolbar(QMainWindow *window, const QString &tippcenterButton, bool withUpdate,
                                  int helpContext)
{
    QToolBar *bar = addWindowToolbar(window);

    addCloseButton(bar, window);
    addRouteButtons(bar, {RouteButton::Eingabe, RouteButton::Druck});
    addRouteButton(bar, RouteButton::Tippcenter, tippcenterButton);
    addRouteButton(bar, RouteButton::SysTest);
    if (withUpdate)
        addRouteButton(bar, RouteButton::Update);
    addToolsAndHelpButtons(bar, window, helpContext);

    addHelpKey(window, helpContext);
    window->menuBar()->setObjectName(u"MM1"_s);
    return bar;
}

void addTicketAndAnalysisMenus(QMainWindow *window, bool ownStatistics)
{
    QMenuBar *menus = window->menuBar();
    QMenu *datei = menus->addMenu(u"&Datei"_s);
    routeTo(datei->addAction(u"&Neuer Spielschein"_s), WindowId::Eingabe);
    if (ownStatistics)
        datei->addAction(u"Spielschein-Datei ö&ffnen..."_s)->setEnabled(false);
    datei->addSeparator();
    QObject::connect(datei->addAction(u"&Beenden"_s), &QAction::triggered, window, &QWidget::close);
    QMenu *tipps = menus->addMenu(u"&Tippreihen bilden"_s);
    routeTo(tipps->addAction(u"&Eingabe"_s), WindowId::Eingabe);
    routeTo(tipps->addAction(u"&Tippcenter"_s), WindowId::Tippcenter);
    QMenu *analyse = menus->addMenu(u"&Analyse"_s);
    routeTo(analyse->addAction(u"&Gewinnauswertung"_s), WindowId::Auswertung);
    QAction *statistik = analyse->addAction(u"Gewinnreihen-Statisti&k"_s);
    if (ownStatistics)
        statistik->setEnabled(false);
    else
        routeTo(statistik, WindowId::Statistik1);
    routeTo(analyse->addAction(u"Tippreihen-&Analyse"_s), WindowId::Analyse);
}

} // namespace vx
