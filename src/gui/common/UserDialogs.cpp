#include "gui/common/UserDialogs.h"

#include "app/AppConstants.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

class RealDialogs final : public UserDialogs
{
public:
    void error(QWidget *parent, const QString &text) override { QMessageBox::critical(parent, productName(), text); }
    void information(QWidget *parent, const QString &text) override
    {
        QMessageBox::information(parent, productName(), text);
    }
    Answer question(QWidget *parent, const QString &text) override
    {
        QMessageBox box(QMessageBox::Question, productName(), text,
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
        // German whether or not Qt's own translations are installed.
        box.button(QMessageBox::Yes)->setText(u"&Ja"_s);
        box.button(QMessageBox::No)->setText(u"&Nein"_s);
        box.button(QMessageBox::Cancel)->setText(u"Abbrechen"_s);
        switch (box.exec()) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        default: return Answer::Cancel;
        }
    }
    QStringList openFileNames(QWidget *parent, const QString &title, const QString &folder,
                              const QString &filter) override
    {
        return QFileDialog::getOpenFileNames(parent, title, folder, filter);
    }
    QString openFileName(QWidget *parent, const QString &title, const QString &folder, const QString &filter) override
    {
        return QFileDialog::getOpenFileName(parent, title, folder, filter);
    }
    QString saveFileName(QWidget *parent, const QString &title, const QString &folder, const QString &filter,
                         const QString &defaultSuffix, Replacing replacing) override
    {
        QFileDialog dialog(parent, title, folder, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(defaultSuffix);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, replacing == Replacing::CallerAsks);
        if (dialog.exec() != QDialog::Accepted)
            return {};
        return dialog.selectedFiles().value(0);
    }
};

UserDialogs *g_replacement = nullptr;

} // namespace

UserDialogs &dialogs()
{
    static RealDialogs real;
    return g_replacement ? *g_replacement : real;
}

void setDialogs(UserDialogs *replacement)
{
    g_replacement = replacement;
}

} // namespace vx
