#include "common/BinaryIo.h"

#include <QFile>
#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>

namespace vx {

double readDoubleLE(const std::uint8_t *p)
{
    return std::bit_cast<double>(qFromLittleEndian<quint64>(p));
}

void writeDoubleLE(std::uint8_t *p, double value)
{
    qToLittleEndian<quint64>(std::bit_cast<quint64>(value), p);
}

QString readShortString(std::span<const std::uint8_t> field)
{
    if (field.empty())
        return {};
    const std::size_t length = std::min<std::size_t>(field[0], field.size() - 1);
    return QString::fromLatin1(reinterpret_cast<const char *>(field.data() + 1), qsizetype(length));
}

QByteArray pathToBytes(const QString &path)
{
    return QFile::encodeName(path);
}

QString pathFromBytes(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QString readPathString(std::span<const std::uint8_t> field)
{
    if (field.empty())
        return {};
    const std::size_t length = std::min<std::size_t>(field[0], field.size() - 1);
    return pathFromBytes(QByteArrayView(field.data() + 1, qsizetype(length)));
}

bool writePathString(std::span<std::uint8_t> field, const QString &path)
{
    const QByteArray bytes = pathToBytes(path);
    if (field.empty() || bytes.size() > qsizetype(std::min<std::size_t>(field.size() - 1, 255)))
        return false;
    std::fill(field.begin(), field.end(), std::uint8_t(0));
    field[0] = std::uint8_t(bytes.size());
    std::copy(bytes.begin(), bytes.end(), field.begin() + 1);
    return true;
}

int writeShortString(std::span<std::uint8_t> field, const QString &text)
{
    if (field.empty())
        return 0;
    std::fill(field.begin(), field.end(), std::uint8_t(0));
    const qsizetype capacity = qsizetype(std::min<std::size_t>(field.size() - 1, 255));
    const QString cut = text.left(capacity);
    for (qsizetype i = 0; i < cut.size(); ++i) {
        const char16_t c = cut.at(i).unicode();
        field[std::size_t(i) + 1] = c < 256 ? std::uint8_t(c) : std::uint8_t('?');
    }
    field[0] = std::uint8_t(cut.size());
    return int(cut.size());
}

} // namespace vx
