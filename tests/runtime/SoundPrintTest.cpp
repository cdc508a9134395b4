/*
 * Checks that sound prints rate two sounds as close when they would be heard as the same and as
 * apart when band, timing or pitch direction differs. Recipes are written as JSON text, rendered
 * to samples by the synth and turned into prints, and the similarity of each pair is held between
 * two bounds. Silence and two-channel sounds are checked separately.
 */
#include "runtime/SoundPrint.h"
#include "runtime/Synth.h"
#include "runtime/SynthRecipe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A malformed recipe throws in json::parse, so a slip in the text built below fails the test
// instead of giving an empty print.
rt::SoundPrint printOf(const std::string& recipe) {
    return rt::SoundPrint(rt::Synth::render(rt::SynthRecipe::fromJson(nlohmann::json::parse(recipe))));
}

// A burst of noise in a band, dying away over 0.3 s.
std::string burst(int band, int seed, double volume = 0.8, double offset = 0) {
    return R"({"volume": )" + std::to_string(volume) + R"(, "layers": [{"wave": "noise", "frequency": 20000,
        "duration": 0.3, "attack": 0.001, "decay": 0.3, "sustain": 0, "release": 0.001, "bandPass": )" +
           std::to_string(band) + R"(, "resonance": 2, "seed": )" + std::to_string(seed) + R"(, "offset": )" +
           std::to_string(offset) + "}]}";
}

// A recipe may also be a single voice at the top level, without the list of layers that burst
// uses. With from above to, the pitch falls.
std::string sweep(int from, int to) {
    return R"({"wave": "saw", "duration": 0.4, "frequency": )" + std::to_string(from) +
           R"(, "frequencyEnd": )" + std::to_string(to) + "}";
}

} // namespace

TEST(SoundPrint, SoundsHeardAsOneAreCloseAndOthersAreNot) {
    struct Case {
        const char* what;
        std::string a, b;
        // Inclusive bounds on the similarity. Pairs that must differ set only a ceiling and use
        // -1.0 as the floor.
        double least, most;
    };
    // Each unlike pair changes one thing and keeps the rest: the band (1200 to 4800 is four times,
    // two octaves), the start, or the direction of the sweep.
    const Case cases[] = {
        {"the same burst, quieter", burst(1200, 5), burst(1200, 5, 0.2), 0.999, 1.0},
        {"the same band, another grain of noise", burst(1200, 5), burst(1200, 77), 0.95, 1.0},
        {"a band two octaves up, the same envelope", burst(1200, 5), burst(4800, 5), -1.0, 0.8},
        {"the same burst 0.2 s later", burst(1200, 5), burst(1200, 5, 0.8, 0.2), -1.0, 0.5},
        {"a sweep up against one down", sweep(200, 800), sweep(800, 200), -1.0, 0.6},
    };
    for (const auto& c : cases) {
        const double r = rt::SoundPrint::similarity(printOf(c.a), printOf(c.b));
        EXPECT_GE(r, c.least) << c.what;
        EXPECT_LE(r, c.most) << c.what;
        // The order of the two prints must not matter.
        EXPECT_DOUBLE_EQ(r, rt::SoundPrint::similarity(printOf(c.b), printOf(c.a))) << c.what;
    }
}

TEST(SoundPrint, SilenceIsLikeNothing) {
    // A comparison scaled by loudness would divide zero by zero for these two; the answer has to
    // be a plain 0, not NaN.
    const rt::SoundPrint silent(rt::Sound(std::vector<int16_t>(4410, 0), 1, 44100)), none;
    const auto noise = printOf(burst(1200, 5));
    EXPECT_EQ(0, rt::SoundPrint::similarity(silent, noise));
    EXPECT_EQ(0, rt::SoundPrint::similarity(none, noise));
    EXPECT_EQ(0u, none.frames());
    EXPECT_EQ(10u, silent.frames()); // 0.1 s in 10 ms frames
}

TEST(SoundPrint, ATwoChannelSoundIsHeardAsItsMix) {
    // Left and right the same: the print of the mono sound.
    const auto mono = rt::Synth::render(rt::SynthRecipe::fromJson(nlohmann::json::parse(burst(1200, 5))));
    // Two-channel samples alternate left and right, so each mono sample goes in twice and the
    // length in time stays the same.
    std::vector<int16_t> both;
    for (int16_t v : mono.samples()) {
        both.push_back(v);
        both.push_back(v);
    }
    const rt::SoundPrint a(mono), b(rt::Sound(both, 2, mono.sampleRate()));
    ASSERT_EQ(a.frames(), b.frames());
    EXPECT_GT(rt::SoundPrint::similarity(a, b), 0.9999);
}
