#pragma once
// Levels of a sound as a person would judge them: sample peak and RMS in dBFS, the count of
// clipped samples, the integrated loudness in LUFS (EBU R128, with its gating) and the loudest
// 400 ms (the momentary loudness, which also gives a click shorter than the gate a level), and
// the faults a mix is checked for: an offset from zero and silence left at the end.
// A mono sound counts once, as one loudspeaker's worth.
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
        double momentaryMax = -200; // LUFS; a sound shorter than 400 ms as if followed by silence
        double dc = 0;              // the mean, as a share of full scale (the worse channel)
        double silentTail = 0;      // seconds after the last sample within 60 dB of the peak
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
