#pragma once
// Levels of a sound as a person would judge them: sample peak and RMS in dBFS, the count of
// clipped samples, and the integrated loudness in LUFS (EBU R128, with its gating).
#include "runtime/Sound.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rt {

class Loudness {
public:
    struct Levels {
        double peakDb = -200, rmsDb = -200;
        double lufs = -200; // -200 when too short or too quiet to gate
        size_t clipped = 0; // samples at full scale
        double seconds = 0;
    };
    Loudness() = delete;
    static Levels measure(const std::vector<int16_t>& interleaved, int channels, int sampleRate);
    static Levels measure(const Sound& sound) {
        return measure(sound.samples(), sound.channels(), sound.sampleRate());
    }
};

} // namespace rt
