#include "settings/Settings.h"

#include "app/AppConstants.h"
#include "app/Folders.h"
#include "settings/IniFile.h"

#include <QFileInfo>

#include <utility>

namespace vx {

namespace {

constexpr Settings::Changes kRecordParts
    = Settings::Change::TicketFiles | Settings::Change::StartChecks | Settings::Change::Presets;

} // namespace

Settings::Settings(QObject *parent)
    : QObject(parent)
{
}

Settings::Settings(QString path, QObject *parent)
    : QObject(parent)
    , m_path(std::move(path))
{
}

QString Settings::path() const
{
    return m_path.isEmpty() ? dataFilePath(settingsFileName()) : m_path;
}

bool Settings::fileExists() const
{
    return QFileInfo::exists(path());
}

bool Settings::load(QString *errorString)
{
    m_exists = false;
    if (!fileExists())
        return true;
    if (!EinstellungenLesen(path(), m_record, errorString))
        return false;
    m_savedRecord = m_record;
    m_exists = true;
    Q_EMIT changed(kRecordParts);
    return true;
}

SlotAddition Settings::addTicketFile(const QString &path, bool openNow)
{
    const SlotAddition added = addTicketSlot(m_record, path);
    if (added.index >= 0) {
        Q_EMIT changed(Change::TicketFiles);
        Q_EMIT ticketFileAdded(path, openNow);
    }
    return added;
}

void Settings::removeTicketFile(int index)
{
    const TEinstellungen before = m_record;
    removeTicketSlot(m_record, index);
    if (m_record != before)
        Q_EMIT changed(Change::TicketFiles);
}

void Settings::setStartChecks(bool drawCheck, bool versionCheck)
{
    const std::uint8_t draws = drawCheck ? 1 : 0;
    const std::uint8_t version = versionCheck ? 1 : 0;
    if (m_record.Gewinnreihen == draws && m_record.Updates == version)
        return;
    m_record.Gewinnreihen = draws;
    m_record.Updates = version;
    Q_EMIT changed(Change::StartChecks);
}

void Settings::setPresets(const PresetPositions &types, const PresetPositions &methods)
{
    const TEinstellungen before = m_record;
    for (int g = 0; g < kPresetGames; ++g) {
        setComboTypPreset(m_record, g, types[std::size_t(g)]);
        setComboWiePreset(m_record, g, methods[std::size_t(g)]);
    }
    if (m_record != before)
        Q_EMIT changed(Change::Presets);
}

bool Settings::save(QString *errorString)
{
    if (!EinstellungenSchreiben(path(), m_record, errorString))
        return false;
    m_savedRecord = m_record;
    m_exists = true;
    Q_EMIT changed(Change::Saved);
    return true;
}

void Settings::revert()
{
    m_record = m_savedRecord;
    // Everything, so that whatever followed the edits follows back.
    Q_EMIT changed(kRecordParts);
}

void Settings::transferPresets()
{
    Q_EMIT presetsTransferred();
}

bool Settings::read(const IniBoolKey &key) const
{
    return IniFile(path()).read(key);
}

int Settings::read(const IniIntKey &key) const
{
    return IniFile(path()).read(key);
}

QString Settings::read(const IniStringKey &key) const
{
    return IniFile(path()).read(key);
}

bool Settings::write(const IniBoolKey &key, bool value, QString *errorString)
{
    return keyWritten(IniFile(path()).write(key, value, errorString));
}

bool Settings::write(const IniIntKey &key, int value, QString *errorString)
{
    return keyWritten(IniFile(path()).write(key, value, errorString));
}

bool Settings::write(const IniStringKey &key, const QString &value, QString *errorString)
{
    return keyWritten(IniFile(path()).write(key, value, errorString));
}

bool Settings::keyWritten(bool written)
{
    if (written)
        Q_EMIT changed(Change::Keys);
    return written;
}

qint64 Settings::plus5StakeCents() const
{
    const int cents = read(settingskeys::Plus5EinsatzCent);
    return cents >= 0 && cents <= 100'000'000 ? cents : settingskeys::Plus5EinsatzCent.defaultValue;
}

} // namespace vx
