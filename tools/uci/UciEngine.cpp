// UCI command handling, the worker's jobs and the clock.

#include "UciEngine.h"

#include "BenchPositions.h"
#include "BookChoice.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iostream>
#include <random>

namespace {

std::string ScoreText(int32_t score) {
    if (score > MateScore - MaxPly) return "mate " + std::to_string((MateScore - score + 1) / 2);
    if (score < -MateScore + MaxPly) return "mate -" + std::to_string((MateScore + score) / 2);
    return "cp " + std::to_string(score);
}

uint64_t Mix(uint64_t hash, uint64_t value) {
    // FNV-1a over the eight bytes of value.
    for (int i = 0; i < 8; ++i) {
        hash ^= (value >> (8 * i)) & 0xFF;
        hash *= 0x100000001B3ull;
    }
    return hash;
}

// Below this depth a subtree is counted by the engine in one call: it is
// short enough for a stop to wait for.
constexpr int PerftChunkDepth = 3;

const std::string NoPosition = "no position: the last position command was refused";

// A side this far ahead avoids bringing back a position of the game (which
// lets the opponent repeat it a third time) when another move
// keeps it ahead by at least the second margin, by a short search.
constexpr int32_t RepetitionAhead = 50;
constexpr int32_t RepetitionKeep = 25;
constexpr int RepetitionProbeDepth = 2;

// Adds the leaves below the engine's current node; false once stop was raised.
bool CountLeaves(TEngineBoard& e, int depth, const std::atomic<bool>& stop, uint64_t& leaves) {
    if (depth <= PerftChunkDepth) {
        leaves += e.Perft(depth);
        return !stop;
    }
    TMoveSet moves;
    e.LegalMoves(moves);
    for (EngineMove m : moves) {
        if (stop) return false;
        e.DoMove(m);
        const bool complete = CountLeaves(e, depth - 1, stop, leaves);
        e.UndoMove();
        if (!complete) return false;
    }
    return true;
}

// One search per bench position, each readied by ready(engine) on its
// position; the signature mixes each search's nodes, move and score, and the
// completed depth of a search that tells it.
template <class Engine, class Ready>
TBenchResult BenchEach(Engine& engine, int depth, const std::atomic<bool>* cancel, Ready ready) {
    TBenchResult result;
    result.Signature = 0xCBF29CE484222325ull;
    const auto start = std::chrono::steady_clock::now();
    for (const char* fen : BenchPositions) {
        TEnginePosition position;
        std::string error;
        if (!ReadPlayableFen(fen, position, error)) continue;
        ready(engine);
        engine.AttachPosition(position.Refs(&depth));
        engine.ClearStop();
        // Read after clearing the flag: a stop raised meanwhile is not lost.
        if (cancel && *cancel) {
            result.Stopped = true;
            break;
        }
        engine.RunSearch();
        result.Nodes += engine.Nodes();
        result.Signature = Mix(result.Signature, engine.Nodes());
        result.Signature = Mix(result.Signature, engine.BestMove().Packed());
        result.Signature = Mix(result.Signature, uint32_t(engine.LastScore()));
        if constexpr (requires { engine.CompletedDepth(); })
            result.Signature = Mix(result.Signature, uint32_t(engine.CompletedDepth()));
    }
    result.Seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

} // namespace

TBenchResult RunBench(TChessSearch& engine, int depth, const std::atomic<bool>* cancel) {
    return BenchEach(engine, depth, cancel, [](TChessSearch& e) { e.ClearPV(); });
}

TBenchResult RunStrongBench(TStrongSearch& engine, int depth, const std::atomic<bool>* cancel) {
    return BenchEach(engine, depth, cancel, [](TStrongSearch& e) {
        e.Clear();
        e.SetStrength(TStrengthLimit{});
        e.SetGame({}, 0);
    });
}

TUciEngine::TUciEngine(std::ostream& out)
    : FOut(out), FEngine(std::make_unique<TChessSearch>()),
      FChecker(std::make_unique<TEngineBoard>()), FBookCheck(std::make_unique<TChessSearch>()),
      FProbe(std::make_unique<TChessSearch>()), FStrong(std::make_unique<TStrongSearch>()) {
    std::random_device random;
    FBookSeed = uint64_t(random()) << 32 | random();
    std::string error;
    ReadPlayableFen(StartFen, FPosition, error);
    FGame = {FPosition.Fen()};
    FGamePositions = {FPosition};
    FEngine->SetOnIteration([this](const SearchReport& r) { OnIteration(r); });
    FStrong->SetOnIteration([this](const SearchReport& r) { OnIteration(r); });
}

TUciEngine::~TUciEngine() {
    StopSearch();
}

void TUciEngine::Send(const std::string& line) {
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
    StopSearch();
}

bool TUciEngine::Command(const std::string& line) {
    std::vector<std::string> words = Words(line);
    if (words.empty()) return true;
    const std::string& cmd = words[0];
    const std::string rest = line.substr(line.find(cmd) + cmd.size());

    if (cmd == "uci") {
        Uci();
    } else if (cmd == "isready") {
        Send("readyok");
    } else if (cmd == "ucinewgame") {
        StopSearch();
        FEngine->ClearPV();
        FStrong->Clear();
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
        Send("info string " + (FHasPosition ? FPosition.Fen() : std::string("no position")));
    } else {
        Send("info string unknown command '" + cmd + "' ignored");
    }
    return true;
}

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
    Send("option name UCI_Elo type spin default " + std::to_string(StrongEloMax) + " min " +
         std::to_string(StrongEloMin) + " max " + std::to_string(StrongEloMax));
    // Off by default: a client plays from its own book, or wants the engine's moves.
    Send("option name OwnBook type check default false");
    Send("uciok");
}

void TUciEngine::SetOption(const std::string& args) {
    const std::vector<std::string> words = Words(args);
    std::string name, value;
    std::string* into = nullptr;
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
        FEngine->ClearPV();
        FStrong->Clear();
    } else if (name == "Style") {
        if (lower(value) == "strong" || lower(value) == "exact")
            FStrongStyle = lower(value) == "strong";
        else
            Error("Style must be Strong or Exact");
    } else if (name == "Hash") {
        int64_t megabytes = 0;
        if (ParseNumber(value, int64_t(TTranspositionTable::MinMegabytes),
                        int64_t(TTranspositionTable::MaxMegabytes), megabytes))
            FStrong->SetHashSize(size_t(megabytes));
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
        if (!ParseNumber(value, StrongEloMin, StrongEloMax, FElo))
            Error("UCI_Elo needs a number from " + std::to_string(StrongEloMin) + " to " +
                  std::to_string(StrongEloMax));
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
    std::vector<std::string> game = {position.Fen()};
    std::vector<TEnginePosition> positions = {position};
    // The FEN's half-move count, when it gives one.
    int64_t halfmoves = 0;
    if (words[0] == "fen" && words.size() > 5) ParseNumber(words[5], 0, 100000, halfmoves);
    if (i < words.size()) {
        if (words[i] != "moves") {
            Error("position: expected 'moves', found '" + words[i] + "'");
            return;
        }
        for (++i; i < words.size(); ++i) {
            // A pawn move or a capture starts the count again.
            const std::string& w = words[i];
            bool irreversible = false;
            if (w.size() >= 4 && w[0] >= 'a' && w[0] <= 'h' && w[1] >= '1' && w[1] <= '8' &&
                w[2] >= 'a' && w[2] <= 'h' && w[3] >= '1' && w[3] <= '8') {
                const char piece = position.Board[(8 - (w[1] - '0')) * 8 + (w[0] - 'a') + 1];
                const char target = position.Board[(8 - (w[3] - '0')) * 8 + (w[2] - 'a') + 1];
                irreversible = piece == 'P' || piece == 'p' || target != ' ';
            }
            if (!ApplyMove(*FChecker, position, w, error)) {
                Error(error);
                return;
            }
            halfmoves = irreversible ? 0 : halfmoves + 1;
            game.push_back(position.Fen());
            positions.push_back(position);
        }
    }
    FPosition = position;
    FGame = std::move(game);
    FGamePositions = std::move(positions);
    FHalfmoves = int(std::min<int64_t>(halfmoves, 1000));
    FHasPosition = true;
}

void TUciEngine::Submit(TJob job) {
    job.Id = ++FLastId;
    job.GoTime = Clock::now();
    {
        std::lock_guard<std::mutex> lock(FStateLock);
        if (FBusy) {
            FQueue.push_back(std::move(job));
            return;
        }
        FBusy = true;
    }
    // The previous job has written its last line and is ending.
    if (FWorker.joinable()) FWorker.join();
    FJob = std::move(job);
    {
        std::lock_guard<std::mutex> lock(FStateLock);
        BeginJob();
    }
    FWorker = std::thread([this] { WorkerLoop(); });
}

void TUciEngine::BeginJob() {
    const bool stopped = FJob.Id <= FStopUpTo;
    FStopRequested = stopped;
    FEngine->ClearStop();
    FStrong->ClearStop();
    if (stopped) RequestEngineStop();
    if (FJob.Kind != TJob::Search) return;
    // The clock counts from the command: the client's clock ran meanwhile.
    FPondering = FJob.Limits.Ponder;
    FSearchDone = false;
    FPlan = FJob.Strong ? PlanClock(FJob.Limits, FJob.Position.WhiteToMove, FJob.Overhead)
                        : PlanTime(FJob.Limits, FJob.Position.WhiteToMove, FJob.Overhead);
    FPacer = TIterationPacer(FPlan);
    FClockStart = FJob.GoTime;
}

void TUciEngine::WorkerLoop() {
    for (;;) {
        std::string last;
        switch (FJob.Kind) {
        case TJob::Search:
            last = SearchJob();
            break;
        case TJob::Refused:
            Error(FJob.Why);
            last = "bestmove 0000";
            break;
        case TJob::Book:
            Send("info string book move");
            last = "bestmove " + MoveText(FJob.Answer);
            break;
        case TJob::Perft:
            last = PerftJob(FJob.Depth);
            break;
        case TJob::Bench:
            last = BenchJob(FJob.Depth, FJob.StrongBench);
            break;
        }
        std::lock_guard<std::mutex> lock(FStateLock);
        Send(last);
        if (FQueue.empty()) {
            FBusy = false;
            return;
        }
        FJob = std::move(FQueue.front());
        FQueue.pop_front();
        BeginJob();
    }
}

void TUciEngine::Go(const std::string& args) {
    const std::vector<std::string> words = Words(args);
    TJob job;
    std::string error;
    const bool valid = ParseGo(words, job.Limits, error);
    bool perft = false;
    for (const std::string& w : words)
        perft = perft || w == "perft";
    if (perft) {
        if (!valid || !FHasPosition) {
            Error(valid ? NoPosition : error);
            return;
        }
        job.Kind = TJob::Perft;
        job.Depth = job.Limits.Perft;
        job.Position = FPosition;
        Submit(std::move(job));
        return;
    }
    // Every search command gets its bestmove, even a refused one: a client
    // waits for it.
    if (!FHasPosition) {
        job.Kind = TJob::Refused;
        job.Why = NoPosition;
        Submit(std::move(job));
        return;
    }
    job.Position = FPosition;
    job.Game = FGame;
    job.GamePositions = FGamePositions;
    job.Halfmoves = FHalfmoves;
    job.Strong = FStrongStyle;
    if (FLimitStrength) job.Strength = StrengthForElo(int(FElo), 0x9E3779B97F4A7C15ull * FLastId);
    job.Overhead = FOverhead;
    job.RootMoves = LegalMoves(*FChecker, FPosition, &job.RootInCheck);
    // A search without end waits for "stop", whatever the book says.
    if (FOwnBook && !job.Limits.Infinite && !job.Limits.Ponder) {
        const auto book =
            ChooseBookMove(*FBookCheck, TOpeningTable::Builtin(), FPosition.Refs(nullptr),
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
            if (job.Kind != TJob::Search || !job.Limits.Ponder) continue;
            job.Limits.Ponder = false;
            job.GoTime = Clock::now();
            break;
        }
        return;
    }
    // The opponent played the expected move: our clock runs from now.
    FPondering = false;
    FClockStart = Clock::now();
    FStateCv.notify_all();
}

std::string TUciEngine::SearchJob() {
    for (const std::string& why : FJob.Limits.Malformed)
        Error(why);
    for (const std::string& w : FJob.Limits.Ignored)
        Send("info string go: '" + w + "' ignored");
    if (FJob.Limits.SearchMoves)
        Send("info string go: searchmoves ignored, every move is searched");
    FSearchPosition = FJob.Position;
    FSearchGame = FJob.Game;
    FLimits = FJob.Limits;
    FSearchDepth = FLimits.SearchDepth();
    FLastCompleted = EngineMove{};
    FGoTime = FJob.GoTime;
    FRootMoves = FJob.RootMoves;
    FRootInCheck = FJob.RootInCheck;
    FEngine->AttachPosition(FSearchPosition.Refs(&FSearchDepth));
    if (FJob.Strong) PrepareStrongSearch();

    if (FRootMoves.empty()) {
        // Nothing to search: mated (mate 0) or stalemated (a draw).
        Send(FRootInCheck ? "info depth 0 score mate 0" : "info depth 0 score cp 0");
    } else {
        std::thread clock([this] { ClockWatch(); });
        if (FJob.Strong) {
            FStrong->RunSearch();
        } else {
            FEngine->RunSearch();
            // A stop may have cut an iteration, whose line is made up: the
            // next search must not start along it.
            if (FEngine->StopRequested()) FEngine->ClearPV();
        }
        {
            std::lock_guard<std::mutex> lock(FStateLock);
            FSearchDone = true;
        }
        FStateCv.notify_all();
        clock.join();
    }
    EngineMove best = FLastCompleted;
    if (FJob.Strong) {
        // Its answer stands even when the clock stopped an iteration, and
        // it has weighed repetitions itself. Without a legal move it has not
        // searched, and its answer is an older position's.
        if (!FRootMoves.empty()) best = FStrong->BestMove();
        if (best == EngineMove{} && !FRootMoves.empty()) best = FRootMoves.front();
    } else {
        if (best == EngineMove{} && !FRootMoves.empty()) best = FRootMoves.front();
        if (!FRootMoves.empty()) best = AvoidRepetition(best);
    }
    WaitForRelease();
    return "bestmove " + MoveText(best);
}

void TUciEngine::ClockWatch() {
    std::unique_lock<std::mutex> lock(FStateLock);
    while (!FSearchDone) {
        if (FPondering || !FPlan.Limited) {
            FStateCv.wait(lock);
            continue;
        }
        const auto deadline = FClockStart + std::chrono::milliseconds(FPlan.Hard);
        if (Clock::now() >= deadline) {
            RequestEngineStop();
            return;
        }
        FStateCv.wait_until(lock, deadline);
    }
}

void TUciEngine::OnIteration(const SearchReport& r) {
    const auto now = Clock::now();
    const int64_t ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - FGoTime).count();
    // The line's length stands for the selective depth: it includes the
    // quiescence captures at its end.
    std::string line = "info depth " + std::to_string(r.Depth) + " seldepth " +
                       std::to_string(std::max(r.Depth, r.PVLength)) + " score " +
                       ScoreText(r.Score) + " nodes " + std::to_string(r.Nodes) + " nps " +
                       std::to_string(r.Nodes * 1000 / uint64_t(ms > 0 ? ms : 1)) + " time " +
                       std::to_string(ms) + " pv";
    for (int i = 0; i < r.PVLength; ++i)
        line += ' ' + MoveText(r.PV[i]);
    Send(line);
    if (r.PVLength > 0) {
        FLastCompleted = r.PV[0];
        FLastCompletedScore = r.Score;
    }

    // Limits are checked between iterations: an iteration is never cut for them.
    bool enough = (FLimits.Nodes > 0 && r.Nodes >= FLimits.Nodes) ||
                  (FLimits.Mate > 0 && r.Score >= MateScore - (2 * FLimits.Mate - 1));
    int64_t soft = FPlan.Soft;
    const bool onClock = FLimits.Time[FSearchPosition.WhiteToMove ? 0 : 1] >= 0;
    if (FJob.Strong && onClock && r.PVLength > 0) {
        // The strong search thinks longer while its mind changes.
        soft = FPacer.SoftAfter(r.Depth, r.PV[0]);
    }
    {
        std::lock_guard<std::mutex> lock(FStateLock);
        if (!FPondering && FPlan.Limited && now - FClockStart >= std::chrono::milliseconds(soft))
            enough = true;
    }
    if (enough) RequestEngineStop();
}

EngineMove TUciEngine::AvoidRepetition(EngineMove best) {
    if (FLastCompleted == EngineMove{} || FLastCompletedScore < RepetitionAhead) return best;
    auto play = [&](EngineMove m) {
        TEnginePosition after = FSearchPosition;
        PlayMove(FProbe->Board(), after, m);
        return after;
    };
    // How often a position was on the board already.
    auto seen = [&](const TEnginePosition& p) {
        return std::count(FSearchGame.begin(), FSearchGame.end(), p.Fen());
    };
    if (seen(play(best)) == 0) return best;
    // The searches share the move's time: none starts after its hard limit.
    auto deadline = Clock::time_point::max();
    {
        std::lock_guard<std::mutex> lock(FStateLock);
        if (FPlan.Limited && !FPondering)
            deadline = FClockStart + std::chrono::milliseconds(FPlan.Hard);
    }
    EngineMove chosen = best;
    int32_t chosenScore = RepetitionKeep - 1;
    for (EngineMove m : FRootMoves) {
        if (Clock::now() >= deadline) break;
        TEnginePosition after = play(m);
        if (m == best || seen(after) > 0) continue;
        int depth = RepetitionProbeDepth;
        FProbe->AttachPosition(after.Refs(&depth));
        FProbe->ClearPV();
        FProbe->ClearStop();
        FProbe->RunSearch();
        const int32_t score = -FProbe->LastScore();
        if (score > chosenScore) {
            chosen = m;
            chosenScore = score;
        }
    }
    if (!(chosen == best))
        Send("info string " + MoveText(best) + " would repeat a position of the game; " +
             MoveText(chosen) + " keeps " + ScoreText(chosenScore));
    return chosen;
}

void TUciEngine::WaitForRelease() {
    std::unique_lock<std::mutex> lock(FStateLock);
    FStateCv.wait(lock, [this] { return FStopRequested || (!FLimits.Infinite && !FPondering); });
}

void TUciEngine::StopSearch() {
    {
        std::lock_guard<std::mutex> lock(FStateLock);
        // The running job and every one waiting behind it.
        FStopUpTo = FLastId;
        FStopRequested = true;
        RequestEngineStop();
    }
    FStateCv.notify_all();
    if (FWorker.joinable()) FWorker.join();
}

void TUciEngine::RequestEngineStop() {
    FEngine->RequestStop();
    FStrong->RequestStop();
}

void TUciEngine::PrepareStrongSearch() {
    // The game's positions since the last capture or pawn move, before this one.
    std::vector<uint64_t> keys;
    const std::vector<TEnginePosition>& game = FJob.GamePositions;
    const size_t count = game.size();
    const size_t first = count - std::min<size_t>(size_t(FJob.Halfmoves) + 1, count);
    for (size_t i = first; i + 1 < count; ++i) {
        FStrong->AttachPosition(game[i].Refs(nullptr));
        keys.push_back(FStrong->PositionKey());
    }
    FStrong->SetGame(std::move(keys), FJob.Halfmoves);
    FStrong->AttachPosition(FSearchPosition.Refs(&FSearchDepth));
    TStrengthLimit strength = FJob.Strength;
    // "go nodes" and the host's ceiling end the search exactly there.
    for (uint64_t bound : {uint64_t(FLimits.Nodes), FNodeCeiling})
        if (bound > 0)
            strength.Nodes = strength.Nodes > 0 ? std::min(strength.Nodes, bound) : bound;
    FStrong->SetStrength(strength);
}

void TUciEngine::WaitForSearch() {
    if (FWorker.joinable()) FWorker.join();
}

std::string TUciEngine::PerftJob(int depth) {
    const auto start = Clock::now();
    TEngineBoard& e = FEngine->Board();
    FSearchPosition = FJob.Position;
    e.AttachPosition(FSearchPosition.Refs(nullptr));
    e.LoadPosition();
    TMoveSet legal;
    e.LegalMoves(legal);
    uint64_t total = 0;
    bool complete = true;
    // One line per root move, then the total.
    for (EngineMove m : legal) {
        e.DoMove(m);
        uint64_t leaves = 0;
        complete = CountLeaves(e, depth - 1, FStopRequested, leaves);
        e.UndoMove();
        if (!complete) break;
        total += leaves;
        Send(MoveText(m) + ": " + std::to_string(leaves));
    }
    if (!complete) return "info string perft stopped";
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // The total is the last line, as clients wait for it.
    Send("info string perft time " + std::to_string(int64_t(seconds * 1000)) + " ms");
    Send("");
    return "Nodes searched: " + std::to_string(total);
}

std::string TUciEngine::BenchJob(int depth, bool strong) {
    // The bench reports totals only, not each search's iterations.
    TBenchResult r;
    if (strong) {
        FStrong->SetOnIteration(nullptr);
        r = RunStrongBench(*FStrong, depth, &FStopRequested);
        FStrong->SetOnIteration([this](const SearchReport& report) { OnIteration(report); });
        FStrong->Clear();
    } else {
        FEngine->SetOnIteration(nullptr);
        r = RunBench(*FEngine, depth, &FStopRequested);
        FEngine->SetOnIteration([this](const SearchReport& report) { OnIteration(report); });
        FEngine->ClearPV();
    }
    if (r.Stopped) return "info string bench stopped";
    char signature[17];
    std::snprintf(signature, sizeof signature, "%016llx",
                  static_cast<unsigned long long>(r.Signature));
    Send("Positions       : " + std::to_string(BenchPositions.size()) + " at depth " +
         std::to_string(depth) + (strong ? ", strong search" : ""));
    Send("Total time (ms) : " + std::to_string(int64_t(r.Seconds * 1000)));
    Send("Nodes searched  : " + std::to_string(r.Nodes));
    Send("Nodes/second    : " +
         std::to_string(uint64_t(double(r.Nodes) / (r.Seconds > 0 ? r.Seconds : 1e-9))));
    return "Signature       : " + std::string(signature);
}
