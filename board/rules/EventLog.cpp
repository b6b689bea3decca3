/*
 * Turns the events of a rules object into text lines by assigning its handlers, replacing those
 * set before. Each handler holds its own copy of sink, so it keeps working after LogGameEvents
 * returns; what sink itself refers to must live as long as the handlers.
 */
#include "EventLog.h"

#include "ChessRules.h"
#include "Fen.h"

void LogGameEvents(TChessRules& rules, std::function<void(const std::string&)> sink,
                   std::function<char()> promotionAnswer) {
    auto move = [sink](const char* name) {
        return [sink, name](TObject*, Square a, Square b) {
            sink(std::string(name) + ' ' + SquareName(a) + ' ' + SquareName(b));
        };
    };
    auto notify = [sink](const char* name) { return [sink, name](TObject*) { sink(name); }; };
    rules.OnLegalMove = move("LegalMove");
    rules.OnCastle = move("Castle");
    rules.OnCheck = move("Check");
    rules.OnMate = move("Mate");
    rules.OnStaleMate = move("StaleMate");
    rules.OnCapture = [sink](TObject*, Square a, Square b, char piece) {
        sink("Capture " + SquareName(a) + ' ' + SquareName(b) + ' ' + piece);
    };
    if (promotionAnswer) {
        rules.OnPromotion = [sink, promotionAnswer](TObject*, Square a, Square b, char& piece) {
            // The answer is written into piece before the line is built, so the log shows the
            // letter finally chosen. An answer of 0 leaves piece as it came in.
            if (const char answer = promotionAnswer()) piece = answer;
            sink("Promotion " + SquareName(a) + ' ' + SquareName(b) + ' ' + piece);
        };
    } else {
        rules.OnPromotion = nullptr;
    }
    rules.OnNoMatingMaterial = notify("NoMatingMaterial");
    rules.OnThreefoldPosition = notify("ThreefoldPosition");
    rules.OnDraw = notify("Draw");
    rules.OnPaint = notify("Paint");
}
