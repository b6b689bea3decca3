#pragma once
// Types of the board control's properties and input events.

#include "ChessTypes.h"

#include <QColor>
#include <QFont>

#include <cstdint>
#include <functional>
#include <initializer_list>

// The edges of the border that carry coordinates.
enum class CoordEdge : uint8_t { West, North, East, South };

// A set of CoordEdge in one byte (bit n for the edge of ordinal n).
struct CoordSet {
    uint8_t Bits = 0;

    constexpr CoordSet() = default;
    constexpr CoordSet(std::initializer_list<CoordEdge> edges) {
        for (CoordEdge e : edges)
            Include(e);
    }
    static constexpr uint8_t Bit(CoordEdge e) { return uint8_t(1u << static_cast<int>(e)); }
    constexpr bool Contains(CoordEdge e) const { return (Bits & Bit(e)) != 0; }
    constexpr void Include(CoordEdge e) { Bits |= Bit(e); }
    constexpr void Exclude(CoordEdge e) { Bits &= uint8_t(~Bit(e)); }
    constexpr bool Empty() const { return Bits == 0; }
    friend constexpr bool operator==(CoordSet, CoordSet) = default;
};

// A font that carries its colour, as the coordinates are drawn in it.
struct TFont : public QFont {
    QColor Color = Qt::white;

    TFont() = default;
    TFont(const QFont& font, QColor color) : QFont(font), Color(color) {}
};

// How the control's drags start: by the control itself, or by the platform on
// any press.
enum TDragMode : uint8_t { dmManual, dmAutomatic };

// Marks laid over a square's background, one bit each (several can meet on one
// square). Translucent, so they show on plain colours and on textures alike.
enum TSquareMark : uint8_t {
    smLastMove = 1,       // the two squares of the last move
    smCheck = 2,          // the king in check
    smSelected = 4,       // the piece picked for a click-to-move
    smTarget = 8,         // an empty square the picked piece may go to
    smCaptureTarget = 16, // a piece the picked piece may take
    smCursor = 32         // the keyboard's cursor
};

// Where the computer stands, as the player sees it.
enum class TComputerState : uint8_t {
    Resting,  // not the computer's turn (or the game is over)
    Thinking, // the computer's turn, and it is allowed to move
    Held      // the computer's turn, stopped until "Move" (or the user moves for it)
};

// States of a drag over a control.
enum TDragState : uint8_t { dsDragEnter, dsDragLeave, dsDragMove };

// Input events of the control (fired before the control's own handling).
using TMouseEvent = std::function<void(TObject* Sender, Qt::MouseButton Button,
                                       Qt::KeyboardModifiers Shift, int X, int Y)>;
using TMouseMoveEvent =
    std::function<void(TObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y)>;
using TDragOverEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y,
                                          TDragState State, bool& Accept)>;
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y)>;
using TEndDragEvent = std::function<void(TObject* Sender, TObject* Target, int X, int Y)>;
using TStartDragEvent = std::function<void(TObject* Sender)>;
