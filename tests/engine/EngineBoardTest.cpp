// The engine board: loading, generation order and scores, castling and en
// passant, make and take-back, and perft against the published counts.

#include "EngineTestSupport.h"

namespace {

// Drives the engine through hand-picked positions and checks exact move lists, scores, flags and
// board state, then counts whole move trees. A test loads a position, generates moves or captures
// into the ply 0 list, and reads that list back as text or makes moves from it. Generation lists
// moves that may still be illegal, and making the move is what refuses them, so lists and make
// results are checked separately. Undo follows a successful make, since a refused move has already
// restored the board. Snapshots taken before and after show that nothing leaked. The perft and
// stand-alone tests use a bare board without the search probe.
class EngineBoard : public ::testing::Test {
protected:
    // The framework builds a new fixture for each test, so history values and node counts set in
    // one test do not reach the next.
    std::unique_ptr<TEngineProbe> Engine = std::make_unique<TEngineProbe>();
    // Usually filled from a FEN by Load, but some tests set its fields directly to reach states
    // where rights, en passant square and pieces do not match.
    TestPosition Position;

    // Sets up the board but generates nothing, so a test has to generate moves or captures before
    // it reads the root list.
    void Load(const std::string& fen) {
        Position = TestPosition::FromFen(fen);
        Position.Load(*Engine);
    }
    // The generated list at the root as "e2e4/16/0" entries (move, flags, score).
    std::vector<std::string> RootList() {
        std::vector<std::string> out;
        // Reads ply 0, so the result is whatever was generated last at the root, in generation
        // order. The tests compare that order as well as the contents.
        for (int i = Engine->FListStart[0]; i < Engine->FListEnd[0]; ++i) {
            const MoveEntry& e = Engine->FMoveList[i];
            out.push_back(MoveText(e.Move) + "/" + std::to_string(e.Move.Flags) + "/" +
                          std::to_string(e.Score));
        }
        return out;
    }
    // The generated root entry from -> to (the first one), or the empty move.
    EngineMove Find(const char* from, const char* to) {
        // Replaces the root list, so entries or indexes taken from an earlier generation no longer
        // apply after this call.
        Engine->GenerateMoves();
        for (int i = Engine->FListStart[0]; i < Engine->FListEnd[0]; ++i) {
            EngineMove m = Engine->FMoveList[i].Move;
            // Flags are not compared. For a promotion, where four entries share both squares, this
            // returns the knight, which is generated first.
            if (m.From == Sq(from) && m.To == Sq(to)) return m;
        }
        // A caller has to check the flags or target square before relying on the result, or a
        // missing entry would pass for a real move.
        return EngineMove{};
    }
    // Holds the board by value, so a later make or undo cannot change it. History, node count and
    // move lists are left out, and equality says nothing about them.
    struct Snapshot {
        std::array<int32_t, 64> Color, Piece;
        int32_t Side, XSide, Castle, Ep, Ply;
        // The defaulted comparison takes in new fields automatically, but Take fills the struct by
        // position, so its list must follow the declaration order.
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() const {
        return {Engine->FColor,  Engine->FPiece,    Engine->FSide, Engine->FXSide,
                Engine->FCastle, Engine->FEpSquare, Engine->FPly};
    }
};

// Entries follow the board from a8 to h1, which puts the a2 pawn ahead of the b1 knight. Castling
// comes last and is listed on rights alone, even with pieces between king and rook, so the list
// holds 16 + 4 + 2 = 22 entries.
TEST_F(EngineBoard, StartPositionListHoldsTwentyMovesThenBothCastlingEntries) {
    Load(StartFen);
    Engine->GenerateMoves();
    std::vector<std::string> expected;
    for (char file = 'a'; file <= 'h'; ++file) {
        // Flag 16 marks a pawn move and 8 a double step, so a2a3 carries 16 and a2a4 carries 16 +
        // 8 = 24.
        expected.push_back(std::string{file, '2', file, '3'} + "/16/0");
        expected.push_back(std::string{file, '2', file, '4'} + "/24/0");
    }
    for (const char* m : {"b1a3", "b1c3", "g1f3", "g1h3"})
        expected.push_back(std::string(m) + "/0/0");
    expected.push_back("e1g1/2/0");
    expected.push_back("e1c1/2/0");
    EXPECT_EQ(RootList(), expected);

    // Only the twenty can be made.
    int made = 0;
    for (int i = Engine->FListStart[0]; i < Engine->FListEnd[0]; ++i) {
        if (Engine->DoMove(Engine->FMoveList[i].Move)) {
            ++made;
            Engine->UndoMove();
        }
    }
    EXPECT_EQ(made, 20);
    // Plies share one array, and the list of ply 1 begins where the list of ply 0 ends.
    EXPECT_EQ(Engine->FListStart[1], Engine->FListEnd[0]);
}

TEST_F(EngineBoard, QuietMovesCarryTheirHistoryValue) {
    Load(StartFen);
    // History is read while moves are generated, so it has to be set before the call below.
    Engine->FHistory[Sq("g1")][Sq("f3")] = 77;
    Engine->FHistory[Sq("e1")][Sq("g1")] = 5;
    Engine->GenerateMoves();
    std::vector<std::string> list = RootList();
    EXPECT_NE(std::find(list.begin(), list.end(), "g1f3/0/77"), list.end());
    // Index 20 is the first entry after the twenty ordinary moves, which shows that castling takes
    // its score from the history table too.
    EXPECT_EQ(list[20], "e1g1/2/5");
}

// The score is 1000000 plus ten times the victim's rank minus the attacker's rank. With a queen
// ranked 4, a pawn 0 and a knight 1, the pawn takes the queen for 40 - 0 = 40, the knight for 39
// and the queen for 40 - 4 = 36.
TEST_F(EngineBoard, CaptureScoresRankVictimThenAttacker) {
    // White pawn, knight and queen can each take the black queen on d5 or the pawn on e6.
    Load("4k3/8/4p3/3q4/4P3/2N5/8/3QK3 w - - 0 1");
    Engine->GenerateCaptures();
    EXPECT_EQ(RootList(),
              (std::vector<std::string>{"e4d5/17/1000040", "c3d5/1/1000039", "d1d5/1/1000036"}));
    // A step onto the last rank counts as a capture-like move; other steps do not.
    Load("4k3/8/8/8/8/8/6p1/4K3 b - - 0 1");
    Engine->GenerateCaptures();
    EXPECT_EQ(RootList(), (std::vector<std::string>{"g2g1n/48/1000010", "g2g1b/48/1000020",
                                                    "g2g1r/48/1000030", "g2g1q/48/1000040"}));
}

TEST_F(EngineBoard, EnPassantCaptureEndsTheList) {
    Load("4k3/8/8/8/3pP3/8/8/4K3 b - e3 0 1");
    Engine->GenerateMoves();
    std::vector<std::string> list = RootList();
    ASSERT_FALSE(list.empty());
    // Flags 21 are 16 for a pawn move, 4 for en passant and 1 for a capture.
    EXPECT_EQ(list.back(), "d4e3/21/1000060");
    Engine->GenerateCaptures();
    EXPECT_EQ(RootList(), std::vector<std::string>{"d4e3/21/1000060"});

    // The capture removes the pawn behind the square, and the take-back restores it.
    Snapshot before = Take();
    // The capture-only generation above replaced the full list, so entry 0 is now the en passant
    // capture.
    ASSERT_TRUE(Engine->DoMove(Engine->FMoveList[0].Move));
    EXPECT_EQ(Engine->FPiece[Sq("e4")], pcEmpty);
    EXPECT_EQ(Engine->FPiece[Sq("e3")], pcPawn);
    EXPECT_EQ(Engine->FColor[Sq("e3")], ccBlack);
    Engine->UndoMove();
    EXPECT_TRUE(Take() == before);
}

TEST_F(EngineBoard, PromotionsComeInFourScoredByPiece) {
    Load("4k3/P7/8/8/8/8/8/4K3 w - - 0 1");
    Engine->GenerateMoves();
    std::vector<std::string> list = RootList();
    // The a7 pawn comes before the king on e1 in board order, so its promotions head the list.
    std::vector<std::string> promotions(list.begin(), list.begin() + 4);
    EXPECT_EQ(promotions, (std::vector<std::string>{"a7a8n/48/1000010", "a7a8b/48/1000020",
                                                    "a7a8r/48/1000030", "a7a8q/48/1000040"}));
    // A capture that promotes is scored by the new piece alone.
    Load("1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1");
    // Flags 49 add the capture bit to 48. The b8 rook adds nothing to the score: a7b8n gets the
    // same 1000010 as the plain a7a8n.
    Engine->GenerateCaptures();
    EXPECT_EQ(RootList(),
              (std::vector<std::string>{"a7b8n/49/1000010", "a7b8b/49/1000020", "a7b8r/49/1000030",
                                        "a7b8q/49/1000040", "a7a8n/48/1000010", "a7a8b/48/1000020",
                                        "a7a8r/48/1000030", "a7a8q/48/1000040"}));
    // One rank short of the end is an ordinary step.
    Load("4k3/8/P7/8/8/8/8/4K3 w - - 0 1");
    Engine->GenerateMoves();
    EXPECT_EQ(RootList().front(), "a6a7/16/0");
}

// The king may not start on, cross or land on an attacked square, and the squares between king and
// rook must be empty. On the queen side b1 has to be empty because the rook passes it, yet it may
// be attacked because the king does not.
TEST_F(EngineBoard, CastlingIsRefusedOnlyForItsOwnReasons) {
    struct Case {
        const char* Fen;
        const char* To;
        bool Allowed;
    };
    const Case cases[] = {
        {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "g1", true},
        {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "c1", true},
        {"4k3/8/8/8/8/8/3b4/R3K2R w KQ - 0 1", "g1", false}, // in check
        {"4k3/8/8/8/8/8/3b4/R3K2R w KQ - 0 1", "c1", false},
        {"4k3/8/8/8/8/8/8/R3KB1R w KQ - 0 1", "g1", false},  // f1 occupied
        {"4k3/8/8/8/8/8/8/R3K1NR w KQ - 0 1", "g1", false},  // g1 occupied
        {"4k3/8/8/8/8/8/8/RN2K2R w KQ - 0 1", "c1", false},  // b1 occupied
        {"4k3/8/8/8/8/8/8/R1B1K2R w KQ - 0 1", "c1", false}, // c1 occupied
        {"4k3/8/8/8/8/8/8/R2QK2R w KQ - 0 1", "c1", false},  // d1 occupied
        {"4kr2/8/8/8/8/8/8/R3K2R w KQ - 0 1", "g1", false},  // f1 attacked
        {"4k1r1/8/8/8/8/8/8/R3K2R w KQ - 0 1", "g1", false}, // g1 attacked
        {"3rk3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "c1", false},  // d1 attacked
        {"2r1k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "c1", false}, // c1 attacked
        {"1r2k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "c1", true},  // b1 attacked only
        {"r3k2r/8/8/8/8/8/8/1R2K3 b kq - 0 1", "c8", true},  // b8 attacked only
        {"r3k2r/8/8/8/8/8/8/5RK1 b kq - 0 1", "g8", false},  // f8 attacked
        {"r3k2r/8/8/8/8/8/8/3R2K1 b kq - 0 1", "c8", false}, // d8 attacked
        {"r3k2r/8/8/8/8/8/8/4R1K1 b kq - 0 1", "g8", false}, // in check
    };
    for (const Case& c : cases) {
        Load(c.Fen);
        bool white = Engine->FSide == ccWhite;
        EngineMove m = Find(white ? "e1" : "e8", c.To);
        // Even the refused cases must find a castling entry. This proves that the refusal comes
        // from DoMove and not from a missing entry.
        ASSERT_EQ(m.Flags, mfCastle) << c.Fen << " " << c.To;
        Snapshot before = Take();
        bool made = Engine->DoMove(m);
        EXPECT_EQ(made, c.Allowed) << c.Fen << " " << c.To;
        if (made) {
            // The rook lands next to the king on the side it jumped to. For g1, 62 % 8 is 6,
            // giving 61 (f1); for c1, 58 % 8 is 2, giving 59 (d1).
            int rook = Sq(c.To) + (Sq(c.To) % 8 == 6 ? -1 : 1);
            EXPECT_EQ(Engine->FPiece[rook], pcRook) << c.Fen;
            EXPECT_EQ(Engine->FPiece[Sq(c.To)], pcKing) << c.Fen;
            Engine->UndoMove();
        }
        // Covers both outcomes: a made move has been undone by now, and a refused one must have
        // restored the board itself.
        EXPECT_TRUE(Take() == before) << c.Fen << " " << c.To;
    }
}

TEST_F(EngineBoard, RefusedMoveLeavesTheBoardAsItWas) {
    // The knight on d7 is pinned; castling rights and the en-passant square stay.
    Load("4k3/3n4/8/1B6/3Pp3/8/8/R3K2R b KQ d3 0 1");
    ASSERT_EQ(Engine->FEpSquare, Sq("d3"));
    ASSERT_EQ(Engine->FCastle, 3);
    EngineMove pinned = Find("d7", "f6");
    // Guards against Find having returned the empty move, whose refusal would prove nothing about
    // the pin.
    ASSERT_EQ(pinned.To, Sq("f6"));
    Snapshot before = Take();
    EXPECT_FALSE(Engine->DoMove(pinned));
    EXPECT_TRUE(Take() == before);
    // A refused move must not be counted as a node, while the legal en passant capture below
    // brings the count to one.
    EXPECT_EQ(Engine->Nodes(), 0u);
    EXPECT_TRUE(Engine->DoMove(Find("e4", "d3")));
    EXPECT_EQ(Engine->Nodes(), 1u);
}

TEST_F(EngineBoard, MovesAndCapturesOnHomeSquaresCloseCastlingRights) {
    struct Case {
        const char* Fen;
        const char* From;
        const char* To;
        // The rights left over: 1 and 2 are White's king and queen side, 4 and 8 Black's. Rook h1
        // takes h8 clears 1 for the square it leaves and 4 for the one it enters, so 15 becomes 2
        // | 8.
        int Castle;
    };
    const Case cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "h1", "h8", 2 | 8},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1", "e2", 4 | 8},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "a1", "a8", 1 | 4},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8", "d8", 1 | 2},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "h8", "h7", 1 | 2 | 8},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1", "g1", 4 | 8},
    };
    for (const Case& c : cases) {
        Load(c.Fen);
        ASSERT_TRUE(Engine->DoMove(Find(c.From, c.To))) << c.Fen << " " << c.From << c.To;
        EXPECT_EQ(Engine->FCastle, c.Castle) << c.Fen << " " << c.From << c.To;
        Engine->UndoMove();
        // Undo has to bring back the earlier rights, since they cannot be worked out from the
        // pieces alone.
        EXPECT_EQ(Engine->FCastle, 15);
    }
}

// A right survives if its king and rook both stand on their home squares. An en passant square
// survives if it is empty, lies on the rank that suits the side to move, and has an enemy pawn
// directly behind it.
TEST_F(EngineBoard, LoadingDropsRightsAndEnPassantSquaresItCannotHonour) {
    struct Case {
        const char* Board; // FEN placement
        bool White;
        // The en passant value counts squares from 1 with 0 for none, while the engine counts from
        // 0 with -1 for none. So 45 becomes 44, which is e3.
        uint8_t Castling, EnPassant; // as the board control holds them
        int Castle, Ep;              // what the engine keeps
    };
    const Case cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R", true, 15, 0, 15, -1},
        {"4k3/8/8/8/8/8/8/4K3", true, 15, 0, 0, -1},
        {"r3k3/8/8/8/8/8/8/4K2R", true, 15, 0, 1 | 8, -1},
        {"r3k2r/8/8/8/8/8/8/R2K3R", true, 15, 0, 4 | 8, -1},
        {"r3k2r/8/8/8/8/8/8/R3K2B", true, 15, 0, 2 | 4 | 8, -1},
        {"r3k2n/8/8/8/8/8/8/R3K2R", true, 15, 0, 1 | 2 | 8, -1},
        {"4k3/8/8/8/4P3/8/8/4K3", false, 0, 45, 0, 44},   // e3 behind e4
        {"4k3/8/8/8/8/8/8/4K3", false, 0, 45, 0, -1},     // no pawn behind
        {"4k3/8/8/8/4P3/4N3/8/4K3", false, 0, 45, 0, -1}, // square occupied
        {"4k3/8/8/8/4p3/8/8/4K3", false, 0, 45, 0, -1},   // own pawn behind
        {"4k3/8/8/4p3/8/8/8/4K3", true, 0, 21, 0, 20},    // e6 behind e5
        {"4k3/8/8/4p3/8/8/8/4K3", false, 0, 21, 0, -1},   // wrong side to move
        {"4k3/8/8/8/8/8/2Pp4/4K3", true, 0, 44, 0, -1},   // d3 with White to move
        {"k7/2pP4/8/8/8/8/8/4K3", false, 0, 20, 0, -1},   // d6 with Black to move
        {"4k3/8/8/8/8/8/8/4K3", true, 0, 64, 0, -1},      // h1, nothing behind
        {"4k3/8/8/8/8/8/8/4K3", true, 0, 200, 0, -1},     // not a square
    };
    for (const Case& c : cases) {
        std::string error;
        TEnginePosition p;
        // The FEN supplies just the placement. Side, rights and en passant are overwritten below,
        // so the table can pair a board with values that do not fit it.
        ASSERT_TRUE(ReadFen(std::string(c.Board) + " w - - 0 1", p, error)) << error;
        Position.Position = p;
        Position.Position.WhiteToMove = c.White;
        Position.Position.Castling = c.Castling;
        Position.Position.EnPassant = c.EnPassant;
        Position.Load(*Engine);
        EXPECT_EQ(Engine->FCastle, c.Castle) << c.Board;
        EXPECT_EQ(Engine->FEpSquare, c.Ep) << c.Board;
    }
}

TEST_F(EngineBoard, PawnsOnTheirLastRankStayPut) {
    // The front end refuses such positions; the core must still stay on the board.
    TEnginePosition p;
    // Board cells are numbered from 1, hence the + 1 on each square.
    p.Board[Sq("a8") + 1] = 'P';
    p.Board[Sq("h8") + 1] = 'P';
    p.Board[Sq("e1") + 1] = 'K';
    p.Board[Sq("h1") + 1] = 'p';
    p.Board[Sq("a1") + 1] = 'p';
    p.Board[Sq("e8") + 1] = 'k';
    for (bool white : {true, false}) {
        Position.Position = p;
        Position.Position.WhiteToMove = white;
        Position.Load(*Engine);
        Engine->GenerateMoves();
        for (int i = Engine->FListStart[0]; i < Engine->FListEnd[0]; ++i)
            EXPECT_EQ(Engine->FPiece[Engine->FMoveList[i].Move.From], pcKing);
        Engine->GenerateCaptures();
        // Steps onto the last rank belong to this list as well, so an empty list also shows that
        // no promotion was produced for these pawns.
        EXPECT_EQ(Engine->FListEnd[0], Engine->FListStart[0]);
        EXPECT_FALSE(Engine->Attacked(Sq("b7"), ccBlack));
        // A white pawn attacks towards higher ranks. From h8 that leads off the board, and g7
        // below it must not count as attacked.
        EXPECT_TRUE(Engine->Attacked(Sq("g7"), ccWhite) == false);
    }
}

// The blocked and occupied cases matter most. The f3 bishop attacks the pawn on d5 but not c6
// behind it, and that black pawn attacks c4 and e4 diagonally but not d4 straight ahead.
TEST_F(EngineBoard, AttacksMatchEveryPieceKind) {
    Load("4k3/8/8/3p4/8/1N3B2/8/R3K3 w - - 0 1");
    struct Case {
        const char* Square;
        int Color;
        bool Attacked;
    };
    const Case cases[] = {
        {"c4", ccBlack, true},  {"e4", ccBlack, true},  {"d4", ccBlack, false},
        {"a5", ccWhite, true},  {"d4", ccWhite, true},  {"c5", ccWhite, true},
        {"d5", ccWhite, true},  {"c6", ccWhite, false}, {"a8", ccWhite, true},
        {"h1", ccWhite, true},  {"h2", ccWhite, false}, {"d2", ccWhite, true},
        {"d7", ccBlack, true},  {"h5", ccWhite, true},  {"h8", ccWhite, false},
        {"e1", ccBlack, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Engine->Attacked(Sq(c.Square), c.Color), c.Attacked)
            << c.Square << " by " << (c.Color == ccWhite ? "white" : "black");
    // The argument names the colour whose king is tested, not the attacker, and it need not be the
    // side to move.
    EXPECT_FALSE(Engine->InCheck(ccBlack));
    Load("4k3/8/8/8/8/8/8/R3K2q w - - 0 1");
    EXPECT_TRUE(Engine->InCheck(ccWhite));
}

struct PerftCase {
    // Becomes part of the test's name, so it must be unique in the table and use just letters,
    // digits and underscores.
    const char* Name;
    const char* Fen;
    int Depth;
    // The number of legal move sequences exactly Depth moves long. The rules of chess fix it, so a
    // mismatch means that generation, make or undo is wrong.
    uint64_t Leaves;
};

class EnginePerft : public ::testing::TestWithParam<PerftCase> {};

TEST_P(EnginePerft, MatchesPublishedCount) {
    const PerftCase& c = GetParam();
    // A board of its own, without a search around it.
    auto board = std::make_unique<TEngineBoard>();
    TestPosition position = TestPosition::FromFen(c.Fen);
    position.Load(*board);
    EXPECT_EQ(board->Perft(c.Depth), c.Leaves);
    // The walk leaves the board as loaded.
    EXPECT_EQ(board->Ply(), 0);
}

TEST(EngineBoardAlone, WithoutItsOwnersTablesScoresQuietMovesZeroAndSumsNothing) {
    // What the strong search plays on: no history, no values.
    auto board = std::make_unique<TEngineBoard>();
    TestPosition position = TestPosition::FromFen(
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    position.Load(*board);
    board->GenerateMoves();
    int quiet = 0, captures = 0;
    for (const MoveEntry* e = board->PlyMoves(); e < board->PlyMovesEnd(); ++e) {
        if (e->Move.Flags & (mfCapture | mfPromotion)) {
            // The attacker's rank is subtracted, so a queen taking a pawn can fall slightly below
            // the base. The margin of 10 allows for that.
            EXPECT_GE(e->Score, CaptureOrderBase - 10) << MoveText(e->Move);
            ++captures;
        } else {
            EXPECT_EQ(e->Score, 0) << MoveText(e->Move);
            ++quiet;
        }
    }
    // Castling entries count as quiet here, as they carry neither the capture nor the promotion
    // flag.
    EXPECT_EQ(quiet + captures, 48);
    EXPECT_GT(captures, 0);
    EXPECT_EQ(board->ValueSum(ccWhite), 0);
    EXPECT_EQ(board->ValueSum(ccBlack), 0);

    // Once the owner fills the values, they are summed and kept in step.
    board->Values()[ccWhite][pcPawn].fill(1);
    // The table was changed after loading, so the running sums are stale until they are recounted.
    board->RecountValues();
    EXPECT_EQ(board->ValueSum(ccWhite), 8);
    TMoveSet legal;
    board->LegalMoves(legal);
    for (EngineMove m : legal) {
        ASSERT_TRUE(board->DoMove(m));
        // With 1 on every square, moving a pawn changes nothing, and White cannot lose or promote
        // a pawn on its own move here, so the sum stays at 8.
        EXPECT_EQ(board->ValueSum(ccWhite), 8) << MoveText(m);
        board->UndoMove();
    }
    EXPECT_EQ(board->ValueSum(ccWhite), 8);
}

// Position4 and its colour-swapped mirror expect the same 422333 leaves at depth 4, so a rule that
// is wrong for one colour alone shows up as a difference between them.
INSTANTIATE_TEST_SUITE_P(
    Published, EnginePerft,
    ::testing::Values(
        PerftCase{"Start4", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 4, 197281},
        PerftCase{"Start5", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 5, 4865609},
        PerftCase{"Kiwipete4",
                  "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 4,
                  4085603},
        PerftCase{"Position3_5", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 5, 674624},
        PerftCase{"Position3_6", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 6, 11030083},
        PerftCase{"Position4_4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
                  4, 422333},
        PerftCase{"Position4_5", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
                  5, 15833292},
        PerftCase{"Position4Mirrored4",
                  "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", 4, 422333},
        PerftCase{"Position5_4", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 4,
                  2103487},
        PerftCase{"Position6_4",
                  "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 4,
                  3894594}),
    [](const ::testing::TestParamInfo<PerftCase>& row) { return std::string(row.param.Name); });

} // namespace
