// UCI and XBoard players.

#include "MatchPlayer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>

namespace {

// Drives chess programs through two line protocols behind one player interface, and parses the
// texts that describe players and time controls. FromDescription builds the player without
// launching it; Start then launches the program and shakes hands, NewGame prepares each game, and
// Move asks for one move. Start also stores the time control that the later calls use. A ready or
// ping exchange after setup reads away old output, so an answer from one game is not taken for a
// move in the next. This limit, in milliseconds, covers the waits for those replies.
constexpr int64_t HelloMs = 10000;

// Empty parts in the middle are kept, but a separator at the very end adds none: "uci:" gives just
// "uci". An empty text gives no parts.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, sep);)
        out.push_back(part);
    return out;
}

// One time limit for all the lines of an answer.
class TDeadline {
public:
    explicit TDeadline(int64_t ms)
        : FEnd(std::chrono::steady_clock::now() + std::chrono::milliseconds(ms)) {}
    // Never negative: once the time is up, a read with 0 can still deliver lines that are already
    // buffered.
    int64_t Left() const {
        return std::max<int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     FEnd - std::chrono::steady_clock::now())
                                     .count(),
                                 0);
    }

private:
    std::chrono::steady_clock::time_point FEnd;
};

// Some XBoard programs castle in SAN ("O-O", "0-0-0") even in coordinate mode.
std::string CoordinateCastling(const std::string& move, bool white) {
    // The text names no rank, so the side supplies it: "O-O" becomes e1g1 for White, and "0-0-0"
    // becomes e8c8 for Black.
    const std::string rank = white ? "1" : "8";
    if (move == "O-O" || move == "0-0") return "e" + rank + "g" + rank;
    if (move == "O-O-O" || move == "0-0-0") return "e" + rank + "c" + rank;
    return move;
}

bool StartsWith(const std::string& text, const std::string& head) {
    // Searching backwards from position 0 can match only at the start, so the rest of the text is
    // not scanned.
    return text.rfind(head, 0) == 0;
}

std::string BaseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Sends the whole game from the start position on each turn, so it need not track which moves the
// program has seen.
class TUciPlayer : public TMatchPlayer {
public:
    TUciPlayer(std::string program, std::vector<std::string> options)
        : FProgram(std::move(program)), FOptions(std::move(options)) {
        // The options join the name, so two players running the same program with different
        // settings can be told apart.
        FName = BaseName(FProgram);
        for (const std::string& o : FOptions)
            FName += " " + o;
    }

    // The order follows the protocol: options may be set only after uciok, and readyok confirms
    // that the program has dealt with them.
    bool Start(const TTimeControl& tc, std::string& error) override {
        FControl = tc;
        if (!FProcess.Start(FProgram)) {
            error = "cannot start " + FProgram;
            return false;
        }
        FProcess.Send("uci");
        if (!WaitFor("uciok", HelloMs)) {
            error = FProgram + " did not answer uci";
            return false;
        }
        for (const std::string& o : FOptions) {
            // Only the first equals sign splits: "Hash=64" becomes "setoption name Hash value 64".
            // An option without one is sent by name alone, as UCI buttons need.
            const size_t eq = o.find('=');
            FProcess.Send("setoption name " + o.substr(0, eq) +
                          (eq == std::string::npos ? "" : " value " + o.substr(eq + 1)));
        }
        FProcess.Send("isready");
        if (!WaitFor("readyok", HelloMs)) {
            error = FProgram + " did not answer isready";
            return false;
        }
        return true;
    }

    void NewGame() override {
        // A search left running by the last game (its side lost on time)
        // answers the stop before the readyok: its move is read and dropped.
        FProcess.Send("stop");
        FProcess.Send("ucinewgame");
        FProcess.Send("isready");
        WaitFor("readyok", HelloMs);
    }

    bool Move(const TTurn& turn, int64_t timeoutMs, std::string& move, bool& resigned) override {
        resigned = false;
        std::string position = "position startpos";
        if (!turn.Moves->empty()) {
            position += " moves";
            for (const std::string& m : *turn.Moves)
                position += " " + m;
        }
        FProcess.Send(position);
        if (FControl.MoveTimeMs > 0) {
            FProcess.Send("go movetime " + std::to_string(FControl.MoveTimeMs));
        } else {
            // The turn holds own and other time, while UCI wants White's and Black's, so they swap
            // when Black is to move.
            const int64_t white = turn.WhiteToMove ? turn.OwnMs : turn.OtherMs;
            const int64_t black = turn.WhiteToMove ? turn.OtherMs : turn.OwnMs;
            std::string go =
                "go wtime " + std::to_string(white) + " btime " + std::to_string(black);
            if (FControl.IncMs > 0)
                go += " winc " + std::to_string(FControl.IncMs) + " binc " +
                      std::to_string(FControl.IncMs);
            if (turn.MovesToGo > 0) go += " movestogo " + std::to_string(turn.MovesToGo);
            FProcess.Send(go);
        }
        std::string line;
        // Set once, outside the loop, so a stream of info lines cannot extend the time for the
        // move.
        const TDeadline deadline(timeoutMs);
        while (FProcess.ReadLine(line, deadline.Left())) {
            if (!StartsWith(line, "bestmove ")) continue;
            // Takes the first word after the head: "bestmove e2e4 ponder e7e5" gives e2e4.
            std::istringstream in(line.substr(9));
            in >> move;
            // Programs write these forms when they have no move to play; they count as no answer.
            return !move.empty() && move != "0000" && move != "(none)";
        }
        return false;
    }

private:
    std::string FProgram;
    std::vector<std::string> FOptions;
    TTimeControl FControl;

    // Wants the whole line to match and drops the others, such as the id and option lines before
    // uciok.
    bool WaitFor(const std::string& word, int64_t ms) {
        std::string line;
        while (FProcess.ReadLine(line, ms))
            if (line == word) return true;
        return false;
    }
};

// XBoard programs play in force mode: the runner sends every move, and at
// the program's turn its clocks and "go"; after its answer, "force" again.
class TXboardPlayer : public TMatchPlayer {
public:
    explicit TXboardPlayer(std::string program) : FProgram(std::move(program)) {
        FName = BaseName(FProgram);
    }

    bool Start(const TTimeControl& tc, std::string& error) override {
        FControl = tc;
        if (!FProcess.Start(FProgram)) {
            error = "cannot start " + FProgram;
            return false;
        }
        FProcess.Send("xboard");
        FProcess.Send("protover 2");
        // Features until "done=1", or a short silence from an old program.
        std::string line;
        while (FProcess.ReadLine(line, 2000))
            if (line.find("done=1") != std::string::npos) break;
        // The pong shows that the program has worked through everything sent before it, whether or
        // not it announced its features.
        FProcess.Send("ping 1");
        while (FProcess.ReadLine(line, HelloMs))
            if (line == "pong 1") return true;
        error = FProgram + " did not answer ping";
        return false;
    }

    void NewGame() override {
        FProcess.Send("new");
        // "new" sets the program to play Black by itself; force stops it from answering moves
        // until "go".
        FProcess.Send("force");
        // Turns off thinking on the opponent's time.
        FProcess.Send("easy");
        if (FControl.MoveTimeMs > 0) {
            // "st" is sent in whole seconds and at least 1: 2500 ms gives 2, and 300 ms gives 1.
            FProcess.Send("st " + std::to_string(std::max<int64_t>(FControl.MoveTimeMs / 1000, 1)));
        } else {
            // "level" takes the base in minutes, with seconds after a colon: 300 s is sent as "5"
            // and 90 s as "1:30".
            const int64_t seconds = FControl.BaseMs / 1000;
            const std::string base =
                seconds % 60 ? std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60)
                             : std::to_string(seconds / 60);
            // A part of a second as a decimal: most programs read it.
            std::string inc = std::to_string(FControl.IncMs / 1000);
            // An increment of 500 ms is sent as "0.5", one of 2000 ms as plain "2".
            if (FControl.IncMs % 1000) {
                char text[16];
                std::snprintf(text, sizeof text, "%.3g", double(FControl.IncMs) / 1000);
                inc = text;
            }
            FProcess.Send("level " + std::to_string(FControl.Moves) + " " + base + " " + inc);
        }
        // "new" has emptied the program's board, so the next Move must send the opening from its
        // first move.
        FSent = 0;
        // A move of the last game still on its way is read and dropped.
        FProcess.Send("ping 2");
        std::string line;
        while (FProcess.ReadLine(line, HelloMs))
            if (line == "pong 2") break;
    }

    // Brings the program's board up to date before "go": at first this sends the whole opening,
    // later just the opponent's last move. A resignation returns false with resigned set, so
    // callers must look at that flag first.
    bool Move(const TTurn& turn, int64_t timeoutMs, std::string& move, bool& resigned) override {
        resigned = false;
        for (; FSent < turn.Moves->size(); ++FSent)
            FProcess.Send((*turn.Moves)[FSent]);
        if (FControl.MoveTimeMs <= 0) {
            // XBoard clocks count hundredths of a second: 60000 ms is sent as 6000.
            FProcess.Send("time " + std::to_string(std::max<int64_t>(turn.OwnMs / 10, 0)));
            FProcess.Send("otim " + std::to_string(std::max<int64_t>(turn.OtherMs / 10, 0)));
        }
        FProcess.Send("go");
        std::string line;
        bool answered = false;
        const TDeadline deadline(timeoutMs);
        while (FProcess.ReadLine(line, deadline.Left())) {
            if (StartsWith(line, "move ")) {
                move = CoordinateCastling(line.substr(5), turn.WhiteToMove);
                answered = true;
                break;
            }
            if (line == "resign" || line.find("resigns") != std::string::npos) {
                resigned = true;
                break;
            }
        }
        // Sent after every outcome, a timeout included; otherwise the program would reply by
        // itself to the next move it is given.
        FProcess.Send("force");
        if (answered) ++FSent; // its own move is on its board already
        return answered;
    }

private:
    std::string FProgram;
    TTimeControl FControl;
    // How many of the game's moves the program's board already holds, and so the index of the next
    // one to send.
    size_t FSent = 0;
};

} // namespace

// Reads "0.5s" as 500 ms a move, and "40/300+2" as 40 moves in 300000 ms with 2000 ms added per
// move; the count and the increment are optional.
bool TTimeControl::Parse(const std::string& text, TTimeControl& out) {
    TTimeControl tc;
    try {
        if (!text.empty() && text.back() == 's') {
            tc.MoveTimeMs = int64_t(std::stod(text.substr(0, text.size() - 1)) * 1000);
            out = tc;
            return tc.MoveTimeMs > 0;
        }
        std::string rest = text;
        const size_t slash = rest.find('/');
        if (slash != std::string::npos) {
            tc.Moves = std::stoi(rest.substr(0, slash));
            rest = rest.substr(slash + 1);
        }
        const size_t plus = rest.find('+');
        tc.BaseMs = int64_t(std::stod(rest.substr(0, plus)) * 1000);
        if (plus != std::string::npos) tc.IncMs = int64_t(std::stod(rest.substr(plus + 1)) * 1000);
    } catch (...) {
        // Text that is not a number, or is out of range, makes stod or stoi throw; out is then
        // left as it was.
        return false;
    }
    out = tc;
    return tc.BaseMs > 0 && tc.Moves >= 0;
}

// Base time is shown in whole seconds but the increment in milliseconds: "40 moves in 300 s + 2000
// ms a move".
std::string TTimeControl::Text() const {
    if (MoveTimeMs > 0) return std::to_string(MoveTimeMs) + " ms a move";
    std::string t = (Moves > 0 ? std::to_string(Moves) + " moves in " : std::string()) +
                    std::to_string(BaseMs / 1000) + " s";
    if (IncMs > 0) t += " + " + std::to_string(IncMs) + " ms a move";
    return t;
}

std::unique_ptr<TMatchPlayer> TMatchPlayer::FromDescription(const std::string& description,
                                                            std::string& error) {
    // "uci:prog:Hash=64" splits into the protocol, the program and one option. The colon separates
    // the parts, so neither a path nor an option can contain one.
    const std::vector<std::string> parts = Split(description, ':');
    if (parts.size() >= 2 && parts[0] == "uci")
        return std::make_unique<TUciPlayer>(
            parts[1], std::vector<std::string>(parts.begin() + 2, parts.end()));
    if (parts.size() == 2 && parts[0] == "xboard") return std::make_unique<TXboardPlayer>(parts[1]);
    error =
        "a player is uci:PROGRAM[:Option=Value]... or xboard:PROGRAM, not '" + description + "'";
    return nullptr;
}
