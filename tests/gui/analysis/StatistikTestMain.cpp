#include <QApplication>
#include <QLocale>

int runStatistikTest(int argc, char **argv);
int runChartTest(int argc, char **argv);

// Both window suites in one program, each with its own QtTest run.
int main(int argc, char **argv)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication app(argc, argv);
    int failures = runStatistikTest(argc, argv);
    failures += runChartTest(argc, argv);
    return failures;
}
