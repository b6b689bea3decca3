// Game files: the board's pieces, the computer's sides and the narration.
#include "uMain.h"

#include "BigIni.h"
#include "GameFile.h"

#include <QFile>
#include <stdexcept>

namespace {

std::string NativeName(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

// Sets the board's loading state for the lifetime of the guard.
class TBoardLoading {
public:
    explicit TBoardLoading(TChessBrd& board) : FBoard(board), FOld(board.Loading()) {
        FBoard.SetLoading(true);
    }
    ~TBoardLoading() { FBoard.SetLoading(FOld); }
    TBoardLoading(const TBoardLoading&) = delete;
    TBoardLoading& operator=(const TBoardLoading&) = delete;

private:
    TChessBrd& FBoard;
    bool FOld;
};

// A whole game file; a missing one reads as empty. Throws when it cannot be read.
TGameFileRec ReadGameFile(const QString& FileName) {
    const TBigIniFile ini(NativeName(FileName));
    if (ini.TooLarge())
        throw std::runtime_error("\"" + ini.FileName() +
                                 "\" is not a game file: " + "it is larger than 16 MB");
    if (ini.ReadFailed()) throw std::runtime_error(ini.Error());
    return TGameFileRec::Read(ini);
}

} // namespace

void TfrmMain::LoadGame(const QString& FileName) {
    // The whole file is read first: a file that cannot be read changes nothing.
    const TGameFileRec game = ReadGameFile(FileName);

    // With the board loading, the side setters stop the engine but do
    // not start it again, so it never searches the reset board, and no move
    // found there can be delivered while the saved game is being put in its
    // place (a stop waits for the worker by letting pending calls run, which
    // would play such a move). The engine stays stopped after the load, as
    // after a new game: the computer moves after the user's move or "Move".
    {
        TBoardLoading loading(*sysChess);
        sysChess->NewGame();
        sysChess->SetComputerPlaysBlack(game.BlackPC);
        sysChess->SetComputerPlaysWhite(game.WhitePC);
        GameLog.clear();
        for (const std::string& line : game.Log)
            GameLog.append(QString::fromStdString(line));
        sysChess->SetPosition(game.Position);
    }
    ResetRecord();
    sysChess->Repaint();
    // The log window shows the loaded narration.
    RefreshLog();
}

void TfrmMain::SaveGame(const QString& FileName) {
    // The file's other sections and keys are kept.
    TBigIniFile ini(NativeName(FileName));
    if (ini.ReadFailed()) throw std::runtime_error(ini.Error()); // never write over it
    // Saving leaves the engine alone: the position is the board's now.
    TGameFileRec game;
    game.BlackPC = sysChess->ComputerPlaysBlack();
    game.WhitePC = sysChess->ComputerPlaysWhite();
    game.Position = sysChess->Position();
    game.Log.reserve(size_t(GameLog.size()));
    for (const QString& line : GameLog)
        game.Log.push_back(line.toStdString());
    game.Write(ini);
    // The write-back, reported: a failure leaves the old file as it was.
    if (!ini.UpdateFile()) throw std::runtime_error(ini.Error());
}
