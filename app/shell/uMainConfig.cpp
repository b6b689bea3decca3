// The options: read at start, applied to the board, saved when the options
// dialog and the program close. Where they are kept: ConfigStore.
#include "uMain.h"

#include "ConfigStore.h"
#include "uMoveList.h"

#include <QFileInfo>
#include <exception>

QString TfrmMain::ConfigFileName() const {
    return TConfigStore(ExecutablePath, UserConfigFolder).FileName();
}

void TfrmMain::LoadConfig() {
    // FOptions stays as it was when the file cannot be read.
    FOptions = TConfigStore(ExecutablePath, UserConfigFolder).Read();
}

void TfrmMain::SaveConfig() {
    TConfigStore(ExecutablePath, UserConfigFolder).Write(FOptions);
}

void TfrmMain::ApplyOptions() {
    // The configured skin, when its file exists; otherwise the look stays.
    // A skin that fails to load does not keep the other options from the
    // board: its failure is thrown once they are all in force.
    std::exception_ptr skinFailure;
    try {
        if (!FOptions.Skin.isEmpty() && QFileInfo(FOptions.Skin).isFile()) LoadSkin(FOptions.Skin);
    } catch (const std::exception&) {
        skinFailure = std::current_exception();
    }
    // The computer's sides: each setter stops the engine and starts it
    // again, so the computer moves at once when it now has the move.
    sysChess->SetComputerPlaysBlack(FOptions.BlackPC);
    sysChess->SetComputerPlaysWhite(FOptions.WhitePC);
    // Depth (clamped by the board) and the view switches.
    sysChess->SetSearchDepth(FOptions.SearchDepth);
    sysChess->SetStrongLevel(FOptions.StrongLevel);
    sysChess->SetMoveTime(FOptions.StrongMoveTime);
    sysChess->SetStrengthElo(FOptions.StrongElo);
    // The book at the strong level; at the exact levels only when asked for,
    // so that their moves stay as they are.
    sysChess->SetOpeningBook(FOptions.VaryOpenings &&
                             (FOptions.StrongLevel || FOptions.VaryOpeningsExact));
    sysChess->SetDisplayCoords(FOptions.ShowCoOrd ? CoordSet{CoordEdge::West, CoordEdge::North,
                                                             CoordEdge::East, CoordEdge::South}
                                                  : CoordSet{});
    sysChess->SetBoardLines(FOptions.ShowBorderLines);
    sysChess->SetWhiteOnTop(FOptions.WhiteOnTop);
    pnlMoveList->SetWhiteOnTop(FOptions.WhiteOnTop);
    // Moves come from the built-in engine or from the outside one chosen.
    ApplyOpponent();
    ApplyBoardAids();
    ApplySoundOptions();
    // The time control and the move list.
    ApplyTimeControl();
    SetAnalysisShown(FOptions.ShowAnalysis);
    // The whole board drawn afresh with the options in force.
    sysChess->Repaint();
    if (skinFailure) std::rethrow_exception(skinFailure);
}
