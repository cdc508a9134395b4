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

// A second-order section (the usual bilinear-transform designs).
struct Biquad {
    enum Kind { Low, High, Band };
    Kind kind;
    double q;
    int rate;
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    Biquad(Kind kind, double cutoff, double q, int rate) : kind(kind), q(q), rate(rate) { tune(cutoff); }
    void tune(double cutoff) {
        const double w = 2 * PI * std::clamp(cutoff, 10.0, rate * 0.45) / rate;
        const double alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
        switch (kind) {
        case High:
            b0 = (1 + c) / 2 / a0;
            b1 = -(1 + c) / a0;
            b2 = b0;
            break;
        case Low:
            b0 = (1 - c) / 2 / a0;
            b1 = (1 - c) / a0;
            b2 = b0;
            break;
        case Band: // 0 dB at the centre
            b0 = alpha / a0;
            b1 = 0;
            b2 = -alpha / a0;
            break;
        }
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

// One voice, not yet brought to its level: pitch (a factor on the recipe's) and seed given
// for the voice's repeats.
// A steady voice (for a loop) keeps its sustain from the first sample to the last, extra
// seconds longer than its duration: no attack, no release, no fade at either end.
std::vector<double> renderVoice(const SynthRecipe& r, int sampleRate, double pitch, uint32_t seed, bool steady = false,
                                double extra = 0) {
    const size_t n = static_cast<size_t>(std::max(0.0, r.duration + extra) * sampleRate);
    std::vector<double> out(n);
    if (n == 0) return out;

    // Envelope stages shrink together when they do not fit the duration.
    double a = steady ? 0.0 : std::max(0.0, r.attack), d = std::max(0.0, r.decay);
    double rel = steady ? 0.0 : std::max(0.0, r.release);
    if (a + d + rel > r.duration) {
        const double k = r.duration / (a + d + rel);
        a *= k;
        d *= k;
        rel *= k;
    }
    const double sustainEnd = r.duration - rel;
    const double f0 = std::max(1.0, r.frequency) * pitch;
    const double f1 = (r.frequencyEnd > 0 ? r.frequencyEnd : r.frequency) * pitch;
    const double sweep = r.sweep > 0 ? std::min(r.sweep, r.duration) : r.duration;
    const double sweepStep = std::pow(f1 / f0, 1.0 / std::max(1.0, sweep * sampleRate));
    const double declick = std::min(0.002, r.duration / 4); // seconds faded in and out regardless
    const double fmDepthEnd = r.fmDepthEnd >= 0 ? r.fmDepthEnd : r.fmDepth;
    const double lp0 = r.lowPass, lp1 = r.lowPassEnd > 0 ? r.lowPassEnd : r.lowPass;
    const int crush = std::max(1, static_cast<int>(r.crush));

    Noise noise(seed), held(seed * 2654435761u + 1);
    double heldValue = held.next();
    const double bp0 = r.bandPass, bp1 = r.bandPassEnd > 0 ? r.bandPassEnd : r.bandPass;
    std::vector<Biquad> filters;
    if (r.highPass > 0) filters.emplace_back(Biquad::High, r.highPass, r.resonance, sampleRate);
    const size_t sweepingBand = filters.size();
    if (r.bandPass > 0) filters.emplace_back(Biquad::Band, r.bandPass, r.resonance, sampleRate);
    const size_t sweepingLow = filters.size();
    if (r.lowPass > 0) filters.emplace_back(Biquad::Low, r.lowPass, r.resonance, sampleRate);
    const bool lowSweeps = r.lowPass > 0 && lp1 != lp0, bandSweeps = r.bandPass > 0 && bp1 != bp0;

    double phase = 0, modPhase = 0, f = f0, crushed = 0;
    const double driveGain = 1 + r.drive * 12;
    const double driveNorm = r.drive > 0 ? 1 / std::tanh(driveGain) : 1;
    for (size_t i = 0; i < n; i++) {
        const double t = static_cast<double>(i) / sampleRate;
        double fi = f;
        if (r.vibratoDepth > 0) fi *= std::pow(2.0, r.vibratoDepth / 12 * std::sin(2 * PI * r.vibratoRate * t));
        if (t < sweep) f *= sweepStep;
        double p = phase;
        if (r.fmRatio > 0) {
            const double depth = r.fmDepth + (fmDepthEnd - r.fmDepth) * t / r.duration;
            p += depth * std::sin(2 * PI * modPhase) / (2 * PI);
            modPhase += fi * r.fmRatio / sampleRate;
            modPhase -= std::floor(modPhase);
            p -= std::floor(p);
        }
        double v = 0;
        switch (r.wave) {
        case SynthRecipe::Wave::Sine:
            v = std::sin(2 * PI * p);
            break;
        case SynthRecipe::Wave::Square:
            v = p < r.duty ? 1 : -1;
            break;
        case SynthRecipe::Wave::Saw:
            v = 2 * p - 1;
            break;
        case SynthRecipe::Wave::Triangle:
            v = p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
            break;
        case SynthRecipe::Wave::Noise:
            v = heldValue;
            break;
        }
        // Pitched noise takes a new value twice per period.
        const double before = phase;
        phase += fi / sampleRate;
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
        if (r.curve != 1) env = std::pow(env, r.curve);
        if (r.tremoloDepth > 0) env *= 1 - r.tremoloDepth * (0.5 + 0.5 * std::sin(2 * PI * r.tremoloRate * t));
        if (!steady) env *= std::min({1.0, t / declick, (r.duration - t) / declick});
        v *= env;
        if (r.drive > 0) v = std::tanh(v * driveGain) * driveNorm;
        if (crush > 1) {
            if (i % static_cast<size_t>(crush) == 0) crushed = v;
            v = crushed;
        }
        if (lowSweeps && i % 32 == 0) filters[sweepingLow].tune(lp0 * std::pow(lp1 / lp0, t / r.duration));
        if (bandSweeps && i % 32 == 0) filters[sweepingBand].tune(bp0 * std::pow(bp1 / bp0, t / r.duration));
        for (auto& flt : filters)
            v = flt.run(v);
        out[i] = v;
    }
    return out;
}

// A short room: four feedback combs in parallel, then two all-passes.
void addReverb(std::vector<double>& s, double mix, double time, int rate) {
    static const double combMs[] = {29.7, 37.1, 41.1, 43.7};
    static const double passMs[] = {5.0, 1.7};
    std::vector<double> wet(s.size(), 0.0);
    for (double ms : combMs) {
        const size_t delay = std::max<size_t>(1, static_cast<size_t>(ms * rate / 1000));
        const double g = std::pow(10.0, -3.0 * ms / 1000 / time);
        std::vector<double> line(delay, 0.0);
        size_t at = 0;
        double damp = 0;
        for (size_t i = 0; i < s.size(); i++) {
            const double y = line[at];
            damp = y * 0.7 + damp * 0.3; // a little darker with every pass
            line[at] = s[i] + damp * g;
            at = at + 1 == delay ? 0 : at + 1;
            wet[i] += y * 0.25;
        }
    }
    for (double ms : passMs) {
        const size_t delay = std::max<size_t>(1, static_cast<size_t>(ms * rate / 1000));
        std::vector<double> line(delay, 0.0);
        size_t at = 0;
        for (size_t i = 0; i < s.size(); i++) {
            const double buf = line[at];
            const double y = -0.5 * wet[i] + buf;
            line[at] = wet[i] + 0.5 * buf;
            at = at + 1 == delay ? 0 : at + 1;
            wet[i] = y;
        }
    }
    for (size_t i = 0; i < s.size(); i++)
        s[i] = s[i] * (1 - mix * 0.5) + wet[i] * mix;
}

// A first-order high-pass at about 10 Hz: takes away the offset an uneven waveform or
// distortion leaves, which would waste headroom and thump when the sound starts and stops.
void blockDc(std::vector<double>& s, int rate) {
    const double pole = 1 - 2 * PI * 10.0 / rate;
    double x1 = 0, y1 = 0;
    for (double& v : s) {
        const double y = v - x1 + pole * y1;
        x1 = v;
        y1 = y;
        v = y;
    }
}

// Cuts what follows the last sample within 60 dB of the peak, keeping 20 ms of it faded out,
// so a sound ends where its decay does rather than in silence.
void trimTail(std::vector<double>& s, int rate) {
    double peak = 0;
    for (double v : s)
        peak = std::max(peak, std::abs(v));
    if (peak <= 0) return;
    size_t last = s.size();
    while (last > 0 && std::abs(s[last - 1]) < peak * 0.001)
        last--;
    const size_t keep = std::min(s.size(), last + static_cast<size_t>(0.02 * rate));
    s.resize(keep);
    const size_t fade = std::min<size_t>(keep, static_cast<size_t>(0.004 * rate));
    for (size_t i = 0; i < fade; i++)
        s[keep - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
}

// Holds every peak under `ceiling` of the loudest one: the gain falls ahead of a peak (a
// 1.5 ms look ahead), holds over it and comes back over about 40 ms, and is smoothed so it
// never steps. A sharp crack then no longer sets the level of the whole sound, which can be
// brought up by the difference. Ceiling 1 (or more) leaves the sound as it is.
void limit(std::vector<double>& s, double ceiling, int rate) {
    if (ceiling >= 1 || s.empty()) return;
    double peak = 0;
    for (double v : s)
        peak = std::max(peak, std::abs(v));
    if (peak <= 0) return;
    const double threshold = peak * std::max(0.05, ceiling);
    const size_t n = s.size(), look = std::max<size_t>(1, static_cast<size_t>(0.0015 * rate));
    std::vector<double> wanted(n);
    for (size_t i = 0; i < n; i++)
        wanted[i] = std::min(1.0, threshold / std::max(1e-12, std::abs(s[i])));
    // The least gain within `look` either side, coming back slowly after a peak.
    std::vector<double> held(n);
    const double back = 1 - std::exp(-1.0 / (0.04 * rate));
    double g = 1;
    for (size_t i = 0; i < n; i++) {
        double least = 1;
        for (size_t j = i > look ? i - look : 0; j <= std::min(n - 1, i + look); j++)
            least = std::min(least, wanted[j]);
        g = std::min(least, g + (1 - g) * back);
        held[i] = g;
    }
    // Averaged over `look`: every value in the average is at most what the sample needs.
    const size_t half = look / 2;
    std::vector<double> sums(n + 1, 0.0);
    for (size_t i = 0; i < n; i++)
        sums[i + 1] = sums[i] + held[i];
    for (size_t i = 0; i < n; i++) {
        const size_t from = i > half ? i - half : 0, to = std::min(n, i + half + 1);
        s[i] *= (sums[to] - sums[from]) / static_cast<double>(to - from);
    }
}

Sound toPcm(const std::vector<double>& out, double volume, int sampleRate) {
    double peak = 0;
    for (double v : out)
        peak = std::max(peak, std::abs(v));
    const double gain = peak > 0 ? std::clamp(volume, 0.0, 1.0) * 32767.0 / peak : 0;
    std::vector<int16_t> pcm(out.size());
    for (size_t i = 0; i < out.size(); i++)
        pcm[i] = static_cast<int16_t>(std::clamp(std::lrint(out[i] * gain), -32767L, 32767L));
    return Sound(std::move(pcm), 1, sampleRate);
}
// A loop: every voice held at its sustain, rendered a little longer at both ends, and the
// part past the end faded into the start, so the last sample leads into the first with no
// dip and no click. Voices that repeat within the loop's length (a whole number of periods)
// loop perfectly; noise is joined by the crossfade.
Sound renderLoop(const SynthRecipe& r, int sampleRate) {
    const double length = r.layers.empty() ? std::max(0.0, r.duration) : r.length();
    const size_t n = static_cast<size_t>(length * sampleRate);
    const size_t fade = std::min(n / 2, static_cast<size_t>(0.1 * sampleRate));
    std::vector<double> mix(n + 2 * fade, 0.0);
    const double extra = 2.0 * static_cast<double>(fade) / sampleRate;
    auto addVoice = [&](const SynthRecipe& v, double gain, size_t at) {
        const auto s = renderVoice(v, sampleRate, 1, v.seed, true, extra);
        for (size_t i = 0; i < s.size() && at + i < mix.size(); i++)
            mix[at + i] += s[i] * gain;
    };
    if (r.layers.empty())
        addVoice(r, 1, 0);
    else
        for (const auto& layer : r.layers)
            addVoice(layer, layer.gain, static_cast<size_t>(layer.offset * sampleRate));
    if (r.reverb > 0) addReverb(mix, r.reverb, r.reverbTime, sampleRate);
    blockDc(mix, sampleRate); // settled by the time the first `fade` samples are skipped
    std::vector<double> out(n);
    for (size_t i = 0; i < n; i++) {
        out[i] = mix[fade + i];
        if (i < fade) {
            const double w = static_cast<double>(i) / static_cast<double>(fade);
            out[i] = out[i] * w + mix[fade + n + i] * (1 - w);
        }
    }
    return toPcm(out, r.volume, sampleRate);
}
} // namespace

Sound Synth::render(const SynthRecipe& r, int sampleRate) {
    sampleRate = std::max(1000, sampleRate);
    if (r.loop) return renderLoop(r, sampleRate);
    std::vector<double> mix;
    if (r.layers.empty()) {
        mix = renderVoice(r, sampleRate, 1, r.seed);
        if (r.reverb > 0) {
            mix.resize(static_cast<size_t>(r.length() * sampleRate) + static_cast<size_t>(r.reverbTime * sampleRate));
            addReverb(mix, r.reverb, r.reverbTime, sampleRate);
        }
    } else {
        const size_t n = static_cast<size_t>(r.length() * sampleRate);
        mix.assign(n, 0.0);
        for (const auto& layer : r.layers) {
            for (int k = 0; k < std::max(1, layer.repeat); k++) {
                const auto v = renderVoice(layer, sampleRate, std::pow(2.0, k * layer.detune / 12),
                                           layer.seed + static_cast<uint32_t>(k) * 7919u);
                const size_t at = static_cast<size_t>((layer.offset + k * layer.every) * sampleRate);
                for (size_t i = 0; i < v.size() && at + i < n; i++)
                    mix[at + i] += v[i] * layer.gain;
            }
        }
        if (r.reverb > 0) addReverb(mix, r.reverb, r.reverbTime, sampleRate);
    }
    blockDc(mix, sampleRate);
    limit(mix, r.limit, sampleRate);
    // Also fades the last moments, so that a reverberation cut at the end does not click.
    trimTail(mix, sampleRate);
    return toPcm(mix, r.volume, sampleRate);
}

} // namespace rt
