/*
 * Checks that the file dialog built by vx::createFileDialog formats file sizes and modification
 * dates the German way, even though the process locale is C.UTF-8. main sets the environment and
 * the default QLocale before QApplication exists. The test slot then writes a 79-byte file and
 * opens the dialog in detail view. It waits for that file's row and compares its size and date
 * columns with what a German QLocale produces.
 */
#include "gui/common/UserDialogs.h"
#include "support/TestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QtTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

// On a system without a German locale (here LC_ALL=C.UTF-8, set before
// anything asks for a locale) the file dialog still gives sizes and dates
// in the program's German.
class DialogLocaleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fileDialogShowsSizesAndDatesInGerman()
    {
        // Guards the premise: if the system locale already formatted in German, the later
        // comparisons would prove nothing.
        QCOMPARE(QLocale::system().formattedDataSize(79), u"79 bytes"_s); // the system speaks English
        vx::test::TempDataFolder folder;
        const QString path = folder.file(u"Demo.qtk"_s);
        QVERIFY(vx::test::writeBytes(path, QByteArray(79, '\0')));
        const std::unique_ptr<QFileDialog> dialog(
            vx::createFileDialog(nullptr, u"Datei wählen"_s, folder.path(), u"KENO-Schein-Datei (*.qtk)"_s));
        dialog->setViewMode(QFileDialog::Detail);
        dialog->show();
        auto *list = dialog->findChild<QAbstractItemView *>(u"treeView"_s);
        QVERIFY(list);
        const QAbstractItemModel *shown = list->model();
        // Looked up again on every call, because the row only appears once the dialog has listed
        // the folder, which the QTRY macros wait for.
        const auto row = [&] {
            const QModelIndex root = list->rootIndex();
            for (int r = 0; r < shown->rowCount(root); ++r)
                if (shown->index(r, 0, root).data().toString() == u"Demo.qtk"_s)
                    return shown->index(r, 0, root);
            return QModelIndex();
        };
        QTRY_VERIFY(row().isValid());
        const QLocale german(QLocale::German, QLocale::Germany);
        // Pins the expected German text, so a change in Qt's locale data shows up here rather than
        // as a dialog mismatch.
        QCOMPARE(german.formattedDataSize(79), u"79 Bytes"_s);
        QTRY_COMPARE(row().siblingAtColumn(1).data().toString(), german.formattedDataSize(79));
        const QDateTime modified = QFileInfo(path).lastModified();
        QCOMPARE(row().siblingAtColumn(3).data().toString(), german.toString(modified, QLocale::ShortFormat));
    }
};

int main(int argc, char **argv)
{
    // Must come before QApplication is built, so the system locale is read as C.UTF-8.
    qputenv("LC_ALL", "C.UTF-8");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); // as the program does
    QApplication app(argc, argv);
    DialogLocaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DialogLocaleTest.moc"
