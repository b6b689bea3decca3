/*
 * Runs one command of the rules checker, chosen by the first argument, and returns its exit
 * status. Both commands parse the FEN through LoadFenArgument into a fresh TChessRules. The legal
 * command then only prints a list, while play hooks up event printing first and makes the moves
 * one by one, so the events come out in the order they fire. Results go to out and complaints to
 * err, which keeps the output usable when a command fails part way.
 */
#include "RulesCli.h"

#include "ChessRules.h"
#include "EventLog.h"
#include "Fen.h"

#include <algorithm>
#include <cstring>
#include <ostream>

namespace {

constexpr const char* kUsage =
    "usage: varnock-rules legal \"<FEN>\"\n"
    "       varnock-rules play \"<FEN>\" <uci moves...>\n"
    "  legal  prints the legal moves, one per line, sorted\n"
    "  play   plays the moves, prints each game event, then the resulting FEN\n"
    "         (the game goes on from the FEN's half-move clock and move number)\n";

struct UciMove {
    Square From = Square::None;
    Square To = Square::None;
    char Promotion = 0;
};

// Checks form only: two squares and an optional lower-case piece letter, so "e7e8q" passes and
// "e7e8Q" does not. Whether the move is legal is left to RunPlay.
bool ParseUci(const std::string& text, UciMove& move) {
    if (text.size() != 4 && text.size() != 5) return false;
    move.From = ParseSquare(std::string_view(text).substr(0, 2));
    move.To = ParseSquare(std::string_view(text).substr(2, 2));
    move.Promotion = text.size() == 5 ? text[4] : 0;
    if (move.Promotion && std::strchr("nbrq", move.Promotion) == nullptr) return false;
    return move.From != Square::None && move.To != Square::None;
}

bool LoadFenArgument(TChessRules& rules, const std::string& fen, std::ostream& err,
                     bool keepCounters = false) {
    FenState state;
    std::string error;
    if (!ParseFen(fen, state, error)) {
        err << "varnock-rules: malformed FEN: " << error << "\n";
        return false;
    }
    if (keepCounters)
        LoadFenWithCounters(rules, state);
    else
        LoadFen(rules, state);
    return true;
}

int RunLegal(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        err << kUsage;
        return 2;
    }
    TChessRules rules;
    if (!LoadFenArgument(rules, args[1], err)) return 2;
    for (const std::string& move : LegalMovesUci(rules))
        out << move << "\n";
    return 0;
}

// Prints every game event as one line: name, squares, piece letter.
void PrintEvents(TChessRules& rules, std::ostream& out, const char& promotionAnswer) {
    LogGameEvents(
        rules, [&out](const std::string& line) { out << line << "\n"; },
        [&promotionAnswer] { return promotionAnswer; });
}

int RunPlay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() < 2) {
        err << kUsage;
        return 2;
    }
    TChessRules rules;
    if (!LoadFenArgument(rules, args[1], err, true)) return 2;
    char promotionAnswer = 0;
    PrintEvents(rules, out, promotionAnswer);
    // Each move is parsed just before it is played. A malformed third move therefore ends the run
    // after the events of the first two are already printed.
    for (size_t i = 2; i < args.size(); ++i) {
        UciMove move;
        if (!ParseUci(args[i], move)) {
            err << "varnock-rules: malformed move '" << args[i] << "'\n";
            return 2;
        }
        // MakeMove takes only squares, so a stray piece letter has to be refused here, before the
        // move changes the position.
        if (move.Promotion && !IsPawnOntoLastRank(rules, move.From, move.To)) {
            err << "varnock-rules: illegal move '" << args[i] << "' (not a promotion) in "
                << FenOf(rules) << "\n";
            return 1;
        }
        // Set before MakeMove, since the promotion callback reads it. It is overwritten for every
        // move, with 0 when there is no letter, so an earlier answer cannot linger.
        promotionAnswer = move.Promotion;
        if (!rules.MakeMove(move.From, move.To)) {
            err << "varnock-rules: illegal move '" << args[i] << "' in " << FenOf(rules) << "\n";
            return 1;
        }
    }
    out << FenOf(rules) << "\n";
    return 0;
}

} // namespace

int RunRulesCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!args.empty() && args[0] == "legal") return RunLegal(args, out, err);
    if (!args.empty() && args[0] == "play") return RunPlay(args, out, err);
    err << kUsage;
    return 2;
}
