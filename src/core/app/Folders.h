#pragma once

#include <QString>

namespace vx {

// The folders every data file lives in. Each ends with a '/'.
// Fixed once at start (initFolders) and constant afterwards; tests point
// them at a temporary folder with setDataFolder.
struct Folders
{
    QString dataFolder; // per-user application data + "Varnaplex/"
    QString tempFolder; // the system's temporary folder
    QString tempFile;   // tempFolder + "tmp.tmp"
};

// Determines the folders and creates the data folder (one level) when it
// is missing. Returns true when the data folder had to be created, which
// is how the application recognises its first start.
bool initFolders();
const Folders &folders();
void setDataFolder(const QString &path);

QString dataFolder();
QString tempFolder();
QString tempFile();
QString dataFilePath(const QString &fileName);

} // namespace vx
