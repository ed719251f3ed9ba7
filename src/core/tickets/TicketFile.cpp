#include "tickets/TicketFile.h"

#include "app/AppConstants.h"
#include "app/Folders.h"
#include "common/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <type_traits>

namespace vx {

static_assert(std::is_trivially_copyable_v<TSchein>);

QByteArray encodeTicket(const TSchein &ticket)
{
    return QByteArray(reinterpret_cast<const char *>(&ticket), TSchein::Size);
}

TSchein decodeTicket(const char *bytes)
{
    TSchein ticket;
    std::memcpy(&ticket, bytes, TSchein::Size);
    return ticket;
}

TSchein decodeTicketFile(const QByteArray &bytes)
{
    const qsizetype records = bytes.size() / TSchein::Size;
    if (records == 0)
        return {};
    return decodeTicket(bytes.constData() + (records - 1) * TSchein::Size);
}

TSchein convertOldTicketRecord(const char *bytes)
{
    constexpr int oldFields = 5;
    const auto *b = reinterpret_cast<const std::uint8_t *>(bytes);
    TSchein ticket;
    std::memcpy(ticket.Z.data(), b, std::size_t(oldFields) * 10);
    std::memcpy(ticket.kenotyp.data(), b + 60, oldFields);
    for (int f = 0; f < oldFields; ++f)
        ticket.einsatz[std::size_t(f)] = b[66];
    std::memcpy(ticket.plus.data(), b + 67, ticket.plus.size());
    ticket.mit = b[73];
    return ticket;
}

TSchein convertOldTicketFile(const QByteArray &bytes)
{
    const qsizetype records = bytes.size() / kOldTicketRecordSize;
    if (records == 0)
        return {};
    return convertOldTicketRecord(bytes.constData() + (records - 1) * kOldTicketRecordSize);
}

namespace {

// Keeps the original in "AlteDateien" and writes the converted record under
// its path. Copying first means the original is never lost: the old path
// keeps it until the converted record has replaced it in one step.
void convertOldTicketInPlace(const QString &path, const TSchein &converted)
{
    if (dataFolder().isEmpty())
        return;
    const QString folder = dataFolder() + oldFilesFolderName();
    if (!QDir().mkpath(folder))
        return;
    const QString keptCopy = folder + u'/' + QFileInfo(path).fileName();
    if (QFileInfo::exists(keptCopy) || !QFile::copy(path, keptCopy))
        return;
    if (!ScheinSchreiben(path, converted))
        QFile::remove(keptCopy);
}

} // namespace

bool ScheinLesen(const QString &path, TSchein &ticket, QString *errorString)
{
    QByteArray bytes;
    if (!readWholeFile(path, bytes, errorString, kMaxTicketFileSize))
        return false;
    if (bytes.size() < kOldTicketFileLimit) {
        ticket = convertOldTicketFile(bytes);
        convertOldTicketInPlace(path, ticket);
        return true;
    }
    ticket = decodeTicketFile(bytes);
    return true;
}

bool ScheinSchreiben(const QString &path, const TSchein &ticket, QString *errorString)
{
    return writeFileAtomically(path, encodeTicket(ticket), errorString);
}

} // namespace vx
