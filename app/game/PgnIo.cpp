// Games in PGN: the record written for other chess programs, and the first
// game of a PGN file played onto the board through its rules.
#include "GameModel.h"

#include "Pgn.h"

#include <QDate>
#include <QFile>
#include <QSaveFile>
#include <stdexcept>

namespace {

// A PGN file is read up to this size: its first game lies at its start.
constexpr qint64 MaxPgnRead = 4 * 1024 * 1024;

std::runtime_error FileError(const QString& fileName, const QString& reason) {
    return std::runtime_error(("\"" + fileName + "\" " + reason).toLocal8Bit().toStdString());
}

// The first game of a PGN file, played through on a board of its own: its
// start position and its moves. Throws when the file cannot be read or holds
// no playable game.
void ReadPgnFile(const QString& fileName, TGameState& start, std::vector<TMove>& moves) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(fileName, "cannot be read: " + file.errorString());
    const QByteArray bytes = file.read(MaxPgnRead);
    const bool cut = !file.atEnd();
    TPgnGame game;
    std::string error;
    if (!ReadPgn(std::string_view(bytes.constData(), size_t(bytes.size())), game, error))
        throw FileError(fileName, "is not a PGN game: " + QString::fromStdString(error));
    if (cut && !game.Terminated)
        throw FileError(fileName, "is not a PGN game: its first game is longer than 4 MB");
    if (!PlayPgn(game, start, moves, error))
        throw FileError(fileName, "cannot be played: " + QString::fromStdString(error));
}

} // namespace

void TGameModel::SavePgn(const QString& fileName) const {
    const auto player = [this](bool white) {
        return std::string(ComputerPlays(white) ? "Varnock" : "Player");
    };
    const std::vector<std::pair<std::string, std::string>> roster = {
        {"Event", "Varnock Game"},
        {"Site", "?"},
        {"Date", QDate::currentDate().toString("yyyy.MM.dd").toStdString()},
        {"Round", "-"},
        {"White", player(true)},
        {"Black", player(false)},
    };
    const std::string text = WritePgn(PgnOfRecord(FRecord, roster));
    // Written aside and put in place at the end: a failure keeps the old file.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.commit())
        throw FileError(fileName, "cannot be written: " + file.errorString());
}

void TGameModel::LoadPgn(const QString& fileName) {
    // Read and played through aside first: a file that is no playable game
    // changes nothing.
    TGameState start;
    std::vector<TMove> moves;
    ReadPgnFile(fileName, start, moves);

    // The game on the board: the engine stopped, the start position, then
    // every move through the board's rules, narrated as if played.
    FBoard.StopThinking();
    FBoard.RestoreGameState(start);
    ResetRecord();
    FLog.clear();
    const bool played = PlayQuietly(moves);
    LogChanged();
    if (!played) throw FileError(fileName, "was played only in part: the board refused a move");
}

bool TGameModel::PlayQuietly(const std::vector<TMove>& moves) {
    // No slides, messages, sounds or log refreshes while the moves are played.
    struct Quiet {
        TGameModel& m;
        bool animate;
        explicit Quiet(TGameModel& model) : m(model), animate(model.FBoard.AnimateMoves()) {
            m.FQuiet = true;
            m.FBoard.SetAnimateMoves(false);
        }
        ~Quiet() {
            m.FQuiet = false;
            m.FPromotionChoice = 0;
            m.FBoard.SetAnimateMoves(animate);
        }
    } quiet(*this);
    for (const TMove& move : moves) {
        FPromotionChoice = move.Promotion;
        if (!FBoard.MakeMove(move.From, move.To)) return false;
    }
    return true;
}
