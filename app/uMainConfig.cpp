// The options: read at start, applied to the board, saved on close.
#include "uMain.h"

#include <QFileInfo>

void TfrmMain::LoadConfig() {
    // The configuration file is not read yet: every key reads as absent, so
    // every option takes its default.
    FOptions = TOptionsRec::DefaultsWhenAbsent();
}

void TfrmMain::SaveConfig() {
    // The configuration file is not written yet; the options last for this run.
}

void TfrmMain::ApplyOptions() {
    // 1. The configured skin, when its file exists; otherwise the look stays.
    if (!FOptions.Skin.isEmpty() && QFileInfo(FOptions.Skin).isFile()) LoadSkin(FOptions.Skin);
    // 2. The computer's sides: each setter stops the engine and starts it
    //    again, so the computer moves at once when it now has the move.
    sysChess->SetComputerPlaysBlack(FOptions.BlackPC);
    sysChess->SetComputerPlaysWhite(FOptions.WhitePC);
    // 3.-7. Depth (clamped by the board) and the view switches; moves come
    //    from the board's own engine.
    sysChess->SetSearchDepth(FOptions.SearchDepth);
    sysChess->SetDisplayCoords(FOptions.ShowCoOrd ? CoordSet{CoordEdge::West, CoordEdge::North,
                                                             CoordEdge::East, CoordEdge::South}
                                                  : CoordSet{});
    sysChess->SetBoardLines(FOptions.ShowBorderLines);
    sysChess->SetWhiteOnTop(FOptions.WhiteOnTop);
    sysChess->SetCustomEngine(false);
    // 8.
    sysChess->Repaint();
}
