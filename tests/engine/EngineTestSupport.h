#pragma once
// Helpers shared by the engine tests: positions from FEN, searches with a
// fixed depth, and a deterministic supply of varied positions.

#include "EngineFen.h"
#include "EngineProbe.h"
#include "ReferenceSearch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

// A position plus the depth a search reads: both copied by Attach.
struct TestPosition {
    TEnginePosition Position;
    int Depth = 1;

    static TestPosition FromFen(const std::string& fen) {
        TestPosition p;
        std::string error;
        EXPECT_TRUE(ReadFen(fen, p.Position, error)) << fen << ": " << error;
        return p;
    }

    // Points any engine (fast or reference) at this position and loads it.
    template <class Engine> void Load(Engine& engine) {
        Attach(engine);
        engine.LoadPosition();
    }
    template <class Engine> void Attach(Engine& engine) {
        if constexpr (requires { engine.AttachPosition(Position, Depth); })
            engine.AttachPosition(Position, Depth);
        else
            engine.AttachPosition(Position); // a board: no search, no depth
    }
};

// Engine squares by name: Sq("e2") = 52.
inline int Sq(const char* name) {
    return Ord(ParseSquare(name)) - 1;
}

// Board positions reached by random legal games from a few openings, so that
// castling rights, en-passant squares, promotions and checks all turn up.
inline std::vector<std::string> RandomPositions(int count, uint32_t seed, int minPlies,
                                                int maxPlies) {
    std::vector<std::string> out;
    std::mt19937 random(seed);
    auto engine = std::make_unique<TEngineBoard>();
    TMoveSet legal;
    while (int(out.size()) < count) {
        TEnginePosition position;
        std::string error;
        ReadFen(StartFen, position, error);
        int plies = minPlies + int(random() % uint32_t(maxPlies - minPlies + 1));
        bool ended = false;
        for (int ply = 0; ply < plies && !ended; ++ply) {
            engine->AttachPosition(position);
            engine->LoadPosition();
            engine->LegalMoves(legal);
            if (legal.Count == 0) {
                ended = true;
                break;
            }
            EngineMove m = legal.Moves[random() % uint32_t(legal.Count)];
            PlayMove(*engine, position, m);
        }
        if (!ended) out.push_back(FenOf(position));
    }
    return out;
}
