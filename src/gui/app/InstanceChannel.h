#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace vx {

// The line between the program running on a data folder and a second start
// on the same folder: the running program listens on a local socket named
// after the folder, and the second start calls it to bring its window to
// the front before it ends.
class InstanceChannel : public QObject
{
    Q_OBJECT
public:
    explicit InstanceChannel(const QString &dataFolder, QObject *parent = nullptr);

    // The running program: listens for later starts. Only the holder of the
    // folder's lock may listen (it replaces a socket a crash left behind).
    bool listen();
    // A second start: asks the program listening on the folder to come to
    // the front; false when none answered.
    bool callRunningInstance() const;

    QString serverName() const { return m_name; }

Q_SIGNALS:
    // A later start on the same folder called.
    void frontRequested();

private:
    QString m_name;
    QLocalServer *m_server = nullptr;
};

} // namespace vx
