#pragma once
// Games in Portable Game Notation: the text of one game (tag pairs, then the
// moves in standard algebraic notation and the result), written from the
// game's record and read back into moves played through the rules. No Qt.

#include "ErrorValue.h"
#include "GameRecord.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct TPgnGame {
    // Tag pairs in their order ("Event", "Site", ...).
    std::vector<std::pair<std::string, std::string>> Tags;
    // The moves of the main line, as written.
    std::vector<std::string> Moves;
    // The comment after each move of the main line, without its braces
    // (empty: none); in step with Moves when read, may be shorter when written.
    std::vector<std::string> Comments;
    // Written only (the reader skips both): a numeric annotation glyph after
    // each move (0: none), and a variation in its place, the text inside the
    // parentheses with its move numbers ("12... Qd8 13. Nf3"; empty: none).
    // Either may be shorter than Moves.
    std::vector<int> Nags;
    std::vector<std::string> Variations;
    // Written only: a comment before the first move (empty: none).
    std::string Leading;
    // "1-0", "0-1", "1/2-1/2" or "*".
    std::string Result = "*";
    // Number and side of the first move, for writing the move numbers.
    int FirstMove = 1;
    bool WhiteFirst = true;
    // Read only: the game ended with its result or the next game's tags (not
    // with the end of the text).
    bool Terminated = false;

    // The value of a tag; empty when the game has none.
    std::string Tag(std::string_view name) const;
    // Gives a tag its value: the one the game has, else a new one at the end.
    void SetTag(std::string_view name, const std::string& value);
    // The game's result, in Result and in its Result tag.
    void SetResult(const std::string& result);
};

// The text of a game: its tags, an empty line, the numbered moves in lines of
// at most 79 characters ending with the result, and an empty line.
std::string WritePgn(const TPgnGame& game);

// Reads the first game of a text: its tags and its main line. Comments,
// variations, numeric annotation glyphs, move numbers and escape lines are
// skipped. False with the reason for text that is no game.
bool ReadPgn(std::string_view text, TPgnGame& game, TError& error);
// The same with the reason in English (the tools).
bool ReadPgn(std::string_view text, TPgnGame& game, std::string& error);

// The result of a record as the board announced it ("*" while the game goes
// on), read from its last move alone.
std::string PgnResultOfRecord(const TGameRecord& record);

// The game of a record: the given roster tags (Event, Site, Date, Round, White,
// Black), then Result, and SetUp and FEN when it did not start from the start
// position, then the `more` tags; its moves in SAN with check and mate signs; the result as the
// board announced it ("*" while the game goes on).
TPgnGame PgnOfRecord(const TGameRecord& record,
                     const std::vector<std::pair<std::string, std::string>>& roster,
                     const std::vector<std::pair<std::string, std::string>>& more = {});

// Plays a game's moves through the rules from its start, or from its FEN tag's
// position, checked as a set-up position. Gives the start state and the moves;
// false, with a reason that names the first move that is not legal, otherwise.
bool PlayPgn(const TPgnGame& game, TGameState& start, std::vector<TMove>& moves, TError& error);
// The same with the reason in English (the tools).
bool PlayPgn(const TPgnGame& game, TGameState& start, std::vector<TMove>& moves,
             std::string& error);
