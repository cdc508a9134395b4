#include "runtime/Synth.h"
#include "runtime/Mixer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

using Wave = rt::SynthRecipe::Wave;

rt::SynthRecipe recipe(Wave wave, double duration, double f0, double f1 = 0) {
    rt::SynthRecipe r;
    r.wave = wave;
    r.duration = duration;
    r.frequency = f0;
    r.frequencyEnd = f1;
    return r;
}

// Rising zero crossings per second over [from, to) of a mono sound.
double pitch(const rt::Sound& s, double from, double to) {
    const auto& v = s.samples();
    const size_t a = static_cast<size_t>(from * s.sampleRate()), b = static_cast<size_t>(to * s.sampleRate());
    int crossings = 0;
    for (size_t i = a + 1; i < b; i++)
        if (v[i - 1] < 0 && v[i] >= 0) crossings++;
    return crossings / (to - from);
}

// Loudness of the steps between neighbouring samples against the loudness of the samples:
// sqrt(2) for white noise, lower for dull sounds, higher for thin ones.
double roughness(const rt::Sound& s) {
    const auto& v = s.samples();
    double steps = 0, level = 0;
    for (size_t i = 1; i < v.size(); i++) {
        steps += double(v[i] - v[i - 1]) * (v[i] - v[i - 1]);
        level += double(v[i]) * v[i];
    }
    return std::sqrt(steps / level);
}

struct Levels {
    double peakDb, rmsDb;
    size_t clipped;
};

Levels measure(const std::vector<int16_t>& v) {
    double peak = 0, sum = 0;
    size_t clipped = 0;
    for (int16_t s : v) {
        peak = std::max(peak, std::abs(static_cast<double>(s)));
        sum += static_cast<double>(s) * s;
        if (s >= 32767 || s <= -32767) clipped++;
    }
    const double rms = std::sqrt(sum / std::max<size_t>(1, v.size()));
    auto db = [](double x) { return 20 * std::log10(std::max(x, 1e-9) / 32768.0); };
    return {db(peak), db(rms), clipped};
}

} // namespace

TEST(Synth, LengthAndPeakFollowTheRecipe) {
    auto r = recipe(Wave::Square, 0.25, 300);
    r.volume = 0.5;
    auto s = rt::Synth::render(r);
    EXPECT_EQ(1, s.channels());
    EXPECT_EQ(44100u / 4, s.frames());
    int peak = 0;
    for (int16_t v : s.samples())
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_NEAR(0.5 * 32767, peak, 1);
    EXPECT_TRUE(rt::Synth::render(recipe(Wave::Sine, 0, 300)).empty());
}

TEST(Synth, TheSameRecipeGivesTheSameSamples) {
    auto r = recipe(Wave::Noise, 0.2, 2000, 100);
    r.noise = 0.3;
    EXPECT_EQ(rt::Synth::render(r).samples(), rt::Synth::render(r).samples());
    auto other = r;
    other.seed = 2;
    EXPECT_NE(rt::Synth::render(r).samples(), rt::Synth::render(other).samples());
}

TEST(Synth, PitchSweepsFromStartToEnd) {
    auto r = recipe(Wave::Sine, 1.0, 200, 800);
    r.attack = r.decay = r.release = 0;
    r.sustain = 1;
    auto s = rt::Synth::render(r);
    // An exponential sweep: 200 Hz at 0, 400 at the middle, 800 at the end.
    EXPECT_NEAR(200 * std::pow(4.0, 0.05), pitch(s, 0.0, 0.1), 15);
    EXPECT_NEAR(400, pitch(s, 0.45, 0.55), 15);
    EXPECT_NEAR(800 * std::pow(4.0, -0.05), pitch(s, 0.9, 1.0), 20);
    EXPECT_NEAR(440, pitch(rt::Synth::render(recipe(Wave::Triangle, 0.5, 440)), 0.1, 0.4), 10);
}

TEST(Synth, FiltersTakeAwayTheirSide) {
    auto r = recipe(Wave::Noise, 0.5, 20000);
    const double open = roughness(rt::Synth::render(r));
    r.lowPass = 400;
    const double low = roughness(rt::Synth::render(r));
    EXPECT_LT(low, open / 5);
    r.lowPass = 0;
    r.highPass = 8000;
    EXPECT_GT(open, 1.2); // close to white
    EXPECT_GT(roughness(rt::Synth::render(r)), open * 1.2);
}

TEST(Synth, EnvelopeShapesTheLoudness) {
    auto r = recipe(Wave::Sine, 1.0, 500);
    r.attack = 0.2;
    r.decay = 0.2;
    r.sustain = 0.5;
    r.release = 0.3;
    auto s = rt::Synth::render(r);
    auto level = [&](double t) { // peak over 20 ms around t
        const size_t a = static_cast<size_t>((t - 0.01) * 44100), b = static_cast<size_t>((t + 0.01) * 44100);
        int p = 0;
        for (size_t i = a; i < b; i++)
            p = std::max(p, std::abs(static_cast<int>(s.samples()[i])));
        return p / (r.volume * 32767);
    };
    EXPECT_NEAR(0.5, level(0.1), 0.06);   // half-way up the attack
    EXPECT_NEAR(1.0, level(0.2), 0.06);   // top
    EXPECT_NEAR(0.5, level(0.55), 0.06);  // sustain
    EXPECT_NEAR(0.25, level(0.85), 0.06); // half-way down the release
    EXPECT_EQ(0, s.samples().back());
}

TEST(Synth, RecipesReadFromRecords) {
    std::vector<std::string> problems;
    auto r = rt::SynthRecipe::fromJson({{"wave", "saw"},
                                        {"duration", 0.4},
                                        {"frequency", 100},
                                        {"frequencyEnd", 50},
                                        {"lowPass", 900},
                                        {"volume", 0.6},
                                        {"seed", 7}},
                                       &problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(Wave::Saw, r.wave);
    EXPECT_DOUBLE_EQ(0.4, r.duration);
    EXPECT_DOUBLE_EQ(50, r.frequencyEnd);
    EXPECT_DOUBLE_EQ(900, r.lowPass);
    EXPECT_EQ(7u, r.seed);

    problems.clear();
    auto bad = rt::SynthRecipe::fromJson(
        {{"wave", "organ"}, {"duration", "long"}, {"volume", 3}, {"frequency", -1}}, &problems);
    EXPECT_EQ(4u, problems.size());
    const rt::SynthRecipe defaults;
    EXPECT_EQ(defaults.wave, bad.wave);
    EXPECT_EQ(defaults.duration, bad.duration);
    EXPECT_EQ(defaults.volume, bad.volume);
    EXPECT_EQ(defaults.frequency, bad.frequency);
    problems.clear();
    rt::SynthRecipe::fromJson(nlohmann::json::array(), &problems);
    EXPECT_EQ(1u, problems.size());
}

// An unknown wave is named in the problem without writing it all out: a list nested a
// hundred thousand deep must not exhaust the stack.
TEST(Synth, AnUnknownWaveOfAnyDepthIsReported) {
    nlohmann::json deep = 1;
    for (int i = 0; i < 100000; ++i)
        deep = nlohmann::json::array({std::move(deep)});
    std::vector<std::string> problems;
    rt::SynthRecipe::fromJson({{"wave", std::move(deep)}}, &problems);
    ASSERT_EQ(1u, problems.size());
    EXPECT_NE(problems[0].find("unknown \"wave\": array"), std::string::npos) << problems[0];
}

// Renders a few sounds through the mixer as the game would play them, writes them as WAV
// files one can listen to (kept when HALDRUN2_KEEP_WAV names a folder), reads them back and
// measures their levels: each must be clearly audible and must not clip.
TEST(Synth, SoundsAreAudibleAndDoNotClip) {
    struct Named {
        const char* name;
        rt::SynthRecipe r;
    };
    auto shot = recipe(Wave::Noise, 0.35, 6000, 300);
    shot.attack = 0.001;
    shot.decay = 0.08;
    shot.sustain = 0.3;
    shot.release = 0.2;
    shot.lowPass = 3000;
    shot.volume = 0.9;
    auto click = recipe(Wave::Square, 0.06, 1200, 900);
    click.duty = 0.3;
    click.release = 0.04;
    auto coin = recipe(Wave::Triangle, 0.25, 900, 1800);
    auto zap = recipe(Wave::Saw, 0.4, 120, 60);
    zap.noise = 0.2;
    zap.lowPass = 1500;
    zap.resonance = 4;
    const Named sounds[] = {{"shot", shot}, {"click", click}, {"coin", coin}, {"zap", zap}};

    const char* keep = std::getenv("HALDRUN2_KEEP_WAV");
    const std::filesystem::path dir =
        keep && *keep ? std::filesystem::path(keep)
                      : std::filesystem::path(::testing::TempDir()) / ("synth_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (const auto& s : sounds) {
        rt::Mixer m(rt::Mixer::Output::Headless);
        auto sound = rt::Synth::render(s.r);
        m.play(sound, 0, 1, 0.9, 0); // flat at the sound manager's master volume
        std::vector<int16_t> out(sound.frames() * 2);
        m.render(out.data(), sound.frames());
        const rt::Sound heard(out, 2, rt::Mixer::RATE);
        const auto file = (dir / (std::string(s.name) + ".wav")).string();
        ASSERT_TRUE(heard.saveWav(file));
        auto back = rt::Sound::loadWav(file);
        ASSERT_TRUE(back.has_value()) << file;
        EXPECT_EQ(2, back->channels());
        EXPECT_EQ(rt::Mixer::RATE, back->sampleRate());
        ASSERT_EQ(out, back->samples());

        const Levels l = measure(back->samples());
        std::printf("%-6s peak %6.1f dBFS  rms %6.1f dBFS  %s\n", s.name, l.peakDb, l.rmsDb, file.c_str());
        EXPECT_LT(l.peakDb, -0.5) << s.name;
        EXPECT_GT(l.peakDb, -6) << s.name;
        EXPECT_GT(l.rmsDb, -30) << s.name;
        EXPECT_EQ(0u, l.clipped) << s.name;
        if (!keep) std::filesystem::remove(file);
    }
    if (!keep) std::filesystem::remove_all(dir);
}

TEST(Sound, MissingWavIsNone) {
    EXPECT_FALSE(rt::Sound::loadWav("/no/such/file.wav").has_value());
}

TEST(Synth, LayersStartAtTheirOffsetsAndTheReverbRingsOn) {
    auto doc = nlohmann::json::parse(R"({
        "volume": 0.8, "reverb": 0.4, "reverbTime": 0.3,
        "layers": [
            {"wave": "sine", "duration": 0.1, "frequency": 300, "attack": 0, "decay": 0, "sustain": 1, "release": 0},
            {"wave": "sine", "duration": 0.1, "frequency": 1200, "offset": 0.5, "gain": 0.5,
             "attack": 0, "decay": 0, "sustain": 1, "release": 0}
        ]})");
    std::vector<std::string> problems;
    const auto r = rt::SynthRecipe::fromJson(doc, &problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
    EXPECT_DOUBLE_EQ(0.6 + 0.3, r.length());
    const auto s = rt::Synth::render(r);
    // The room rings on past the second voice until it has died away, at most to the recipe's length.
    EXPECT_LE(s.frames(), static_cast<size_t>(0.9 * 44100) + 1);
    EXPECT_GT(s.frames(), static_cast<size_t>(0.8 * 44100));
    EXPECT_NEAR(300, pitch(s, 0.01, 0.09), 20);
    EXPECT_NEAR(1200, pitch(s, 0.51, 0.59), 40);
    auto peak = [&](double from, double to) {
        int p = 0;
        for (size_t i = static_cast<size_t>(from * 44100); i < static_cast<size_t>(to * 44100); i++)
            p = std::max(p, std::abs(static_cast<int>(s.samples()[i])));
        return p;
    };
    EXPECT_GT(peak(0.2, 0.3), 300); // the room after the first voice
    EXPECT_LT(peak(0.2, 0.3), peak(0.0, 0.1) / 3);
    EXPECT_NEAR(0.8 * 32767, std::max(peak(0.0, 0.1), peak(0.5, 0.6)), 2);
}

TEST(Synth, ABandFilterKeepsItsBandAndFrequencyModulationAddsPartials) {
    auto noiseIn = [](double band) {
        rt::SynthRecipe r = recipe(Wave::Noise, 0.5, 20000);
        r.bandPass = band;
        r.resonance = 4;
        return rt::Synth::render(r);
    };
    // Noise through a band around 500 Hz crosses zero far less often than through one around
    // 4 kHz (the skirts let some of the rest through, so only roughly at the centre).
    const double low = pitch(noiseIn(500), 0.05, 0.45), high = pitch(noiseIn(4000), 0.05, 0.45);
    EXPECT_LT(low, 1500);
    EXPECT_GT(high, 3000);
    EXPECT_LT(high, 6000);
    EXPECT_LT(roughness(noiseIn(500)), roughness(noiseIn(4000)) / 3);

    auto plain = recipe(Wave::Sine, 0.3, 440);
    auto fm = plain;
    fm.fmRatio = 3.5;
    fm.fmDepth = 4;
    EXPECT_GT(roughness(rt::Synth::render(fm)), roughness(rt::Synth::render(plain)) * 2);
    auto driven = plain;
    driven.drive = 1;
    EXPECT_GT(roughness(rt::Synth::render(driven)), roughness(rt::Synth::render(plain)) * 1.5);
}

TEST(Synth, ASweptBandMovesFromItsStartToItsEnd) {
    // Noise through a band swept from 4 kHz down to 400 Hz: high at the start, low at the end;
    // the band held at 4 kHz stays high.
    rt::SynthRecipe r = recipe(Wave::Noise, 1.0, 20000);
    r.attack = r.decay = r.release = 0;
    r.sustain = 1;
    r.bandPass = 4000;
    r.resonance = 4;
    const double heldEnd = pitch(rt::Synth::render(r), 0.85, 0.95);
    r.bandPassEnd = 400;
    const auto swept = rt::Synth::render(r);
    EXPECT_GT(pitch(swept, 0.05, 0.15), 3000);
    EXPECT_LT(pitch(swept, 0.85, 0.95), 1500); // about 500 Hz by then, and the skirts
    EXPECT_GT(heldEnd, 3000);
}

TEST(Synth, TheLimiterLetsTheBodyOfAPeakySoundComeUp) {
    // A 3 ms click four times the level of the tone behind it: limited, the tone comes up by
    // about the click's excess, at the same peak and length, without clipping.
    auto make = [](double ceiling) {
        rt::SynthRecipe click = recipe(Wave::Noise, 0.003, 20000), body = recipe(Wave::Sine, 0.4, 200);
        click.attack = body.attack = 0.001;
        click.decay = 0.002;
        click.sustain = 0;
        click.release = 0.0005;
        click.gain = 4;
        body.decay = 0;
        body.sustain = 1;
        body.release = 0.01;
        body.gain = 1;
        rt::SynthRecipe r;
        r.layers = {click, body};
        r.volume = 0.8;
        r.limit = ceiling;
        return rt::Synth::render(r);
    };
    const auto plain = make(1), limited = make(0.25);
    auto toneLevel = [](const rt::Sound& s) { // RMS over 0.1 .. 0.3 s
        double sum = 0;
        const size_t a = s.sampleRate() / 10, b = 3 * s.sampleRate() / 10;
        for (size_t i = a; i < b; i++)
            sum += double(s.samples()[i]) * s.samples()[i];
        return 10 * std::log10(sum / double(b - a));
    };
    EXPECT_NEAR(measure(plain.samples()).peakDb, measure(limited.samples()).peakDb, 0.2);
    EXPECT_GT(toneLevel(limited) - toneLevel(plain), 6.0);
    EXPECT_EQ(0u, measure(limited.samples()).clipped);
    EXPECT_EQ(plain.frames(), limited.frames());
    // Limiting a sound with no peak above the ceiling changes nothing.
    rt::SynthRecipe even = recipe(Wave::Sine, 0.3, 300);
    const auto before = rt::Synth::render(even);
    even.limit = 0.999;
    const auto after = rt::Synth::render(even);
    ASSERT_EQ(before.frames(), after.frames());
    int most = 0;
    for (size_t i = 0; i < before.frames(); i++)
        most = std::max(most, std::abs(before.samples()[i] - after.samples()[i]));
    EXPECT_LE(most, 40); // a sine's own peak just at the ceiling
}

TEST(Synth, LayerProblemsNameTheLayer) {
    std::vector<std::string> problems;
    auto r = rt::SynthRecipe::fromJson(
        nlohmann::json::parse(R"({"layers": [{"wave": "sine"}, {"wave": "hum", "gain": 9}, 3]})"), &problems);
    EXPECT_EQ(2u, r.layers.size());
    ASSERT_EQ(3u, problems.size());
    EXPECT_NE(std::string::npos, problems[0].find("layer 2"));
    EXPECT_NE(std::string::npos, problems[2].find("layer 3"));
}

namespace {
// The mean of a mono sound against full scale.
double offset(const rt::Sound& s) {
    double sum = 0;
    for (int16_t v : s.samples())
        sum += v;
    return sum / std::max<size_t>(1, s.samples().size()) / 32768.0;
}

// RMS over [from, to) samples, in dB against full scale.
double rmsDb(const std::vector<int16_t>& v, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; i++)
        sum += double(v[i]) * v[i];
    return 10 * std::log10(std::max(sum / double(to - from), 1e-9) / (32768.0 * 32768.0));
}
} // namespace

TEST(Synth, UnevenWaveformsLeaveNoOffset) {
    // A narrow pulse sits mostly below zero and a driven, biased saw is lopsided: both carried
    // a steady offset of several per cent before it was taken out.
    auto pulse = recipe(Wave::Square, 0.5, 440);
    pulse.duty = 0.15;
    pulse.sustain = 1;
    auto buzz = recipe(Wave::Saw, 0.8, 55);
    buzz.drive = 0.8;
    buzz.noise = 0.3;
    buzz.sustain = 1;
    for (const auto& r : {pulse, buzz}) {
        const auto s = rt::Synth::render(r);
        ASSERT_FALSE(s.empty());
        EXPECT_LT(std::abs(offset(s)), 0.005);
        // ...and the level is still the recipe's
        int peak = 0;
        for (int16_t v : s.samples())
            peak = std::max(peak, std::abs(int(v)));
        EXPECT_NEAR(r.volume * 32767, peak, 2);
    }
}

TEST(Synth, ASoundEndsWhereItsDecayDoes) {
    // A click that dies in 50 ms in a layer a second long, and a short reverberation: the
    // silence after them is cut, the reverberation's ring is kept.
    auto doc = nlohmann::json::parse(R"({
        "volume": 0.8,
        "layers": [
            {"wave": "noise", "duration": 1.0, "frequency": 20000, "attack": 0.001, "decay": 0.05,
             "sustain": 0, "release": 0.001}
        ]})");
    auto s = rt::Synth::render(rt::SynthRecipe::fromJson(doc));
    EXPECT_LT(s.frames(), 44100u * 15 / 100);
    EXPECT_GT(s.frames(), 44100u * 4 / 100);
    EXPECT_EQ(0, s.samples().back()); // faded out, not cut

    doc["reverb"] = 0.5;
    doc["reverbTime"] = 0.5;
    const auto wet = rt::Synth::render(rt::SynthRecipe::fromJson(doc));
    EXPECT_GT(wet.frames(), 44100u * 3 / 10);
    EXPECT_LT(wet.frames(), s.frames() + 44100u * 6 / 10);

    // A sound that sounds to its end keeps its whole length.
    auto held = recipe(Wave::Sine, 0.5, 300);
    held.sustain = 1;
    held.release = 0;
    EXPECT_EQ(44100u / 2, rt::Synth::render(held).frames());
}

TEST(Synth, ALoopJoinsItsEndToItsStart) {
    // An engine's hum: a saw on a whole number of periods with tremolo, and a band of noise,
    // each given an attack and release that a loop must not play.
    auto doc = nlohmann::json::parse(R"({
        "volume": 0.8, "loop": true,
        "layers": [
            {"wave": "saw", "duration": 1.0, "frequency": 42, "lowPass": 400, "attack": 0.05, "decay": 0.05,
             "sustain": 1, "release": 0.05, "tremoloRate": 21, "tremoloDepth": 0.6, "drive": 0.5},
            {"wave": "noise", "duration": 1.0, "frequency": 20000, "lowPass": 210, "attack": 0.05, "decay": 0.05,
             "sustain": 1, "release": 0.05, "gain": 0.4}
        ]})");
    std::vector<std::string> problems;
    const auto r = rt::SynthRecipe::fromJson(doc, &problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
    ASSERT_TRUE(r.loop);
    const auto s = rt::Synth::render(r);
    ASSERT_EQ(44100u, s.frames());
    const auto& v = s.samples();
    // Played twice in a row: the 100 ms across the seam are as loud as the middle.
    std::vector<int16_t> twice(v);
    twice.insert(twice.end(), v.begin(), v.end());
    const size_t seam = v.size(), w = 4410;
    const double middle = rmsDb(twice, seam / 2 - w / 2, seam / 2 + w / 2);
    EXPECT_NEAR(middle, rmsDb(twice, seam - w / 2, seam + w / 2), 1.5);
    EXPECT_NEAR(middle, rmsDb(twice, 0, w), 1.5);
    // No click: the step across the seam is no bigger than the steps inside.
    int biggest = 0;
    for (size_t i = 1; i < v.size(); i++)
        biggest = std::max(biggest, std::abs(v[i] - v[i - 1]));
    EXPECT_LE(std::abs(v.front() - v.back()), biggest);
    EXPECT_LT(std::abs(offset(s)), 0.005);

    problems.clear();
    doc["loop"] = 1;
    rt::SynthRecipe::fromJson(doc, &problems);
    ASSERT_EQ(1u, problems.size());
    EXPECT_NE(std::string::npos, problems[0].find("loop"));
}
