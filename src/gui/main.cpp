#include "gui/app/StartSequence.h"
#include "gui/common/Pictures.h"
#include "gui/common/WebEngineProbe.h"
#include "platform/WebEngineSetup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    // The embedded web view needs its settings and shared contexts before
    // the application exists.
    vx::prepareWebEngineStart();
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (vx::isWebEngineProbe(QApplication::arguments()))
        return vx::runWebEngineProbe();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Qt's own dialogs (files, printing) in German where its translations are installed.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    QApplication::setDesktopFileName(QStringLiteral(VARNAPLEX_APP_ID));
    QApplication::setWindowIcon(vx::picture(QStringLiteral("varnaplex")));
    return vx::runApplication(app);
}
