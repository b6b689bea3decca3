#pragma once
// TEffectPlayer: the sounds the build drew (tools/sound), played with Qt
// Multimedia's sound effects. Each effect is loaded at its first use, so a
// game without sound opens no audio device.

#include "SoundPlayer.h"

#include <array>
#include <memory>

class QSoundEffect;

class TEffectPlayer : public TSoundPlayer {
public:
    TEffectPlayer();
    ~TEffectPlayer() override;
    void Play(TSound sound) override;
    void SetVolume(int percent) override;

private:
    std::array<std::unique_ptr<QSoundEffect>, 6> FEffects;
    int FVolume = 80;
};
