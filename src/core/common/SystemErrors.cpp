#include "common/SystemErrors.h"

#include <cerrno>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

// The largest error number looked for behind a file's error text.
constexpr int kLastErrorNumber = 255;

} // namespace

QString fileErrorKindText(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::NoError: return {};
    case QFileDevice::ReadError: return u"Lesefehler"_s;
    case QFileDevice::WriteError: return u"Schreibfehler"_s;
    case QFileDevice::FatalError: return u"Schwerer Fehler beim Dateizugriff"_s;
    case QFileDevice::ResourceError: return u"Zu wenig Speicherplatz oder Systemmittel"_s;
    case QFileDevice::OpenError: return u"Die Datei lässt sich nicht öffnen"_s;
    case QFileDevice::AbortError: return u"Vorgang abgebrochen"_s;
    case QFileDevice::TimeOutError: return u"Zeitüberschreitung"_s;
    case QFileDevice::RemoveError: return u"Die Datei lässt sich nicht löschen"_s;
    case QFileDevice::RenameError: return u"Die Datei lässt sich nicht ersetzen"_s;
    case QFileDevice::PositionError: return u"Die Position in der Datei lässt sich nicht setzen"_s;
    case QFileDevice::ResizeError: return u"Die Dateigröße lässt sich nicht ändern"_s;
    case QFileDevice::PermissionsError: return u"Die Zugriffsrechte lassen sich nicht setzen"_s;
    case QFileDevice::CopyError: return u"Die Datei lässt sich nicht kopieren"_s;
    case QFileDevice::UnspecifiedError: break;
    }
    return u"Nicht näher bestimmter Dateifehler"_s;
}

QString systemErrorText(int errorNumber)
{
    switch (errorNumber) {
    case EPERM: return u"Vorgang nicht erlaubt"_s;
    case ENOENT: return u"Datei oder Ordner nicht gefunden"_s;
    case EINTR: return u"Unterbrochener Systemaufruf"_s;
    case EIO: return u"Ein-/Ausgabefehler"_s;
    case ENXIO: return u"Gerät oder Adresse nicht gefunden"_s;
    case EBADF: return u"Ungültiger Dateideskriptor"_s;
    case EAGAIN: return u"Vorübergehend nicht verfügbar"_s;
    case ENOMEM: return u"Nicht genügend Arbeitsspeicher"_s;
    case EACCES: return u"Keine Berechtigung"_s;
    case EBUSY: return u"Gerät oder Datei wird gerade benutzt"_s;
    case EEXIST: return u"Die Datei gibt es schon"_s;
    case EXDEV: return u"Verweis auf ein anderes Dateisystem"_s;
    case ENODEV: return u"Gerät nicht gefunden"_s;
    case ENOTDIR: return u"Ein Teil des Pfads ist kein Ordner"_s;
    case EISDIR: return u"Das ist ein Ordner"_s;
    case EINVAL: return u"Ungültiges Argument"_s;
    case ENFILE: return u"Zu viele offene Dateien im System"_s;
    case EMFILE: return u"Zu viele offene Dateien"_s;
    case ETXTBSY: return u"Die Datei wird gerade ausgeführt"_s;
    case EFBIG: return u"Die Datei ist zu groß"_s;
    case ENOSPC: return u"Kein Speicherplatz mehr auf dem Gerät"_s;
    case ESPIPE: return u"Die Datei erlaubt keinen wahlfreien Zugriff"_s;
    case EROFS: return u"Das Dateisystem ist nur lesbar"_s;
    case EMLINK: return u"Zu viele Verknüpfungen"_s;
    case EPIPE: return u"Die Gegenseite hat die Verbindung geschlossen"_s;
    case ENAMETOOLONG: return u"Der Dateiname ist zu lang"_s;
    case ENOTEMPTY: return u"Der Ordner ist nicht leer"_s;
    case ELOOP: return u"Zu viele Ebenen symbolischer Verknüpfungen"_s;
#ifdef EDQUOT
    case EDQUOT: return u"Das Speicherkontingent ist erschöpft"_s;
#endif
#ifdef ESTALE
    case ESTALE: return u"Veralteter Verweis auf eine Netzwerkdatei"_s;
#endif
    default: break;
    }
    return u"Systemfehler %1"_s.arg(errorNumber);
}

QString fileErrorText(const QFileDevice &file)
{
    if (file.error() == QFileDevice::NoError)
        return {};
    // A file keeps only the system's own text of the error; the number
    // behind it is the one whose text that is.
    const QString text = file.errorString();
    for (int number = 1; number <= kLastErrorNumber; ++number)
        if (qt_error_string(number) == text)
            return systemErrorText(number);
    return fileErrorKindText(file.error());
}

} // namespace vx
