#include "common/TextFile.h"

#include <QStringDecoder>

namespace vx {

namespace {

struct ByteOrderMark
{
    QByteArrayView bytes;
    QStringConverter::Encoding encoding;
};

} // namespace

QString decodeTextFile(QByteArrayView bytes)
{
    static const ByteOrderMark marks[] = {
        {"\xEF\xBB\xBF", QStringConverter::Utf8},
        {"\xFF\xFE", QStringConverter::Utf16LE},
        {"\xFE\xFF", QStringConverter::Utf16BE},
    };
    for (const ByteOrderMark &mark : marks) {
        if (bytes.startsWith(mark.bytes)) {
            // Exactly the bytes after the mark: a second mark stays a character.
            QStringDecoder decoder(mark.encoding,
                                   QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
            return decoder.decode(bytes.sliced(mark.bytes.size()));
        }
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

} // namespace vx
