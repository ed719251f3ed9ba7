#include "support/SmallDisk.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace vx::test {

SmallDisk::SmallDisk(int kibibytes)
{
    if (!m_dir.isValid()) {
        m_whyNot = QStringLiteral("no temporary folder for the small file system");
        return;
    }
    const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k,mode=0700";
    if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.constData())
        != 0) {
        m_whyNot = QStringLiteral("this machine does not allow mounting a small tmpfs here (%1); "
                                  "run the tests as root to save onto a full disk for real")
                       .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_mounted = true;
}

SmallDisk::~SmallDisk()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

QString SmallDisk::path() const
{
    return m_dir.path() + QLatin1Char('/');
}

QString SmallDisk::file(const QString &name) const
{
    return path() + name;
}

bool SmallDisk::fill()
{
    const int handle = ::open(QFile::encodeName(file(QStringLiteral("Fuellung"))).constData(),
                              O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (handle < 0)
        return false;
    const QByteArray block(512, '\0');
    while (::write(handle, block.constData(), block.size()) > 0) { }
    const bool full = errno == ENOSPC;
    ::close(handle);
    return full;
}

} // namespace vx::test
