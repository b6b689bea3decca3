// TChessBrd: the slide of a move's piece across the board.

#include "ChessBrd.h"

void TChessBrd::AnimateMove(Square, Square, int) {}

void TChessBrd::SlideX(int, int, int, int) {}

void TChessBrd::SlideY(int, int, int, int) {}

void TChessBrd::SlideLine(int, int, int, int, int) {}
