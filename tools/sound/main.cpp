// varnock-sounds: draws the game's sounds as WAV files.
//   varnock-sounds --out FOLDER     writes move.wav, capture.wav, castle.wav,
//                                   check.wav, gameend.wav and lowtime.wav
#include "SoundSynth.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3 || std::strcmp(argv[1], "--out") != 0) {
        std::fputs("usage: varnock-sounds --out FOLDER\n", stderr);
        return 2;
    }
    const std::string folder = argv[2];
    for (const std::string& name : SoundSynth::Names()) {
        const std::string path = folder + "/" + name + ".wav";
        const std::vector<uint8_t> bytes = SoundSynth::Wav(SoundSynth::Make(name));
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "varnock-sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
