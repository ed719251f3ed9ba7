#pragma once

#include <QString>

class QMainWindow;
class QMenu;
class QToolBar;

namespace vx {

// The toolbar PMenu of the statistics and chart windows: close, ticket
// entry, print, tip generator (its button named tippcenterButton),
// analysis, optionally the update window, calendar, n over k, calculator,
// options and, at the right end, help at the window's own context. F1
// opens the same help topic.
QToolBar *createStatisticsToolbar(QMainWindow *window, const QString &tippcenterButton, bool withUpdate,
                                  int helpContext);

// The menus "&Datei", "&Tippreihen bilden" and "&Analyse" of the menu bar
// MM1. In the statistics window itself (ownStatistics) the entries
// "Spielschein-Datei ö&ffnen..." and "Gewinnreihen-Statisti&k" are there
// but disabled; the chart window has neither of them.
void addTicketAndAnalysisMenus(QMainWindow *window, bool ownStatistics);

} // namespace vx
