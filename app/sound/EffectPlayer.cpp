#include "EffectPlayer.h"

#include <QSoundEffect>
#include <QUrl>

namespace {

const char* FileOf(TSound sound) {
    switch (sound) {
    case TSound::Move:
        return "qrc:/sounds/move.wav";
    case TSound::Capture:
        return "qrc:/sounds/capture.wav";
    case TSound::Castle:
        return "qrc:/sounds/castle.wav";
    case TSound::Check:
        return "qrc:/sounds/check.wav";
    case TSound::GameEnd:
        return "qrc:/sounds/gameend.wav";
    case TSound::LowTime:
        return "qrc:/sounds/lowtime.wav";
    }
    return "";
}

} // namespace

TEffectPlayer::TEffectPlayer() = default;

TEffectPlayer::~TEffectPlayer() = default;

void TEffectPlayer::Play(TSound sound) {
    auto& effect = FEffects[static_cast<size_t>(sound)];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl(QString::fromLatin1(FileOf(sound))));
        effect->setVolume(FVolume / 100.0f);
    }
    // Without a device the effect stays in its error state: nothing is heard
    // and nothing is reported, as a game without sound is no fault.
    if (effect->status() == QSoundEffect::Error) return;
    effect->play();
}

void TEffectPlayer::SetVolume(int percent) {
    FVolume = percent < 0 ? 0 : percent > 100 ? 100 : percent;
    for (auto& effect : FEffects)
        if (effect) effect->setVolume(FVolume / 100.0f);
}
