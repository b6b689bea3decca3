// The game's sounds: a move, a capture, castling, check, the game's end and
// the player's last ten seconds, as the options' Board page switches them.
#include "uMain.h"

#include "EffectPlayer.h"
#include "GameSounds.h"

void TfrmMain::BuildSounds() {
    FSoundPlayer = std::make_unique<TEffectPlayer>();
    FSounds = std::make_unique<TGameSounds>(*FSoundPlayer);
    sysChess->OnMovePlayed = [this](TObject*, const TMoveRecord& move) {
        // A game read from a file plays in silence.
        if (!FGame->Quiet()) FSounds->MovePlayed(move, sysChess->GameOver());
    };
}

void TfrmMain::ApplySoundOptions() {
    FSounds->SetEnabled(FOptions.Sound);
    FSounds->SetVolume(FOptions.SoundVolume);
}
