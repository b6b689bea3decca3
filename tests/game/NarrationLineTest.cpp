// Narration lines as values: each kind written in the English game files
// keep, and read back from those words to the same value.
#include "NarrationLine.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

// One table drives both directions: Line is written out and compared with Stored, then Stored is
// read in and compared with Line.
struct LineCase {
    TNarrationLine Line;
    const char* Stored;
};

// A new kind is covered by adding a row. Its words must be exact, because the comparison is by
// whole string, case and punctuation included.
TEST(NarrationLine, EachKindIsStoredInEnglishAndReadBackToTheSameValue) {
    const LineCase cases[] = {
        {TNarrationLine::OfMove(TNarrated::Move, true, Square::E2, Square::E4), "White E2 to E4"},
        {TNarrationLine::OfMove(TNarrated::Capture, true, Square::E4, Square::D5, 'p'),
         "White E4 to D5 Capture Pawn"},
        {TNarrationLine::OfMove(TNarrated::Capture, false, Square::C6, Square::D4, 'N'),
         "Black C6 to D4 Capture Knight"},
        {TNarrationLine::OfMove(TNarrated::Promotion, false, Square::E2, Square::E1),
         "Black E2 to E1 Promotion"},
        {TNarrationLine::OfMove(TNarrated::Castle, true, Square::E1, Square::G1),
         "White E1 to G1 Castle"},
        {TNarrationLine::OfMove(TNarrated::Check, true, Square::F7, Square::E8),
         "White F7 to E8 Check"},
        {TNarrationLine::OfMove(TNarrated::CheckMate, false, Square::D8, Square::H4),
         "Black D8 to H4 Check Mate"},
        {TNarrationLine::OfMove(TNarrated::StaleMate, true, Square::A1, Square::A2),
         "White A1 to A2 Stale Mate"},
        {TNarrationLine::OfMove(TNarrated::DrawByRepetition, true, Square::G1, Square::F3),
         "White G1 to F3 Draw By Repetition"},
        {TNarrationLine::OfMove(TNarrated::DrawNoMaterial, false, Square::A2, Square::A1),
         "Black A2 to A1 Draw: No Mating Material"},
        {TNarrationLine::Of(TNarrated::WhiteLostOnTime), "White Lost On Time"},
        {TNarrationLine::Of(TNarrated::DrawBlackOutOfTime),
         "Draw: Black Out Of Time, White Cannot Mate"},
        {TNarrationLine::Of(TNarrated::BlackResigns), "Black Resigns"},
        {TNarrationLine::Of(TNarrated::DrawAgreed), "Draw Agreed"},
        {TNarrationLine::Of(TNarrated::DrawClaimedFiftyMoves),
         "Draw Claimed: Fifty Moves Without A Capture Or A Pawn Move"},
    };
    for (const LineCase& c : cases) {
        EXPECT_EQ(c.Line.Stored().toStdString(), c.Stored);
        const TNarrationLine read = TNarrationLine::Read(QString::fromUtf8(c.Stored));
        // Read gives Other for words it does not recognise, and Other writes its text back
        // unchanged. The round trip below would then pass without any parsing, so this check has
        // to rule Other out.
        EXPECT_NE(read.What, TNarrated::Other) << c.Stored;
        EXPECT_EQ(read.Stored().toStdString(), c.Stored);
        // A capture keeps the piece, not its colour.
        TNarrationLine expected = c.Line;
        // The words name a piece without its case, so Read gives the upper-case letter: the row
        // built with 'p' is expected back as 'P', while 'N' stays as it is. The cast is needed
        // because toupper is undefined for negative char values.
        expected.Taken = char(std::toupper(static_cast<unsigned char>(expected.Taken)));
        EXPECT_TRUE(read == expected) << c.Stored;
    }
}

// Several of these begin like a valid move and go wrong in one place: a piece that does not exist,
// rank 9, lower-case squares, "Checkmate" in one word. One bad part must turn the whole line into
// Other, not leave a plain move with the rest lost.
TEST(NarrationLine, OtherLinesAreKeptAsTheyStand) {
    for (const char* stored :
         {"from the file", "White E2 to E4 Capture Dragon", "White E2 to E9", "White e2 to e4",
          "White E2 to E4 Checkmate", "Weiß E2 nach E4", ""}) {
        const TNarrationLine line = TNarrationLine::Read(QString::fromUtf8(stored));
        EXPECT_EQ(line.What, TNarrated::Other) << stored;
        EXPECT_EQ(line.Stored(), QString::fromUtf8(stored));
        EXPECT_EQ(line.Shown(), QString::fromUtf8(stored));
    }
    // The narration's own words for no square and an unknown one read back.
    const TNarrationLine odd = TNarrationLine::Read("White None to Unknown Capture Unknown");
    EXPECT_EQ(odd.What, TNarrated::Capture);
    EXPECT_EQ(odd.From, Square::None);
    // The target square and the taken piece are checked only here, through the words they are
    // written back as.
    EXPECT_EQ(odd.Stored(), "White None to Unknown Capture Unknown");
}

// Both lists are read again after changes, so one left over from before a cut, an addition or a
// clear would fail here.
TEST(NarrationLog, TheStoredLinesFollowEveryChange) {
    TNarrationLog log;
    log.Add(TNarrationLine::OfMove(TNarrated::Move, true, Square::E2, Square::E4));
    log.Add(TNarrationLine::OfMove(TNarrated::Move, false, Square::E7, Square::E5));
    log.Add(TNarrationLine::Read("from the file"));
    EXPECT_EQ(log.Stored(), (QStringList{"White E2 to E4", "Black E7 to E5", "from the file"}));
    EXPECT_EQ(log.Shown(), log.Stored()); // no catalogue loaded: English
    // The argument is how many lines to keep from the start, not how many to drop: of three lines
    // only the first stays.
    log.CutTo(1);
    EXPECT_EQ(log.Size(), 1);
    EXPECT_EQ(log.Stored(), QStringList{"White E2 to E4"});
    EXPECT_EQ(log.Shown(), QStringList{"White E2 to E4"});
    // A count beyond the size neither pads the log nor drops anything.
    log.CutTo(5);
    EXPECT_EQ(log.Size(), 1);
    // After a cut, the next line follows directly on the last one kept.
    log.Add(TNarrationLine::Of(TNarrated::WhiteResigns));
    EXPECT_EQ(log.Shown(), (QStringList{"White E2 to E4", "White Resigns"}));
    log.Clear();
    EXPECT_TRUE(log.Stored().isEmpty());
    EXPECT_TRUE(log.Shown().isEmpty());
}

} // namespace
