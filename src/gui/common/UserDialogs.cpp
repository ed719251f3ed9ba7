#include "gui/common/UserDialogs.h"

#include "app/AppConstants.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

// The details of the file list as the program writes them: Qt formats sizes
// and dates with the system's locale, whatever the program's is.
class GermanFileDetails final : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        switch (index.column()) {
        case SizeColumn:
            if (!files->isDir(file))
                return QLocale().formattedDataSize(files->size(file));
            break;
        case DateColumn: return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        default: break;
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    // The columns of QFileSystemModel: name, size, type, date modified.
    enum { SizeColumn = 1, DateColumn = 3 };
};

QStringList runFileDialog(QWidget *parent, const QString &title, const QString &folder, const QString &filter,
                          QFileDialog::AcceptMode accept, QFileDialog::FileMode mode, const QString &defaultSuffix = {},
                          bool dialogAsksBeforeReplacing = true)
{
    // The parent may go while the dialog runs, and take the dialog with it.
    const QPointer<QFileDialog> dialog = createFileDialog(parent, title, folder, filter);
    dialog->setAcceptMode(accept);
    dialog->setFileMode(mode);
    dialog->setDefaultSuffix(defaultSuffix);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !dialogAsksBeforeReplacing);
    const bool chosen = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return {};
    const QStringList files = chosen ? dialog->selectedFiles() : QStringList();
    delete dialog.data();
    return files;
}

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
        return runFileDialog(parent, title, folder, filter, QFileDialog::AcceptOpen, QFileDialog::ExistingFiles);
    }
    QString openFileName(QWidget *parent, const QString &title, const QString &folder, const QString &filter) override
    {
        return runFileDialog(parent, title, folder, filter, QFileDialog::AcceptOpen, QFileDialog::ExistingFile)
            .value(0);
    }
    QString saveFileName(QWidget *parent, const QString &title, const QString &folder, const QString &filter,
                         const QString &defaultSuffix, Replacing replacing) override
    {
        return runFileDialog(parent, title, folder, filter, QFileDialog::AcceptSave, QFileDialog::AnyFile,
                             defaultSuffix, replacing == Replacing::DialogAsks)
            .value(0);
    }
};

UserDialogs *g_replacement = nullptr;

} // namespace

QFileDialog *createFileDialog(QWidget *parent, const QString &title, const QString &folder, const QString &filter)
{
    auto *dialog = new QFileDialog(parent, title, folder, filter);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setProxyModel(new GermanFileDetails(dialog));
    return dialog;
}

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
