// The options: read at start, applied to the board, saved when the options
// dialog and the program close. Where they are kept: ConfigStore.
#include "uMain.h"

#include "ConfigStore.h"

#include <QFileInfo>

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
    // A skin that fails to load stops here: the board keeps its settings.
    if (!FOptions.Skin.isEmpty() && QFileInfo(FOptions.Skin).isFile()) LoadSkin(FOptions.Skin);
    // The computer's sides: each setter stops the engine and starts it
    // again, so the computer moves at once when it now has the move.
    sysChess->SetComputerPlaysBlack(FOptions.BlackPC);
    sysChess->SetComputerPlaysWhite(FOptions.WhitePC);
    // Depth (clamped by the board) and the view switches; moves come from
    // the board's own engine.
    sysChess->SetSearchDepth(FOptions.SearchDepth);
    sysChess->SetDisplayCoords(FOptions.ShowCoOrd ? CoordSet{CoordEdge::West, CoordEdge::North,
                                                             CoordEdge::East, CoordEdge::South}
                                                  : CoordSet{});
    sysChess->SetBoardLines(FOptions.ShowBorderLines);
    sysChess->SetWhiteOnTop(FOptions.WhiteOnTop);
    sysChess->SetCustomEngine(false);
    // The time control and the move list.
    ApplyTimeControl();
    // The whole board drawn afresh with the options in force.
    sysChess->Repaint();
}
