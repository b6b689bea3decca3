/*
 * Turns the text of one game into a TPgnGame and back, and a TPgnGame into played moves. ReadPgn
 * only splits the text into tags, move tokens and comments; whether the moves are legal comes out
 * in PlayPgn, which plays them on a board from the FEN tag's position or the start. The other way,
 * PgnOfRecord builds the game from a record and WritePgn lays it out as text. ReadPgn and PlayPgn
 * fill their results only on success, and their overloads with a string error wrap the ones with a
 * TError.
 */
#include "Pgn.h"

#include "PgnTokens.h"
#include "PositionCheck.h"
#include "San.h"

#include <cctype>

namespace {

// Makes a value fit between the quotes of a one-line tag: line ends are dropped, and a quote or
// backslash gets a backslash before it, so say "hi" becomes say \"hi\".
std::string Escaped(const std::string& value) {
    std::string out;
    for (const char c : value) {
        if (c == '\n' || c == '\r') continue;
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

} // namespace

// The first pair of that name counts. SetTag changes the same one, so the two agree when a name
// occurs twice.
std::string TPgnGame::Tag(std::string_view name) const {
    for (const auto& [key, value] : Tags)
        if (key == name) return value;
    return {};
}

void TPgnGame::SetTag(std::string_view name, const std::string& value) {
    for (auto& [key, old] : Tags)
        if (key == name) {
            old = value;
            return;
        }
    Tags.emplace_back(std::string(name), value);
}

// Changes the Result tags the game has but adds none: without one, only the field changes.
void TPgnGame::SetResult(const std::string& result) {
    Result = result;
    for (auto& [key, value] : Tags)
        if (key == "Result") value = result;
}

std::string WritePgn(const TPgnGame& game) {
    std::string out;
    for (const auto& [key, value] : game.Tags)
        out += "[" + key + " \"" + Escaped(value) + "\"]\n";
    out += '\n';

    // The line being filled. A token is put whole, even a comment with blanks in it, and goes to a
    // new line when it would pass 79 characters: after 70 characters a token of 8 still fits (70 +
    // 1 + 8 = 79), one of 9 does not.
    std::string line;
    auto put = [&](const std::string& token) {
        // A line that began with "%" would be read as an escape line: such a
        // token (no move, but kept as read) stays on the line before.
        if (!line.empty() && line.size() + 1 + token.size() > 79 && !token.starts_with('%')) {
            out += line + '\n';
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += token;
    };
    // The number goes up after Black's move. With FirstMove 12 and Black to begin, the tokens are
    // "12...", Black's move, "13.", White's move, and then Black's without a number.
    int number = game.FirstMove;
    bool white = game.WhiteFirst;
    if (!game.Leading.empty()) put("{" + game.Leading + "}");
    for (size_t i = 0; i < game.Moves.size(); ++i) {
        if (white)
            put(std::to_string(number) + ".");
        else if (i == 0)
            put(std::to_string(number) + "...");
        put(game.Moves[i]);
        if (i < game.Nags.size() && game.Nags[i] > 0) put("$" + std::to_string(game.Nags[i]));
        if (i < game.Comments.size() && !game.Comments[i].empty())
            put("{" + game.Comments[i] + "}");
        if (i < game.Variations.size() && !game.Variations[i].empty()) {
            put("(" + game.Variations[i] + ")");
            // The main line's number again after a variation of White's move.
            if (white && i + 1 < game.Moves.size()) put(std::to_string(number) + "...");
        }
        if (!white) ++number;
        white = !white;
    }
    put(game.Result);
    out += line + "\n\n";
    return out;
}

bool ReadPgn(std::string_view text, TPgnGame& game, TError& error) {
    // Filled apart from the caller's game and copied there at the end, so a failed read leaves
    // that game as it was.
    TPgnGame g;
    bool seenTag = false, inMoves = false, seenResult = false;
    int depth = 0; // of variations
    // A byte-order mark before the first line is no part of it.
    const size_t begin = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    size_t i = begin;
    // Sets the error and gives false, so that a failing branch can return the call itself.
    const auto fail = [&](const char* shape, std::vector<TError> parts = {}) {
        error = TError(shape, std::move(parts));
        return false;
    };
    // Stops behind the first result, so the games after it are not looked at.
    while (i < text.size() && !seenResult) {
        const char c = text[i];
        // The first character after a byte-order mark counts as a line start too, or a "%" there
        // would be read as a token.
        const bool lineStart = i == begin || IsPgnLineEnd(text[i - 1]);
        if (IsPgnSpace(c)) {
            ++i;
        } else if (c == ';' || (c == '%' && lineStart)) {
            // A comment, or an escape line: to the end of the line.
            while (i < text.size() && !IsPgnLineEnd(text[i]))
                ++i;
        } else if (c == '{') {
            const size_t close = text.find('}', i);
            if (close == std::string_view::npos)
                return fail(VK_TRANSLATE_NOOP("ErrorText", "a comment \"{\" is not closed"));
            // Kept with the main line's move it follows (a move's clock).
            if (depth == 0 && !g.Moves.empty()) {
                // Comments grows with Moves, so its last element belongs to the last move. Two
                // comments after one move are joined by a blank: "{a} {b}" gives "a b". A comment
                // before the first move is dropped.
                std::string& comment = g.Comments.back();
                if (!comment.empty()) comment += ' ';
                comment += text.substr(i + 1, close - i - 1);
            }
            i = close + 1;
        } else if (c == '(') {
            ++depth;
            ++i;
        } else if (c == ')') {
            if (depth == 0)
                return fail(VK_TRANSLATE_NOOP("ErrorText", "a \")\" closes no variation"));
            --depth;
            ++i;
        } else if (c == '[' && depth == 0) {
            // Tags after the moves belong to the next game.
            if (inMoves) {
                g.Terminated = true;
                break;
            }
            std::string name, value;
            size_t end = 0;
            // The three failures return from here, so behind the switch the tag is whole and end
            // is where reading goes on.
            switch (ReadPgnTag(text, i, name, value, end)) {
            case TPgnTagRead::Ok:
                break;
            case TPgnTagRead::Malformed:
                return fail(VK_TRANSLATE_NOOP("ErrorText", "a tag is malformed near \"%1\""),
                            {TError::Words(std::string(text.substr(i, 20)))});
            case TPgnTagRead::NotClosed:
                return fail(VK_TRANSLATE_NOOP("ErrorText", "the tag %1 is not closed"),
                            {TError::Words(name)});
            case TPgnTagRead::NoBracket:
                return fail(VK_TRANSLATE_NOOP("ErrorText", "the tag %1 has no closing \"]\""),
                            {TError::Words(name)});
            }
            g.Tags.emplace_back(name, value);
            seenTag = true;
            i = end;
        } else if (c == '}' || c == ']' || c == '[') {
            // Inside a variation, skipped with it; otherwise a closing mark
            // without its opening one (a tag after the moves ends the game above).
            if (depth == 0)
                return fail(c == '}' ? VK_TRANSLATE_NOOP("ErrorText", "a \"}\" closes no comment")
                                     : VK_TRANSLATE_NOOP("ErrorText", "a \"]\" closes no tag"));
            ++i;
        } else if (c == '$') {
            // A numeric annotation glyph.
            ++i;
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
                ++i;
        } else {
            const size_t k = PgnTokenEnd(text, i);
            const std::string_view token = text.substr(i, k - i);
            i = k;
            // This comes before the test for a result, so a "*" inside a variation does not end
            // the game.
            if (depth > 0) continue;
            // Set by a move number alone as well, so a "[" after "1." already belongs to the next
            // game.
            inMoves = true;
            // A result may follow a move number without a blank ("4.*").
            const std::string_view move = PgnMoveOfToken(token);
            if (IsPgnResult(move)) {
                g.Result = std::string(move);
                seenResult = true;
                g.Terminated = true;
                continue;
            }
            if (move.empty()) continue;
            // Tested before the move is added: a game of exactly PgnMaxPlies half-moves is read,
            // the next move is refused.
            if (g.Moves.size() >= PgnMaxPlies)
                return fail(VK_TRANSLATE_NOOP("ErrorText", "the game has more than %1 half-moves"),
                            {TError::Words(std::to_string(PgnMaxPlies))});
            g.Moves.emplace_back(move);
            g.Comments.emplace_back();
        }
    }
    if (depth > 0) return fail(VK_TRANSLATE_NOOP("ErrorText", "a variation \"(\" is not closed"));
    // Tags without moves are a game, and so are moves without tags; comments alone are not.
    if (!seenTag && !inMoves) return fail(VK_TRANSLATE_NOOP("ErrorText", "the text holds no game"));
    game = g;
    return true;
}

bool ReadPgn(std::string_view text, TPgnGame& game, std::string& error) {
    TError reason;
    if (ReadPgn(text, game, reason)) return true;
    error = reason.English();
    return false;
}

std::string PgnResultOfRecord(const TGameRecord& record) {
    const std::vector<TRecordedMove>& moves = record.Moves();
    if (moves.empty()) return "*";
    const TRecordedMove& last = moves.back();
    // Before is the position the last move was played from, so its side to move is the one that
    // gave mate: White to move there means "1-0".
    if (last.Ends & geMate) return last.Before.WhiteToMove ? "1-0" : "0-1";
    if (last.Ends & (geStaleMate | geNoMaterial | geRepetition)) return "1/2-1/2";
    return "*";
}

TPgnGame PgnOfRecord(const TGameRecord& record,
                     const std::vector<std::pair<std::string, std::string>>& roster,
                     const std::vector<std::pair<std::string, std::string>>& more) {
    TPgnGame g;
    g.Tags = roster;
    const std::vector<TRecordedMove>& moves = record.Moves();
    g.Result = PgnResultOfRecord(record);
    g.Tags.emplace_back("Result", g.Result);
    const TGameState& start = record.Start();
    g.FirstMove = start.CurrentMove;
    g.WhiteFirst = start.WhiteToMove;
    const std::string fen = WriteFenPosition(start);
    // A default TGameState is the start position. Both are compared as FEN text, so a difference
    // that the FEN does not show adds no tags.
    if (fen != WriteFenPosition(TGameState{})) {
        g.Tags.emplace_back("SetUp", "1");
        g.Tags.emplace_back("FEN", fen);
    }
    g.Tags.insert(g.Tags.end(), more.begin(), more.end());
    // Each move is written against the position it was played from.
    TNotationBoard board;
    for (const TRecordedMove& m : moves) {
        // A copy, since its history length is set to zero before the board takes it; the record
        // keeps its own.
        TGameState before = m.Before;
        before.HistoryLength = 0;
        board.RestoreGameState(before);
        g.Moves.push_back(board.San(m.Move));
    }
    return g;
}

bool PlayPgn(const TPgnGame& game, TGameState& start, std::vector<TMove>& moves, TError& error) {
    // Stays the default state when the FEN tag is missing or empty. The moves are played on the
    // board and not on this, so it can be handed out as the start afterwards.
    TGameState s;
    const std::string fen = game.Tag("FEN");
    TError refused;
    if (!fen.empty() && !ReadFenPosition(fen, s, refused)) {
        error = TError(VK_TRANSLATE_NOOP("ErrorText", "its FEN tag is refused: %1"),
                       {std::move(refused)});
        return false;
    }
    TNotationBoard board;
    board.RestoreGameState(s);
    // Collections hold games played on past a repetition nobody claimed.
    board.SetRepetitionEndsGame(false);
    std::vector<TMove> played;
    played.reserve(game.Moves.size());
    for (const std::string& san : game.Moves) {
        TMove m;
        // A SAN move has a meaning only in the position it is played from, so each one is read
        // after the moves before it have been played.
        if (!board.ReadSan(san, m, error)) return false;
        if (!board.Play(m)) {
            // Named as a PGN would write it: "12. Nf3" for White, "12... Qd8" for Black.
            const std::string label =
                std::to_string(board.CurrentMove()) + (board.WhiteToMove() ? ". " : "... ") + san;
            error = TError(VK_TRANSLATE_NOOP("ErrorText", "move %1 is not a legal move"),
                           {TError::Words(label)});
            return false;
        }
        played.push_back(m);
    }
    // The results are set only now that the last move has been played; on a refusal above, start
    // and moves keep what the caller had in them.
    start = s;
    moves = std::move(played);
    return true;
}

bool PlayPgn(const TPgnGame& game, TGameState& start, std::vector<TMove>& moves,
             std::string& error) {
    TError reason;
    if (PlayPgn(game, start, moves, reason)) return true;
    error = reason.English();
    return false;
}
