// Game slots on threads, each with its own pair of programs.

#include "MatchRunner.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

// Runs one pairing on threads that share a game counter, a stop flag and one result. Each thread
// starts its own two programs, then takes game numbers until they run out or the sequential test
// decides. The counter and flag are atomic; the result is written under the mutex. The threads use
// these locals by reference, so they must be joined before the return.
TPairingResult PlayPairing(const TPairing& pairing, const TGameEvent& onGame) {
    TPairingResult result;
    std::mutex lock;
    std::atomic<int> nextGame{0};
    std::atomic<bool> decided{false};
    const auto& openings = *pairing.Openings;

    auto slot = [&] {
        std::string error;
        auto player = TMatchPlayer::FromDescription(pairing.Player, error);
        auto opponent = TMatchPlayer::FromDescription(pairing.Opponent, error);
        if (!player || !opponent || !player->Start(pairing.Control, error) ||
            !opponent->Start(pairing.Control, error)) {
            std::lock_guard guard(lock);
            // Keeps the first reason only. Other slots play on, so Error can be set beside a full
            // score.
            if (result.Error.empty()) result.Error = error;
            return;
        }
        if (player->Name() == opponent->Name()) {
            player->SetName(player->Name() + " (1)");
            opponent->SetName(opponent->Name() + " (2)");
        }
        {
            std::lock_guard guard(lock);
            result.PlayerName = player->Name();
            result.OpponentName = opponent->Name();
        }
        for (;;) {
            if (decided.load()) return;
            const int g = nextGame.fetch_add(1);
            if (g >= pairing.Games) return;
            const bool playerWhite = g % 2 == 0;
            TMatchPlayer& white = playerWhite ? *player : *opponent;
            TMatchPlayer& black = playerWhite ? *opponent : *player;
            // With FirstOpening 3, games 4 and 5 both play opening 5, wrapped round the list,
            // which must not be empty.
            const auto& opening = openings[size_t(pairing.FirstOpening + g / 2) % openings.size()];
            const TGameRecord r = PlayGame(white, black, pairing.Control, opening);

            std::lock_guard guard(lock);
            const bool draw = r.Result == TGameResult::Draw;
            // A Black win with the player Black compares false with false, which makes it a win.
            const bool playerWon = !draw && (r.Result == TGameResult::WhiteWins) == playerWhite;
            const bool playerLost = !draw && !playerWon;
            result.Score.Wins += playerWon;
            result.Score.Losses += playerLost;
            result.Score.Draws += draw;
            if (r.LostOnTime) (playerLost ? result.OwnTime : result.OtherTime) += 1;
            if (r.IllegalMove) (playerLost ? result.OwnIllegal : result.OtherIllegal) += 1;
            const int64_t lowest = r.LowestClockMs[playerWhite ? 0 : 1];
            if (lowest >= 0) result.LowestClocks.push_back(lowest);
            // Games still running in other slots are finished and counted, so the final score can
            // differ from the one that decided.
            if (pairing.Sprt && pairing.Sprt->Verdict(result.Score) != TSprt::TVerdict::Running)
                decided.store(true);
            // Called with the lock held: the result can't change meanwhile, but a slow callback
            // holds up the other slots.
            if (onGame) onGame(g, white.Name(), black.Name(), r, result);
        }
    };

    const int slots = std::max(1, std::min(pairing.Concurrency, pairing.Games));
    std::vector<std::thread> threads;
    for (int i = 0; i < slots; ++i)
        threads.emplace_back(slot);
    for (std::thread& t : threads)
        t.join();
    return result;
}
