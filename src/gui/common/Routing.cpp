#include "gui/common/Routing.h"

#include "gui/common/HelpContexts.h"
#include "gui/common/Pictures.h"
#include "gui/common/SystemServices.h"
#include "gui/common/UserDialogs.h"
#include "gui/common/WebPages.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

// The window whose toolbar or menu holds the action (a menu is a window of
// its own; the one that counts is the window of its menu bar).
QWidget *owningWindow(QAction *action)
{
    for (QObject *o = action->parent(); o; o = o->parent()) {
        auto *widget = qobject_cast<QWidget *>(o);
        if (widget && widget->isWindow() && !qobject_cast<QMenu *>(widget))
            return widget;
    }
    return nullptr;
}

} // namespace

QAction *addToolButton(QToolBar *toolbar, const QString &name, const QString &pictureName, const QString &hint)
{
    auto *action = new QAction(picture(pictureName), hint, toolbar);
    action->setObjectName(name);
    action->setToolTip(hint);
    toolbar->addAction(action);
    if (QWidget *button = toolbar->widgetForAction(action)) {
        button->setObjectName(name);
        button->setFixedSize(44, 38);
    }
    return action;
}

QAction *routeTo(QAction *action, WindowId window)
{
    action->setProperty(kRouteProperty, int(window));
    QObject::connect(action, &QAction::triggered, action,
                     [action, window] { WindowRouter::instance().show(window, owningWindow(action)); });
    return action;
}

QAction *addRouteButton(QToolBar *toolbar, RouteButton button, const QString &name)
{
    struct Entry
    {
        const char16_t *name;
        const char16_t *picture;
        const char16_t *hint;
        WindowId window;
    };
    static constexpr Entry kButtons[] = {
        {u"BEingabe", u"document-new", u"Tippreihen eingeben...", WindowId::Eingabe},
        {u"BCopy", u"edit-paste", u"Tippreihen eingeben...", WindowId::Copy},
        {u"BDruck", u"document-print", u"Spielscheine drucken", WindowId::Druck},
        {u"BStatistik", u"varnaplex-statistics", u"Statistik für die Gewinnreihen aufrufen...", WindowId::Statistik1},
        {u"BTippcenter", u"varnaplex-tips", u"Tipp-Center", WindowId::Tippcenter},
        {u"BSysTest", u"system-search", u"Tippreihen-Analyse", WindowId::Analyse},
        {u"BMuster2", u"varnaplex-pattern", u"Gewinnzahlen- und Endzahlen-Muster", WindowId::Detail2},
        {u"BMuster1", u"varnaplex-repeaters", u"Wiederholer-Markierung", WindowId::Detail1},
        {u"BUpdate", u"system-software-update", u"Online-Aktualisierung", WindowId::Update},
        {u"BBilanz", u"office-chart-line", u"Bilanz der Spielscheine", WindowId::Bilanz},
        {u"BGewinnchancen", u"varnaplex-chances", u"Gewinnchancen und Gewinnerwartung", WindowId::Gewinnchancen},
    };
    const Entry &e = kButtons[int(button)];
    const QString buttonName = name.isEmpty() ? QString::fromUtf16(e.name) : name;
    return routeTo(addToolButton(toolbar, buttonName, QString::fromUtf16(e.picture), QString::fromUtf16(e.hint)),
                   e.window);
}

void addRouteButtons(QToolBar *toolbar, std::initializer_list<RouteButton> buttons)
{
    for (RouteButton button : buttons)
        addRouteButton(toolbar, button);
}

QAction *addCloseButton(QToolBar *toolbar, QWidget *window)
{
    QAction *close = addToolButton(toolbar, u"BitBtn7"_s, u"application-exit"_s, u"Programm beenden"_s);
    QObject::connect(close, &QAction::triggered, window, &QWidget::close);
    return close;
}

QAction *startsCalculator(QAction *action, QWidget *messageParent)
{
    action->setProperty(kCalculatorProperty, true);
    QObject::connect(action, &QAction::triggered, messageParent, [messageParent] {
        if (!systemServices().startCalculator())
            dialogs().information(messageParent, u"Es wurde kein Taschenrechner gefunden."_s);
    });
    return action;
}

QAction *opensHelp(QAction *action, int context)
{
    action->setProperty(kHelpProperty, context);
    QObject::connect(action, &QAction::triggered, action, [context] { Hilfe(context); });
    return action;
}

QToolButton *addPartnerBanner(QToolBar *toolbar, const QString &name, QWidget *messageParent)
{
    auto *partner = new QToolButton(toolbar);
    partner->setObjectName(name);
    partner->setIcon(picture(u"applications-internet"_s));
    partner->setIconSize(QSize(32, 32));
    partner->setAutoRaise(true);
    partner->setCursor(Qt::PointingHandCursor);
    toolbar->addWidget(partner);
    QObject::connect(partner, &QToolButton::clicked, messageParent,
                     [messageParent] { openPartnerPage(messageParent); });
    return partner;
}

QToolBar *addWindowToolbar(QMainWindow *window)
{
    auto *bar = new QToolBar(window);
    bar->setObjectName(u"PMenu"_s);
    bar->setMovable(false);
    bar->setIconSize(QSize(32, 32));
    window->addToolBar(Qt::TopToolBarArea, bar);
    return bar;
}

void addToolbarSpacer(QToolBar *toolbar)
{
    auto *spacer = new QWidget(toolbar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolbar->addWidget(spacer);
}

void addToolsAndHelpButtons(QToolBar *toolbar, QMainWindow *window, int helpContext, const QString &helpButton)
{
    routeTo(addToolButton(toolbar, u"BKalender"_s, u"office-calendar"_s, u"Kalender"_s), WindowId::Kal);
    routeTo(addToolButton(toolbar, u"BNoverK"_s, u"varnaplex-n-over-k"_s, u"n über k"_s), WindowId::NueberK);
    startsCalculator(addToolButton(toolbar, u"BCalc"_s, u"accessories-calculator"_s, u"Taschenrechner"_s), window);
    routeTo(addToolButton(toolbar, u"BOptionen"_s, u"preferences-system"_s,
                          u"Einstellungen für das Programm vornehmen..."_s),
            WindowId::Optionen);
    addToolbarSpacer(toolbar);
    opensHelp(addToolButton(toolbar, helpButton, u"help-contents"_s, u"Hilfe"_s), helpContext);
}

QMenu *addToolsMenu(QMainWindow *window)
{
    QMenu *tools = window->menuBar()->addMenu(u"T&ools"_s);
    routeTo(tools->addAction(u"&Kalender"_s), WindowId::Kal);
    routeTo(tools->addAction(u"&n über k"_s), WindowId::NueberK);
    startsCalculator(tools->addAction(u"&Taschenrechner"_s), window);
    tools->addSeparator();
    routeTo(tools->addAction(u"&Gewinnchancen"_s), WindowId::Gewinnchancen);
    return tools;
}

void addViewerMenus(QMainWindow *window, std::initializer_list<std::pair<QString, WindowId>> analyse, int helpContext)
{
    QMenu *datei = window->menuBar()->addMenu(u"&Datei"_s);
    QObject::connect(datei->addAction(u"&Beenden"_s), &QAction::triggered, window, &QWidget::close);
    QMenu *routes = window->menuBar()->addMenu(u"&Analyse"_s);
    for (const auto &[text, target] : analyse)
        routeTo(routes->addAction(text), target);
    addToolsMenu(window);
    addExtrasMenu(window);
    addHelpMenu(window, helpContext);
}

QMenu *addExtrasMenu(QMainWindow *window)
{
    QMenu *extras = window->menuBar()->addMenu(u"E&xtras"_s);
    routeTo(extras->addAction(u"Programm&einstellungen"_s), WindowId::Optionen);
    return extras;
}

QMenu *addHelpMenu(QMainWindow *window, int usageContext)
{
    QMenu *hilfe = window->menuBar()->addMenu(u"&Hilfe"_s);
    opensHelp(hilfe->addAction(u"&Inhalt"_s), helpcontext::Contents);
    if (usageContext > 0)
        opensHelp(hilfe->addAction(u"&Hilfe benutzen"_s), usageContext);
    return hilfe;
}

} // namespace vx
