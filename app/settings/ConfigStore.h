#pragma once
// How the options are read and written, in the file ConfigLocation names:
// the user's configuration folder for an installed program, beside the
// executable for any other copy that can write there. No widgets.

#include "OptionsRec.h"

#include <QString>

class TConfigStore {
public:
    TConfigStore(const QString& executablePath, const QString& userConfigFolder)
        : FExecutablePath(executablePath), FUserConfigFolder(userConfigFolder) {}

    // Where the configuration is written (ConfigFileToWrite).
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
    QString FExecutablePath;
    QString FUserConfigFolder;
};
