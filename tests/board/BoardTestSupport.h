#pragma once
// Shared pieces of the board tests: the application object, event-loop waits
// and a board whose protected parts the tests may look at.

#include "ChessBrd.h"
#include "ChessThread.h"
#include "EngineProbe.h"

#include <QImage>

#include <functional>

// Runs the event loop for ms milliseconds (sleeping while there is nothing to do).
void RunEventLoop(int ms);
// Runs the event loop until pred holds or ms milliseconds have passed, but
// never less than 20 s (the ceiling only decides how long a failing test
// waits; a loaded machine is slow); pred's result.
bool WaitUntil(const std::function<bool()>& pred, int ms = 20000);
// CPU time the whole process has used so far, in seconds.
double ProcessCpuSeconds();

// A piece-set bitmap of the given size whose image cells are filled with
// CellColor(colour, kind) and whose masks are white except for a centred
// opaque block of half the cell's side.
QImage MakePieceSet(int width, int height);
QColor CellColor(int colour, int kind);

// The board with its protected parts reachable.
class TProbeBoard : public TChessBrd {
public:
    using TChessBrd::ApplySizeRule;
    using TChessBrd::FBoardLeft;
    using TChessBrd::FBoardTop;
    using TChessBrd::FDrawnSets;
    using TChessBrd::FImageIndex;
    using TChessBrd::FPainted;
    using TChessBrd::Paint;
    using TChessBrd::SearchJob;
    TChessThread& Engine() { return *FEngine; }
    bool Timer() const;
};
