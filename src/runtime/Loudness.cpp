#include "runtime/Loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>

namespace rt {

Loudness::Levels Loudness::measure(const std::vector<int16_t>& v, int channels, int sampleRate) {
    Levels l;
    channels = std::max(1, channels);
    const size_t frames = v.size() / static_cast<size_t>(channels);
    l.seconds = double(frames) / std::max(1, sampleRate);
    if (frames == 0) return l;
    double peak = 0, sum = 0;
    for (int16_t s : v) {
        peak = std::max(peak, std::abs(static_cast<double>(s)));
        sum += static_cast<double>(s) * s;
        if (s >= 32767 || s <= -32767) l.clipped++;
    }
    auto db = [](double x) { return x > 0 ? 20 * std::log10(x / 32768.0) : -200.0; };
    l.peakDb = db(peak);
    l.rmsDb = db(std::sqrt(sum / static_cast<double>(v.size())));
    if (ebur128_state* st = ebur128_init(static_cast<unsigned>(channels), static_cast<unsigned long>(sampleRate),
                                         EBUR128_MODE_I)) {
        double lufs = -HUGE_VAL;
        // A mono sound is heard on both sides: count it as the two channels of a stereo one.
        if (channels == 1) ebur128_set_channel(st, 0, EBUR128_DUAL_MONO);
        if (ebur128_add_frames_short(st, v.data(), frames) == EBUR128_SUCCESS &&
            ebur128_loudness_global(st, &lufs) == EBUR128_SUCCESS && std::isfinite(lufs))
            l.lufs = lufs;
        ebur128_destroy(&st);
    }
    return l;
}

} // namespace rt
