#include "Pgn.h"

#include "PositionCheck.h"
#include "San.h"

#include <cctype>

namespace {

// Games longer than this many half-moves are not read: the board would keep
// a history row for each of them.
constexpr size_t MaxPlies = 6000;

bool IsResult(std::string_view token) {
    return token == "1-0" || token == "0-1" || token == "1/2-1/2" || token == "*";
}

std::string Escaped(const std::string& value) {
    std::string out;
    for (const char c : value) {
        if (c == '\n' || c == '\r') continue;
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The move text of a token: without its leading move numbers ("12." or
// "12...", as many as it starts with) and empty for a token that holds nothing
// else, or only annotation marks or an en-passant note.
std::string_view MoveOfToken(std::string_view token) {
    for (;;) {
        const size_t digits = token.find_first_not_of("0123456789");
        if (digits == std::string_view::npos) return {}; // a number alone
        const size_t end = token.find_first_not_of('.', digits);
        if (end == digits) break; // no dots: no move number
        token.remove_prefix(end == std::string_view::npos ? token.size() : end);
    }
    if (token == "e.p." || token.find_first_not_of("!?") == std::string_view::npos) return {};
    return token;
}

} // namespace

std::string TPgnGame::Tag(std::string_view name) const {
    for (const auto& [key, value] : Tags)
        if (key == name) return value;
    return {};
}

std::string WritePgn(const TPgnGame& game) {
    std::string out;
    for (const auto& [key, value] : game.Tags)
        out += "[" + key + " \"" + Escaped(value) + "\"]\n";
    out += '\n';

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
    int number = game.FirstMove;
    bool white = game.WhiteFirst;
    for (size_t i = 0; i < game.Moves.size(); ++i) {
        if (white)
            put(std::to_string(number) + ".");
        else if (i == 0)
            put(std::to_string(number) + "...");
        put(game.Moves[i]);
        if (i < game.Comments.size() && !game.Comments[i].empty())
            put("{" + game.Comments[i] + "}");
        if (!white) ++number;
        white = !white;
    }
    put(game.Result);
    out += line + "\n\n";
    return out;
}

bool ReadPgn(std::string_view text, TPgnGame& game, std::string& error) {
    TPgnGame g;
    bool seenTag = false, inMoves = false, seenResult = false;
    int depth = 0; // of variations
    // A byte-order mark before the first line is no part of it.
    const size_t begin = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    size_t i = begin;
    const auto fail = [&](const std::string& reason) {
        error = reason;
        return false;
    };
    while (i < text.size() && !seenResult) {
        const char c = text[i];
        // Lines end in LF, CR LF or a CR alone (older Mac files).
        const bool lineStart = i == begin || text[i - 1] == '\n' || text[i - 1] == '\r';
        if (IsSpace(c)) {
            ++i;
        } else if (c == ';' || (c == '%' && lineStart)) {
            // A comment, or an escape line: to the end of the line.
            while (i < text.size() && text[i] != '\n' && text[i] != '\r')
                ++i;
        } else if (c == '{') {
            const size_t close = text.find('}', i);
            if (close == std::string_view::npos) return fail("a comment \"{\" is not closed");
            // Kept with the main line's move it follows (a move's clock).
            if (depth == 0 && !g.Moves.empty()) {
                std::string& comment = g.Comments.back();
                if (!comment.empty()) comment += ' ';
                comment += text.substr(i + 1, close - i - 1);
            }
            i = close + 1;
        } else if (c == '(') {
            ++depth;
            ++i;
        } else if (c == ')') {
            if (depth == 0) return fail("a \")\" closes no variation");
            --depth;
            ++i;
        } else if (c == '[' && depth == 0) {
            // Tags after the moves belong to the next game.
            if (inMoves) {
                g.Terminated = true;
                break;
            }
            // [Name "value"]
            size_t k = i + 1;
            while (k < text.size() && IsSpace(text[k]))
                ++k;
            const size_t nameStart = k;
            while (k < text.size() && (std::isalnum(static_cast<unsigned char>(text[k])) ||
                                       text[k] == '_' || text[k] == '+' || text[k] == '-'))
                ++k;
            const std::string name(text.substr(nameStart, k - nameStart));
            while (k < text.size() && IsSpace(text[k]))
                ++k;
            if (name.empty() || k >= text.size() || text[k] != '"')
                return fail("a tag is malformed near \"" + std::string(text.substr(i, 20)) + "\"");
            std::string value;
            for (++k; k < text.size() && text[k] != '"' && text[k] != '\n'; ++k) {
                // Only a quote and a backslash are escaped: a backslash before
                // anything else (a line break above all) stands for itself.
                if (text[k] == '\\' && k + 1 < text.size() &&
                    (text[k + 1] == '"' || text[k + 1] == '\\'))
                    ++k;
                // A carriage return is no part of a value (nor is it written).
                if (text[k] != '\r') value += text[k];
            }
            if (k >= text.size() || text[k] != '"')
                return fail("the tag " + name + " is not closed");
            ++k;
            while (k < text.size() && IsSpace(text[k]))
                ++k;
            if (k >= text.size() || text[k] != ']')
                return fail("the tag " + name + " has no closing \"]\"");
            g.Tags.emplace_back(name, value);
            seenTag = true;
            i = k + 1;
        } else if (c == '}' || c == ']' || c == '[') {
            // Inside a variation, skipped with it; otherwise a closing mark
            // without its opening one (a tag after the moves ends the game above).
            if (depth == 0)
                return fail(c == '}' ? "a \"}\" closes no comment" : "a \"]\" closes no tag");
            ++i;
        } else if (c == '$') {
            // A numeric annotation glyph.
            ++i;
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
                ++i;
        } else {
            size_t k = i;
            while (k < text.size() && !IsSpace(text[k]) &&
                   std::string_view("{}()[];$").find(text[k]) == std::string_view::npos)
                ++k;
            const std::string_view token = text.substr(i, k - i);
            i = k;
            if (depth > 0) continue;
            inMoves = true;
            // A result may follow a move number without a blank ("4.*").
            const std::string_view move = MoveOfToken(token);
            if (IsResult(move)) {
                g.Result = std::string(move);
                seenResult = true;
                g.Terminated = true;
                continue;
            }
            if (move.empty()) continue;
            if (g.Moves.size() >= MaxPlies)
                return fail("the game has more than " + std::to_string(MaxPlies) + " half-moves");
            g.Moves.emplace_back(move);
            g.Comments.emplace_back();
        }
    }
    if (depth > 0) return fail("a variation \"(\" is not closed");
    if (!seenTag && !inMoves) return fail("the text holds no game");
    game = g;
    return true;
}

TPgnGame PgnOfRecord(const TGameRecord& record,
                     const std::vector<std::pair<std::string, std::string>>& roster,
                     const std::vector<std::pair<std::string, std::string>>& more) {
    TPgnGame g;
    g.Tags = roster;
    const std::vector<TRecordedMove>& moves = record.Moves();
    if (!moves.empty()) {
        const TRecordedMove& last = moves.back();
        if (last.Ends & geMate)
            g.Result = last.Before.WhiteToMove ? "1-0" : "0-1";
        else if (last.Ends & (geStaleMate | geNoMaterial | geRepetition))
            g.Result = "1/2-1/2";
    }
    g.Tags.emplace_back("Result", g.Result);
    const TGameState& start = record.Start();
    g.FirstMove = start.CurrentMove;
    g.WhiteFirst = start.WhiteToMove;
    const std::string fen = WriteFenPosition(start);
    if (fen != WriteFenPosition(TGameState{})) {
        g.Tags.emplace_back("SetUp", "1");
        g.Tags.emplace_back("FEN", fen);
    }
    g.Tags.insert(g.Tags.end(), more.begin(), more.end());
    // Each move is written against the position it was played from.
    TNotationBoard board;
    for (const TRecordedMove& m : moves) {
        TGameState before = m.Before;
        before.HistoryLength = 0;
        board.RestoreGameState(before);
        g.Moves.push_back(board.San(m.Move));
    }
    return g;
}

bool PlayPgn(const TPgnGame& game, TGameState& start, std::vector<TMove>& moves,
             std::string& error) {
    TGameState s;
    const std::string fen = game.Tag("FEN");
    if (!fen.empty() && !ReadFenPosition(fen, s, error)) {
        error = "its FEN tag is refused: " + error;
        return false;
    }
    TNotationBoard board;
    board.RestoreGameState(s);
    // Collections hold games played on past a repetition nobody claimed.
    board.SetRepetitionEndsGame(false);
    std::vector<TMove> played;
    played.reserve(game.Moves.size());
    for (const std::string& san : game.Moves) {
        const std::string label =
            std::to_string(board.CurrentMove()) + (board.WhiteToMove() ? ". " : "... ") + san;
        TMove m;
        std::string reason;
        if (!board.ReadSan(san, m, reason) || !board.Play(m)) {
            error = "move " + label + " " + (reason.empty() ? "is not a legal move" : reason);
            return false;
        }
        played.push_back(m);
    }
    start = s;
    moves = std::move(played);
    return true;
}
