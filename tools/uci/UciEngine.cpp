// UCI command handling.

#include "UciEngine.h"

#include "BenchPositions.h"

#include <chrono>
#include <iostream>
#include <sstream>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Depth used when "go" names none: the engine has no clock to manage.
constexpr int DefaultDepth = 5;
constexpr int MaxGoDepth = 30;
constexpr int MaxPerftDepth = 10;

bool ParseInt(const std::string& text, int low, int high, int& value) {
    try {
        size_t used = 0;
        long v = std::stol(text, &used);
        if (used != text.size() || v < low || v > high) return false;
        value = int(v);
        return true;
    } catch (...) {
        return false;
    }
}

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

} // namespace

TBenchResult RunBench(TChessSearch& engine, int depth) {
    TBenchResult result;
    result.Signature = 0xCBF29CE484222325ull;
    auto start = Clock::now();
    for (const char* fen : BenchPositions) {
        TUciPosition position;
        std::string error;
        if (!ParseFen(fen, position, error)) continue;
        AttachPosition(engine, position, &depth);
        engine.ClearPV();
        engine.ClearStop();
        engine.RunSearch();
        result.Nodes += engine.Nodes();
        result.Signature = Mix(result.Signature, engine.Nodes());
        result.Signature = Mix(result.Signature, engine.BestMove().Packed());
        result.Signature = Mix(result.Signature, uint32_t(engine.LastScore()));
    }
    result.Seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return result;
}

TUciEngine::TUciEngine(std::ostream& out) : FOut(out), FEngine(std::make_unique<TChessSearch>()) {
    std::string error;
    ParseFen(StartFen, FPosition, error);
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
    std::string rest;
    auto at = line.find(cmd);
    rest = line.substr(at + cmd.size());

    if (cmd == "uci") {
        Send("id name Varnock");
        Send("id author the Varnock developers");
        Send("uciok");
    } else if (cmd == "isready") {
        Send("readyok");
    } else if (cmd == "ucinewgame") {
        StopSearch();
        FEngine->ClearPV();
    } else if (cmd == "position") {
        SetPosition(rest);
    } else if (cmd == "go") {
        Go(rest);
    } else if (cmd == "stop") {
        StopSearch();
    } else if (cmd == "quit") {
        StopSearch();
        return false;
    } else if (cmd == "bench") {
        int depth = BenchDepth;
        if (words.size() > 1 && !ParseInt(words[1], 1, MaxGoDepth, depth)) {
            Error("bench depth must be a number from 1 to " + std::to_string(MaxGoDepth));
            return true;
        }
        Bench(depth);
    } else if (cmd == "d") {
        Send("info string " + FPosition.Fen());
    } else {
        Error("unknown command '" + cmd + "'");
    }
    return true;
}

void TUciEngine::SetPosition(const std::string& args) {
    std::vector<std::string> words = Words(args);
    TUciPosition position;
    std::string error;
    size_t i = 0;
    if (i < words.size() && words[i] == "startpos") {
        ParseFen(StartFen, position, error);
        ++i;
    } else if (i < words.size() && words[i] == "fen") {
        std::string fen;
        for (++i; i < words.size() && words[i] != "moves"; ++i)
            fen += words[i] + ' ';
        if (!ParseFen(fen, position, error)) {
            Error("bad FEN: " + error);
            return;
        }
    } else {
        Error("position needs startpos or fen");
        return;
    }
    if (i < words.size()) {
        if (words[i] != "moves") {
            Error("position: expected 'moves', found '" + words[i] + "'");
            return;
        }
        // Moves are checked on a spare engine: a running search keeps its own.
        auto checker = std::make_unique<TChessSearch>();
        for (++i; i < words.size(); ++i) {
            if (!ApplyMove(*checker, position, words[i], error)) {
                Error(error);
                return;
            }
        }
    }
    FPosition = position;
}

void TUciEngine::Go(const std::string& args) {
    std::vector<std::string> words = Words(args);
    int depth = DefaultDepth;
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "perft") {
            int n = 0;
            if (i + 1 >= words.size() || !ParseInt(words[i + 1], 1, MaxPerftDepth, n)) {
                Error("go perft needs a depth from 1 to " + std::to_string(MaxPerftDepth));
                return;
            }
            Perft(n);
            return;
        }
        if (words[i] == "depth") {
            if (i + 1 >= words.size() || !ParseInt(words[i + 1], 1, MaxGoDepth, depth)) {
                Error("go depth needs a number from 1 to " + std::to_string(MaxGoDepth));
                return;
            }
            ++i;
        } else if (words[i] == "infinite") {
            depth = MaxGoDepth;
        }
        // Clock and other limits are accepted and ignored: the engine searches to a depth.
    }
    StartSearch(depth);
}

void TUciEngine::StartSearch(int depth) {
    if (FSearching) {
        Error("a search is already running");
        return;
    }
    if (FSearchThread.joinable()) FSearchThread.join();
    FSearchPosition = FPosition;
    FSearchDepth = depth;
    AttachPosition(*FEngine, FSearchPosition, &FSearchDepth);
    FEngine->ClearStop();
    FLastCompleted = EngineMove{};
    FSearching = true;
    const auto start = Clock::now();
    FEngine->SetOnIteration([this, start](const SearchReport& r) {
        auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        std::string line = "info depth " + std::to_string(r.Depth) + " score " +
                           ScoreText(r.Score) + " nodes " + std::to_string(r.Nodes) + " nps " +
                           std::to_string(r.Nodes * 1000 / uint64_t(ms > 0 ? ms : 1)) + " time " +
                           std::to_string(ms) + " pv";
        for (int i = 0; i < r.PVLength; ++i)
            line += ' ' + MoveText(r.PV[i]);
        Send(line);
        if (r.PVLength > 0) FLastCompleted = r.PV[0];
    });
    FSearchThread = std::thread([this] {
        FEngine->RunSearch();
        // A root without a legal move has no answer; a stopped search answers
        // with its latest completed iteration.
        EngineMove best = FLastCompleted;
        if (!FEngine->StopRequested() && FEngine->PVLength() > 0) best = FEngine->BestMove();
        Send("bestmove " + MoveText(best));
        FSearching = false;
    });
}

void TUciEngine::StopSearch() {
    if (!FSearchThread.joinable()) return;
    FEngine->RequestStop();
    FSearchThread.join();
}

void TUciEngine::WaitForSearch() {
    if (FSearchThread.joinable()) FSearchThread.join();
}

void TUciEngine::Perft(int depth) {
    if (FSearching) {
        Error("a search is running");
        return;
    }
    auto start = Clock::now();
    AttachPosition(*FEngine, FPosition, nullptr);
    TChessSearch& e = *FEngine;
    e.LoadPosition();
    TMoveSet legal;
    e.LegalMoves(legal);
    uint64_t total = 0;
    // One line per root move, then the total.
    for (EngineMove m : legal) {
        e.DoMove(m);
        uint64_t leaves = e.Perft(depth - 1);
        e.UndoMove();
        total += leaves;
        Send(MoveText(m) + ": " + std::to_string(leaves));
    }
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    Send("");
    Send("Nodes searched: " + std::to_string(total));
    Send("info string perft time " + std::to_string(int64_t(seconds * 1000)) + " ms");
}

void TUciEngine::Bench(int depth) {
    StopSearch();
    TBenchResult r = RunBench(*FEngine, depth);
    FEngine->ClearPV();
    char signature[17];
    std::snprintf(signature, sizeof signature, "%016llx",
                  static_cast<unsigned long long>(r.Signature));
    Send("Positions       : " + std::to_string(BenchPositions.size()) + " at depth " +
         std::to_string(depth));
    Send("Total time (ms) : " + std::to_string(int64_t(r.Seconds * 1000)));
    Send("Nodes searched  : " + std::to_string(r.Nodes));
    Send("Nodes/second    : " +
         std::to_string(uint64_t(double(r.Nodes) / (r.Seconds > 0 ? r.Seconds : 1e-9))));
    Send("Signature       : " + std::string(signature));
}
