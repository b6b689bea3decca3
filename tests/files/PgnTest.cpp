// Games in PGN: the text written from a record, the first game read from a
// text with everything a reader must skip, random games round-tripped to the
// same final position, and malformed games refused with their reason.
#include "Pgn.h"
#include "PositionCheck.h"
#include "RandomGame.h"
#include "San.h"

#include <gtest/gtest.h>

namespace {

// Holds no Result: the text expected below shows that tag added after these six, from the way the
// recorded game ended.
const std::vector<std::pair<std::string, std::string>> kRoster = {
    {"Event", "Test"}, {"Site", "Here"}, {"Date", "2026.12.15"},
    {"Round", "1"},    {"White", "Ann"}, {"Black", "Bob"}};

// A refused FEN is reported with its reason but does not stop the calling test, which goes on with
// whatever state was filled in.
TGameState FenState(const char* fen) {
    TGameState s;
    std::string error;
    EXPECT_TRUE(ReadFenPosition(fen, s, error)) << error;
    return s;
}

// The record of SAN moves played from a state, as the shell would keep it.
TGameRecord Recorded(const TGameState& start, const std::vector<std::string>& sans) {
    TNotationBoard board;
    board.RestoreGameState(start);
    TGameRecord record;
    // Has to follow the restore: the record starts from the board's state at this moment, so
    // keeping it earlier would record the game from the wrong position.
    KeepRecord(board, record);
    for (const std::string& san : sans) {
        TMove m;
        std::string error;
        EXPECT_TRUE(board.ReadSan(san, m, error)) << san << " " << error;
        EXPECT_TRUE(board.Play(m)) << san;
        // The board's events leave the promotion piece to the caller, so it is copied from the SAN
        // move once Play has appended that move to the record.
        record.Last().Move.Promotion = m.Promotion;
    }
    return record;
}

TEST(Pgn, WrittenWithRosterMovesAndResult) {
    // The seventh ply is White's and gives mate, so the record itself yields the 1-0 that is
    // expected both in the tag and after the moves.
    const TGameRecord r = Recorded(TGameState{}, {"e4", "e5", "Qh5", "Nc6", "Bc4", "Nf6", "Qxf7#"});
    EXPECT_EQ(WritePgn(PgnOfRecord(r, kRoster)),
              "[Event \"Test\"]\n[Site \"Here\"]\n[Date \"2026.12.15\"]\n[Round \"1\"]\n"
              "[White \"Ann\"]\n[Black \"Bob\"]\n[Result \"1-0\"]\n\n"
              "1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7# 1-0\n\n");
}

TEST(Pgn, SetUpPositionWithBlackToMoveAndLongLines) {
    // Black to move at move 20 makes the move text open with "20..." and count on to 21 with
    // White's next move.
    const TGameState start = FenState("4k3/8/8/8/8/8/8/R3K2R b KQ - 0 20");
    TGameState final;
    const TGameRecord r = RandomGame(3, 60, start, final);
    // Guards what follows: the first three moves are indexed directly, and the text must be long
    // enough to be broken into several lines.
    ASSERT_GE(r.Moves().size(), 30u);
    // A quote and a backslash in one value: both must be written with a backslash before them and
    // come back bare when read.
    const std::string text = WritePgn(PgnOfRecord(r, {{"Event", "Say \"hi\" \\o/"}}));
    EXPECT_EQ(text.substr(0, text.find("\n\n")),
              "[Event \"Say \\\"hi\\\" \\\\o/\"]\n[Result \"*\"]\n[SetUp \"1\"]\n"
              "[FEN \"4k3/8/8/8/8/8/8/R3K2R b KQ - 0 20\"]");
    // The first blank line parts the tags from the moves, so the body starts two characters after
    // it is found.
    const std::string body = text.substr(text.find("\n\n") + 2);
    const TPgnGame written = PgnOfRecord(r, {});
    EXPECT_TRUE(body.starts_with("20... " + written.Moves[0] + " 21. " + written.Moves[1] + " " +
                                 written.Moves[2] + " 22. "))
        << body;
    EXPECT_TRUE(body.ends_with(" " + written.Result + "\n\n")) << body;
    size_t longest = 0, start_ = 0;
    // Measures each line up to its newline. The game's closing blank line counts as one of length
    // 0 and cannot hide a longer one.
    for (size_t nl; (nl = body.find('\n', start_)) != std::string::npos; start_ = nl + 1)
        longest = std::max(longest, nl - start_);
    EXPECT_LE(longest, 79u);
    // The body's ending alone supplies two newlines, so a third proves that at least one line was
    // broken.
    EXPECT_GT(std::count(body.begin(), body.end(), '\n'), 2);

    TPgnGame read;
    std::string error;
    ASSERT_TRUE(ReadPgn(text, read, error)) << error;
    EXPECT_EQ(read.Tag("Event"), "Say \"hi\" \\o/");
    EXPECT_EQ(read.Moves, written.Moves);
}

TEST(Pgn, FirstGameReadSkippingCommentsVariationsAndGlyphs) {
    // Inside the variation a stray "[%clk 0:01]" and a lone "}" are skipped along with the rest,
    // although the same closing marks in the main line are refused in the table of malformed
    // games. Move numbers are not checked either: "3...Bb5" is White's move and "3...4." is two
    // numbers in a row.
    const std::string text = "\xEF\xBB\xBF% an escape line [not a tag]\n"
                             "[Event \"Club \\\"open\\\"\"]\n[Site \"?\"]\n"
                             "; a comment line 1. d4\n"
                             "1. e4 $1 {a comment (with parens) 2. d4} e5!? (1... c5 2. Nf3 "
                             "(2. c3 {nested} [%clk 0:01] }) d6 $14) 2.Nf3 Nc6 3...Bb5\t a6?! "
                             "3...4. Ba4 1-0\n\n"
                             "[Event \"second\"]\n\n1. d4 *\n";
    TPgnGame g;
    std::string error;
    ASSERT_TRUE(ReadPgn(text, g, error)) << error;
    EXPECT_EQ(g.Tag("Event"), "Club \"open\"");
    // Only Event and Site count. The bracketed words on the escape line are no tag, and the second
    // game's Event must not be added to the first's.
    EXPECT_EQ(g.Tags.size(), 2u);
    // Marks such as "!?" stay part of the move's text while "$1" is dropped, so PlayPgn below has
    // to accept moves with marks on them.
    EXPECT_EQ(g.Moves,
              (std::vector<std::string>{"e4", "e5!?", "Nf3", "Nc6", "Bb5", "a6?!", "Ba4"}));
    EXPECT_EQ(g.Result, "1-0");
    EXPECT_TRUE(g.Terminated);
    TGameState start;
    std::vector<TMove> moves;
    ASSERT_TRUE(PlayPgn(g, start, moves, error)) << error;
    EXPECT_EQ(moves.size(), 7u);
    // A game that runs to the end of the text, without a result.
    ASSERT_TRUE(ReadPgn("1. e4 e5", g, error)) << error;
    EXPECT_FALSE(g.Terminated);
    EXPECT_EQ(g.Result, "*");
    // Text kept as a move is read back alike, even one that would begin a line with "%".
    g = TPgnGame{};
    // The 76 letters and " 2." fill a line to exactly 79 characters, which pushes "%x" towards the
    // head of the next one, where a reader would skip it as an escape line.
    g.Moves = {"e4", std::string(76, 'x'), "%x"};
    TPgnGame back;
    ASSERT_TRUE(ReadPgn(WritePgn(g), back, error)) << error;
    EXPECT_EQ(back.Moves, g.Moves);
    // A carriage return inside a tag value is dropped on reading as on writing.
    ASSERT_TRUE(ReadPgn("[FEN \"4k3/8/8/8/8/8/8/4K\r\r3 w - - 0 1\"]\r\n1. Kd2", g, error));
    // The two returns split the last rank into "4K" and "3"; without them it is a full rank of
    // eight squares again.
    EXPECT_EQ(g.Tag("FEN"), "4k3/8/8/8/8/8/8/4K3 w - - 0 1");
    // A result straight after a move number.
    ASSERT_TRUE(ReadPgn("1. e4 e5 2.1/2-1/2", g, error)) << error;
    // The number has to be split off at its dot, or "2.1/2-1/2" would be kept as a third move.
    EXPECT_EQ(g.Moves, (std::vector<std::string>{"e4", "e5"}));
    EXPECT_EQ(g.Result, "1/2-1/2");
}

// The same game with each kind of line end: a ";" comment and a "%" line end
// at the line's end whichever it is.
TEST(Pgn, CommentsEndAtEveryKindOfLineEnd) {
    // The escape line hides "2. a4" between two real moves, so reading it by mistake would change
    // the count of moves.
    const std::string lines[] = {"[Event \"x\"]",
                                 "",
                                 "1. e4 e5 ; the open game",
                                 "% an escape line 2. a4",
                                 "2. Nf3 Nc6 3. Bb5 a6 ; the Spanish",
                                 "4. Ba4 Nf6 5. O-O Be7 6. Re1 b5",
                                 "7. Bb3 d6 8. c3 O-O *"};
    for (const char* end : {"\n", "\r\n", "\r"}) {
        std::string text;
        for (const std::string& line : lines)
            text += line + end;
        TPgnGame g;
        std::string error;
        ASSERT_TRUE(ReadPgn(text, g, error)) << error;
        // Eight full moves make 16 plies. A ";" comment that ran past its line end would swallow
        // the rest and leave only 2. For a one-character line end the second number printed is the
        // string's terminating 0.
        EXPECT_EQ(g.Moves.size(), 16u) << "line end " << int(end[0]) << " " << int(end[1]);
        EXPECT_EQ(g.Moves.back(), "O-O");
        EXPECT_TRUE(g.Terminated);
    }
}

TEST(Pgn, RandomGamesRoundTripToTheSameFinalPosition) {
    int games = 0;
    std::string marks;
    // Tries seeds until eight games of at least 100 plies are found; shorter ones are passed over,
    // and running out of seeds fails the count after the loop.
    for (unsigned seed = 1; games < 8 && seed < 100; ++seed) {
        TGameState final;
        const TGameRecord r = RandomGame(seed, 240, TGameState{}, final);
        if (r.Moves().size() < 100) continue;
        ++games;
        const TPgnGame written = PgnOfRecord(r, kRoster);
        // The moves of all the games run together in one string, searched at the end for the signs
        // of captures, checks and promotions.
        for (const std::string& san : written.Moves)
            marks += san;
        TPgnGame read;
        std::string error;
        ASSERT_TRUE(ReadPgn(WritePgn(written), read, error)) << error;
        TGameState start;
        std::vector<TMove> moves;
        ASSERT_TRUE(PlayPgn(read, start, moves, error)) << "seed " << seed << ": " << error;
        ASSERT_EQ(moves.size(), r.Moves().size());
        for (size_t i = 0; i < moves.size(); ++i)
            ASSERT_EQ(moves[i], r.Moves()[i].Move) << "seed " << seed << " ply " << i;
        // Replays the moves that were read on a fresh board, so the final position is reached
        // independently of the board that produced the record.
        TNotationBoard board;
        board.RestoreGameState(start);
        for (const TMove& m : moves)
            ASSERT_TRUE(board.Play(m));
        EXPECT_EQ(WriteFenPosition(CaptureGameState(board)), WriteFenPosition(final));
        EXPECT_EQ(board.Position(), final.Board);
        EXPECT_EQ(read.Result, written.Result);
    }
    EXPECT_EQ(games, 8);
    // The games went through captures, checks and promotions (castling and the
    // other hard cases are written and read in the rules' SAN table).
    for (const char* mark : {"x", "+", "="})
        EXPECT_NE(marks.find(mark), std::string::npos) << mark;
}

TEST(Pgn, MalformedOrUnplayableGamesRefusedWithTheReason) {
    // Each text is paired with the exact reason. Move numbers in the reasons follow the game:
    // "2..." marks Black's move, and a game set up at move 7 is refused at "7.".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "the text holds no game"},
        {"  \n; only a comment\n", "the text holds no game"},
        {"1. e4 {never closed", "a comment \"{\" is not closed"},
        {"1. e4 (1. d4 d5", "a variation \"(\" is not closed"},
        {"1. e4 ) e5", "a \")\" closes no variation"},
        {"1. e4 } e5", "a \"}\" closes no comment"},
        {"1. e4 e5 ]", "a \"]\" closes no tag"},
        {"[Event x]\n1. e4", "a tag is malformed near \"[Event x]\n1. e4\""},
        {"[Event \"x]\n1. e4", "the tag Event is not closed"},
        {"[Event \"x\" junk]", "the tag Event has no closing \"]\""},
        {"[Event \"x\\\n\"]", "the tag Event is not closed"},
        {"1. e4 e5 2. Nf6", "move 2. Nf6 is not a legal move"},
        {"1. e4 e5 2. Ke3 *", "move 2. Ke3 is not a legal move"},
        {"1. e4 e5 2. Nf3 Xz9", "move 2... Xz9 is not a move"},
        {"[FEN \"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 7\"]\n7. Nd2", "move 7. Nd2 is ambiguous"},
        {"[SetUp \"1\"]\n[FEN \"8/8 w - -\"]\n1. e4", "its FEN tag is refused: fewer than 8 ranks"},
        {"[FEN \"4k3/8/8/8/8/8/8/4K3 w K - 0 1\"]\n1. Kd1",
         "its FEN tag is refused: castling right K needs the king on e1 and a rook on h1"},
    };
    for (const auto& [text, reason] : cases) {
        TPgnGame g;
        TGameState start;
        std::vector<TMove> moves;
        std::string error;
        // PlayPgn runs only when reading succeeded, so the reason compared comes from the first
        // step that refused.
        const bool ok = ReadPgn(text, g, error) && PlayPgn(g, start, moves, error);
        EXPECT_FALSE(ok) << text;
        EXPECT_EQ(error, reason) << text;
        // Holds also where good moves precede the bad one: after "1. e4 e5 2. Ke3" the two legal
        // plies must not be left in the list.
        EXPECT_TRUE(moves.empty()) << text;
    }
}

// A threefold repetition is a draw only when claimed: collections hold games
// that go on past one, and they are played to their end.
TEST(Pgn, GameGoingOnPastARepetitionPlayedToItsEnd) {
    TPgnGame g;
    TGameState start;
    std::vector<TMove> moves;
    std::string error;
    ASSERT_TRUE(
        ReadPgn("1. Nf3 Nf6 2. Ng1 Ng8 3. Nf3 Nf6 4. Ng1 Ng8 5. e4 e5 6. Nf3 1-0", g, error))
        << error;
    ASSERT_TRUE(PlayPgn(g, start, moves, error)) << error;
    // The start position stands for the third time after ply 8, yet all 11 plies are played: five
    // full moves and White's sixth.
    ASSERT_EQ(moves.size(), 11u);
    // Index 8 is the ninth ply, the first one made after the repetition.
    EXPECT_EQ(moves[8], (TMove{Square::E2, Square::E4, 0}));
    EXPECT_EQ(moves.back(), (TMove{Square::G1, Square::F3, 0}));
}

} // namespace
