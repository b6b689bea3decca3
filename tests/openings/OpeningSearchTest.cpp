// The search over the openings' names and ECO codes, as a player types it.

#include "OpeningSearch.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Both expected texts are compared with Title(), which reads as the ECO code, a space and the
// name, as in "B90 Sicilian Defense: Najdorf Variation".
struct TSearchCase {
    const char* Query;
    const char* EveryTitleHas; // each match's "ECO name" holds this
    const char* FirstTitle;    // the first match
};

class OpeningSearch : public ::testing::TestWithParam<TSearchCase> {};

TEST_P(OpeningSearch, FindsTheOpeningsAPlayerMeans) {
    const TOpeningTable& table = TOpeningTable::Builtin();
    const std::vector<int> found = FindOpenings(table, GetParam().Query);
    // Stops here on an empty result, because front() below needs at least one match.
    ASSERT_FALSE(found.empty()) << GetParam().Query;
    EXPECT_EQ(table.At(found.front()).Title(), GetParam().FirstTitle);
    for (int i : found)
        EXPECT_NE(table.At(i).Title().find(GetParam().EveryTitleHas), std::string::npos)
            << table.At(i).Title();
}

// Upper and lower case, a missing apostrophe ("queens") and a space in place of a hyphen ("caro
// kann") must not change what is found. "B90 " keeps its trailing space, so it matches the code at
// the front of the title.
INSTANTIATE_TEST_SUITE_P(
    Queries, OpeningSearch,
    ::testing::Values(TSearchCase{"najdorf", "Najdorf", "B90 Sicilian Defense: Najdorf Variation"},
                      TSearchCase{"NAJDORF", "Najdorf", "B90 Sicilian Defense: Najdorf Variation"},
                      TSearchCase{"B90", "B90 ", "B90 Sicilian Defense: Najdorf Variation"},
                      TSearchCase{"queen's gambit declined", "Queen's Gambit Declined",
                                  "D30 Queen's Gambit Declined"},
                      TSearchCase{"queens gambit declined", "Queen's Gambit Declined",
                                  "D30 Queen's Gambit Declined"},
                      TSearchCase{"caro kann advance", "Caro-Kann Defense: Advance",
                                  "B12 Caro-Kann Defense: Advance Variation"},
                      TSearchCase{"giuoco piano", "Giuoco Piano",
                                  "C50 Italian Game: Giuoco Piano"}));

TEST(OpeningSearchTest, AnEcoStartListsItsCodesAndABlankQueryEverything) {
    const TOpeningTable& table = TOpeningTable::Builtin();
    const std::vector<int> b9 = FindOpenings(table, "b9");
    ASSERT_FALSE(b9.empty());
    // "b9" stands for the codes B90 to B99, so comparing the first two characters is enough.
    for (int i : b9)
        EXPECT_EQ(table.At(i).Eco.substr(0, 2), "B9");
    EXPECT_EQ(FindOpenings(table, "  ").size(), size_t(table.Count()));
    // Each word has to match: "najdorf" alone finds lines, but "zzz" beside it leaves none.
    EXPECT_TRUE(FindOpenings(table, "najdorf zzz").empty());
    // A word matches from the start of a word of the name, not inside one.
    EXPECT_TRUE(FindOpenings(table, "ajdorf").empty());
}

} // namespace
