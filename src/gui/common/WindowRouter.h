#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>

namespace vx {

// The windows the toolbars and menus route to.
enum class WindowId {
    Auswertung, // the main window
    Eingabe,
    Copy,
    Druck,
    Statistik1,
    Chart1,
    Tippcenter,
    Analyse,
    Detail2,
    Detail1,
    Update,
    Kal,
    NueberK,
    Optionen,
    Gewinnzahlen,
    Qlinks,
    Abbild,
    Info,
    Gewinnchancen,
    Bilanz,
    Rueckblick,
};

class WindowRouter
{
public:
    enum class Mode {
        OpenOrRestore, // created on first request, restored and brought to the front after
        Show,          // created at start, shown on request
        Modal,         // modal when the main window asks, an ordinary window when another does
    };
    using Factory = std::function<QWidget *()>;

    static WindowRouter &instance();

    void registerWindow(WindowId id, const QString &objectName, Mode mode, Factory factory);
    // A window made elsewhere (the main window): shown on request, never deleted here.
    void registerExisting(WindowId id, QWidget *window);
    // The window if it has been created.
    QWidget *existing(WindowId id) const;
    // Creates the window now if it is not there (start-up windows).
    QWidget *create(WindowId id);
    // Routes to the window as its mode says; from is the window that asks.
    QWidget *show(WindowId id, QWidget *from = nullptr);
    // Deletes the windows made here and forgets every registration (tests).
    void clear();

private:
    struct Entry
    {
        QString objectName;
        Mode mode = Mode::OpenOrRestore;
        Factory factory;
        QPointer<QWidget> window;
        bool owned = true;
    };
    std::map<WindowId, Entry> m_entries;
};

} // namespace vx
