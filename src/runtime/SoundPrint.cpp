/*
 * Turns a sound into a grid of band levels over time and scores how alike two such grids are. The
 * constructor mixes the samples to mono, runs a windowed FFT around each 10 ms step, sums the bin
 * powers into bands, averages over neighbouring steps and rescales to 0..1 against the loudest
 * cell. That order matters: the averaging works on raw power, and the loudest cell is looked up
 * after it. The comparison then needs nothing but the finished grids.
 */
#include "runtime/SoundPrint.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace rt {

namespace {
constexpr double PI = 3.14159265358979323846;
// Has to stay a power of two for fft. At 44100 Hz a window spans about 23 ms and a bin about 43
// Hz, so windows 10 ms apart overlap.
constexpr size_t WINDOW = 1024;
constexpr double FLOOR_DB = 50;

// In place, radix 2; n a power of two.
void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    // Puts the values in bit-reversed order, j being i with its bits mirrored: for n = 8, index 1
    // (001) trades places with 4 (100). The i < j test lets each pair swap once; a second swap
    // would undo the first.
    for (size_t i = 1, j = 0; i < n; i++) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Joins pairs of half-length transforms, doubling len up to n. The sums are not divided by n,
    // which does not matter here because cells end up relative to the loudest one.
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w(std::cos(-2 * PI / double(len)), std::sin(-2 * PI / double(len)));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> wk(1, 0);
            for (size_t k = 0; k < len / 2; k++) {
                const auto u = a[i + k], v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                wk *= w;
            }
        }
    }
}
} // namespace

SoundPrint::SoundPrint(const Sound& sound) {
    const size_t frames = sound.frames();
    const int ch = std::max(1, sound.channels()), rate = std::max(1, sound.sampleRate());
    if (frames == 0) return;
    const auto& s = sound.samples();
    std::vector<double> mono(frames);
    for (size_t i = 0; i < frames; i++) {
        double v = 0;
        for (int c = 0; c < ch; c++)
            v += s[i * static_cast<size_t>(ch) + static_cast<size_t>(c)];
        mono[i] = v / ch / 32768.0;
    }
    // Each band takes the FFT bins between its edges; a band narrower than a bin takes the
    // bin at its centre.
    std::vector<std::pair<size_t, size_t>> bins(BANDS);
    const double binHz = double(rate) / WINDOW;
    // Each band is about 15% wider than the one before. At 44100 Hz the first, 60 to 69 Hz, has
    // both edges rounding up to bin 2 and so takes the bin nearest its centre of 64 Hz, bin 1.
    for (int b = 0; b < BANDS; b++) {
        const double lo = 60 * std::pow(16000.0 / 60, double(b) / BANDS);
        const double hi = 60 * std::pow(16000.0 / 60, double(b + 1) / BANDS);
        size_t first = static_cast<size_t>(std::ceil(lo / binHz)),
               last = static_cast<size_t>(std::ceil(hi / binHz));
        if (last <= first) {
            first = static_cast<size_t>(std::lround(std::sqrt(lo * hi) / binHz));
            last = first + 1;
        }
        // Bin 512 is half the sample rate, and the bins above it mirror those below. Bands beyond
        // it, as in an 8000 Hz sound, all read bin 512.
        bins[static_cast<size_t>(b)] = {std::min(first, WINDOW / 2), std::min(last, WINDOW / 2 + 1)};
    }
    std::vector<double> window(WINDOW);
    for (size_t i = 0; i < WINDOW; i++)
        window[i] = 0.5 - 0.5 * std::cos(2 * PI * double(i) / double(WINDOW - 1));
    const size_t hop = std::max<size_t>(1, static_cast<size_t>(FRAME_SECONDS * rate));
    // Rounded up so that a tail shorter than a hop gets a step too: 1000 frames at a hop of 441
    // make 3 steps.
    const size_t count = (frames + hop - 1) / hop;
    _cells.assign(count * BANDS, 0.0);
    std::vector<std::complex<double>> buf(WINDOW);
    for (size_t f = 0; f < count; f++) {
        const long centre = static_cast<long>(f * hop);
        for (size_t i = 0; i < WINDOW; i++) {
            const long at = centre + static_cast<long>(i) - static_cast<long>(WINDOW / 2);
            const double v = at >= 0 && static_cast<size_t>(at) < frames ? mono[static_cast<size_t>(at)] : 0;
            buf[i] = v * window[i];
        }
        fft(buf);
        for (int b = 0; b < BANDS; b++) {
            double power = 0;
            for (size_t k = bins[static_cast<size_t>(b)].first; k < bins[static_cast<size_t>(b)].second; k++)
                power += std::norm(buf[k]);
            _cells[f * BANDS + static_cast<size_t>(b)] = power;
        }
    }
    // The ear hears the grain of noise as one texture: each cell is the mean of its frame and
    // its neighbours in time, so two noises of the same band and envelope print alike.
    {
        constexpr int spread = 1;
        std::vector<double> smooth(_cells.size(), 0.0);
        for (size_t f = 0; f < count; f++)
            for (int b = 0; b < BANDS; b++) {
                // Counting the cells really added keeps the first and last steps from being pulled
                // towards zero.
                double sum = 0;
                int k = 0;
                for (long g = long(f) - spread; g <= long(f) + spread; g++)
                    if (g >= 0 && size_t(g) < count) {
                        sum += _cells[size_t(g) * BANDS + size_t(b)];
                        k++;
                    }
                smooth[f * BANDS + size_t(b)] = sum / k;
            }
        _cells.swap(smooth);
    }
    const double loudest = *std::max_element(_cells.begin(), _cells.end());
    if (loudest <= 0) {
        std::fill(_cells.begin(), _cells.end(), 0.0);
        return;
    }
    for (double& c : _cells) {
        // A cell with a thousandth of the loudest power is at -30 dB and becomes 1 - 30 / 50 =
        // 0.4.
        const double db = c > 0 ? 10 * std::log10(c / loudest) : -FLOOR_DB;
        c = std::max(0.0, 1 + db / FLOOR_DB);
    }
}

double SoundPrint::similarity(const SoundPrint& a, const SoundPrint& b) {
    const size_t n = std::max(a._cells.size(), b._cells.size());
    if (n == 0) return 0;
    // Both grids hold BANDS cells per step, so the same index is the same band and time in each,
    // and zeros past the end act as silence.
    auto cell = [](const std::vector<double>& v, size_t i) { return i < v.size() ? v[i] : 0.0; };
    double ma = 0, mb = 0;
    for (size_t i = 0; i < n; i++) {
        ma += cell(a._cells, i);
        mb += cell(b._cells, i);
    }
    ma /= double(n);
    mb /= double(n);
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < n; i++) {
        const double x = cell(a._cells, i) - ma, y = cell(b._cells, i) - mb;
        ab += x * y;
        aa += x * x;
        bb += y * y;
    }
    // A grid whose cells are all equal has no variation to correlate, and the division would be by
    // zero.
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

} // namespace rt
