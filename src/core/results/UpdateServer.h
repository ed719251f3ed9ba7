#pragma once

#include <QString>
#include <QUrl>

namespace vx {

class Settings;

// Where the online update finds its files, and what it keeps of them.

// The program's web server; the key [Update] Basisadresse of the settings
// file may name another.
QString defaultUpdateBaseAddress(); // "https://www.varnaplex.de/"

// The files below the base address.
QString historyDownloadPath();   // "downloads/KenoZahlen.tpp"
QString versionDownloadPath();   // "downloads/verinfos.vxe"
QString installerDownloadPath(); // "downloads/vxupdate.exe"

// The local files: the version file and the installer in the data folder,
// the probe file and the downloaded history in the download folder.
QString versionFileName();      // "verinfos.vxe"
QString installerFileName();    // "update.exe"
QString oldInstallerFileName(); // "vxupdate.exe", a leftover name
QString probeFileName();        // "tmp.tmp"
// The download folder: a folder of the data folder that only its owner may
// enter, so that no other user of the machine can put a file or a link
// under a name a download is about to write.
QString downloadFolder(); // data folder + "tmp/"

// The largest bodies taken: a version file holds a few records of 24 bytes;
// an installer above this is no installer of this program. (The history is
// bounded by kMaxHistoryFileSize.)
inline constexpr qint64 kMaxVersionFileSize = 4 * 1024;
inline constexpr qint64 kMaxInstallerSize = 256 * 1024 * 1024;

// An address the update may fetch from: https with a host, or http to this
// machine itself (127.x.x.x, ::1, localhost) when the base address is such
// an http address too — a local test server; nothing else is ever fetched
// in the clear. A redirect is followed only to an address this allows.
bool isAllowedUpdateAddress(const QUrl &address, const QUrl &base);
// The base address: the settings key when it holds an address that
// isAllowedUpdateAddress takes as a base of its own, else the default.
// Always ends with '/', so that the paths above go below it.
QUrl updateBaseAddress(const Settings &settings);
QUrl updateFileAddress(const QUrl &base, const QString &path);

} // namespace vx
