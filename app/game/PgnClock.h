#pragma once
// The clocks of a PGN game: the TimeControl tag ("300+5", seconds) and each
// move's clock after it as a "[%clk 0:04:59]" comment, written from the
// game's clock and read back into it. No widgets.

#include "GameClock.h"
#include "GameRecord.h"
#include "Pgn.h"

#include <string>

// Adds the TimeControl tag and every move's %clk comment to a game written
// from `record`; nothing for a game without a clock. A game lost or drawn on
// time (`timeOutResult` not empty) gets that result and "Termination".
void WritePgnClocks(const TGameRecord& record, const TGameClock& clock,
                    const std::string& timeOutResult, TPgnGame& game);

// The time a comment's "[%clk ...]" gives; false when it has none (or a
// malformed one).
bool ClockOfComment(const std::string& comment, int64_t& ms);

// Sets the clock from a game read from PGN whose moves start with White when
// `whiteFirst`: the control of its TimeControl tag, each move's %clk (a move
// without one keeps the mover's time, with the increment). False, the clock
// reset without a control, for a game that names no clock at all.
bool ReadPgnClocks(const TPgnGame& game, bool whiteFirst, TGameClock& clock);
