#include "gui/common/WindowRouter.h"

#include "gui/common/WindowRoutines.h"

namespace vx {

WindowRouter &WindowRouter::instance()
{
    static WindowRouter router;
    return router;
}

void WindowRouter::registerWindow(WindowId id, const QString &objectName, Mode mode, Factory factory)
{
    Entry &e = m_entries[id];
    e.objectName = objectName;
    e.mode = mode;
    e.factory = std::move(factory);
}

void WindowRouter::registerExisting(WindowId id, QWidget *window)
{
    Entry &e = m_entries[id];
    e.objectName = window->objectName();
    e.mode = Mode::Show;
    e.factory = [window] { return window; };
    e.window = window;
    e.owned = false;
}

QWidget *WindowRouter::existing(WindowId id) const
{
    const auto it = m_entries.find(id);
    return it == m_entries.end() ? nullptr : it->second.window.data();
}

QWidget *WindowRouter::create(WindowId id)
{
    const auto it = m_entries.find(id);
    if (it == m_entries.end())
        return nullptr;
    Entry &e = it->second;
    if (!e.window) {
        e.window = e.factory();
        e.window->setObjectName(e.objectName);
    }
    return e.window;
}

QWidget *WindowRouter::show(WindowId id, QWidget *from)
{
    const auto it = m_entries.find(id);
    if (it == m_entries.end())
        return nullptr;
    Entry &e = it->second;
    switch (e.mode) {
    case Mode::OpenOrRestore: {
        QWidget *window = e.window.data();
        FensterZeigen(e.objectName, window, e.factory);
        e.window = window;
        return window;
    }
    case Mode::Show:
        create(id)->show();
        e.window->raise();
        return e.window;
    case Mode::Modal: {
        QWidget *window = create(id);
        const bool fromMain = from && from == existing(WindowId::Auswertung);
        const Qt::WindowModality modality = fromMain ? Qt::ApplicationModal : Qt::NonModal;
        if (window->windowModality() != modality) {
            // Modality takes effect when a window is shown.
            window->hide();
            window->setWindowModality(modality);
        }
        window->show();
        window->raise();
        window->activateWindow();
        return window;
    }
    }
    return nullptr;
}

void WindowRouter::clear()
{
    for (auto &[id, e] : m_entries)
        if (e.owned)
            delete e.window.data();
    m_entries.clear();
}

} // namespace vx
