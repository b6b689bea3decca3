// The clocks on the window: their faces every tenth of a second, read from
// the game model, which keeps the clocks' rules (app/game/ClockRules.cpp) and
// finds the flag fall (app/game/FlagFall.cpp).
#include "uMain.h"

#include "GameSounds.h"

#include "GameClock.h"
#include "uMoveList.h"

#include <QApplication>
#include <QTimer>

void TfrmMain::BuildClock() {
    // No move once a clock has run out, also one that ran out since the
    // last tick.
    sysChess->OnMayMove = [this](TObject*) { return FGame->MayMove(); };
    FClockTimer = new QTimer(this);
    FClockTimer->setInterval(100);
    connect(FClockTimer, &QTimer::timeout, this, [this] { ClockTick(); });
    FClockTimer->start();
    // The computer plays by its clock (engine/TimePlan, the planner shared
    // with the UCI program), no deeper than the search depth chosen.
    sysChess->OnReadClock = [this](TObject*, bool white, TSideClock& clock) {
        if (!FGame->Clock().On()) return;
        clock.Time = FGame->Clock().Remaining(white);
        clock.Inc = FGame->Clock().Control().Increment;
    };
}

void TfrmMain::ClockTick() {
    if (!FGame->Clock().On()) return;
    // Any modal window (a message, a question, the options, a file dialog)
    // stops the clock, which runs on once it has closed.
    FGame->SetDialogOpen(QApplication::activeModalWidget() != nullptr);
    FGame->ClockTick();
    RefreshClocks();
    // The last seconds of a clock the user plays tick.
    const TGameClock& clock = FGame->Clock();
    for (bool white : {true, false})
        if (!(white ? sysChess->ComputerPlaysWhite() : sysChess->ComputerPlaysBlack()))
            FSounds->PlayerClock(white, clock.Remaining(white),
                                 clock.RunningSide() == (white ? 1 : 0));
}

void TfrmMain::RefreshClocks() {
    const TGameClock& clock = FGame->Clock();
    pnlMoveList->ShowClocks(clock.On(), QString::fromStdString(ClockFace(clock.Remaining(true))),
                            QString::fromStdString(ClockFace(clock.Remaining(false))),
                            clock.RunningSide());
}

void TfrmMain::ApplyTimeControl() {
    const TTimeControl control{int64_t(std::max(FOptions.ClockMinutes, 0)) * 60000,
                               int64_t(std::max(FOptions.ClockIncrement, 0)) * 1000};
    // Only a changed control touches the game's clocks (a loaded game's stay).
    if (!(control == FGame->TimeControl())) FGame->SetTimeControl(control);
    if (pnlMoveList->ListVisible() != FOptions.ShowMoveList) btnMovesClick();
}
