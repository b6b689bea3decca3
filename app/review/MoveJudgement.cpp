/*
 * Rates a move by how far it lowered its player's chance to win. JudgeMove brings both scores to
 * the mover's side, turns them into chances through WinChance and picks a class from the drop. The
 * last two functions translate that class into its sign and number for annotations.
 */
#include "MoveJudgement.h"

#include "EngineTypes.h"

#include <algorithm>
#include <cmath>

bool TScore::IsMate() const {
    // Scores within MaxPly of MateScore, on either side, count as mates.
    return Value > MateScore - MaxPly || Value < -MateScore + MaxPly;
}

int TScore::MateMoves() const {
    // The distance from MateScore is in plies. Five plies to giving mate make (5 + 1) / 2 = 3
    // moves; four plies to being mated make -2.
    if (Value > 0) return (MateScore - Value + 1) / 2;
    return -((MateScore + Value) / 2);
}

int32_t TScore::Centipawns() const {
    if (IsMate()) return Value > 0 ? MaxCentipawns : -MaxCentipawns;
    return std::clamp(Value, -MaxCentipawns, MaxCentipawns);
}

double WinChance(TScore score) {
    if (score.IsMate()) return score.Value > 0 ? 100.0 : 0.0;
    // A logistic curve: 0 centipawns give 50, and 100 give about 59.
    return 100.0 / (1.0 + std::exp(-0.00368208 * double(score.Centipawns())));
}

TMoveJudgement JudgeMove(TScore before, TScore afterForOpponent) {
    const TScore after = afterForOpponent.Negated();
    TMoveJudgement j;
    j.Drop = std::max(0.0, WinChance(before) - WinChance(after));
    // From +50 to an opponent's +30, which is -30 for the mover, the loss is 80; a gain counts as
    // 0.
    j.CentipawnLoss = std::max(0, before.Centipawns() - after.Centipawns());
    if (j.Drop >= BlunderDrop)
        j.Class = TMoveClass::Blunder;
    else if (j.Drop >= MistakeDrop)
        j.Class = TMoveClass::Mistake;
    else if (j.Drop >= InaccuracyDrop)
        j.Class = TMoveClass::Inaccuracy;
    return j;
}

const char* MoveClassSign(TMoveClass c) {
    switch (c) {
    case TMoveClass::Inaccuracy:
        return "?!";
    case TMoveClass::Mistake:
        return "?";
    case TMoveClass::Blunder:
        return "??";
    case TMoveClass::Good:
        break;
    }
    return "";
}

// The numeric annotation glyphs PGN uses for these signs; 0 stands for no glyph.
int MoveClassNag(TMoveClass c) {
    switch (c) {
    case TMoveClass::Inaccuracy:
        return 6;
    case TMoveClass::Mistake:
        return 2;
    case TMoveClass::Blunder:
        return 4;
    case TMoveClass::Good:
        break;
    }
    return 0;
}
