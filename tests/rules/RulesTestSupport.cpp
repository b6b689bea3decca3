#include "RulesTestSupport.h"

#include <gtest/gtest.h>

Square Sq(const char* name) {
    const Square sq = ParseSquare(name);
    EXPECT_NE(sq, Square::None) << "bad square name " << name;
    return sq;
}

RecordingRules::RecordingRules() {
    OnBoardChanged = [this](const TMoveRecord& record, int first) {
        std::string line = "Changed";
        for (int i = first; i < record.ChangeCount; ++i)
            line += " " + SquareName(record.Changes[static_cast<size_t>(i)].Sq);
        if (LogHooks) Log.push_back(line);
    };
}

void RecordEvents(TChessRules& rules, std::vector<std::string>& log, char promoteTo,
                  bool withPromotionHandler) {
    auto move = [&log](std::string name) {
        return [&log, name](TObject*, Square a, Square b) {
            log.push_back(name + " " + SquareName(a) + " " + SquareName(b));
        };
    };
    auto notify = [&log](std::string name) {
        return [&log, name](TObject*) { log.push_back(name); };
    };
    rules.OnLegalMove = move("LegalMove");
    rules.OnCastle = move("Castle");
    rules.OnCheck = move("Check");
    rules.OnMate = move("Mate");
    rules.OnStaleMate = move("StaleMate");
    rules.OnCapture = [&log](TObject*, Square a, Square b, char piece) {
        log.push_back("Capture " + SquareName(a) + " " + SquareName(b) + " " + piece);
    };
    if (withPromotionHandler) {
        rules.OnPromotion = [&log, promoteTo](TObject*, Square a, Square b, char& piece) {
            if (promoteTo) piece = promoteTo;
            log.push_back("Promotion " + SquareName(a) + " " + SquareName(b) + " " + piece);
        };
    } else {
        rules.OnPromotion = nullptr;
    }
    rules.OnNoMatingMaterial = notify("NoMatingMaterial");
    rules.OnThreefoldPosition = notify("ThreefoldPosition");
    rules.OnDraw = notify("Draw");
    rules.OnPaint = notify("Paint");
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
