#include "platform/SystemLocale.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// On a system without a German locale (here LC_ALL=C.UTF-8 and LANGUAGE=en_US,
// set before anything asks for a locale) Qt's own dialogs still give sizes
// and dates in German, and the environment stays the user's.
class DialogLocaleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void environmentStaysTheUsers()
    {
        QCOMPARE(qgetenv("LC_ALL"), QByteArray("C.UTF-8"));
        QCOMPARE(qgetenv("LANGUAGE"), QByteArray("en_US"));
    }

    void fileDialogShowsSizesAndDatesInGerman()
    {
        vx::test::TempDataFolder folder;
        const QString path = folder.file(u"Demo.qtk"_s);
        QVERIFY(vx::test::writeBytes(path, QByteArray(79, '\0')));
        QFileDialog dialog(nullptr, u"Datei wählen"_s, folder.path(), u"KENO-Schein-Datei (*.qtk)"_s);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setViewMode(QFileDialog::Detail);
        dialog.show();
        auto *model = dialog.findChild<QFileSystemModel *>();
        QVERIFY(model);
        QTRY_VERIFY(model->index(path).isValid());
        const QModelIndex name = model->index(path);
        const QLocale german(QLocale::German, QLocale::Germany);
        QCOMPARE(german.formattedDataSize(79), u"79 Bytes"_s);
        QTRY_COMPARE(name.siblingAtColumn(1).data().toString(), german.formattedDataSize(79));
        const QDateTime modified = QFileInfo(path).lastModified();
        QCOMPARE(name.siblingAtColumn(3).data().toString(), german.toString(modified, QLocale::ShortFormat));
    }
};

int main(int argc, char **argv)
{
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANGUAGE", "en_US");
    vx::useGermanSystemLocale();
    QApplication app(argc, argv);
    DialogLocaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DialogLocaleTest.moc"
