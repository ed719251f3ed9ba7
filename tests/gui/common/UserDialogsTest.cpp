/*
 * Drives Qt's real save file dialog by polling for the modal widget and typing into it, to check
 * how saveFileName treats an existing file once the default suffix is added. WhenShown polls
 * QApplication::activeModalWidget and acts on the first visible widget of the wanted type. Inside
 * the file dialog's action, a second WhenShown waits for the replace question that accepting may
 * raise. The data rows choose whether the dialog or the caller asks, and which button answers.
 */
#include "gui/common/UserDialogs.h"

#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

// Acts on the next modal widget of type T once it shows; `seen` says
// whether it ever did (the tries run out otherwise).
template <typename T> class WhenShown
{
public:
    explicit WhenShown(std::function<void(T *)> act)
        : m_act(std::move(act))
    {
        // The timer ticks every 10 ms, and with the 500-try cap the helper gives up after about
        // five seconds, leaving seen false.
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *widget = qobject_cast<T *>(QApplication::activeModalWidget());
            if (widget && widget->isVisible()) {
                // Stopping before act() runs means the action runs once, even though it may open a
                // nested event loop in which the timer could fire again.
                m_timer.stop();
                seen = true;
                m_act(widget);
            } else if (++m_tries > 500) {
                m_timer.stop();
            }
        });
        m_timer.start();
    }

    bool seen = false;

private:
    std::function<void(T *)> m_act;
    QTimer m_timer;
    int m_tries = 0;
};

} // namespace

// Registers Replacing with the meta-type system so that a QTest data column can hold it.
Q_DECLARE_METATYPE(vx::UserDialogs::Replacing)

// The real save dialog, typed into as a player does.
class UserDialogsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void saveDialogAsksAboutTheFileWithItsDefaultSuffix_data()
    {
        QTest::addColumn<UserDialogs::Replacing>("replacing");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("Nein") << UserDialogs::Replacing::DialogAsks << QMessageBox::No << false;
        QTest::newRow("Ja") << UserDialogs::Replacing::DialogAsks << QMessageBox::Yes << true;
        // With CallerAsks no question box is expected, so NoButton is never used and the name
        // comes back even though the file exists.
        QTest::newRow("the caller asks") << UserDialogs::Replacing::CallerAsks << QMessageBox::NoButton << true;
    }

    // "Schein" typed, "Schein.qtk" there: the dialog asks about Schein.qtk
    // and returns that name.
    void saveDialogAsksAboutTheFileWithItsDefaultSuffix()
    {
        QFETCH(UserDialogs::Replacing, replacing);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, chosen);
        test::TempDataFolder folder;
        QVERIFY(test::writeBytes(folder.file(u"Schein.qtk"_s), "older"));
        QString asked;
        WhenShown<QFileDialog> dialogShown([&](QFileDialog *dialog) {
            // "Nein" leaves the dialog open, and so does a failed check.
            const auto closed = qScopeGuard([dialog] {
                // The guard runs however the action returns, including an early return from a
                // failed QVERIFY, so the blocking saveFileName call below can always end.
                if (dialog->isVisible())
                    dialog->reject();
            });
            // This is armed before accept(), because the question appears while accept() is still
            // running. If the row's button is absent, the box is rejected instead.
            WhenShown<QMessageBox> questionShown([&](QMessageBox *box) {
                asked = box->text();
                if (QAbstractButton *button = box->button(answer))
                    button->click();
                else
                    box->reject();
            });
            // "fileNameEdit" is the object name of the line edit in Qt's own widget-based file
            // dialog.
            auto *name = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
            QVERIFY(name);
            name->setText(u"Schein"_s);
            // Calling accept through QDialog reaches the public slot, and virtual dispatch still
            // runs the file dialog's own existence check.
            static_cast<QDialog *>(dialog)->accept(); // what "Speichern" does
        });
        // The call blocks in the dialog's event loop until the actions above close it. The default
        // suffix "qtk" is what turns the typed "Schein" into Schein.qtk.
        const QString name = dialogs().saveFileName(nullptr, u"Datei speichern"_s, folder.path(),
                                                    u"KENO-Schein-Datei (*.qtk)"_s, u"qtk"_s, replacing);
        QVERIFY(dialogShown.seen);
        // In the "Nein" row the dialog stays open until the guard rejects it, so the name is
        // empty. The "Ja" and "the caller asks" rows return folder/Schein.qtk.
        QCOMPARE(name, chosen ? folder.file(u"Schein.qtk"_s) : QString());
        if (replacing == UserDialogs::Replacing::DialogAsks)
            QVERIFY2(asked.contains(u"Schein.qtk"_s), qPrintable(asked));
        else
            QVERIFY(asked.isEmpty());
    }
};

QTEST_MAIN(UserDialogsTest)
#include "UserDialogsTest.moc"
