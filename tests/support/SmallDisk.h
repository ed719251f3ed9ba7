#pragma once

#include <QString>
#include <QTemporaryDir>

namespace vx::test {

// A file system of a few KiB (tmpfs) on a temporary folder, to save onto a
// full disk for real. Mounting needs the right to mount (root, here); where
// the machine does not give it, mounted() is false and whyNot() says why, so
// that a test can skip with that reason. Unmounted when the object goes.
class SmallDisk
{
public:
    explicit SmallDisk(int kibibytes = 64);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    QString whyNot() const { return m_whyNot; }
    QString path() const;                    // ends with '/'
    QString file(const QString &name) const; // path() + name
    // Takes every byte that is left with a file of its own ("Fuellung").
    bool fill();

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_whyNot;
};

} // namespace vx::test
