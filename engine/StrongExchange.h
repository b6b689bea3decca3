#pragma once
// The static exchange evaluation of the strong search: what a move wins or
// loses once both sides have taken back on its square with their least
// valuable pieces for as long as it pays, x-rays through the takers
// included. Pins and checks are not seen.

#include "EngineBoard.h"

#include <array>
#include <cstdint>

// Material of the exchange, by piece (the king: more than all others).
inline constexpr std::array<int32_t, 7> ExchangeValue = {100, 320, 330, 500, 900, 20000, 0};

// The material balance of move m for the side making it, on the board's
// current position (the move is not made).
int32_t StaticExchange(const TEngineBoard& board, EngineMove m);
