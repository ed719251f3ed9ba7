#pragma once

#include "gui/common/WindowRouter.h"

#include <QStyle>

#include <initializer_list>
#include <utility>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;
class QToolButton;
class QWidget;

namespace vx {

// Toolbar buttons and menu entries that open the other windows, the same
// way from every window.

// A 44 × 38 picture button with its hint; the action and the button carry
// the name.
// The picture by its icon name (see picture() in gui/common/Pictures.h).
QAction *addToolButton(QToolBar *toolbar, const QString &name, const QString &pictureName, const QString &hint);
// What an entry made here does, kept on the action: the window it opens
// (int of WindowId), the help context it opens, or true for the calculator.
inline constexpr char kRouteProperty[] = "vxRoute";
inline constexpr char kHelpProperty[] = "vxHelp";
inline constexpr char kCalculatorProperty[] = "vxCalculator";

// Opens the window as the router says.
QAction *routeTo(QAction *action, WindowId window);
// The picture buttons that open another window: the same name, picture,
// hint and target in every toolbar.
enum class RouteButton {
    Eingabe,
    Copy,
    Druck,
    Statistik,
    Tippcenter,
    SysTest,
    Muster2,
    Muster1,
    Update,
    Bilanz,
    Gewinnchancen,
};
// A name other than the usual one where a window's bar calls it otherwise.
QAction *addRouteButton(QToolBar *toolbar, RouteButton button, const QString &name = {});
void addRouteButtons(QToolBar *toolbar, std::initializer_list<RouteButton> buttons);
// "BitBtn7" "Programm beenden": closes the window.
QAction *addCloseButton(QToolBar *toolbar, QWidget *window);

// Starts the system's calculator (a message when there is none).
QAction *startsCalculator(QAction *action, QWidget *messageParent);
// Opens the help at a context number.
QAction *opensHelp(QAction *action, int context);

// The partner banner picture at the end of a bar: opens the partner page.
QToolButton *addPartnerBanner(QToolBar *toolbar, const QString &name, QWidget *messageParent);

// The picture-button bar "PMenu" under a window's menu.
QToolBar *addWindowToolbar(QMainWindow *window);
// Pushes the buttons added after it to the right end.
void addToolbarSpacer(QToolBar *toolbar);
// The buttons every bar ends with: calendar, n over k, the calculator and the
// options, then the help at the right end (the button helpButton).
void addToolsAndHelpButtons(QToolBar *toolbar, QMainWindow *window, int helpContext,
                            const QString &helpButton = QStringLiteral("BitBtn2"));
// "T&ools": calendar, n over k, the system's calculator and the chances.
QMenu *addToolsMenu(QMainWindow *window);
// "E&xtras": the options window.
QMenu *addExtrasMenu(QMainWindow *window);
// The menus of a window that only shows: "&Datei" with "&Beenden", "&Analyse"
// with entries opening the given windows, then Tools, Extras and Hilfe.
void addViewerMenus(QMainWindow *window, std::initializer_list<std::pair<QString, WindowId>> analyse, int helpContext);
// "&Hilfe" with "&Inhalt" (1001) and, for a context above 0, "&Hilfe benutzen".
QMenu *addHelpMenu(QMainWindow *window, int usageContext = 0);

} // namespace vx
