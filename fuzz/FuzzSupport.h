#pragma once
// What the fuzz targets share: a failed property ends the run loudly (the
// fuzzer keeps the input), inputs reach file readers through a scratch file,
// and positions cross between the rules core, the engine and the independent
// move generator.

#include "RefMoveGen.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

// Each target's entry point, called by libFuzzer or by the replay program.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Aborts with the message when the property does not hold.
#define FUZZ_CHECK(cond, ...)                                                                      \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #cond);       \
            std::fprintf(stderr, __VA_ARGS__);                                                     \
            std::fprintf(stderr, "\n");                                                            \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

namespace fuzz {

// A folder of this process's own under the system's temporary folder, made once.
const std::string& ScratchDir();
// Writes the bytes to a file of the scratch folder and returns its path.
std::string WriteScratch(const char* name, std::string_view bytes);

// A reference position from a board string (64 cells, a8 first) and flags in
// the board's shape: castling bits 1 K, 2 Q, 4 k, 8 q; en passant an ordinal.
RefPosition RefOfBoard(std::string_view board, bool whiteToMove, uint8_t castling,
                       int enPassantOrdinal);
// "e2e4" for every legal move of the reference, promotions as "e7e8" once.
std::vector<std::string> RefMoveSquares(const RefPosition& pos);
// Exactly one king a side, no pawn on the first or last rank, and the side
// not to move not in check.
bool RefSane(const RefPosition& pos);

} // namespace fuzz
