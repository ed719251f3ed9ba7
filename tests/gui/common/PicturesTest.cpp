/*
 * Checks that toolbar pictures come from the program's own resources when no icon theme can supply
 * them. The first test empties the theme search paths, builds the full main toolbar and renders
 * each named action's icon. The second checks that picture() gives null for an unknown name and a
 * picture for a known one.
 */
#include "gui/common/Pictures.h"
#include "gui/common/Routing.h"
#include "gui/support/WindowTestEnvironment.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

class PicturesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyToolbarPictureExistsWithoutATheme()
    {
        // No theme at all: every picture must come from the program's own.
        QIcon::setThemeSearchPaths({});
        // The theme name is set but no path is searched, so any theme lookup finds nothing.
        QIcon::setThemeName(u"none"_s);
        test::WindowTestEnvironment env;
        QMainWindow window;
        QToolBar *bar = addWindowToolbar(&window);
        addCloseButton(bar, &window);
        // Casting the enum bounds to int walks every route button from the first to the last
        // value, which relies on the values between them being contiguous.
        for (int b = int(RouteButton::Eingabe); b <= int(RouteButton::Gewinnchancen); ++b)
            addRouteButton(bar, RouteButton(b));
        addToolsAndHelpButtons(bar, &window, 1001);
        int buttons = 0;
        for (QAction *action : bar->actions()) {
            if (action->objectName().isEmpty())
                continue; // the spacer
            ++buttons;
            QVERIFY2(!action->icon().pixmap(32, 32).isNull(), qPrintable(action->objectName()));
        }
        // Only named actions are counted, because the unnamed spacer was skipped above.
        QCOMPARE(buttons, 17);
        QVERIFY(!picture(u"varnaplex"_s).pixmap(64, 64).isNull());
    }

    void ownPicturesAreNeverTakenFromATheme()
    {
        QVERIFY(picture(u"varnaplex-no-such-picture"_s).isNull());
        QVERIFY(!picture(u"varnaplex-statistics"_s).isNull());
    }
};

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
