#include "FuzzSupport.h"

#include "support/TestSupport.h"

#include <cstdio>

namespace vx::fuzz {

void expect(bool holds, const char *what)
{
    if (holds)
        return;
    std::fprintf(stderr, "Property violated: %s\n", what);
    std::fflush(stderr);
    __builtin_trap();
}

QByteArray inputBytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
}

QString scratchFolder()
{
    static const test::TempDataFolder folder;
    return folder.path();
}

QString writeScratchFile(const QString &name, const QByteArray &bytes)
{
    const QString path = scratchFolder() + name;
    expect(test::writeBytes(path, bytes), "the scratch file can be written");
    return path;
}

} // namespace vx::fuzz
