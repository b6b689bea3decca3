#pragma once
// Shared vocabulary of the board: squares, castling rights, history entries
// and the event types. No Qt here: the rules core builds and runs headless.

#include <cstdint>
#include <functional>
#include <string>

// Squares rank by rank from Black's side: A8 = 1 ... H8 = 8, A7 = 9 ... H1 = 64.
// Ordinal = (8 - rank) * 8 + file, file A = 1.
// clang-format off
enum class Square : uint8_t {
    None = 0,
    A8, B8, C8, D8, E8, F8, G8, H8,
    A7, B7, C7, D7, E7, F7, G7, H7,
    A6, B6, C6, D6, E6, F6, G6, H6,
    A5, B5, C5, D5, E5, F5, G5, H5,
    A4, B4, C4, D4, E4, F4, G4, H4,
    A3, B3, C3, D3, E3, F3, G3, H3,
    A2, B2, C2, D2, E2, F2, G2, H2,
    A1, B1, C1, D1, E1, F1, G1, H1,
};
// clang-format on

// Ordinal of a square (0 for None).
constexpr int Ord(Square sq) {
    return static_cast<int>(sq);
}
// Square of an ordinal; anything outside 1..64 gives None.
constexpr Square SqOf(int ordinal) {
    return (ordinal >= 1 && ordinal <= 64) ? static_cast<Square>(ordinal) : Square::None;
}

enum class CanStillCastle : uint8_t {
    WhiteKingSide,
    WhiteQueenSide,
    BlackKingSide,
    BlackQueenSide
};

// A set of castling rights in one byte: bit n stands for the right of ordinal n
// (WhiteKingSide = 1, WhiteQueenSide = 2, BlackKingSide = 4, BlackQueenSide = 8).
struct CastleSet {
    uint8_t Bits = 0;

    static constexpr CastleSet All() { return CastleSet{0x0F}; }
    static constexpr uint8_t Bit(CanStillCastle c) { return uint8_t(1u << static_cast<int>(c)); }
    constexpr bool Contains(CanStillCastle c) const { return (Bits & Bit(c)) != 0; }
    constexpr void Include(CanStillCastle c) { Bits |= Bit(c); }
    constexpr void Exclude(CanStillCastle c) { Bits &= uint8_t(~Bit(c)); }
    friend constexpr bool operator==(CastleSet, CastleSet) = default;
};

// Colours as PieceColor gives them. The engine numbers its colours the other
// way round (ccWhite 0, ccBlack 1), inside the engine only.
inline constexpr int WhiteColor = 1;
inline constexpr int BlackColor = 0;
inline constexpr int NoColor = -1;

// One history entry: the position when this entry's side was to move, and the
// move that side then played.
struct MoveInfo {
    std::string Board; // position string, 64 characters (empty while unused)
    CastleSet Castling;
    Square OldSq = Square::None;
    Square NewSq = Square::None;
    Square EnPassantSq = Square::None;
    // Half-moves since the last capture or pawn move, in this position.
    int HalfmoveClock = 0;
};

// Base of everything that raises events; handlers receive it as Sender.
class TObject {
public:
    virtual ~TObject() = default;
};

// Events are callables; an empty one is simply not fired.
using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMoveEvent = std::function<void(TObject* Sender, Square oldSq, Square newSq)>;
using TCaptureEvent =
    std::function<void(TObject* Sender, Square oldSq, Square newSq, char CapturedPiece)>;
using TPromotionEvent =
    std::function<void(TObject* Sender, Square oldSq, Square newSq, char& NewPiece)>;
using TOneSquareEvent = std::function<void(TObject* Sender, Square square)>;
using TThinkEvent = std::function<void(TObject* Sender, Square& oldsq, Square& newsq)>;

// The start position as a position string.
inline constexpr const char* StartPosition =
    "rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR";
