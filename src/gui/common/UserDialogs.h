#pragma once

#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

namespace vx {

// Message boxes and file dialogs. Windows ask through this interface so
// that tests can answer in advance instead of waiting on a modal box.
class UserDialogs
{
public:
    enum class Answer { Yes, No, Cancel };
    // Who asks before an existing file is replaced: the save dialog itself,
    // or its caller, where the files written differ from the name chosen.
    enum class Replacing { DialogAsks, CallerAsks };

    virtual ~UserDialogs() = default;
    virtual void error(QWidget *parent, const QString &text) = 0;
    virtual void information(QWidget *parent, const QString &text) = 0;
    // Yes, No and Cancel; only Yes goes on.
    virtual Answer question(QWidget *parent, const QString &text) = 0;
    virtual QStringList openFileNames(QWidget *parent, const QString &title, const QString &folder,
                                      const QString &filter)
        = 0;
    virtual QString openFileName(QWidget *parent, const QString &title, const QString &folder, const QString &filter)
        = 0;
    // The chosen name gets defaultSuffix when it has none, before the
    // dialog asks about replacing it: the name returned is the file written.
    virtual QString saveFileName(QWidget *parent, const QString &title, const QString &folder, const QString &filter,
                                 const QString &defaultSuffix = {}, Replacing replacing = Replacing::DialogAsks)
        = 0;
};

// The file dialog the real dialogs run: Qt's own on every desktop, so that
// it speaks the program's German, sizes and dates included, however the
// system is set. The caller owns it.
QFileDialog *createFileDialog(QWidget *parent, const QString &title, const QString &folder, const QString &filter);

// The dialogs in use: the real ones unless a test installed others.
UserDialogs &dialogs();
// Installs other dialogs (not owned); nullptr returns to the real ones.
void setDialogs(UserDialogs *replacement);

} // namespace vx
