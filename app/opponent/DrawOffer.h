#pragma once
// The built-in engine's answer to a draw offered by the user: it accepts when
// its own evaluation of the position, from its side, is level or worse for it
// (at most a quarter of a pawn up), found by a short search at its full
// strength. An outside engine's side declines unless neither side can mate.

#include <cstdint>
#include <string>

struct TDrawAnswer {
    bool Accepts = false;
    int Score = 0; // centipawns, for the engine's side, that it judged by
};

// The most the built-in engine may think it is ahead and still accept.
inline constexpr int DrawAcceptedUpTo = 25;

// Whether an evaluation of `score` centipawns for the engine's side accepts.
inline bool AcceptsDraw(int score) {
    return score <= DrawAcceptedUpTo;
}

// What the offer's search looks at: a fifth of a second or so at full speed,
// and the same answer on any machine, however loaded.
inline constexpr uint64_t DrawOfferNodes = 400000;

// The built-in engine's answer in the position of `fen` when it plays White
// (`engineWhite`) or Black, after a search of `nodes`; declined for a FEN it
// cannot read.
TDrawAnswer BuiltinDrawAnswer(const std::string& fen, bool engineWhite,
                              uint64_t nodes = DrawOfferNodes);
