/*
 * Picks a book move by weighted chance, with a short search able to refuse it. The position's key
 * fetches the moves from the table, the rare ones are dropped, and the rest are matched to the
 * engine's legal moves. One engine serves both the legal moves and the checks, so its attached
 * position changes along the way.
 */
#include "BookChoice.h"

#include "OpeningKey.h"

#include <algorithm>
#include <string_view>

uint64_t OpeningKeyOf(const TEnginePosition& position) {
    // Element 0 of the board is skipped, so a8 at index 1 becomes square 0 of the key.
    return OpeningKey(std::string_view(position.Board.data() + 1, 64), position.WhiteToMove,
                      position.Castling, position.EnPassant);
}

namespace {

// Whether the opponent stands better by more than the margin after the move.
bool LeadsToLost(TChessSearch& checker, const TEnginePosition& position, EngineMove move) {
    TEngineBoard& board = checker.Board();
    board.AttachPosition(position);
    board.LoadPosition();
    if (!board.DoMove(move)) return true;
    TEnginePosition after;
    board.StorePosition(after);
    checker.AttachPosition(after, BookCheckDepth);
    checker.ClearPV();
    checker.RunSearch();
    // The opponent is to move here, so a high score is bad for the mover: 151 refuses the move,
    // 150 lets it through.
    return checker.LastScore() > BookLostMargin;
}

} // namespace

std::optional<EngineMove> ChooseBookMove(TChessSearch& checker, const TOpeningTable& table,
                                         const TEnginePosition& position, uint64_t random) {
    std::vector<TBookMove> book = table.BookMoves(OpeningKeyOf(position));
    if (book.empty()) return std::nullopt;
    int top = 0;
    for (const TBookMove& m : book)
        top = std::max(top, m.Lines);
    // Multiplying avoids rounding: with a top of 100, a move of 5 lines stays and one of 4 goes
    // (80 < 100).
    std::erase_if(book, [&](const TBookMove& m) { return m.Lines * BookMinShareDivisor < top; });

    checker.SetNodeLimit(BookCheckNodes);
    checker.Board().AttachPosition(position);
    checker.Board().LoadPosition();
    TMoveSet legal;
    checker.Board().LegalMoves(legal);
    struct TCandidate {
        EngineMove Move;
        int Lines;
    };
    std::vector<TCandidate> candidates;
    for (const TBookMove& b : book) {
        static constexpr char Promotions[] = "?nbrq";
        for (const EngineMove& m : legal) {
            const char promo =
                (m.Flags & mfPromotion) && m.Promote <= 4 ? Promotions[m.Promote] : 0;
            if (m.From == b.From && m.To == b.To && promo == b.Promotion)
                candidates.push_back({m, b.Lines});
        }
    }
    // Drawn by weight; a draw the check refuses goes, and the rest are drawn again.
    uint64_t state = random;
    while (!candidates.empty()) {
        int total = 0;
        for (const TCandidate& c : candidates)
            total += c.Lines;
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        int pick = int((state >> 33) % uint64_t(total));
        size_t i = 0;
        // The pick is below the total, so the walk ends inside the list: with weights 5, 3, 2 a
        // pick of 6 leaves 1 and lands on the second.
        while (pick >= candidates[i].Lines) {
            pick -= candidates[i].Lines;
            ++i;
        }
        if (!LeadsToLost(checker, position, candidates[i].Move)) return candidates[i].Move;
        candidates.erase(candidates.begin() + std::ptrdiff_t(i));
    }
    return std::nullopt;
}
