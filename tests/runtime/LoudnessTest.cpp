#include "runtime/Loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr int RATE = 48000;

// A 1 kHz sine at amplitude a (share of full scale) for the given seconds, then silence.
std::vector<int16_t> tone(double a, double seconds, double silence = 0, double offset = 0, int channels = 1) {
    const size_t n = static_cast<size_t>(seconds * RATE), quiet = static_cast<size_t>(silence * RATE);
    std::vector<int16_t> v;
    for (size_t i = 0; i < n + quiet; i++) {
        const double x = i < n ? a * std::sin(2 * M_PI * 1000 * double(i) / RATE) + offset : 0;
        for (int c = 0; c < channels; c++)
            v.push_back(static_cast<int16_t>(std::lrint(x * 32767)));
    }
    return v;
}

} // namespace

TEST(Loudness, AMonoSoundCountsOnceAndAStereoOneTwice) {
    // A full-scale 1 kHz sine on one channel is -3.01 LUFS; the same on both is 3 LU louder.
    const auto mono = rt::Loudness::measure(tone(1.0, 2), 1, RATE);
    const auto stereo = rt::Loudness::measure(tone(1.0, 2, 0, 0, 2), 2, RATE);
    EXPECT_NEAR(-3.01, mono.lufs, 0.1);
    EXPECT_NEAR(-3.01, mono.momentaryMax, 0.1);
    EXPECT_NEAR(mono.lufs + 3.01, stereo.lufs, 0.1);
}

TEST(Loudness, TheLoudestMomentCountsForShortAndUnevenSounds) {
    struct Case {
        const char* what;
        std::vector<int16_t> samples;
        double momentary;
    };
    std::vector<int16_t> burst = tone(0.1, 1.0);
    const auto loud = tone(1.0, 0.4);
    burst.insert(burst.end(), loud.begin(), loud.end());
    const Case cases[] = {
        // A 100 ms click has no integrated figure but a momentary one, 6 dB under its level
        // for a quarter of the window.
        {"a click", tone(1.0, 0.1), -3.01 - 6.02},
        {"a click and silence", tone(1.0, 0.1, 1.0), -3.01 - 6.02},
        // A quiet second and a loud 400 ms: the loud part is what is heard.
        {"a burst at the end", burst, -3.01},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto l = rt::Loudness::measure(c.samples, 1, RATE);
        EXPECT_NEAR(c.momentary, l.momentaryMax, 0.25);
    }
    EXPECT_EQ(-200, rt::Loudness::measure(tone(1.0, 0.1), 1, RATE).lufs); // under the gate
    EXPECT_EQ(-200, rt::Loudness::measure(std::vector<int16_t>(RATE, 0), 1, RATE).momentaryMax);
}

TEST(Loudness, OffsetAndSilentTail) {
    struct Case {
        const char* what;
        std::vector<int16_t> samples;
        int channels;
        double dc, tail;
    };
    const Case cases[] = {
        {"clean", tone(0.5, 0.5), 1, 0, 0},
        {"off zero", tone(0.5, 0.5, 0, 0.05), 1, 0.05, 0},
        {"half a second of silence", tone(0.5, 0.5, 0.5), 1, 0, 0.5},
        {"off zero on both sides", tone(0.4, 0.5, 0, -0.1, 2), 2, 0.1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto l = rt::Loudness::measure(c.samples, c.channels, RATE);
        EXPECT_NEAR(c.dc, l.dc, 0.001);
        EXPECT_NEAR(c.tail, l.silentTail, 0.002);
    }
}
