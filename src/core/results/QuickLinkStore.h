#pragma once

#include "results/QuickLinks.h"

#include <QObject>
#include <QString>

namespace vx {

// The addresses behind the capture window's "Link 1" and "Link 2", kept in
// "QLinks.ejql" (see QuickLinks.h). Each load and each save announces the
// addresses the store now holds with changed(Loaded or Saved); a save that
// fails leaves the file and the addresses as they were and announces
// nothing.
class QuickLinkStore : public QObject
{
    Q_OBJECT

public:
    enum class Change { Loaded, Saved };
    Q_ENUM(Change)

    // The file of the data folder, wherever that is at each access (the
    // store is made before the start fixes the folder).
    explicit QuickLinkStore(QObject *parent = nullptr);
    explicit QuickLinkStore(QString path, QObject *parent = nullptr);

    QString path() const;

    // No file: the defaults. A file that cannot be read: no addresses, and
    // false with the reason.
    bool load(QString *errorString = nullptr);
    const QuickLinkAddresses &addresses() const { return m_addresses; }
    // The address of link 1 or 2; empty while it has none.
    QString address(int link) const;
    // What passes the address test becomes the link's address, the rest no
    // address (see encodeQuickLinks).
    bool save(const QuickLinkAddresses &addresses, QString *errorString = nullptr);

Q_SIGNALS:
    void changed(vx::QuickLinkStore::Change change);

private:
    QString m_path;
    QuickLinkAddresses m_addresses;
};

} // namespace vx
