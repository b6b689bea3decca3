// Game files: the board's pieces, the computer's sides and the narration.
#include "GameModel.h"

#include "BigIni.h"
#include "GameFile.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace {

std::string NativeName(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

// Sets the board's loading state for the lifetime of the guard.
class TBoardLoading {
public:
    explicit TBoardLoading(TGameBoard& board) : FBoard(board), FOld(board.Loading()) {
        FBoard.SetLoading(true);
    }
    ~TBoardLoading() { FBoard.SetLoading(FOld); }
    TBoardLoading(const TBoardLoading&) = delete;
    TBoardLoading& operator=(const TBoardLoading&) = delete;

private:
    TGameBoard& FBoard;
    bool FOld;
};

std::runtime_error NotAGameFile(const TBigIniFile& ini, const char* why) {
    return std::runtime_error("\"" + ini.FileName() + "\" is not a game file: " + why);
}

// Whether the bytes of a file hold a NUL: no text file does.
bool HoldsNul(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return false; // the INI unit has read it
    while (!file.atEnd())
        if (file.read(64 * 1024).contains('\0')) return true;
    return false;
}

// A whole game file; a missing one reads as empty. Throws when it cannot be
// read, and when it is there but holds no game: replacing the game on the
// board with a new one would lose it without a word.
TGameFileRec ReadGameFile(const QString& FileName, TGameFileClocks& clocks) {
    const TBigIniFile ini(NativeName(FileName));
    if (ini.TooLarge()) throw NotAGameFile(ini, "it is larger than 16 MB");
    if (ini.ReadFailed()) throw std::runtime_error(ini.Error());
    if (QFileInfo::exists(FileName)) {
        if (HoldsNul(FileName)) throw NotAGameFile(ini, "it is not text");
        if (!TGameFileRec::IsGameFile(ini)) throw NotAGameFile(ini, "it holds no game");
    }
    clocks = TGameFileClocks::Read(ini);
    return TGameFileRec::Read(ini);
}

} // namespace

void TGameModel::LoadGame(const QString& fileName) {
    // The whole file is read first: a file that cannot be read changes nothing.
    TGameFileClocks clocks;
    const TGameFileRec game = ReadGameFile(fileName, clocks);

    // With the board loading, the side setters stop the engine but do
    // not start it again, so it never searches the reset board, and no move
    // found there can be delivered while the saved game is being put in its
    // place (a stop waits for the worker by letting pending calls run, which
    // would play such a move). The engine stays stopped after the load, as
    // after a new game: the computer moves after the user's move or "Move".
    {
        TBoardLoading loading(FBoard);
        FBoard.NewGame();
        FBoard.SetComputerPlaysBlack(game.BlackPC);
        FBoard.SetComputerPlaysWhite(game.WhitePC);
        FLog.clear();
        for (const std::string& line : game.Log)
            FLog.append(QString::fromStdString(line));
        FBoard.SetPosition(game.Position);
    }
    ResetRecord();
    FPgnTags.clear();
    FChanged = false;
    // A timed game goes on with its times; the clocks run from the next move.
    TTimeControl control;
    if (TTimeControl::FromPgnTag(clocks.TimeControl, control) && control.On()) {
        FClock.Reset(control);
        FClock.SetTimes(clocks.WhiteTime >= 0 ? clocks.WhiteTime : control.Base,
                        clocks.BlackTime >= 0 ? clocks.BlackTime : control.Base, 0);
    }
    FBoard.Repaint();
    // The log window shows the loaded narration.
    LogChanged();
    MovesChanged();
}

void TGameModel::SaveGame(const QString& fileName) const {
    // The file's other sections and keys are kept.
    TBigIniFile ini(NativeName(fileName));
    if (ini.ReadFailed()) throw std::runtime_error(ini.Error()); // never write over it
    // Saving leaves the engine alone: the position is the board's now.
    TGameFileRec game;
    game.BlackPC = FBoard.ComputerPlaysBlack();
    game.WhitePC = FBoard.ComputerPlaysWhite();
    game.Position = FBoard.Rules().Position();
    game.Log.reserve(size_t(FLog.size()));
    for (const QString& line : FLog)
        game.Log.push_back(line.toStdString());
    game.Write(ini);
    TGameFileClocks clocks;
    if (FClock.On()) {
        clocks.TimeControl = FClock.Control().PgnTag();
        clocks.WhiteTime = int(FClock.Remaining(true));
        clocks.BlackTime = int(FClock.Remaining(false));
    }
    clocks.Write(ini);
    // The write-back, reported: a failure leaves the old file as it was.
    if (!ini.UpdateFile()) throw std::runtime_error(ini.Error());
    FChanged = false;
}
