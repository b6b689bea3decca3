/*
 * Feeds a rules object with positions and moves written as text, and collects what it reports as
 * lines of text. Change notices pass through a hook set in the constructor, game events through
 * LogGameEvents, and both can end in one log. A failed ASSERT in Load ends only Load, so the
 * calling test runs on.
 */
#include "RulesTestSupport.h"

#include "EventLog.h"

#include <gtest/gtest.h>

Square Sq(const char* name) {
    const Square sq = ParseSquare(name);
    EXPECT_NE(sq, Square::None) << "bad square name " << name;
    return sq;
}

RecordingRules::RecordingRules() {
    // The hook holds this object's address, so the object must stay where it is. Listing starts at
    // first: castling's second notice starts at 2 and gives "Changed h1 f1".
    OnBoardChanged = [this](const TMoveRecord& record, int first) {
        std::string line = "Changed";
        for (int i = first; i < record.ChangeCount; ++i)
            line += " " + SquareName(record.Changes[static_cast<size_t>(i)].Sq);
        if (LogHooks) Log.push_back(line);
    };
}

void RecordEvents(TChessRules& rules, std::vector<std::string>& log, char promoteTo,
                  bool withPromotionHandler) {
    LogGameEvents(
        rules, [&log](const std::string& line) { log.push_back(line); },
        withPromotionHandler ? std::function<char()>([promoteTo] { return promoteTo; }) : nullptr);
}

void Load(TChessRules& rules, const std::string& fen) {
    FenState state;
    std::string error;
    ASSERT_TRUE(ParseFen(fen, state, error)) << fen << ": " << error;
    LoadFen(rules, state);
}

bool Play(TChessRules& rules, const std::vector<std::string>& moves) {
    for (const std::string& m : moves) {
        const Square from = ParseSquare(std::string_view(m).substr(0, 2));
        const Square to = ParseSquare(std::string_view(m).substr(2, 2));
        if (from == Square::None || to == Square::None) return false;
        bool played;
        if (m.size() == 5) {
            // The wrapper sets the letter before calling the saved handler, so a recorder sees it
            // and may still change it. saved is captured by reference and must outlive the
            // wrapper, which is removed below even after a refused move.
            TPromotionEvent saved = rules.OnPromotion;
            const char letter = m[4];
            rules.OnPromotion = [&saved, letter](TObject* s, Square a, Square b, char& piece) {
                piece = letter;
                if (saved) saved(s, a, b, piece);
            };
            played = rules.MakeMove(from, to);
            rules.OnPromotion = saved;
        } else {
            played = rules.MakeMove(from, to);
        }
        if (!played) return false;
    }
    return true;
}
