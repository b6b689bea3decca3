// Saving the game as PGN: the record written for other chess programs, with
// the program's roster of tags, the tags the game was read with, its opening
// and its clocks; a new file, one written over, or a game added to a
// collection.
#include "GameModel.h"

#include "FileSave.h"
#include "Pgn.h"
#include "PgnAppend.h"
#include "PgnClock.h"
#include "PgnReview.h"

#include <QDate>
#include <QFile>
#include <algorithm>
#include <stdexcept>

namespace {

// The tags the record writes itself: the result as the board announced it,
// the position the game started from, the clocks.
bool WrittenFromTheRecord(const std::string& name) {
    return name == "Result" || name == "SetUp" || name == "FEN" || name == "TimeControl";
}

} // namespace

void TGameModel::SavePgn(const QString& fileName, TPgnSave how) const {
    const auto player = [this](bool white) {
        return std::string(ComputerPlays(white) ? "Varnock" : "Player");
    };
    std::vector<std::pair<std::string, std::string>> roster = {
        {"Event", "Varnock Game"},
        {"Site", "?"},
        {"Date", QDate::currentDate().toString("yyyy.MM.dd").toStdString()},
        {"Round", "-"},
        {"White", player(true)},
        {"Black", player(false)},
    };
    // A game read from PGN keeps its players, event, site and date, and its
    // other tags follow the roster.
    std::vector<std::pair<std::string, std::string>> more;
    // The opening's ECO code and name follow the roster, unless the game was
    // read with its own.
    const auto has = [this](const char* tag) {
        return std::any_of(FPgnTags.begin(), FPgnTags.end(),
                           [tag](const auto& t) { return t.first == tag; });
    };
    if (!has("ECO") && !has("Opening")) {
        const auto [eco, name] = OpeningTags(Plies());
        if (!eco.empty()) more.emplace_back("ECO", eco);
        if (!name.empty()) more.emplace_back("Opening", name);
    }
    for (const auto& [name, value] : FPgnTags) {
        if (WrittenFromTheRecord(name)) continue;
        auto own = std::find_if(roster.begin(), roster.end(),
                                [&name = name](const auto& tag) { return tag.first == name; });
        if (own != roster.end())
            own->second = value;
        else
            more.emplace_back(name, value);
    }
    TPgnGame game = PgnOfRecord(FRecord, roster, more);
    // A game read with a result the rules did not reach (a resignation)
    // keeps it.
    if (game.Result == "*") game.SetResult(RecordedResult());
    WritePgnClocks(FRecord, FClock, FTimeOut != 0 ? Result() : std::string(), game);
    WritePlayersEnd(game);
    if (const TGameReview* review = Review()) WriteReview(*review, game);
    WriteHints(game);
    const std::string text = WritePgn(game);
    // The program's one save path: a failure (a full disk) keeps the old file
    // and is reported with the system's reason.
    TError error;
    const std::string name = QFile::encodeName(fileName).toStdString();
    if (!(how == TPgnSave::Add ? AppendPgnGame(name, text, error)
                               : SaveFileWhole(name, text, error)))
        throw EError(std::move(error));
    FChanged = false;
}
