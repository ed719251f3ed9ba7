#include "gui/common/Routing.h"

#include "gui/common/SystemServices.h"
#include "gui/common/UserDialogs.h"

#include <QAction>
#include <QToolBar>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace vx {

QAction *addToolButton(QToolBar *toolbar, const QString &name, QStyle::StandardPixmap picture, const QString &hint)
{
    auto *action = new QAction(toolbar->style()->standardIcon(picture), hint, toolbar);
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
    action->setEnabled(WindowRouter::instance().isAvailable(window));
    QObject::connect(action, &QAction::triggered, action, [window] { WindowRouter::instance().show(window); });
    return action;
}

QAction *startsCalculator(QAction *action, QWidget *messageParent)
{
    QObject::connect(action, &QAction::triggered, messageParent, [messageParent] {
        if (!systemServices().startCalculator())
            dialogs().information(messageParent, u"Es wurde kein Taschenrechner gefunden."_s);
    });
    return action;
}

QAction *opensHelp(QAction *action, int context)
{
    QObject::connect(action, &QAction::triggered, action, [context] { Hilfe(context); });
    return action;
}

} // namespace vx
