/*
 * Chooses the options file's path from the program's layout, the folder's permissions and the
 * length of the name. ConfigFileToWrite makes the choice; ConfigFileToRead starts from it and
 * turns to the other place only when nothing has been written there.
 */
#include "ConfigLocation.h"

#include "DataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool Fits(const QString& fileName, qsizetype maxNameBytes) {
    // Measured in encoded bytes, not characters: a letter such as "é" takes two in UTF-8.
    return QFile::encodeName(fileName).size() <= maxNameBytes;
}

} // namespace

bool IsInstalledProgram(const QString& executablePath) {
    const QString beside = QFileInfo(executablePath).absolutePath();
    return QDir::cleanPath(DataFolder(executablePath)) != QDir::cleanPath(beside);
}

QString ConfigFileBeside(const QString& executablePath) {
    const QFileInfo exe(executablePath);
    // Only the last extension is replaced: "a.b.exe" gives "a.b.cfg".
    return exe.absoluteDir().filePath(exe.completeBaseName() + ".cfg");
}

QString ConfigFileIn(const QString& folder, const QString& executablePath) {
    return QDir(folder).filePath(QFileInfo(ConfigFileBeside(executablePath)).fileName());
}

QString ConfigFileToWrite(const QString& executablePath, const QString& userFolder,
                          qsizetype maxNameBytes) {
    const QString user = ConfigFileIn(userFolder, executablePath);
    if (IsInstalledProgram(executablePath)) return user;
    const QString beside = ConfigFileBeside(executablePath);
    const QFileInfo folder(QFileInfo(beside).absolutePath());
    // It is the folder that is tested, since the file itself may not exist yet.
    if (Fits(beside, maxNameBytes) && folder.isDir() && folder.isWritable()) return beside;
    return user;
}

QString ConfigFileToRead(const QString& executablePath, const QString& userFolder,
                         qsizetype maxNameBytes) {
    const QString written = ConfigFileToWrite(executablePath, userFolder, maxNameBytes);
    // An installed program stops here even when its file is absent, so a file beside it is never
    // looked at.
    if (QFileInfo::exists(written) || IsInstalledProgram(executablePath)) return written;
    const QString beside = ConfigFileBeside(executablePath);
    const QString other = written == beside ? ConfigFileIn(userFolder, executablePath) : beside;
    if (QFileInfo::exists(other) && Fits(other, maxNameBytes)) return other;
    return written;
}
