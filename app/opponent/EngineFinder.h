#pragma once
// The UCI engines found on this machine, for the options' list of opponents.

#include <QString>
#include <QStringList>
#include <vector>

struct TEngineChoice {
    QString Name;    // as the list shows it: the program's file name
    QString Program; // full path
    friend bool operator==(const TEngineChoice&, const TEngineChoice&) = default;
};

// The names of UCI engines looked for on the search path.
const QStringList& KnownEngineNames();

// varnock-uci beside the program (or, in a build tree, in tools/uci) or
// installed, then each known engine on the search path or in the system's
// games folders. `searchPath` is the list of folders of PATH; each program
// appears once.
std::vector<TEngineChoice> FindEngines(const QString& programFolder, const QStringList& searchPath);
// The same with the process's PATH.
std::vector<TEngineChoice> FindEngines(const QString& programFolder);
