#pragma once
// Where the options file lives, decided by the program's layout, not by the
// permissions of its folder: an installed program (its data under
// ../share/varnock, none beside it) keeps the options in the user's
// configuration folder, whoever runs it, so that nobody's options land in the
// system's program folder; any other copy (a build folder, a portable copy
// with help/ or Skins/ beside it, a lone executable) keeps them beside itself,
// named after the executable with the extension ".cfg".
#include <QString>

// True for an executable whose data lies under ../share/varnock and not
// beside it (see DataFolder).
bool IsInstalledProgram(const QString& executablePath);

// The executable's path with its extension replaced by ".cfg".
QString ConfigFileBeside(const QString& executablePath);

// The same file name in `folder`.
QString ConfigFileIn(const QString& folder, const QString& executablePath);

// The file the options are written to: the user's file for an installed
// program; beside the executable for a portable one, unless its folder cannot
// be written or the name is longer than `maxNameBytes` in the file system's
// encoding (then the user's file).
QString ConfigFileToWrite(const QString& executablePath, const QString& userFolder,
                          qsizetype maxNameBytes);

// The file the options are read from: the one they are written to when it
// exists; for a portable copy, the other place's file when only that one
// exists (a file shipped beside a read-only copy, or the user's file of a
// copy whose folder has become writable). An installed program reads only
// the user's file: a file beside it belongs to nobody.
QString ConfigFileToRead(const QString& executablePath, const QString& userFolder,
                         qsizetype maxNameBytes);
