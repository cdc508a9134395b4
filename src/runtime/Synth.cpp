#include "runtime/Synth.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
constexpr double PI = 3.14159265358979323846;

// Xorshift: cheap, and the same sequence everywhere.
struct Noise {
    uint32_t state;
    explicit Noise(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    double next() { // -1 .. 1
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state / 2147483648.0 - 1.0;
    }
};

// A second-order low- or high-pass section (the usual bilinear-transform design).
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    Biquad(bool high, double cutoff, double q, int rate) {
        const double w = 2 * PI * std::min(cutoff, rate * 0.45) / rate;
        const double alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
        if (high) {
            b0 = (1 + c) / 2 / a0;
            b1 = -(1 + c) / a0;
        } else {
            b0 = (1 - c) / 2 / a0;
            b1 = (1 - c) / a0;
        }
        b2 = b0;
        a1 = -2 * c / a0;
        a2 = (1 - alpha) / a0;
    }
    double run(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};
} // namespace

Sound Synth::render(const SynthRecipe& r, int sampleRate) {
    sampleRate = std::max(1000, sampleRate);
    const size_t n = static_cast<size_t>(std::max(0.0, r.duration) * sampleRate);
    if (n == 0) return Sound({}, 1, sampleRate);

    // Envelope stages shrink together when they do not fit the duration.
    double a = std::max(0.0, r.attack), d = std::max(0.0, r.decay), rel = std::max(0.0, r.release);
    if (a + d + rel > r.duration) {
        const double k = r.duration / (a + d + rel);
        a *= k;
        d *= k;
        rel *= k;
    }
    const double sustainEnd = r.duration - rel;
    const double f0 = std::max(1.0, r.frequency);
    const double f1 = r.frequencyEnd > 0 ? r.frequencyEnd : f0;
    const double declick = std::min(0.002, r.duration / 4); // seconds faded in and out regardless

    Noise noise(r.seed), held(r.seed * 2654435761u + 1);
    double heldValue = held.next();
    std::vector<Biquad> filters;
    if (r.highPass > 0) filters.emplace_back(true, r.highPass, r.resonance, sampleRate);
    if (r.lowPass > 0) filters.emplace_back(false, r.lowPass, r.resonance, sampleRate);

    std::vector<double> out(n);
    double phase = 0; // 0 .. 1 of a period
    for (size_t i = 0; i < n; i++) {
        const double t = static_cast<double>(i) / sampleRate;
        const double f = f0 * std::pow(f1 / f0, t / r.duration);
        double v = 0;
        switch (r.wave) {
        case SynthRecipe::Wave::Sine:
            v = std::sin(2 * PI * phase);
            break;
        case SynthRecipe::Wave::Square:
            v = phase < r.duty ? 1 : -1;
            break;
        case SynthRecipe::Wave::Saw:
            v = 2 * phase - 1;
            break;
        case SynthRecipe::Wave::Triangle:
            v = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
            break;
        case SynthRecipe::Wave::Noise:
            v = heldValue;
            break;
        }
        // Pitched noise takes a new value twice per period.
        const double before = phase;
        phase += f / sampleRate;
        if (r.wave == SynthRecipe::Wave::Noise && (phase >= 1 || (before < 0.5 && phase >= 0.5)))
            heldValue = held.next();
        phase -= std::floor(phase);
        v = v * (1 - r.noise) + noise.next() * r.noise;

        double env;
        if (t < a)
            env = t / a;
        else if (t < a + d)
            env = 1 - (1 - r.sustain) * (t - a) / d;
        else if (t < sustainEnd)
            env = r.sustain;
        else
            env = rel > 0 ? r.sustain * std::max(0.0, (r.duration - t) / rel) : r.sustain;
        env *= std::min({1.0, t / declick, (r.duration - t) / declick});
        v *= env;
        for (auto& flt : filters)
            v = flt.run(v);
        out[i] = v;
    }

    double peak = 0;
    for (double v : out)
        peak = std::max(peak, std::abs(v));
    const double gain = peak > 0 ? std::clamp(r.volume, 0.0, 1.0) * 32767.0 / peak : 0;
    std::vector<int16_t> pcm(n);
    for (size_t i = 0; i < n; i++)
        pcm[i] = static_cast<int16_t>(std::clamp(std::lrint(out[i] * gain), -32767L, 32767L));
    return Sound(std::move(pcm), 1, sampleRate);
}

} // namespace rt
