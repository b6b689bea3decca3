// Opening a PGN game: the first game of a file, or one of a collection,
// played onto the board through its rules (saving one is SavePgn.cpp).
#include "GameModel.h"

#include "FileSave.h"
#include "Pgn.h"
#include "PgnAppend.h"
#include "PgnClock.h"
#include "PgnReview.h"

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

} // namespace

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
    // A game that carries its evaluations shows its review without a search.
    TGameReview review;
    std::string why;
    if (NewReview(review, why) && ReadReview(game, review)) SetReview(review);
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
