#include "ConfigStore.h"

#include "BigIni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace {

std::string NativeName(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

// The INI unit takes names of at most MaxLine bytes: a longer one would be cut
// and name another file.
bool FitsTheIniUnit(const QString& fileName) {
    return NativeName(fileName).size() <= TBigIniFile::MaxLine;
}

} // namespace

QString TConfigStore::BesideExecutable() const {
    const QFileInfo exe(FExecutablePath);
    return exe.absoluteDir().filePath(exe.completeBaseName() + ".cfg");
}

QString TConfigStore::InUserFolder() const {
    return QDir(FUserConfigFolder).filePath(QFileInfo(BesideExecutable()).fileName());
}

QString TConfigStore::FileName() const {
    // Beside the executable when the program may write there (a build
    // folder, a portable copy); an installed program's folder is not the
    // user's, so the options go to the user's own configuration folder.
    const QString beside = BesideExecutable();
    const QFileInfo folder(QFileInfo(beside).absolutePath());
    if (FitsTheIniUnit(beside) && folder.isDir() && folder.isWritable()) return beside;
    return InUserFolder();
}

TOptionsRec TConfigStore::Read() const {
    // The file is read where it is: where it would be written, else in the
    // other place (a copy shipped beside an installed program, or the user's
    // file of a program whose folder has become writable). An absent file
    // reads as empty, so every key takes its default.
    QString fileName = FileName();
    if (!QFileInfo::exists(fileName)) {
        const QString beside = BesideExecutable();
        const QString other = fileName == beside ? InUserFolder() : beside;
        if (QFileInfo::exists(other) && FitsTheIniUnit(other)) fileName = other;
    }
    const TBigIniFile ini(NativeName(fileName));
    if (ini.ReadFailed()) throw std::runtime_error(ini.Error());
    // The eight keys, as they are: nothing validated or clamped.
    return TOptionsRec::FromConfig(TConfigFileRec::Read(ini));
}

void TConfigStore::Write(const TOptionsRec& options) const {
    const QString fileName = FileName();
    if (!FitsTheIniUnit(fileName))
        throw std::runtime_error("Cannot write \"" + NativeName(fileName) +
                                 "\": the name is too long");
    // The user's configuration folder may not exist yet.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    // The file's other keys and sections are kept; one that could not be
    // read is never written over.
    TBigIniFile ini(NativeName(fileName));
    if (ini.ReadFailed()) throw std::runtime_error(ini.Error());
    options.ToConfig().Write(ini);
    if (!ini.UpdateFile()) throw std::runtime_error(ini.Error());
}
