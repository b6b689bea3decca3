// The UCI protocol: dispatch, options, the position command, go and
// ponderhit, and the info lines.

#include "UciEngine.h"

#include "BenchPositions.h"
#include "BookChoice.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <random>

namespace {

// Reads the client's commands and answers them, changes a setting, or makes a job of them. One
// thread reads and dispatches; searches, perft and bench go through Submit to the worker. A job
// carries copies of the game and options it needs, so a later position command cannot disturb it.
// The runner's tables are changed only while the worker is idle: ucinewgame stops it first, and
// setoption is refused while it is busy. Both threads write through Send.
const std::string NoPosition = "no position: the last position command was refused";

} // namespace

std::string ScoreText(int32_t score) {
    // The score's distance from MateScore is in plies and UCI wants moves: MateScore - 3 gives (3
    // + 1) / 2, "mate 2". The mated side counts an even number of plies and needs no rounding up:
    // -MateScore + 4 gives "mate -2".
    if (score > MateScore - MaxPly) return "mate " + std::to_string((MateScore - score + 1) / 2);
    if (score < -MateScore + MaxPly) return "mate -" + std::to_string((MateScore + score) / 2);
    return "cp " + std::to_string(score);
}

TUciEngine::TUciEngine(std::ostream& out)
    : FOut(out), FRunner(std::make_unique<TSearchRunner>()),
      FChecker(std::make_unique<TEngineBoard>()), FBookCheck(std::make_unique<TChessSearch>()) {
    std::random_device random;
    // A draw gives 32 bits, so the first is widened before the shift and the two together fill the
    // seed.
    FBookSeed = uint64_t(random()) << 32 | random();
    std::string error;
    TEnginePosition start;
    // FHasPosition begins as true, so a go before any position command needs a real game here: the
    // start position.
    ReadPlayableFen(StartFen, start, error);
    FGame = TGamePositions(start);
}

void TUciEngine::Send(const std::string& line) {
    // The lock covers the text, its line end and the flush. WorkerLoop and SetOption call this
    // with FStateLock held, which fixes the order of the two locks: nothing in here may take
    // FStateLock.
    std::lock_guard<std::mutex> lock(FOutLock);
    FOut << line << '\n' << std::flush;
}

void TUciEngine::Error(const std::string& text) {
    Send("info string error: " + text);
}

void TUciEngine::Run(std::istream& in) {
    in.tie(nullptr);
    std::string line;
    while (std::getline(in, line)) {
        if (!Command(line)) break;
    }
    // When the input ends without a quit, the jobs are still to be stopped; after a quit none are
    // left and this returns at once.
    StopSearch();
}

bool TUciEngine::Command(const std::string& line) {
    std::vector<std::string> words = Words(line);
    if (words.empty()) return true;
    const std::string& cmd = words[0];
    // Only blanks can stand before the first word, so the first match of cmd is that word itself:
    // "  go depth 5" leaves " depth 5".
    const std::string rest = line.substr(line.find(cmd) + cmd.size());

    if (cmd == "uci") {
        Uci();
    } else if (cmd == "isready") {
        // Answered without touching the queue, so the reply does not wait for a running search.
        Send("readyok");
    } else if (cmd == "ucinewgame") {
        // This returns once the queue has run dry. The worker uses the runner until then, so the
        // tables must not be cleared earlier.
        StopSearch();
        FRunner->Exact().ClearPV();
        FRunner->Strong().Clear();
        // A new game's first move must not wait for the table's memory.
        if (FStrongStyle) FRunner->Strong().AllocateTable();
    } else if (cmd == "setoption") {
        SetOption(rest);
    } else if (cmd == "position") {
        SetPosition(rest);
    } else if (cmd == "go") {
        Go(rest);
    } else if (cmd == "stop") {
        StopSearch();
    } else if (cmd == "ponderhit") {
        PonderHit();
    } else if (cmd == "quit") {
        StopSearch();
        return false;
    } else if (cmd == "debug" || cmd == "register") {
        // Nothing to debug or register: ignored, as the protocol allows.
    } else if (cmd == "bench") {
        // "bench [depth]": the exact search; "bench strong [depth]": the strong one.
        const bool strong = words.size() > 1 && words[1] == "strong";
        // "bench 6" has its depth in word 1, "bench strong 6" in word 2. Without that word the
        // default depth stands.
        const size_t depthWord = strong ? 2 : 1;
        int64_t depth = strong ? StrongBenchDepth : BenchDepth;
        if (words.size() > depthWord && !ParseNumber(words[depthWord], 1, MaxGoDepth, depth)) {
            Error("bench depth must be a number from 1 to " + std::to_string(MaxGoDepth));
            return true;
        }
        TJob job;
        job.Kind = TJob::Bench;
        job.Depth = int(depth);
        job.StrongBench = strong;
        Submit(std::move(job));
    } else if (cmd == "d") {
        Send("info string " + (FHasPosition ? FenOf(FGame.Current()) : std::string("no position")));
    } else {
        Send("info string unknown command '" + cmd + "' ignored");
    }
    return true;
}

std::string StrengthText(const TStrengthLimit& limit) {
    return "UCI_Elo " + std::to_string(limit.Elo) + ": at most " + std::to_string(limit.Nodes) +
           " nodes, depth " + std::to_string(limit.Depth) + ", margin " +
           std::to_string(limit.Margin) + " cp" + (limit.Blind ? ", on sight" : "") +
           (limit.Paced ? ", paced" : "") + ", seed " + std::to_string(limit.Seed);
}

// SetOption checks the same ranges and the fields start with the same defaults, so a changed
// number here, such as the 5 of MultiPV or the 200 of Move Overhead, must be changed there too.
void TUciEngine::Uci() {
    Send("id name Varnock");
    Send("id author the Varnock developers");
    // No Ponder option: clients then do not ponder, though "go ponder" works.
    // The overhead covers the client's adapter and a loaded machine: at a
    // load of 12 on two cores, answers came up to 120 ms after the deadline.
    Send("option name Move Overhead type spin default 200 min 0 max 5000");
    Send("option name Clear Hash type button");
    Send("option name Style type combo default Strong var Strong var Exact");
    Send("option name Hash type spin default " +
         std::to_string(TTranspositionTable::DefaultMegabytes) + " min " +
         std::to_string(TTranspositionTable::MinMegabytes) + " max " +
         std::to_string(TTranspositionTable::MaxMegabytes));
    Send("option name UCI_LimitStrength type check default false");
    Send("option name UCI_Elo type spin default " + std::to_string(EloFullStrength) + " min " +
         std::to_string(EloLevelLowest) + " max " + std::to_string(EloFullStrength));
    // A limited strength holds its answer for a player's thinking time; off
    // for quick matches (the moves stay the same).
    Send("option name Human Pace type check default true");
    // Off by default: a client plays from its own book, or wants the engine's moves.
    Send("option name OwnBook type check default false");
    Send("option name MultiPV type spin default 1 min 1 max 5");
    // The client takes this line as the end of the list, so every option must be sent before it.
    Send("uciok");
}

void TUciEngine::SetOption(const std::string& args) {
    const std::vector<std::string> words = Words(args);
    std::string name, value;
    std::string* into = nullptr;
    // The pointer says which text the next word joins. Words are rejoined with one blank: "name
    // Move Overhead value 100" gives "Move Overhead" and "100". Words before "name" are dropped,
    // and a second "value" becomes part of the value.
    for (const std::string& w : words) {
        if (w == "name" && into == nullptr) {
            into = &name;
        } else if (w == "value" && into == &name) {
            into = &value;
        } else if (into) {
            *into += (into->empty() ? "" : " ") + w;
        }
    }
    {
        // FBusy also covers jobs still waiting. The lock may be released after the check because
        // jobs are submitted by this same thread, so none can start while the option changes.
        std::lock_guard<std::mutex> lock(FStateLock);
        if (FBusy) {
            Error("setoption during a search is ignored");
            return;
        }
    }
    auto lower = [](std::string text) {
        for (char& c : text)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    if (name == "Clear Hash") {
        FRunner->Exact().ClearPV();
        FRunner->Strong().Clear();
    } else if (name == "Style") {
        // The value may come in any case, but the option's name must match exactly. The next go
        // copies the style into its job.
        if (lower(value) == "strong" || lower(value) == "exact")
            FStrongStyle = lower(value) == "strong";
        else
            Error("Style must be Strong or Exact");
    } else if (name == "Hash") {
        int64_t megabytes = 0;
        if (ParseNumber(value, int64_t(TTranspositionTable::MinMegabytes),
                        int64_t(TTranspositionTable::MaxMegabytes), megabytes))
            FRunner->Strong().SetHashSize(size_t(megabytes));
        else
            Error("Hash needs a number from " + std::to_string(TTranspositionTable::MinMegabytes) +
                  " to " + std::to_string(TTranspositionTable::MaxMegabytes));
    } else if (name == "UCI_LimitStrength") {
        if (lower(value) == "true" || lower(value) == "false")
            FLimitStrength = lower(value) == "true";
        else
            Error("UCI_LimitStrength must be true or false");
    } else if (name == "OwnBook") {
        if (lower(value) == "true" || lower(value) == "false")
            FOwnBook = lower(value) == "true";
        else
            Error("OwnBook must be true or false");
    } else if (name == "UCI_Elo") {
        // ParseNumber writes FElo only on success, so a refused number leaves the previous one in
        // force; MultiPV and Move Overhead rely on this too. The Elo has an effect only with
        // UCI_LimitStrength on and the Strong style.
        if (!ParseNumber(value, EloLevelLowest, EloFullStrength, FElo))
            Error("UCI_Elo needs a number from " + std::to_string(EloLevelLowest) + " to " +
                  std::to_string(EloFullStrength));
    } else if (name == "Human Pace") {
        if (lower(value) == "true" || lower(value) == "false")
            FHumanPace = lower(value) == "true";
        else
            Error("Human Pace must be true or false");
    } else if (name == "MultiPV") {
        if (!ParseNumber(value, 1, 5, FMultiPV)) Error("MultiPV needs a number from 1 to 5");
    } else if (name == "Move Overhead") {
        if (!ParseNumber(value, 0, 5000, FOverhead))
            Error("Move Overhead needs a number from 0 to 5000");
    } else {
        Send("info string unknown option '" + name + "' ignored");
    }
}

void TUciEngine::SetPosition(const std::string& args) {
    // A refused command leaves no position: playing on from the previous one
    // would answer for the wrong side or the wrong game.
    FHasPosition = false;
    std::vector<std::string> words = Words(args);
    TEnginePosition position;
    std::string error;
    size_t i = 0;
    if (i < words.size() && words[i] == "startpos") {
        ReadPlayableFen(StartFen, position, error);
        ++i;
    } else if (i < words.size() && words[i] == "fen") {
        std::string fen;
        // Afterwards i stands at "moves" or past the last word, so the check for a different word
        // further down can fail only after startpos.
        for (++i; i < words.size() && words[i] != "moves"; ++i)
            fen += words[i] + ' ';
        if (!ReadPlayableFen(fen, position, error)) {
            Error("bad FEN: " + error);
            return;
        }
    } else {
        Error("position needs startpos or fen");
        return;
    }
    // The FEN's half-move count, when it gives one.
    int64_t halfmoves = 0;
    // The board, side, castling and en passant fields are words 1 to 4, the half-move count word
    // 5. When "moves" follows a FEN of four fields, word 5 is "moves" itself; ParseNumber refuses
    // it and the count stays 0.
    if (words[0] == "fen" && words.size() > 5) ParseNumber(words[5], 0, 100000, halfmoves);
    TGamePositions game(position, int(std::min<int64_t>(halfmoves, TGamePositions::MaxHalfmoves)));
    if (i < words.size()) {
        if (words[i] != "moves") {
            Error("position: expected 'moves', found '" + words[i] + "'");
            return;
        }
        for (++i; i < words.size(); ++i) {
            // The position advances in place, so each move is judged on the board left by the
            // moves before it. FChecker belongs to this thread, so this can run during a search.
            if (!ApplyMove(*FChecker, position, words[i], error)) {
                Error(error);
                return;
            }
            game.MovedTo(position);
        }
    }
    // The game was built in a local, so a bad move halfway through the list never leaves FGame
    // half updated.
    FGame = std::move(game);
    FHasPosition = true;
}

void TUciEngine::Go(const std::string& args) {
    const std::vector<std::string> words = Words(args);
    TJob job;
    std::string error;
    // This fails only for a bad perft, so an invalid command always ends in the perft branch and
    // its unfilled limits are not used.
    const bool valid = ParseGo(words, job.Limits, error);
    bool perft = false;
    for (const std::string& w : words)
        perft = perft || w == "perft";
    if (perft) {
        // No client waits for a bestmove after perft, so a refusal is reported here and nothing is
        // queued.
        if (!valid || !FHasPosition) {
            Error(valid ? NoPosition : error);
            return;
        }
        job.Kind = TJob::Perft;
        job.Depth = job.Limits.Perft;
        job.Game = FGame;
        Submit(std::move(job));
        return;
    }
    // Every search command gets its bestmove, even a refused one: a client
    // waits for it.
    if (!FHasPosition) {
        // Queued like a search, so that its error and its bestmove come after the answers to
        // earlier commands.
        job.Kind = TJob::Refused;
        job.Why = NoPosition;
        Submit(std::move(job));
        return;
    }
    job.Game = FGame;
    job.Strong = FStrongStyle;
    if (FLimitStrength && FStrongStyle) {
        // Submit will number this job FLastId + 1. The factor is odd, so the product differs from
        // job to job even when it wraps at 64 bits, and the same series of commands passes the
        // same seeds again.
        job.Strength = StrengthForElo(int(FElo), 0x9E3779B97F4A7C15ull * (FLastId + 1));
        // Human Pace can take the pacing away from a strength that has it, but never adds it.
        job.Strength.Paced = job.Strength.Paced && FHumanPace;
    }
    job.Overhead = FOverhead;
    job.MultiPV = int(FMultiPV);
    // A search without end waits for "stop", whatever the book says.
    if (FOwnBook && !job.Limits.Infinite && !job.Limits.Ponder) {
        // The lookup has its own search object because the worker may be using the runner for an
        // earlier go. A move found here still goes through the queue and keeps its turn; without
        // one the job remains a search.
        const auto book = ChooseBookMove(*FBookCheck, TOpeningTable::Builtin(), FGame.Current(),
                                         FBookSeed + FLastId * 0x9E3779B97F4A7C15ull);
        if (book) {
            job.Kind = TJob::Book;
            job.Answer = *book;
        }
    }
    Submit(std::move(job));
}

void TUciEngine::PonderHit() {
    std::lock_guard<std::mutex> lock(FStateLock);
    if (!FPondering) {
        // The hit belongs to a pondering search still waiting its turn.
        for (TJob& job : FQueue) {
            // The first pondering search in the queue takes the hit. With Ponder cleared, BeginJob
            // starts it with its clock running. If there is none, the hit changes nothing.
            if (job.Kind != TJob::Search || !job.Limits.Ponder) continue;
            job.Limits.Ponder = false;
            // With the old time, the opponent's thinking would be charged to our clock.
            job.GoTime = Clock::now();
            break;
        }
        return;
    }
    // The opponent played the expected move: our clock runs from now.
    FPondering = false;
    // The search may still be running, and its clock is released now, or it may be finished and
    // holding its bestmove in WaitForRelease, where the notify below wakes it.
    FRunner->ReleaseClock();
    FStateCv.notify_all();
}

std::vector<std::string> TUciEngine::InfoLines(const TIterationReport& r, Clock::time_point goTime,
                                               int multiPV) const {
    // SearchJob passes the job's GoTime, so the time includes the wait in the queue since then.
    const int64_t ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - goTime).count();
    std::vector<TSearchLine> lines = r.Lines;
    // A report without lines still gives one info line, with a default score and an empty pv.
    if (lines.empty()) lines.emplace_back();
    std::vector<std::string> out;
    for (size_t i = 0; i < lines.size(); ++i) {
        const TSearchLine& pv = lines[i];
        const int length = int(pv.Moves.size());
        // The line's length stands for the selective depth: it includes the
        // quiescence captures at its end.
        std::string line = "info depth " + std::to_string(r.Depth) + " seldepth " +
                           std::to_string(std::max(r.Depth, length));
        if (multiPV > 1) line += " multipv " + std::to_string(i + 1);
        // Nodes and time belong to the whole iteration and are repeated in each line. 50000 nodes
        // in 250 ms give 50000 * 1000 / 250 = 200000 nps; 0 ms counts as 1 to avoid dividing by
        // zero.
        line += " score " + ScoreText(pv.Score) + " nodes " + std::to_string(r.Nodes) + " nps " +
                std::to_string(r.Nodes * 1000 / uint64_t(ms > 0 ? ms : 1)) + " time " +
                std::to_string(ms) + " pv";
        for (EngineMove m : pv.Moves)
            line += ' ' + MoveText(m);
        out.push_back(std::move(line));
    }
    return out;
}
