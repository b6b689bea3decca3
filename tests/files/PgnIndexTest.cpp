// The index of a PGN file of many games: each game's place and tags, the same
// whatever pieces the text comes in, damaged games skipped with their number
// and reason, tags with escapes and odd spacing, any kind of line end, a
// byte-order mark, and games read back from the file through the index.
#include "PgnIndex.h"
#include "FilesTestSupport.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// The text most tests below share, so changing it shifts their numbers. The first game has 7
// half-moves; the second has 4 in its main line, beside a comment, a variation and a "$1" that
// must not count; the third has no Result tag and ends in a single newline.
const std::string kThreeGames =
    "[Event \"Club\"]\n[White \"Ann\"]\n[Black \"Bob\"]\n"
    "[Result \"1-0\"]\n[Date \"2026.01.02\"]\n[ECO \"C20\"]\n\n"
    "1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7# 1-0\n\n"
    "[Event \"Club\"]\n[White \"Bob\"]\n[Black \"Cy\"]\n"
    "[Result \"1/2-1/2\"]\n[Opening \"Queen's Gambit\"]\n\n"
    "1. d4 d5 2. c4 {a comment} (2. Nf3 Nf6) e6 $1 1/2-1/2\n\n"
    "[Event \"Open\"]\n[Round \"3\"]\n[White \"Cy\"]\n[Black \"Ann\"]\n\n"
    "1. c4 e5 0-1\n";

// The tuple holds references into the entry, not copies, so the entry must outlive it. A field
// missing from this list is not compared by ExpectSameIndex.
auto Fields(const TPgnIndexEntry& e) {
    return std::tie(e.Number, e.Offset, e.Length, e.Event, e.Site, e.Date, e.Round, e.White,
                    e.Black, e.Result, e.Eco, e.Opening, e.Plies);
}

// The size checks are ASSERTs because the loops index both lists by the same position. A failing
// ASSERT leaves only this helper; the calling test goes on.
void ExpectSameIndex(const TPgnIndex& a, const TPgnIndex& b, const std::string& why) {
    ASSERT_EQ(a.Games.size(), b.Games.size()) << why;
    for (size_t i = 0; i < a.Games.size(); ++i)
        EXPECT_TRUE(Fields(a.Games[i]) == Fields(b.Games[i])) << why << " game " << i;
    ASSERT_EQ(a.Skipped.size(), b.Skipped.size()) << why;
    for (size_t i = 0; i < a.Skipped.size(); ++i) {
        EXPECT_EQ(a.Skipped[i].Number, b.Skipped[i].Number) << why;
        EXPECT_EQ(a.Skipped[i].Offset, b.Skipped[i].Offset) << why;
        EXPECT_EQ(PgnDamageText(a.Skipped[i]), PgnDamageText(b.Skipped[i])) << why;
    }
    EXPECT_EQ(a.Size, b.Size) << why;
}

// Each listed game's text, read alone by the one-game reader, gives the same
// tags and as many moves as the index counted.
void ExpectGamesReadBack(const std::string& text, const TPgnIndex& index) {
    // Offset and Length are used on the text exactly as it was indexed, so a test that changes
    // line ends or adds a mark must pass the changed text here.
    for (const TPgnIndexEntry& e : index.Games) {
        TPgnGame g;
        std::string error;
        ASSERT_TRUE(ReadPgn(text.substr(e.Offset, e.Length), g, error))
            << "game " << e.Number << ": " << error;
        EXPECT_EQ(g.Tag("White"), e.White) << e.Number;
        EXPECT_EQ(g.Tag("Black"), e.Black) << e.Number;
        EXPECT_EQ(g.Tag("Event"), e.Event) << e.Number;
        EXPECT_EQ(g.Result, e.Result) << e.Number;
        // Moves and Plies agree only if both readers leave out variations: the second game of
        // kThreeGames gives 4, not 6 with "(2. Nf3 Nf6)".
        EXPECT_EQ(int(g.Moves.size()), e.Plies) << e.Number;
    }
}

// Expects text with "\n" ends only: a "\r\n" already there would become "\r\r\n". With "\n" as the
// end the text comes back unchanged.
std::string WithLineEnds(const std::string& text, const std::string& end) {
    std::string out;
    for (const char c : text)
        if (c == '\n')
            out += end;
        else
            out += c;
    return out;
}

TEST(PgnIndex, SeveralGamesWithTheirTagsPlacesAndPlies) {
    const TPgnIndex index = IndexPgnText(kThreeGames);
    ASSERT_EQ(index.Games.size(), 3u);
    EXPECT_TRUE(index.Skipped.empty());
    EXPECT_EQ(index.Size, kThreeGames.size());
    const TPgnIndexEntry& a = index.Games[0];
    EXPECT_EQ(std::tie(a.Number, a.Event, a.White, a.Black, a.Result, a.Date, a.Eco, a.Plies),
              std::make_tuple(1, std::string("Club"), std::string("Ann"), std::string("Bob"),
                              std::string("1-0"), std::string("2026.01.02"), std::string("C20"),
                              7));
    EXPECT_EQ(a.Offset, 0u);
    // A game's length stops at its result, so the empty line before the next game belongs to
    // neither.
    EXPECT_TRUE(kThreeGames.substr(0, a.Length).ends_with("4. Qxf7# 1-0"));
    const TPgnIndexEntry& b = index.Games[1];
    EXPECT_EQ(std::tie(b.Number, b.White, b.Result, b.Opening, b.Plies),
              std::make_tuple(2, std::string("Bob"), std::string("1/2-1/2"),
                              std::string("Queen's Gambit"), 4));
    EXPECT_EQ(kThreeGames.substr(b.Offset, 15), "[Event \"Club\"]\n");
    const TPgnIndexEntry& c = index.Games[2];
    // No Result tag: the result the moves end with.
    EXPECT_EQ(std::tie(c.Number, c.Round, c.Result, c.Plies),
              std::make_tuple(3, std::string("3"), std::string("0-1"), 2));
    // The one byte left over is the file's last newline.
    EXPECT_EQ(c.Offset + c.Length, kThreeGames.size() - 1);
    ExpectGamesReadBack(kThreeGames, index);
}

TEST(PgnIndex, TheSameIndexWhateverPiecesTheTextComesIn) {
    // The damaged game stands in the middle, after the three with "\r\n" and before the three with
    // "\n", so six are listed and one skipped. The indexer must recover and take both kinds of
    // line end in one text.
    const std::string text = "\xEF\xBB\xBF" + WithLineEnds(kThreeGames, "\r\n") +
                             "\r\n[Event \"x]\r\n\r\n1. e4 *\r\n" + kThreeGames;
    const TPgnIndex whole = IndexPgnText(text);
    ASSERT_EQ(whole.Games.size(), 6u);
    ASSERT_EQ(whole.Skipped.size(), 1u);
    // Pieces of 1 and 2 bytes cut the three-byte mark at the start, and pieces of 1 also part each
    // "\r" from its "\n". Cuts fall inside tags, moves and results too, so the indexer has to
    // carry its state from one Feed to the next.
    for (const size_t piece : {1, 2, 3, 5, 16, 100}) {
        TPgnIndexer indexer;
        for (size_t at = 0; at < text.size(); at += piece)
            indexer.Feed(std::string_view(text).substr(at, piece));
        // Finish must come before the index is compared: nothing in the text itself says that the
        // last game has no more pieces to follow.
        indexer.Finish();
        ExpectSameIndex(indexer.Index(), whole, "pieces of " + std::to_string(piece));
    }
}

// A damaged game among good ones is skipped with its number and why; the
// games before and after it are listed as they are.
TEST(PgnIndex, ADamagedGameIsSkippedWithItsNumberAndReason) {
    const std::string before = "[White \"First\"]\n\n1. e4 e5 1-0\n\n";
    const std::string after = "[White \"Last\"]\n[Black \"Z\"]\n\n1. d4 d5 2. c4 0-1\n";
    std::string tooLong = "[White \"Bad\"]\n\n";
    // 3001 rounds of two moves make 6002 half-moves, just past the limit of 6000. The moves could
    // not be played one after another, yet the reason expected is the count.
    for (int i = 0; i < 3001; ++i)
        tooLong += "Nf3 Nf6 ";
    tooLong += "*\n\n";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"[White \"Bad]\n[Black \"B\"]\n\n1. e4 *\n\n", "the tag White is not closed"},
        {"[White Bad]\n\n1. e4 *\n\n", "a tag is malformed"},
        {"[Event \"E\"]\n[White \"Bad\" x]\n\n1. e4 *\n\n", "the tag White has no closing \"]\""},
        {"[White \"Bad\"]\n\n1. e4 {open comment\n2. Nf3 *\n\n", "a comment \"{\" is not closed"},
        {"[White \"Bad\"]\n\n1. e4 (1. d4 d5\n\n", "a variation \"(\" is not closed"},
        {"[White \"Bad\"]\n\n1. e4 ) e5 *\n\n", "a \")\" closes nothing"},
        {"[White \"Bad\"]\n\n1. e4 } e5 *\n\n", "a \"}\" closes nothing"},
        {tooLong, "the game has more than 6000 half-moves"},
    };
    // Each damage is tried with three line ends. The good game behind it shows that an open quote,
    // comment or variation does not swallow what follows.
    for (const auto& [damaged, reason] : cases) {
        for (const std::string& end : {std::string("\n"), std::string("\r\n"), std::string("\r")}) {
            const std::string text = WithLineEnds(before + damaged + after, end);
            const TPgnIndex index = IndexPgnText(text);
            ASSERT_EQ(index.Games.size(), 2u) << reason;
            EXPECT_EQ(index.Games[0].White, "First");
            EXPECT_EQ(index.Games[0].Number, 1);
            EXPECT_EQ(index.Games[1].White, "Last") << reason;
            // The skipped game keeps its number, so the game after it is 3 although it is the
            // second one listed.
            EXPECT_EQ(index.Games[1].Number, 3) << reason;
            EXPECT_EQ(index.Games[1].Plies, 3) << reason;
            ASSERT_EQ(index.Skipped.size(), 1u) << reason;
            EXPECT_EQ(index.Skipped[0].Number, 2);
            // The offset counts bytes of the converted text. The first game takes 31 bytes with
            // "\n" or "\r", but 35 with "\r\n", as its four line ends grow by one each.
            EXPECT_EQ(index.Skipped[0].Offset, WithLineEnds(before, end).size()) << reason;
            // A carriage return is no part of a tag's value, so in a file of
            // carriage returns alone an open quote reads on to the next line.
            if (end != "\r" || reason.find("not closed") == std::string::npos ||
                reason.find("tag") == std::string::npos) {
                // Only the first case with "\r" goes unchecked, since its reason alone has both
                // "tag" and "not closed". The open comment and variation are still compared there,
                // having no "tag" in their reasons.
                EXPECT_EQ(PgnDamageText(index.Skipped[0]), reason);
            }
            ExpectGamesReadBack(text, index);
        }
    }
}

TEST(PgnIndex, TagsWithEscapedQuotesAndOddSpacing) {
    // The name may have blanks before it or touch its quote, and two tags may share a line. Blanks
    // inside the quotes are part of the value, and the moves are stuck to their numbers.
    const std::string text = "[  White \t \"Smith, \\\"Bobby\\\"\"  ]\n"
                             "[Black\"back\\\\slash\"]\n"
                             "\t[Event   \"  spaced  \" ]   [Round \"2\"]\n"
                             "[White \"second White tag\"]\n"
                             "\n   1.e4   e5   2.Nf3   *\n";
    const TPgnIndex index = IndexPgnText(text);
    ASSERT_EQ(index.Games.size(), 1u);
    const TPgnIndexEntry& e = index.Games[0];
    // The first White tag wins over the second one further down, and the backslashes before the
    // quotes are gone.
    EXPECT_EQ(e.White, "Smith, \"Bobby\"");
    EXPECT_EQ(e.Black, "back\\slash");
    EXPECT_EQ(e.Event, "  spaced  ");
    EXPECT_EQ(e.Round, "2");
    EXPECT_EQ(e.Plies, 3);
    EXPECT_EQ(e.Result, "*");
    ExpectGamesReadBack(text, index);
}

// LF, CR LF and CR alone: the same games and tags; a ";" comment ends at
// its line's end whatever the kind, and a byte-order mark is no part of the
// first tag.
TEST(PgnIndex, AnyLineEndsAndAByteOrderMark) {
    // The opening comment line belongs to no game, and the "%" line must add neither a game nor a
    // move, though "1. d4" stands in it.
    const std::string lf = "; a list of games\n" + kThreeGames + "\n% escape line 1. d4\n" +
                           "[White \"Dee\"]\n\n1. e4 ; not a move: Nf3\n2. Nf3 *\n";
    const TPgnIndex reference = IndexPgnText(lf);
    ASSERT_EQ(reference.Games.size(), 4u);
    // The "Nf3" in the comment would make it 3. Were the comment to run past its line's end, the
    // real "2. Nf3" would be lost and leave 1.
    EXPECT_EQ(reference.Games[3].Plies, 2);
    for (const std::string& bom : {std::string(), std::string("\xEF\xBB\xBF")})
        for (const std::string& end : {std::string("\r\n"), std::string("\r")}) {
            const std::string text = bom + WithLineEnds(lf, end);
            const TPgnIndex index = IndexPgnText(text);
            ASSERT_EQ(index.Games.size(), 4u) << end.size();
            EXPECT_TRUE(index.Skipped.empty());
            // Offset and Length are left out of this comparison, because a mark and longer line
            // ends move the games.
            for (size_t i = 0; i < 4; ++i) {
                const TPgnIndexEntry& e = index.Games[i];
                const TPgnIndexEntry& r = reference.Games[i];
                EXPECT_EQ(std::tie(e.Event, e.White, e.Black, e.Result, e.Plies),
                          std::tie(r.Event, r.White, r.Black, r.Result, r.Plies));
            }
            ExpectGamesReadBack(text, index);
        }
    const TPgnIndex marked = IndexPgnText("\xEF\xBB\xBF[Event \"E\"]\n1. e4 *");
    ASSERT_EQ(marked.Games.size(), 1u);
    EXPECT_EQ(marked.Games[0].Event, "E");
    // The game starts behind the three bytes of the mark, but offsets still count from the start
    // of the text.
    EXPECT_EQ(marked.Games[0].Offset, 3u);
    // Files joined, each with its mark: the marks are no part of the games.
    const std::string joined = "\xEF\xBB\xBF[White \"A\"]\n\n1. e4 *\n"
                               "\xEF\xBB\xBF[White \"B\"]\n\n1. d4 *\n";
    const TPgnIndex both = IndexPgnText(joined);
    ASSERT_EQ(both.Games.size(), 2u);
    EXPECT_EQ(both.Games[1].White, "B");
    // The first mark and game take 24 bytes, so the second game is expected at 27, past its own
    // mark at 24.
    EXPECT_EQ(joined.substr(both.Games[1].Offset, 1), "[");
    ExpectGamesReadBack(joined, both);
}

TEST(PgnIndex, TextWithoutGames) {
    // Blank lines, a comment or a mark alone must not count as a damaged game either, hence both
    // lists stay empty.
    for (const std::string text : {"", "  \n\r\n", "; only a comment\n", "\xEF\xBB\xBF"}) {
        const TPgnIndex index = IndexPgnText(text);
        EXPECT_TRUE(index.Games.empty()) << text;
        EXPECT_TRUE(index.Skipped.empty()) << text;
    }
}

TEST(PgnIndex, AGameLargerThanTheLimitIsSkippedAndTheNextOneKept) {
    // The comment alone fills MaxGameBytes, so the tags and moves around it push the game over the
    // limit.
    std::string text = "[White \"Huge\"]\n\n1. e4 {" + std::string(TPgnIndexer::MaxGameBytes, 'c') +
                       "} e5 *\n\n[White \"Next\"]\n\n1. d4 *\n";
    TPgnIndexer indexer;
    // Pieces of 1 MB let the limit be passed across many Feed calls; substr shortens the last
    // piece.
    for (size_t at = 0; at < text.size(); at += 1 << 20)
        indexer.Feed(std::string_view(text).substr(at, 1 << 20));
    indexer.Finish();
    const TPgnIndex& index = indexer.Index();
    ASSERT_EQ(index.Games.size(), 1u);
    EXPECT_EQ(index.Games[0].White, "Next");
    // A game too large to keep still uses up its number.
    EXPECT_EQ(index.Games[0].Number, 2);
    ASSERT_EQ(index.Skipped.size(), 1u);
    EXPECT_EQ(index.Skipped[0].Why, TPgnDamage::TooLarge);
    EXPECT_EQ(index.Skipped[0].Number, 1);
}

TEST(PgnIndex, AFileIndexedWithProgressAndItsGamesReadBack) {
    TempFolder folder;
    std::string text;
    // Odd games end "1-0" and even ones "0-1", so the last, 2999, must read back as "1-0" below.
    for (int i = 0; i < 3000; ++i)
        text += "[White \"W" + std::to_string(i) + "\"]\n[Black \"B\"]\n\n1. e4 e5 2. Nf3 " +
                (i % 2 ? "1-0" : "0-1") + "\n\n";
    const std::string path = folder.File("many.pgn", text);
    TPgnIndex index;
    std::string error;
    std::vector<std::pair<uint64_t, uint64_t>> calls;
    ASSERT_EQ(IndexPgnFile(path, index, error,
                           [&](uint64_t done, uint64_t total) {
                               calls.emplace_back(done, total);
                               return true;
                           }),
              TPgnIndexResult::Done)
        << error;
    ASSERT_EQ(index.Games.size(), 3000u);
    EXPECT_EQ(index.Size, text.size());
    ASSERT_FALSE(calls.empty());
    // The last call reports the whole size as done, so a progress bar fed from it ends full.
    EXPECT_EQ(calls.back(), std::make_pair(uint64_t(text.size()), uint64_t(text.size())));
    ExpectGamesReadBack(text, index);

    TPgnGame g;
    ASSERT_TRUE(ReadIndexedGame(path, index, index.Games[2999], g, error)) << error;
    EXPECT_EQ(g.Tag("White"), "W2999");
    EXPECT_EQ(g.Moves, (std::vector<std::string>{"e4", "e5", "Nf3"}));
    EXPECT_EQ(g.Result, "1-0");

    // A file that changed since: refused, not misread.
    folder.File("many.pgn", text + "\n");
    // The first game still has the same bytes at the same offset; one more newline at the file's
    // end is enough for the refusal.
    EXPECT_FALSE(ReadIndexedGame(path, index, index.Games[0], g, error));
    EXPECT_EQ(error, "the file has changed since it was read");
}

TEST(PgnIndex, CancelledFromTheProgressAndFilesThatCannotBeRead) {
    TempFolder folder;
    std::string text;
    // The shift binds before the comparison, so the text grows to at least 3 MB, enough for a
    // second progress call before the end.
    while (text.size() < 3u << 20)
        text += "[White \"W\"]\n\n1. e4 e5 *\n\n";
    const std::string path = folder.File("big.pgn", text);
    TPgnIndex index;
    std::string error;
    int calls = 0;
    // The callback returns true on its first call and false on its second, which stops the
    // indexing.
    EXPECT_EQ(IndexPgnFile(path, index, error, [&](uint64_t, uint64_t) { return ++calls < 2; }),
              TPgnIndexResult::Cancelled);
    EXPECT_EQ(calls, 2);
    EXPECT_GT(index.Games.size(), 0u);
    // Each game is 25 bytes, so a full index would make the product equal to the size. Less means
    // that the reading really stopped early, while the games found until then stay in the index.
    EXPECT_LT(index.Games.size() * 25, text.size());

    EXPECT_EQ(IndexPgnFile(folder.Path("missing.pgn"), index, error), TPgnIndexResult::Failed);
    // Here the reason is the system's own text, while the folder below, which does exist, is
    // refused for its kind.
    EXPECT_EQ(error, "No such file or directory");
    MakeFolder(folder.Path("folder.pgn"));
    EXPECT_EQ(IndexPgnFile(folder.Path("folder.pgn"), index, error), TPgnIndexResult::Failed);
    EXPECT_EQ(error, "it is not a regular file");
}

} // namespace
