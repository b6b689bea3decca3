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

// The file named in an error as the system spells it.
TError FileWord(const QString& fileName) {
    return TError::Words(fileName.toLocal8Bit().toStdString());
}

// `shape` of the file, its %2 the reason.
EError FileError(const char* shape, const QString& fileName, TError reason = {}) {
    return EError(TError(shape, {FileWord(fileName), std::move(reason)}));
}

const char* const NotAPgnGame = QT_TRANSLATE_NOOP("ErrorText", "\"%1\" is not a PGN game: %2");
const char* const CannotBeRead = QT_TRANSLATE_NOOP("ErrorText", "\"%1\" cannot be read: %2");

// A game's text taken apart and played through on a board of its own: its
// start position and its moves. Throws when it holds no playable game.
void PlayPgnText(const QString& fileName, std::string_view text, bool cut, TGameState& start,
                 std::vector<TMove>& moves, TPgnGame& game) {
    TError error;
    const bool read = ReadPgn(text, game, error);
    // Cut at the limit, the game's text may break off anywhere (inside a
    // comment above all): the size is the reason then, not what it cut.
    if (cut && (!read || !game.Terminated))
        throw FileError(
            NotAPgnGame, fileName,
            TError(QT_TRANSLATE_NOOP("ErrorText", "its first game is longer than 4 MB")));
    if (!read) throw FileError(NotAPgnGame, fileName, std::move(error));
    if (!PlayPgn(game, start, moves, error))
        throw FileError(QT_TRANSLATE_NOOP("ErrorText", "\"%1\" cannot be played: %2"), fileName,
                        std::move(error));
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
        throw FileError(CannotBeRead, fileName,
                        TError(QT_TRANSLATE_NOOP("ErrorText", "it is not a regular file")));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(CannotBeRead, fileName,
                        TError::Words(file.errorString().toLocal8Bit().toStdString()));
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
    std::string text;
    TError error;
    if (!ReadIndexedText(QFile::encodeName(fileName).toStdString(), index, entry, text, error))
        throw FileError(CannotBeRead, fileName, std::move(error));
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
    FLog.Clear();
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
    if (played) ReadPlayersEnd(game);
    // A game that carries its evaluations shows its review without a search.
    TGameReview review;
    std::string why;
    if (NewReview(review, why) && ReadReview(game, review)) SetReview(review);
    LogChanged();
    MovesChanged();
    if (!played)
        throw EError(
            TError(QT_TRANSLATE_NOOP("ErrorText",
                                     "\"%1\" was played only in part: the board refused a move"),
                   {FileWord(fileName)}));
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
