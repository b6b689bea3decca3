// Games in PGN: the record written for other chess programs, and the first
// game of a PGN file played onto the board through its rules.
#include "GameModel.h"

#include "FileSave.h"
#include "Pgn.h"
#include "PgnAppend.h"
#include "PgnClock.h"

#include <QDate>
#include <QFile>
#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace {

// A PGN file is read up to this size: its first game lies at its start.
constexpr qint64 MaxPgnRead = 4 * 1024 * 1024;

std::runtime_error FileError(const QString& fileName, const QString& reason) {
    // A reason quoting the file's bytes may hold control characters: a NUL
    // would end the message where it stands.
    QString shown = reason;
    for (QChar& c : shown)
        if (c.category() == QChar::Other_Control) c = QChar::ReplacementCharacter;
    return std::runtime_error(("\"" + fileName + "\" " + shown).toLocal8Bit().toStdString());
}

// A game's text taken apart and played through on a board of its own: its
// start position and its moves. Throws when it holds no playable game.
void PlayPgnText(const QString& fileName, std::string_view text, bool cut, TGameState& start,
                 std::vector<TMove>& moves, TPgnGame& game) {
    std::string error;
    const bool read = ReadPgn(text, game, error);
    // Cut at the limit, the game's text may break off anywhere (inside a
    // comment above all): the size is the reason then, not what it cut.
    if (cut && (!read || !game.Terminated))
        throw FileError(fileName, "is not a PGN game: its first game is longer than 4 MB");
    if (!read) throw FileError(fileName, "is not a PGN game: " + QString::fromStdString(error));
    if (!PlayPgn(game, start, moves, error))
        throw FileError(fileName, "cannot be played: " + QString::fromStdString(error));
}

// The first game of a PGN file. Throws when the file cannot be read or holds
// no playable game.
void ReadPgnFile(const QString& fileName, TGameState& start, std::vector<TMove>& moves,
                 TPgnGame& game) {
    // A FIFO or a device would block the read for good.
    std::error_code ec;
    const auto type = std::filesystem::status(QFile::encodeName(fileName).toStdString(), ec).type();
    if (!ec && type != std::filesystem::file_type::regular &&
        type != std::filesystem::file_type::not_found)
        throw FileError(fileName, "cannot be read: it is not a regular file");
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(fileName, "cannot be read: " + file.errorString());
    const QByteArray bytes = file.read(MaxPgnRead);
    PlayPgnText(fileName, std::string_view(bytes.constData(), size_t(bytes.size())), !file.atEnd(),
                start, moves, game);
}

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
    if (game.Result == "*") {
        game.Result = RecordedResult();
        for (auto& [name, value] : game.Tags)
            if (name == "Result") value = game.Result;
    }
    WritePgnClocks(FRecord, FClock, FTimeOut != 0 ? Result() : std::string(), game);
    const std::string text = WritePgn(game);
    // The program's one save path: a failure (a full disk) keeps the old file
    // and is reported with the system's reason.
    std::string error;
    const std::string name = QFile::encodeName(fileName).toStdString();
    if (!(how == TPgnSave::Add ? AppendPgnGame(name, text, error)
                               : SaveFileWhole(name, text, error)))
        throw std::runtime_error(error);
    FChanged = false;
}

void TGameModel::LoadPgn(const QString& fileName) {
    // Read and played through aside first: a file that is no playable game
    // changes nothing.
    TGameState start;
    std::vector<TMove> moves;
    TPgnGame game;
    ReadPgnFile(fileName, start, moves, game);
    PutPgnOnBoard(fileName, start, moves, game);
}

void TGameModel::LoadPgn(const QString& fileName, const TPgnIndex& index,
                         const TPgnIndexEntry& entry) {
    std::string text, error;
    if (!ReadIndexedText(QFile::encodeName(fileName).toStdString(), index, entry, text, error))
        throw FileError(fileName, "cannot be read: " + QString::fromStdString(error));
    TGameState start;
    std::vector<TMove> moves;
    TPgnGame game;
    PlayPgnText(fileName, text, false, start, moves, game);
    PutPgnOnBoard(fileName, start, moves, game);
}

void TGameModel::PutPgnOnBoard(const QString& fileName, const TGameState& start,
                               const std::vector<TMove>& moves, const TPgnGame& game) {
    // The game on the board: the engine stopped, the start position, then
    // every move through the board's rules, narrated as if played.
    FBoard.StopThinking();
    FBoard.RestoreGameState(start);
    ResetRecord();
    FLog.clear();
    const bool played = PlayQuietly(moves);
    FPgnTags = game.Tags;
    FPgnResult = game.Result == "*" ? game.Tag("Result") : game.Result;
    FPgnPlies = Plies();
    FChanged = false;
    // The game's clocks when it kept them, else the options' control afresh.
    if (!ReadPgnClocks(game, start.WhiteToMove, FClock)) {
        FClock.Reset(FTimeControl);
        FClock.SetTimes(FTimeControl.Base, FTimeControl.Base, Plies());
    }
    LogChanged();
    MovesChanged();
    if (!played) throw FileError(fileName, "was played only in part: the board refused a move");
}

bool TGameModel::PlayQuietly(const std::vector<TMove>& moves) {
    // No slides, messages, sounds or log refreshes while the moves are played.
    struct Quiet {
        TGameModel& m;
        bool animate;
        bool repetitionEnds;
        explicit Quiet(TGameModel& model)
            : m(model), animate(model.FBoard.AnimateMoves()),
              repetitionEnds(model.FBoard.RepetitionEndsGame()) {
            m.FQuiet = true;
            m.FBoard.SetAnimateMoves(false);
            // A loaded game goes on past a repetition that was not claimed;
            // the draw is still narrated where it occurred.
            m.FBoard.SetRepetitionEndsGame(false);
        }
        ~Quiet() {
            m.FQuiet = false;
            m.FPromotionChoice = 0;
            m.FBoard.SetAnimateMoves(animate);
            m.FBoard.SetRepetitionEndsGame(repetitionEnds);
        }
    } quiet(*this);
    for (const TMove& move : moves) {
        FPromotionChoice = move.Promotion;
        if (!FBoard.MakeMove(move.From, move.To)) return false;
    }
    return true;
}
