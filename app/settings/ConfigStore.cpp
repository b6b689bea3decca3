#include "ConfigStore.h"

#include "BigIni.h"
#include "ConfigLocation.h"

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

QString TConfigStore::FileName() const {
    return ConfigFileToWrite(FExecutablePath, FUserConfigFolder, TBigIniFile::MaxLine);
}

TOptionsRec TConfigStore::Read() const {
    // The file is read where it is (see ConfigLocation). An absent file
    // reads as empty, so every key takes its default.
    const QString fileName =
        ConfigFileToRead(FExecutablePath, FUserConfigFolder, TBigIniFile::MaxLine);
    const TBigIniFile ini(NativeName(fileName));
    if (ini.ReadFailed()) throw EError(ini.Failure());
    // The eight keys, as they are: nothing validated or clamped.
    return TOptionsRec::FromConfig(TConfigFileRec::Read(ini));
}

void TConfigStore::Write(const TOptionsRec& options) const {
    const QString fileName = FileName();
    if (!FitsTheIniUnit(fileName))
        throw EError(TError(QT_TRANSLATE_NOOP("ErrorText", "Cannot write \"%1\": %2"),
                            {TError::Words(NativeName(fileName)),
                             TError(QT_TRANSLATE_NOOP("ErrorText", "the name is too long"))}));
    // The user's configuration folder may not exist yet.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    // The file's other keys and sections are kept; one that could not be
    // read is never written over.
    TBigIniFile ini(NativeName(fileName));
    if (ini.ReadFailed()) throw EError(ini.Failure());
    options.ToConfig().Write(ini);
    if (!ini.UpdateFile()) throw EError(ini.Failure());
}
