#pragma once
// A sound's spectrogram reduced to what the ear compares: how loud each of 40 bands (60 Hz to
// 16 kHz, spaced evenly on a log scale) is in each 10 ms, in the 50 dB under the sound's own
// loudest cell, each cell averaged with its neighbours in time (the grain of a noise is not
// what the ear tells sounds apart by). Two prints are compared by correlation, cell by cell from the start,
// so two sounds that only differ in level or in the grain of their noise come out close to 1, and sounds with
// different bands, pitch curves or timing fall away from it.
#include "runtime/Sound.h"

#include <cstddef>
#include <vector>

namespace rt {

class SoundPrint {
public:
    static constexpr int BANDS = 40;
    static constexpr double FRAME_SECONDS = 0.01;

    SoundPrint() = default;
    explicit SoundPrint(const Sound& sound);

    size_t frames() const { return _cells.size() / BANDS; }
    // Level of a cell, 0 (50 dB or more under the loudest cell, or silent) to 1 (the loudest).
    double at(size_t frame, int band) const { return _cells[frame * BANDS + static_cast<size_t>(band)]; }

    // Pearson correlation of the two spectrograms over the longer one's frames (the shorter
    // padded with silence): 1 for the same sound at any level; 0 when either is silent.
    static double similarity(const SoundPrint& a, const SoundPrint& b);

private:
    std::vector<double> _cells; // frame by frame, BANDS each
};

} // namespace rt
