/*
 * Test doubles for the user dialogs and system services that answer from queues filled in advance
 * and record every call in public members for the test to compare. Each constructor installs its
 * object through setDialogs or setSystemServices, and each destructor installs null, so the object
 * must outlive every window that may call it. A test queues file names and answers before the
 * action that opens the dialog. Each dialog takes the front entry, and an empty queue gives a
 * cancelled dialog: an empty list or name, or Answer::Cancel.
 */
#pragma once

#include "gui/common/SystemServices.h"
#include "gui/common/UserDialogs.h"

#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QStringList>

#include <deque>

namespace vx::test {

// Dialogs answered in advance. Every message shown is recorded; a file
// dialog takes the next scripted answer (none left: cancelled).
class ScriptedDialogs final : public UserDialogs
{
public:
    struct Message
    {
        enum Kind { Error, Information, Question } kind;
        QString text;
    };

    ScriptedDialogs() { setDialogs(this); }
    ~ScriptedDialogs() override { setDialogs(nullptr); }

    // One entry per dialog, in order; openFileNames returns the whole list, while openFileName and
    // saveFileName return only its first name.
    void nextFileNames(const QStringList &files) { m_files.push_back(files); }
    void nextAnswer(Answer answer) { m_answers.push_back(answer); }

    QList<Message> messages;
    QStringList fileDialogFolders;

    void error(QWidget *, const QString &text) override { messages.append({Message::Error, text}); }
    void information(QWidget *, const QString &text) override { messages.append({Message::Information, text}); }
    // Each question is recorded before its answer is taken, so an unscripted question still shows
    // up in messages and counts as cancelled.
    Answer question(QWidget *, const QString &text) override
    {
        messages.append({Message::Question, text});
        if (m_answers.empty())
            return Answer::Cancel;
        const Answer a = m_answers.front();
        m_answers.pop_front();
        return a;
    }
    // The folder each dialog opens in is recorded even when the queue is empty.
    QStringList openFileNames(QWidget *, const QString &, const QString &folder, const QString &) override
    {
        fileDialogFolders.append(folder);
        return takeFiles();
    }
    QString openFileName(QWidget *, const QString &, const QString &folder, const QString &) override
    {
        fileDialogFolders.append(folder);
        return takeFiles().value(0);
    }
    // As the real dialog: the default suffix completes a name without one,
    // and an existing file of that name is asked about (a question answered
    // with anything but Yes leaves the dialog cancelled).
    QString saveFileName(QWidget *, const QString &, const QString &folder, const QString &,
                         const QString &defaultSuffix, Replacing replacing) override
    {
        fileDialogFolders.append(folder);
        // Example: a queued "Schein" with default suffix "qtk" becomes "Schein.qtk". If that file
        // exists and the caller lets the dialog ask, the question is recorded and takes the next
        // scripted answer.
        QString name = takeFiles().value(0);
        if (name.isEmpty())
            return name;
        if (!defaultSuffix.isEmpty() && QFileInfo(name).suffix().isEmpty())
            name += u'.' + defaultSuffix;
        if (replacing == Replacing::DialogAsks && QFileInfo::exists(name)
            && question(nullptr, replaceQuestion(name)) != Answer::Yes)
            return {};
        return name;
    }
    // The save dialog's question before it replaces a file.
    static QString replaceQuestion(const QString &path) { return path + QStringLiteral(" gibt es schon. Ersetzen?"); }

private:
    // Pops the front of the queue; an empty queue means the dialog was cancelled.
    QStringList takeFiles()
    {
        if (m_files.empty())
            return {};
        const QStringList f = m_files.front();
        m_files.pop_front();
        return f;
    }
    std::deque<QStringList> m_files;
    std::deque<Answer> m_answers;
};

// Shell, connectivity and help, scripted.
class ScriptedServices final : public SystemServices
{
public:
    ScriptedServices() { setSystemServices(this); }
    ~ScriptedServices() override { setSystemServices(nullptr); }

    bool connected = false;
    QList<QUrl> openedUrls;
    QList<int> helpContexts;
    int calculatorStarts = 0;

    bool internetConnected() override { return connected; }
    // Set to false to make every later openUrl report failure; the URL is recorded either way.
    bool openUrlWorks = true;
    bool openUrl(const QUrl &url) override
    {
        openedUrls.append(url);
        return openUrlWorks;
    }
    bool startCalculator() override
    {
        ++calculatorStarts;
        return true;
    }
    void showHelp(int context) override { helpContexts.append(context); }
    // The callback runs before checkWebEngine returns, so the caller gets webEngineUsable at once.
    void checkWebEngine(QObject *, std::function<void(bool usable)> answer) override
    {
        ++webEngineChecks;
        answer(webEngineUsable);
    }

    bool webEngineUsable = false;
    int webEngineChecks = 0;

    QString clipboard;
    QString clipboardText() override { return clipboard; }
    QImage clipboardImage;
    void setClipboardImage(const QImage &image) override { clipboardImage = image; }

    // Programs are never started: each start is recorded and answered.
    struct StartedProgram
    {
        QString program;
        QStringList arguments;
        QString folder;
    };
    QList<StartedProgram> startedPrograms;
    bool programsStart = true;
    int programEnds = 0;
    bool startProgram(const QString &program, const QStringList &arguments, const QString &folder) override
    {
        startedPrograms.append({program, arguments, folder});
        return programsStart;
    }
    void endProgram() override { ++programEnds; }
};

} // namespace vx::test
