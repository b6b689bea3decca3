// The strong search: mates by distance, draws by repetition and by the
// fifty-move rule scored inside, the position table, stopping, a null move
// that leaves the board as it was, and an evaluation that sees both colours
// alike, and the exchanges on a square.

#include "StrongSearch.h"
#include "BenchPositions.h"
#include "EngineFen.h"
#include "StrongExchange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEnginePosition Read(const std::string& fen) {
    TEnginePosition p;
    std::string error;
    EXPECT_TRUE(ReadPlayableFen(fen, p, error)) << fen << ": " << error;
    return p;
}

EngineMove MoveOf(const TEnginePosition& p, const std::string& text) {
    TEngineBoard board;
    for (EngineMove m : LegalMoves(board, p))
        if (MoveText(m) == text) return m;
    ADD_FAILURE() << text << " is not legal";
    return EngineMove{};
}

TEnginePosition After(TEnginePosition p, const std::string& text) {
    TEngineBoard board;
    EXPECT_TRUE(PlayMove(board, p, MoveOf(p, text)));
    return p;
}

uint64_t KeyOf(const TEnginePosition& p) {
    TStrongSearch s(1);
    s.AttachPosition(p);
    return s.PositionKey();
}

struct Result {
    std::string Move;
    int32_t Score = 0;
    uint64_t Nodes = 0;
};

Result Search(TStrongSearch& s, const TEnginePosition& p, int depth) {
    s.AttachPosition(p, depth);
    s.RunSearch();
    return {MoveText(s.BestMove()), s.LastScore(), s.Nodes()};
}

// The position with the colours exchanged: ranks mirrored, letters' case
// swapped, the other side to move.
std::string Mirrored(const std::string& fen) {
    std::istringstream in(fen);
    std::string placement, side, castling, ep;
    in >> placement >> side >> castling >> ep;
    std::vector<std::string> ranks;
    std::stringstream rows(placement);
    for (std::string r; std::getline(rows, r, '/');)
        ranks.insert(ranks.begin(), r);
    std::string out;
    for (const std::string& r : ranks) {
        if (!out.empty()) out += '/';
        for (char c : r)
            out += std::isupper(static_cast<unsigned char>(c)) ? char(std::tolower(c))
                                                               : char(std::toupper(c));
    }
    std::string rights;
    for (char c : castling)
        rights += c == '-'                                      ? c
                  : std::isupper(static_cast<unsigned char>(c)) ? char(std::tolower(c))
                                                                : char(std::toupper(c));
    std::sort(rights.begin(), rights.end(), [](char a, char b) {
        return std::isupper(static_cast<unsigned char>(a)) >
                   std::isupper(static_cast<unsigned char>(b)) ||
               (std::isupper(static_cast<unsigned char>(a)) ==
                    std::isupper(static_cast<unsigned char>(b)) &&
                std::tolower(a) == 'k' && std::tolower(b) == 'q');
    });
    if (ep != "-") ep[1] = ep[1] == '3' ? '6' : '3';
    return out + (side == "w" ? " b " : " w ") + rights + " " + ep + " 0 1";
}

TEST(StrongSearch, MatesAreFoundAndScoredByDistance) {
    const struct {
        const char* Fen;
        const char* Move;
        int32_t Score;
    } cases[] = {
        {"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "a1a8", MateScore - 1},
        {"8/8/8/8/8/8/k7/2K4R w - - 0 1", "h1h3", MateScore - 3},
        {"k7/8/1K6/8/8/8/8/7R b - - 0 1", "a8b8", -(MateScore - 2)},
    };
    for (size_t hash : {size_t(1), size_t(16)}) {
        for (const auto& c : cases) {
            TStrongSearch s(hash);
            const Result r = Search(s, Read(c.Fen), 6);
            EXPECT_EQ(r.Move, c.Move) << c.Fen;
            EXPECT_EQ(r.Score, c.Score) << c.Fen << " hash " << hash;
        }
    }
}

TEST(StrongSearch, RepetitionsOfTheGameAreDraws) {
    // Black, a queen down, may bring back a position of the game: a draw it takes.
    const TEnginePosition behind = Read("7k/8/8/8/8/8/8/KQ6 b - - 0 1");
    TStrongSearch s;
    const Result alone = Search(s, behind, 5);
    EXPECT_LT(alone.Score, -500);
    for (const char* move : {"h8g7", "h8g8"}) {
        // The position after the move stood on the board three plies before this one.
        s.Clear();
        s.SetGame({KeyOf(After(behind, move)), 1, 2}, 3);
        const Result r = Search(s, behind, 5);
        EXPECT_EQ(r.Move, move);
        EXPECT_EQ(r.Score, 0) << move;
    }

    // Black, ahead, avoids the move it would play when that move repeats.
    const TEnginePosition ahead = Read("3r1k1r/p4p2/1p5p/1Bp1nN2/4P1p1/4Q1P1/q2BK2P/3R4 b - - 0 1");
    s.Clear();
    s.SetGame({}, 0);
    const Result best = Search(s, ahead, 6);
    ASSERT_GT(best.Score, 100);
    s.Clear();
    s.SetGame({KeyOf(After(ahead, best.Move)), 1, 2}, 3);
    const Result avoiding = Search(s, ahead, 6);
    EXPECT_NE(avoiding.Move, best.Move);
    EXPECT_GT(avoiding.Score, 50);
    // A position of the game two plies back (the other side to move) is no repetition.
    s.Clear();
    s.SetGame({1, KeyOf(After(ahead, best.Move)), 2}, 3);
    EXPECT_EQ(Search(s, ahead, 6).Move, best.Move);
}

TEST(StrongSearch, TheFiftyMoveRuleIsADraw) {
    const TEnginePosition p = Read("7k/8/8/8/8/8/8/KQ6 w - - 0 1");
    TStrongSearch s;
    s.SetGame({}, 0);
    EXPECT_GT(Search(s, p, 4).Score, 500);
    s.Clear();
    s.SetGame({}, 99);
    EXPECT_EQ(Search(s, p, 4).Score, 0);
}

TEST(StrongSearch, TheTableSavesWorkUntilCleared) {
    const TEnginePosition p = Read(BenchPositions[5]);
    TStrongSearch s;
    const Result first = Search(s, p, 7);
    const Result again = Search(s, p, 7);
    EXPECT_LT(again.Nodes, first.Nodes / 2);
    s.Clear();
    const Result cleared = Search(s, p, 7);
    EXPECT_EQ(cleared.Nodes, first.Nodes);
    EXPECT_EQ(cleared.Move, first.Move);
    EXPECT_EQ(cleared.Score, first.Score);
}

TEST(StrongSearch, AStoppedSearchStillAnswersALegalMoveAndARootWithoutMovesNone) {
    const TEnginePosition p = Read(BenchPositions[1]);
    TStrongSearch s;
    s.RequestStop();
    Search(s, p, 10);
    EXPECT_EQ(s.BestMove(), LegalMoves(*std::make_unique<TEngineBoard>(), p).front());
    s.ClearStop();
    for (const char* fen : {"rnbqkbnr/ppppp2p/5p2/6pQ/4P3/8/PPPP1PPP/RNB1KBNR b KQkq - 1 3",
                            "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1"}) {
        Search(s, Read(fen), 4);
        EXPECT_EQ(s.BestMove(), EngineMove{}) << fen;
    }
}

TEST(StrongSearch, ANullMoveLeavesTheBoardAsItWas) {
    for (const char* fen : {BenchPositions[1], BenchPositions[3], BenchPositions[12]}) {
        const TEnginePosition p = Read(fen);
        auto board = std::make_unique<TEngineBoard>();
        board->AttachPosition(p);
        board->LoadPosition();
        const uint64_t leaves = board->Perft(3);
        board->DoNullMove();
        EXPECT_NE(board->SideToMove(), p.WhiteToMove ? ccWhite : ccBlack);
        EXPECT_EQ(board->EnPassantSquare(), -1);
        board->UndoNullMove();
        EXPECT_EQ(board->Perft(3), leaves) << fen;
        TEnginePosition back = p;
        board->StorePosition(back);
        EXPECT_EQ(FenOf(back), FenOf(p));
    }
}

TEST(StrongEval, BothColoursAreSeenAlike) {
    for (const char* fen : BenchPositions) {
        TStrongSearch s;
        const TEnginePosition p = Read(fen);
        const TEnginePosition q = Read(Mirrored(fen));
        s.AttachPosition(p);
        const int32_t score = s.EvaluatePosition();
        s.AttachPosition(q);
        EXPECT_EQ(s.EvaluatePosition(), score) << fen << " / " << Mirrored(fen);
    }
}

// The strong evaluation of a position, for the side to move.
int32_t EvalOf(const char* fen) {
    TStrongSearch s;
    const TEnginePosition p = Read(fen);
    s.AttachPosition(p);
    return s.EvaluatePosition();
}

TEST(StrongEval, PassedPawnsCountByRankAndMaterialRules) {
    // A passed pawn is worth more the further it stands.
    EXPECT_LT(EvalOf("4k3/8/8/8/8/P7/8/4K3 w - - 0 1"), EvalOf("4k3/8/8/P7/8/8/8/4K3 w - - 0 1"));
    EXPECT_LT(EvalOf("4k3/8/8/P7/8/8/8/4K3 w - - 0 1"), EvalOf("4k3/P7/8/8/8/8/8/4K3 w - - 0 1"));
    // ... but far less than the +886 a triple count gave.
    EXPECT_LT(EvalOf("4k3/8/8/P7/8/8/8/4K3 w - - 0 1"), 250);
    // The start position is even, up to the side to move's small edge.
    EXPECT_LE(std::abs(EvalOf(StartFen)), 15);
    // A lone minor piece cannot win; a rook can.
    EXPECT_LT(EvalOf("4k3/8/8/8/8/8/8/3NK3 w - - 0 1"), 60);
    EXPECT_GT(EvalOf("4k3/8/8/8/8/8/8/3RK3 w - - 0 1"), 400);
    // The bishop pair outweighs bishop and knight.
    EXPECT_GT(EvalOf("4k3/pppppppp/8/8/8/8/PPPPPPPP/2B1KB2 w - - 0 1"),
              EvalOf("4k3/pppppppp/8/8/8/8/PPPPPPPP/2B1KN2 w - - 0 1"));
}

TEST(StrongEval, MaterialThatCannotWinIsScoredAsADraw) {
    // A lone minor piece cannot mate, on either side of the board.
    for (const char* fen : {"4k3/8/8/8/8/8/8/3NK3 w - - 0 1", "4k3/8/8/8/8/8/8/2B1K3 w - - 0 1",
                            "4k3/8/8/8/8/8/8/2B1K3 b - - 0 1", "2b1k3/8/8/8/8/8/8/4K3 w - - 0 1",
                            "8/8/3k4/8/8/8/1N6/6K1 b - - 0 1"})
        EXPECT_EQ(EvalOf(fen), 0) << fen;
    // Nor can it against a pawn: the pawn's side is not worse than even.
    EXPECT_GE(EvalOf("4k3/8/8/8/8/4p3/8/2B1K3 b - - 0 1"), 0);
    // Two knights win nothing by force either, but a rook does.
    EXPECT_LT(EvalOf("4k3/8/8/8/8/8/8/2NNK3 w - - 0 1"), 100);
    EXPECT_GT(EvalOf("4k3/8/8/8/8/8/8/3RK3 w - - 0 1"), 400);
    // Bishops of opposite colours with a pawn more: far less than with
    // bishops of one colour, and less than half of it.
    const int32_t opposite = EvalOf("8/7b/7P/3k2P1/8/2B1K3/8/8 w - - 0 1");
    const int32_t same = EvalOf("8/6b1/7P/3k2P1/8/2B1K3/8/8 w - - 0 1");
    EXPECT_GT(opposite, 0);
    EXPECT_LT(opposite * 2, same);
}

struct TExchangeCase {
    const char* Fen;
    const char* Move;
    int32_t Balance;
};

TEST(StrongExchange, TheSwapOnASquareIsCountedToItsEnd) {
    const TExchangeCase cases[] = {
        // An undefended pawn.
        {"4k3/8/8/3p4/8/8/8/3RK3 w - - 0 1", "d1d5", 100},
        // A defended pawn taken by a rook: the rook is lost for it.
        {"4k3/8/4p3/3p4/8/8/8/3RK3 w - - 0 1", "d1d5", 100 - 500},
        // The rook doubled behind the first: a rook for two pawns.
        {"4k3/8/4p3/3p4/8/8/3R4/3RK3 w - - 0 1", "d2d5", 200 - 500},
        // A knight taking a defended knight, the bishop behind it x-raying.
        {"4k3/8/2n5/3n4/8/4N3/8/B3K3 w - - 0 1", "e3d5", 320},
        // Pawn takes a defended knight: the knight for a pawn.
        {"4k3/8/2p5/3n4/4P3/8/8/4K3 w - - 0 1", "e4d5", 320 - 100},
        // A quiet move to a square a pawn attacks loses the piece.
        {"4k3/8/2p5/8/8/8/8/3QK3 w - - 0 1", "d1d5", -900},
        // A king takes back a piece nothing defends, and not one the
        // bishop behind it does.
        {"8/8/4k3/3p4/8/8/8/3RK3 w - - 0 1", "d1d5", 100 - 500},
        {"8/8/4k3/3p4/8/1B6/8/3RK3 w - - 0 1", "d1d5", 100},
        // En passant wins the pawn.
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", 100},
    };
    for (const TExchangeCase& c : cases) {
        const TEnginePosition p = Read(c.Fen);
        TEngineBoard board;
        board.AttachPosition(p);
        board.LoadPosition();
        EXPECT_EQ(StaticExchange(board, MoveOf(p, c.Move)), c.Balance) << c.Fen << " " << c.Move;
    }
}

} // namespace
