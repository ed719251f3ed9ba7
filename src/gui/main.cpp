#include "gui/app/StartSequence.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    // The embedded web view needs shared contexts before the application exists.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    return vx::runApplication(app);
}
