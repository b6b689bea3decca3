#include "EngineFinder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>

namespace {

bool IsProgram(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

// The first folder of `folders` holding an executable `name`, as a full path.
QString FindIn(const QString& name, const QStringList& folders) {
    for (const QString& folder : folders) {
        if (folder.isEmpty()) continue;
        const QString path = QDir(folder).absoluteFilePath(name);
        if (IsProgram(path)) return QFileInfo(path).canonicalFilePath();
    }
    return {};
}

} // namespace

const QStringList& KnownEngineNames() {
    // Debian's names; Ethereal is packaged as ethereal-chess.
    static const QStringList names = {"stockfish", "fruit",    "toga2",
                                      "glaurung",  "ethereal", "ethereal-chess"};
    return names;
}

std::vector<TEngineChoice> FindEngines(const QString& programFolder,
                                       const QStringList& searchPath) {
    std::vector<TEngineChoice> found;
    auto add = [&](const QString& path) {
        if (path.isEmpty()) return;
        for (const TEngineChoice& c : found)
            if (c.Program == path) return;
        found.push_back({QFileInfo(path).fileName(), path});
    };
    // Beside the program, or where a build tree puts it; else installed.
    QString own = FindIn("varnock-uci", {programFolder, programFolder + "/../tools/uci"});
    if (own.isEmpty()) own = FindIn("varnock-uci", searchPath);
    add(own);
    // Debian installs its chess engines in the games folders, which a
    // desktop's PATH holds but a plain shell's may not.
    QStringList folders = searchPath;
    folders << "/usr/games"
            << "/usr/local/games";
    for (const QString& name : KnownEngineNames())
        add(FindIn(name, folders));
    return found;
}

std::vector<TEngineChoice> FindEngines(const QString& programFolder) {
    const QString path = QProcessEnvironment::systemEnvironment().value("PATH");
    return FindEngines(programFolder, path.split(QDir::listSeparator(), Qt::SkipEmptyParts));
}
