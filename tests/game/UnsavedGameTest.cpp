// Whether a command may throw away a changed game: the question, the save and
// "don't ask again", decided without widgets.
#include "UnsavedGame.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct UnsavedCase {
    const char* Name;
    bool Changed, Ask;
    TUnsavedAnswer Answer;
    bool DontAskAgain;
    bool SaveSucceeds;
    // What happened: the command goes on, the user was asked, a save was
    // tried, and the option afterwards.
    bool GoesOn, Asked, Saved, AskAfter;
};

const UnsavedCase kCases[] = {
    {"Unchanged", false, true, TUnsavedAnswer::Cancel, false, true, true, false, false, true},
    {"NotToBeAsked", true, false, TUnsavedAnswer::Cancel, false, true, true, false, false, false},
    {"Discard", true, true, TUnsavedAnswer::Discard, false, true, true, true, false, true},
    {"Cancel", true, true, TUnsavedAnswer::Cancel, false, true, false, true, false, true},
    {"Saved", true, true, TUnsavedAnswer::Save, false, true, true, true, true, true},
    {"SaveCancelled", true, true, TUnsavedAnswer::Save, false, false, false, true, true, true},
    {"DiscardNeverAgain", true, true, TUnsavedAnswer::Discard, true, true, true, true, false,
     false},
    {"SaveNeverAgain", true, true, TUnsavedAnswer::Save, true, true, true, true, true, false},
    // A cancelled command changes nothing, the option neither.
    {"CancelKeepsAsking", true, true, TUnsavedAnswer::Cancel, true, true, false, true, false, true},
};

class UnsavedGame : public testing::TestWithParam<UnsavedCase> {};

TEST_P(UnsavedGame, Decides) {
    const UnsavedCase& c = GetParam();
    bool asked = false, saved = false;
    TUnsavedGame u;
    u.Changed = c.Changed;
    u.Ask = c.Ask;
    u.Question = [&](bool& dontAskAgain) {
        asked = true;
        dontAskAgain = c.DontAskAgain;
        return c.Answer;
    };
    u.Save = [&] {
        saved = true;
        return c.SaveSucceeds;
    };
    EXPECT_EQ(u.MayDiscard(), c.GoesOn);
    EXPECT_EQ(asked, c.Asked);
    EXPECT_EQ(saved, c.Saved);
    EXPECT_EQ(u.Ask, c.AskAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnsavedGame, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<UnsavedCase>& p) {
                             return std::string(p.param.Name);
                         });

} // namespace
