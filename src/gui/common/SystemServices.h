#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QImage;
class QObject;
class QWidget;

namespace vx {

struct UpdateSystem;

// The shell, the connectivity query and the help viewer, behind one narrow
// interface so that windows run in tests with scripted answers.
class SystemServices
{
public:
    virtual ~SystemServices() = default;
    virtual bool internetConnected() = 0;
    // Opens an address in the default web browser.
    virtual bool openUrl(const QUrl &url) = 0;
    // Starts the system's calculator in a normal window.
    virtual bool startCalculator() = 0;
    // Shows the program's help at the topic of this context number.
    virtual void showHelp(int context) = 0;
    // Whether the embedded web engine can start here, asked once (in a child
    // process, without risk for this one); the answer arrives through the
    // event loop, or at once when it is known.
    virtual void checkWebEngine(QObject *context, std::function<void(bool usable)> answer) = 0;
    // The text on the system clipboard (empty when it holds none).
    virtual QString clipboardText() = 0;
    // Puts a picture on the system clipboard.
    virtual void setClipboardImage(const QImage &image) = 0;
    // Starts a program on its own, in the given folder (the downloaded
    // installer, the clean-up script); false when it did not start.
    virtual bool startProgram(const QString &program, const QStringList &arguments, const QString &folder) = 0;
    // Ends the program at once, without the closing steps of the windows.
    virtual void endProgram() = 0;
};

SystemServices &systemServices();
void setSystemServices(SystemServices *replacement);

// What the online update asks of the system, answered by the services in
// place when it asks (the scripted ones in tests).
UpdateSystem updateSystem();

// Opens the help at a context number; 1001 is the table of contents.
void Hilfe(int context);

// F1 in the window (or any of its children) opens the help at this context.
void addHelpKey(QWidget *window, int context);

} // namespace vx
