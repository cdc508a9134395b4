#include "runtime/MidiScore.h"
#include "runtime/Mixer.h"
#include "runtime/MusicTrack.h"
#include "runtime/SoundChannel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

void varLen(std::vector<uint8_t>& b, uint32_t v) {
    uint8_t bytes[4];
    int n = 0;
    do {
        bytes[n++] = v & 0x7f;
        v >>= 7;
    } while (v);
    while (n-- > 0)
        b.push_back(static_cast<uint8_t>(bytes[n] | (n ? 0x80 : 0)));
}

std::vector<uint8_t> chunk(const char* id, const std::vector<uint8_t>& body) {
    std::vector<uint8_t> b(id, id + 4);
    const uint32_t n = static_cast<uint32_t>(body.size());
    for (int s = 24; s >= 0; s -= 8)
        b.push_back(static_cast<uint8_t>(n >> s));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

// A format-1 file at 480 ticks a quarter: a tempo track (120, then 60 from beat 2) and a
// piano track with two notes, the second in running status, ending at beat 4.
std::vector<uint8_t> smallFile() {
    std::vector<uint8_t> tempo;
    varLen(tempo, 0);
    tempo.insert(tempo.end(), {0xff, 0x51, 3, 0x07, 0xa1, 0x20}); // 500000 us
    varLen(tempo, 960);
    tempo.insert(tempo.end(), {0xff, 0x51, 3, 0x0f, 0x42, 0x40}); // 1000000 us
    varLen(tempo, 0);
    tempo.insert(tempo.end(), {0xff, 0x2f, 0});
    std::vector<uint8_t> notes;
    varLen(notes, 0);
    notes.insert(notes.end(), {0xc0, 0});
    varLen(notes, 0);
    notes.insert(notes.end(), {0x90, 60, 100});
    varLen(notes, 480);
    notes.insert(notes.end(), {64, 100}); // running status
    varLen(notes, 960);
    notes.insert(notes.end(), {0x80, 60, 0});
    varLen(notes, 480);
    notes.insert(notes.end(), {0x80, 64, 0});
    varLen(notes, 0);
    notes.insert(notes.end(), {0xff, 0x2f, 0});
    std::vector<uint8_t> file = chunk("MThd", {0, 1, 0, 2, 0x01, 0xe0});
    for (const auto& c : {chunk("MTrk", tempo), chunk("MTrk", notes)})
        file.insert(file.end(), c.begin(), c.end());
    return file;
}

// A file of one note on each channel and program of the table, one after the other.
std::vector<uint8_t> oneNote(uint8_t channel, uint8_t program) {
    std::vector<uint8_t> notes;
    varLen(notes, 0);
    notes.insert(notes.end(), {uint8_t(0xc0 | channel), program});
    varLen(notes, 0);
    notes.insert(notes.end(), {uint8_t(0x90 | channel), 60, 110});
    varLen(notes, 960);
    notes.insert(notes.end(), {uint8_t(0x80 | channel), 60, 0});
    varLen(notes, 0);
    notes.insert(notes.end(), {0xff, 0x2f, 0});
    std::vector<uint8_t> file = chunk("MThd", {0, 0, 0, 1, 0x01, 0xe0});
    const auto c = chunk("MTrk", notes);
    file.insert(file.end(), c.begin(), c.end());
    return file;
}

double rms(const std::vector<int16_t>& v) {
    double s = 0;
    for (int16_t x : v)
        s += double(x) * x;
    return std::sqrt(s / std::max<size_t>(1, v.size()));
}

} // namespace

TEST(MidiScore, TimesFollowTheTempoMap) {
    std::string error;
    auto score = rt::MidiScore::parse(smallFile(), &error);
    ASSERT_TRUE(score) << error;
    EXPECT_DOUBLE_EQ(120, score->tempo());
    const auto& e = score->events();
    ASSERT_EQ(5u, e.size());
    EXPECT_EQ(0xc0, e[0].status);
    EXPECT_DOUBLE_EQ(0.5, e[2].time); // beat 1 at 120
    EXPECT_EQ(64, e[2].data1);
    EXPECT_DOUBLE_EQ(1.0 + 1.0, e[3].time); // beat 3: two beats at 120, one at 60
    EXPECT_DOUBLE_EQ(3.0, score->length()); // beat 4
}

TEST(MidiScore, DamagedFilesAreRefusedWithAReason) {
    const auto good = smallFile();
    const std::vector<std::vector<uint8_t>> bad = {
        {},
        {'R', 'I', 'F', 'F', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96},
        std::vector<uint8_t>(good.begin(), good.begin() + 30), // cut inside a track
        [&] {
            auto b = good;
            b[12] = 0xe7; // frames per second instead of ticks per quarter
            return b;
        }(),
    };
    for (const auto& b : bad) {
        std::string error;
        EXPECT_FALSE(rt::MidiScore::parse(b, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(MusicTrack, AScorePlaysThroughTheSynthesiserAndEndsOnce) {
    auto track = rt::MusicTrack(rt::MidiScore::parse(smallFile()));
    EXPECT_DOUBLE_EQ(3000, track.lengthMs());
    rt::Mixer mixer(rt::Mixer::Output::Headless);
    auto ch = track.play(mixer, 0, 1);
    int ends = 0;
    ch->setOnEnd([&] { ends++; });
    std::vector<int16_t> first(44100 / 2 * 2), rest(44100 * 3 * 2);
    mixer.render(first.data(), first.size() / 2);
    EXPECT_GT(rms(first), 100); // the piano is heard
    EXPECT_NEAR(500, ch->position(), 0.1);
    mixer.render(rest.data(), rest.size() / 2);
    mixer.pump();
    EXPECT_EQ(1, ends);
    EXPECT_FALSE(ch->playing());
    mixer.pump();
    EXPECT_EQ(1, ends);
}

TEST(MusicTrack, APlayFromAPositionStartsThereAndAStopSilencesIt) {
    auto track = rt::MusicTrack(rt::MidiScore::parse(smallFile()));
    rt::Mixer mixer(rt::Mixer::Output::Headless);
    auto ch = track.play(mixer, 2500, 1);
    EXPECT_NEAR(2500, ch->position(), 0.1);
    // The second note, held from 0.5 s to 3 s, sounds from the start position.
    std::vector<int16_t> held(44100 / 5 * 2);
    mixer.render(held.data(), held.size() / 2);
    EXPECT_GT(rms(held), 100);
    // Past the last note-on: only what is still sounding remains, and the play ends at 3 s.
    int ends = 0;
    ch->setOnEnd([&] { ends++; });
    std::vector<int16_t> out(44100 * 2);
    mixer.render(out.data(), out.size() / 2);
    mixer.pump();
    EXPECT_EQ(1, ends);

    auto again = track.play(mixer, 0, 1);
    again->setOnEnd([&] { ends++; });
    mixer.render(out.data(), 4410);
    again->stop();
    mixer.render(out.data(), out.size() / 2);
    mixer.pump();
    EXPECT_EQ(1, ends);
    EXPECT_EQ(0, rms(out));
    EXPECT_EQ(0u, mixer.playingCount());

    auto late = track.play(mixer, 5000, 1);
    late->setOnEnd([&] { ends++; });
    mixer.pump();
    EXPECT_EQ(2, ends);
}

TEST(MusicTrack, TheGainScalesTheScore) {
    auto score = rt::MidiScore::parse(smallFile());
    auto loud = rt::MusicTrack(score), soft = rt::MusicTrack(score);
    soft.setGainDb(-12);
    EXPECT_NEAR(0.2512, soft.gain(), 0.001);
    auto heard = [](const rt::MusicTrack& t) {
        rt::Mixer mixer(rt::Mixer::Output::Headless);
        auto ch = t.play(mixer, 0, 1);
        std::vector<int16_t> out(44100 / 2 * 2);
        mixer.render(out.data(), out.size() / 2);
        ch->stop();
        return rms(out);
    };
    const double a = heard(loud), b = heard(soft);
    EXPECT_NEAR(0.2512, b / a, 0.02);
    // A gain that is not a number leaves the score as written.
    soft.setGainDb(std::nan(""));
    EXPECT_DOUBLE_EQ(1, soft.gain());
}

TEST(MusicTrack, EachInstrumentSoundsOnTheSynthesiserItIsHandedTo) {
    // Synthesisers go from score to score, and each reads the samples of an instrument only when
    // a score selects it: every instrument of the next score must sound, the drum kit included,
    // and one that an earlier score had let go of too.
    struct Case {
        uint8_t channel, program;
        const char* what;
    };
    const Case cases[] = {{0, 0, "piano"},  {0, 40, "violin"}, {9, 0, "drum kit"},
                          {1, 33, "bass"}, {0, 0, "piano again"}, {2, 56, "trumpet"}};
    for (const Case& c : cases) {
        auto track = rt::MusicTrack(rt::MidiScore::parse(oneNote(c.channel, c.program)));
        rt::Mixer mixer(rt::Mixer::Output::Headless);
        auto ch = track.play(mixer, 0, 1);
        std::vector<int16_t> out(44100 / 2 * 2);
        mixer.render(out.data(), out.size() / 2);
        EXPECT_GT(rms(out), 100) << c.what;
        ch->stop();
        mixer.render(out.data(), out.size() / 2);
        mixer.pump();
    }
}

// A score that ends with its note still sounding (a looping track ends on its bar line) fades
// out over its last frames instead of stopping dead at full level, so its restart does not click.
TEST(MusicTrack, AScoreCutOffAtItsEndFadesOutInsteadOfClicking) {
    auto track = rt::MusicTrack(rt::MidiScore::parse(oneNote(0, 48))); // strings held to the end
    rt::Mixer mixer(rt::Mixer::Output::Headless);
    track.play(mixer, 0, 1);
    const size_t frames = 44100; // the whole second of it
    std::vector<int16_t> out(frames * 2);
    mixer.render(out.data(), frames);
    auto peak = [&](size_t from, size_t to) {
        int m = 0;
        for (size_t i = from * 2; i < to * 2; i++)
            m = std::max(m, std::abs(int(out[i])));
        return m;
    };
    const int body = peak(frames - 2000, frames - 300);
    ASSERT_GT(body, 500);
    EXPECT_LT(peak(frames - 16, frames), body / 8);
}
