#pragma once
// Where the options are kept and how they are read and written: the
// configuration file beside the executable, or, for a program that cannot
// write there, the same name in the user's configuration folder. No widgets.

#include "OptionsRec.h"

#include <QString>

class TConfigStore {
public:
    TConfigStore(const QString& executablePath, const QString& userConfigFolder)
        : FExecutablePath(executablePath), FUserConfigFolder(userConfigFolder) {}

    // Where the configuration is written: beside the executable, with its
    // extension ".cfg", when that folder can be written; otherwise the same
    // name in the user's configuration folder.
    QString FileName() const;
    // The options in the file where it is (see Read's note), each absent key
    // giving its default. Throws std::runtime_error, naming the file and the
    // reason, when the file cannot be read.
    TOptionsRec Read() const;
    // Writes the options into FileName(), keeping its other keys and sections.
    // Throws std::runtime_error, naming the file and the reason, when it
    // cannot be written; the old file is left as it was.
    void Write(const TOptionsRec& options) const;

private:
    QString BesideExecutable() const;
    QString InUserFolder() const;

    QString FExecutablePath;
    QString FUserConfigFolder;
};
