// varnock-mistakes: finds the moves that lost the games. Every position of
// the games a player lost (from a PGN of varnock-match) is searched by a
// referee program to a fixed depth; where the player's move is worse than
// the referee's choice by more than the threshold, while the game was still
// open, the move is a mistake, sorted into one kind by what the referee's
// lines show:
//  - tactics: a line within eight plies wins two pawns' worth of material or more;
//  - king safety: the opponent's answer gives check twice within eight plies,
//    or mates;
//  - passed pawns: a passed pawn on its fifth rank or beyond moves in one of the lines;
//  - endgame: no queens and at most two pieces a side;
//  - judgement: none of these.
//
//   varnock-mistakes [--depth 18] [--threshold 100] [--jobs 2] [--referee stockfish]
//                    PLAYER-NAME GAMES.pgn...
//
// Prints one line a mistake (game, move number, FEN, the move played, the
// referee's move, both values) and the count of each kind.

#include "EngineFen.h"
#include "EngineProcess.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct TGame {
    std::string White, Black, Result, Source;
    int Round = 0;
    std::vector<std::string> Moves;
};

std::vector<TGame> ReadGames(const std::string& path) {
    std::vector<TGame> games;
    std::ifstream in(path);
    TGame game;
    bool inMoves = false;
    auto tag = [](const std::string& line) {
        const size_t a = line.find('"'), b = line.rfind('"');
        return a == std::string::npos || b <= a ? std::string() : line.substr(a + 1, b - a - 1);
    };
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] == '[') {
            if (inMoves) {
                games.push_back(game);
                game = TGame{};
                inMoves = false;
            }
            if (line.rfind("[White ", 0) == 0) game.White = tag(line);
            if (line.rfind("[Black ", 0) == 0) game.Black = tag(line);
            if (line.rfind("[Result ", 0) == 0) game.Result = tag(line);
            if (line.rfind("[Round ", 0) == 0) game.Round = std::atoi(tag(line).c_str());
            continue;
        }
        std::istringstream words(line);
        bool comment = false;
        for (std::string w; words >> w;) {
            if (w[0] == '{') comment = true;
            if (comment) {
                if (w.back() == '}') comment = false;
                continue;
            }
            if (std::isdigit(static_cast<unsigned char>(w[0])) &&
                (w.back() == '.' || w == "1-0" || w == "0-1" || w == "1/2-1/2"))
                continue;
            if (w == "*") continue;
            inMoves = true;
            game.Moves.push_back(w);
        }
    }
    if (inMoves) games.push_back(game);
    for (TGame& g : games)
        g.Source = path;
    return games;
}

// The referee's verdict on a position, for the side to move.
struct TVerdict {
    int Score = 0; // centipawns; mates as +-(3000 - plies)
    bool Mate = false;
    std::vector<std::string> Line;
};

class TReferee {
public:
    bool Start(const std::string& program) {
        if (!FProcess.Start(program)) return false;
        FProcess.Send("uci");
        if (!WaitFor("uciok")) return false;
        FProcess.Send("setoption name Threads value 1");
        FProcess.Send("setoption name Hash value 64");
        FProcess.Send("isready");
        return WaitFor("readyok");
    }
    TVerdict Judge(const std::vector<std::string>& moves, size_t count, int depth) {
        std::string position = "position startpos";
        if (count) position += " moves";
        for (size_t i = 0; i < count; ++i)
            position += " " + moves[i];
        FProcess.Send(position);
        FProcess.Send("go depth " + std::to_string(depth));
        TVerdict v;
        std::string line;
        while (FProcess.ReadLine(line, 600000)) {
            if (line.rfind("bestmove", 0) == 0) break;
            if (line.rfind("info ", 0) != 0 || line.find(" pv ") == std::string::npos ||
                line.find(" lowerbound") != std::string::npos ||
                line.find(" upperbound") != std::string::npos)
                continue;
            std::istringstream in(line);
            std::vector<std::string> words;
            for (std::string w; in >> w;)
                words.push_back(w);
            for (size_t i = 0; i + 2 < words.size(); ++i) {
                if (words[i] != "score") continue;
                const int n = std::atoi(words[i + 2].c_str());
                v.Mate = words[i + 1] == "mate";
                v.Score = v.Mate ? (n > 0 ? 3000 - n : -3000 - n) : n;
            }
            const auto pv = std::find(words.begin(), words.end(), "pv");
            v.Line.assign(pv + 1, words.end());
        }
        return v;
    }

private:
    TEngineProcess FProcess;
    bool WaitFor(const std::string& word) {
        std::string line;
        while (FProcess.ReadLine(line, 10000))
            if (line == word) return true;
        return false;
    }
};

int PieceValue(char c) {
    switch (std::tolower(static_cast<unsigned char>(c))) {
    case 'p':
        return 1;
    case 'n':
    case 'b':
        return 3;
    case 'r':
        return 5;
    case 'q':
        return 9;
    default:
        return 0;
    }
}

// White's material less Black's, in pawns.
int Balance(const TEnginePosition& p) {
    int b = 0;
    for (int s = 1; s <= 64; ++s)
        if (p.Board[s] != ' ')
            b += std::isupper(static_cast<unsigned char>(p.Board[s])) ? PieceValue(p.Board[s])
                                                                      : -PieceValue(p.Board[s]);
    return b;
}

// Cells 1..64 run a8..h1: file (s - 1) % 8, rank 8 - (s - 1) / 8.
bool PassedAhead(const TEnginePosition& p, int s) {
    const char c = p.Board[s];
    if (c != 'P' && c != 'p') return false;
    const bool white = c == 'P';
    const int file = (s - 1) % 8, rank = 8 - (s - 1) / 8;
    if ((white ? rank : 9 - rank) < 5) return false;
    for (int t = 1; t <= 64; ++t) {
        const int f = (t - 1) % 8, r = 8 - (t - 1) / 8;
        if (std::abs(f - file) > 1 || p.Board[t] != (white ? 'p' : 'P')) continue;
        if (white ? r > rank : r < rank) return false;
    }
    return true;
}

struct TLineFacts {
    int Gain = 0;        // material the first mover wins, in pawns, after its opponent's answer
    int Checks = 0;      // checks given by the side that moves second
    bool Passer = false; // a passed pawn far up moves
};

// Plays up to eight plies of the line from the position and reads it.
TLineFacts ReadLine(TEngineBoard& board, TEnginePosition p, const std::vector<std::string>& line) {
    TLineFacts f;
    const bool firstWhite = p.WhiteToMove;
    const int start = Balance(p);
    std::string error;
    for (size_t i = 0; i < line.size() && i < 8; ++i) {
        const std::string& m = line[i];
        if (m.size() >= 4) {
            const int from = (8 - (m[1] - '0')) * 8 + (m[0] - 'a') + 1;
            if (from >= 1 && from <= 64 && PassedAhead(p, from)) f.Passer = true;
        }
        if (!ApplyMove(board, p, m, error)) break;
        if (i % 2 == 1) f.Gain = (Balance(p) - start) * (firstWhite ? 1 : -1);
        bool inCheck = false;
        LegalMoves(board, p, &inCheck);
        if (inCheck && i % 2 == 0) ++f.Checks;
    }
    return f;
}

bool Endgame(const TEnginePosition& p) {
    int pieces[2] = {0, 0};
    for (int s = 1; s <= 64; ++s) {
        const char c = p.Board[s];
        if (c == 'q' || c == 'Q') return false;
        if (c == ' ' || c == 'p' || c == 'P' || c == 'k' || c == 'K') continue;
        ++pieces[std::isupper(static_cast<unsigned char>(c)) ? 0 : 1];
    }
    return pieces[0] <= 2 && pieces[1] <= 2;
}

struct TMistake {
    std::string Game, Fen, Played, Best, Kind;
    int MoveNumber = 0, Before = 0, After = 0;
};

} // namespace

int main(int argc, char** argv) {
    int depth = 18, threshold = 100, jobs = 2;
    std::string referee = "stockfish", player;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--depth" && i + 1 < argc)
            depth = std::atoi(argv[++i]);
        else if (a == "--threshold" && i + 1 < argc)
            threshold = std::atoi(argv[++i]);
        else if (a == "--jobs" && i + 1 < argc)
            jobs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--referee" && i + 1 < argc)
            referee = argv[++i];
        else if (player.empty())
            player = a;
        else
            files.push_back(a);
    }
    if (player.empty() || files.empty()) {
        std::cerr << "usage: varnock-mistakes [--depth 18] [--threshold 100] [--jobs 2] "
                     "[--referee stockfish] PLAYER-NAME GAMES.pgn...\n";
        return 2;
    }
    // The games the player lost.
    std::vector<TGame> lost;
    for (const std::string& f : files)
        for (const TGame& g : ReadGames(f)) {
            const bool white = g.White.find(player) != std::string::npos;
            const bool black = g.Black.find(player) != std::string::npos;
            if (white == black) continue;
            if ((white && g.Result == "0-1") || (black && g.Result == "1-0")) lost.push_back(g);
        }
    std::fprintf(stderr, "%zu lost games\n", lost.size());

    std::mutex lock;
    std::vector<TMistake> mistakes;
    std::atomic<size_t> next{0};
    auto work = [&] {
        TReferee judge;
        if (!judge.Start(referee)) {
            std::fprintf(stderr, "cannot start %s\n", referee.c_str());
            return;
        }
        auto board = std::make_unique<TEngineBoard>();
        for (size_t gi; (gi = next.fetch_add(1)) < lost.size();) {
            const TGame& g = lost[gi];
            const bool playerWhite = g.White.find(player) != std::string::npos;
            TEnginePosition p;
            std::string error;
            ReadPlayableFen(StartFen, p, error);
            std::vector<TEnginePosition> positions{p};
            for (const std::string& m : g.Moves) {
                if (!ApplyMove(*board, p, m, error)) break;
                positions.push_back(p);
            }
            // The opening's eight plies are skipped; the search stops once
            // the game is lost beyond doubt.
            TVerdict before = judge.Judge(g.Moves, 8, depth);
            for (size_t ply = 8; ply + 1 < positions.size(); ++ply) {
                TVerdict after = judge.Judge(g.Moves, ply + 1, depth);
                const bool playerMoved = positions[ply].WhiteToMove == playerWhite;
                if (playerMoved) {
                    const int best = before.Score, played = -after.Score;
                    if (best < -500) break;
                    if (best - played > threshold && best > -300 && played < 300) {
                        TLineFacts refutation = ReadLine(*board, positions[ply + 1], after.Line);
                        TLineFacts missed = ReadLine(*board, positions[ply], before.Line);
                        TMistake k;
                        k.Game = g.Source + " round " + std::to_string(g.Round);
                        k.Fen = FenOf(positions[ply]);
                        k.MoveNumber = int(ply / 2 + 1);
                        k.Played = g.Moves[ply];
                        k.Best = before.Line.empty() ? "?" : before.Line[0];
                        k.Before = best;
                        k.After = played;
                        const bool mate = after.Mate && after.Score > 0;
                        if (refutation.Gain >= 2 || missed.Gain >= 2)
                            k.Kind = "tactics";
                        else if (mate || refutation.Checks >= 2)
                            k.Kind = "king safety";
                        else if (refutation.Passer || missed.Passer)
                            k.Kind = "passed pawns";
                        else if (Endgame(positions[ply]))
                            k.Kind = "endgame";
                        else
                            k.Kind = "judgement";
                        std::lock_guard guard(lock);
                        mistakes.push_back(k);
                        std::printf("%s, move %d: %s  played %s (%+d), %s gives %s (%+d)  [%s]\n",
                                    k.Game.c_str(), k.MoveNumber, k.Fen.c_str(), k.Played.c_str(),
                                    k.After, referee.c_str(), k.Best.c_str(), k.Before,
                                    k.Kind.c_str());
                        std::fflush(stdout);
                    }
                }
                before = std::move(after);
            }
        }
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < jobs; ++i)
        threads.emplace_back(work);
    for (std::thread& t : threads)
        t.join();

    std::map<std::string, int> kinds;
    for (const TMistake& k : mistakes)
        ++kinds[k.Kind];
    std::printf("%zu mistakes in %zu lost games (depth %d, more than %d cp):\n", mistakes.size(),
                lost.size(), depth, threshold);
    for (const auto& [kind, count] : kinds)
        std::printf("  %-13s %d\n", kind.c_str(), count);
    return 0;
}
