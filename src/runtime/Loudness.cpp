/*
 * Measures interleaved 16-bit samples in two parts. Plain passes over the samples give peak, RMS,
 * clipping, offset and silent tail; libebur128 then gives the two loudness figures. Both work in
 * whole frames of one sample per channel, and a figure that cannot be had keeps its default from
 * Levels.
 */
#include "runtime/Loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace rt {

Loudness::Levels Loudness::measure(const std::vector<int16_t>& v, int channels, int sampleRate) {
    Levels l;
    channels = std::max(1, channels);
    const size_t frames = v.size() / static_cast<size_t>(channels);
    l.seconds = double(frames) / std::max(1, sampleRate);
    if (frames == 0) return l;
    double peak = 0, sum = 0;
    for (int16_t s : v) {
        // Widened to double before the absolute value, since 32768 does not fit in an int16_t.
        peak = std::max(peak, std::abs(static_cast<double>(s)));
        sum += static_cast<double>(s) * s;
        if (s >= 32767 || s <= -32767) l.clipped++;
    }
    // Relative to 32768: a peak of 16384 gives about -6 dB. Zero has no logarithm, so it becomes
    // -200.
    auto db = [](double x) { return x > 0 ? 20 * std::log10(x / 32768.0) : -200.0; };
    l.peakDb = db(peak);
    l.rmsDb = db(std::sqrt(sum / static_cast<double>(v.size())));
    // The mean of each channel, and the last frame that still sounds.
    std::vector<double> sums(static_cast<size_t>(channels), 0.0);
    size_t lastLoud = 0;
    // 60 dB below the peak: for a peak of 20000 a sample counts as sounding from 20 up.
    const double floor = peak * 0.001;
    for (size_t f = 0; f < frames; f++)
        for (int c = 0; c < channels; c++) {
            const double s = v[f * static_cast<size_t>(channels) + static_cast<size_t>(c)];
            sums[static_cast<size_t>(c)] += s;
            // Without the peak test an all-zero sound would have a floor of 0 and every frame
            // would count as loud; with it the whole length is silent tail.
            if (peak > 0 && std::abs(s) >= floor) lastLoud = f + 1;
        }
    for (double s : sums)
        l.dc = std::max(l.dc, std::abs(s) / static_cast<double>(frames) / 32768.0);
    l.silentTail = double(frames - lastLoud) / std::max(1, sampleRate);

    if (ebur128_state* st = ebur128_init(static_cast<unsigned>(channels), static_cast<unsigned long>(sampleRate),
                                         EBUR128_MODE_I | EBUR128_MODE_M)) {
        double lufs = -HUGE_VAL;
        // Fed 10 ms at a time, the momentary loudness read after each; the integrated figure
        // taken at the end, then 400 ms of silence fed so that the last window holds the end.
        const size_t step = static_cast<size_t>(std::max(1, sampleRate / 100));
        const size_t gate = static_cast<size_t>(sampleRate) * 4 / 10;
        const std::vector<int16_t> quiet(step * static_cast<size_t>(channels), 0);
        bool ok = true;
        size_t fed = 0;
        double loudest = -HUGE_VAL;
        auto feed = [&](const int16_t* from, size_t n) {
            ok = ok && ebur128_add_frames_short(st, from, n) == EBUR128_SUCCESS;
            fed += n;
            double m = -HUGE_VAL;
            // No reading before a full 400 ms is in: at 44100 Hz 17640 frames, or 40 steps of 441.
            // Digital silence reads as minus infinity and is passed over.
            if (ok && fed >= gate && ebur128_loudness_momentary(st, &m) == EBUR128_SUCCESS && std::isfinite(m))
                loudest = std::max(loudest, m);
        };
        for (size_t at = 0; at < frames; at += step)
            feed(v.data() + at * static_cast<size_t>(channels), std::min(step, frames - at));
        if (ok && ebur128_loudness_global(st, &lufs) == EBUR128_SUCCESS && std::isfinite(lufs)) l.lufs = lufs;
        for (size_t n = 0; n < gate; n += step)
            feed(quiet.data(), step);
        if (ok && std::isfinite(loudest)) l.momentaryMax = loudest;
        ebur128_destroy(&st);
    }
    return l;
}

} // namespace rt
