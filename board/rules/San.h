#pragma once
// Standard algebraic notation ("Nbd7", "exd6", "e8=Q+", "O-O-O#"), written and
// read against the position a move is played from, through the rules core.

#include "ErrorValue.h"
#include "GameRecord.h"

#include <string>
#include <string_view>
#include <vector>

// The rules core as a private board for the notation: no view and no engine;
// a promotion becomes the piece the move names.
class TNotationBoard : public TChessRules {
public:
    TNotationBoard();

    // Plays a move with its promotion piece (a queen when none is named);
    // false, nothing changed, when the rules refuse it.
    bool Play(const TMove& move);
    // The legal moves of the side to move, promotions once per piece.
    std::vector<TMove> LegalMoves();
    // The SAN of a legal move of the side to move, with "+" or "#".
    std::string San(const TMove& move);
    // The legal move a SAN names. Also taken: "0-0" for castling, a missing
    // "=" before the promotion piece (a queen when none is named), annotation
    // marks ("!", "?"), "e.p." and surplus check signs. False, with the reason
    // worded to follow the move ("is not a legal move"), for text that is no
    // move, names no legal move, or names more than one.
    bool ReadSan(std::string_view san, TMove& move, std::string& error);
    // The same, the reason an error that names the move with its number
    // ("move 7... Qxf2 is ambiguous").
    bool ReadSan(std::string_view san, TMove& move, TError& error);

private:
    enum class TSanFault { None, NotAMove, NotLegal, Ambiguous };
    TSanFault ReadSanMove(std::string_view san, TMove& move);

    char FChoice = 'q';
};
