/*
 * Sounds are played on a mixer and the rendered samples are compared with worked-out numbers. play
 * returns a channel, render moves it forward, and a channel that runs out leaves an end notice
 * which pump later delivers on its own thread. With Headless output the tests call render
 * themselves and so decide how far time moves; the Device test relies on a clock instead. Output
 * is interleaved stereo: frame i is at 2 * i on the left and 2 * i + 1 on the right.
 */
#include "runtime/Mixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

namespace {

// A mono sound whose every sample is `value`.
rt::Sound constant(int16_t value, size_t frames, int rate = rt::Mixer::RATE) {
    return rt::Sound(std::vector<int16_t>(frames, value), 1, rate);
}

// A mono sound whose sample i is i.
rt::Sound ramp(size_t frames) {
    // Because each sample equals its index, an output value tells which source frame was played.
    // Past 32767 frames the cast would no longer keep that true.
    std::vector<int16_t> s(frames);
    for (size_t i = 0; i < frames; i++)
        s[i] = static_cast<int16_t>(i);
    return rt::Sound(std::move(s), 1, rt::Mixer::RATE);
}

// Every call advances the channels, so some tests call it just to let time pass and drop the
// result.
std::vector<int16_t> render(rt::Mixer& m, size_t frames) {
    std::vector<int16_t> out(frames * 2);
    m.render(out.data(), frames);
    return out;
}

} // namespace

TEST(Mixer, VolumeAndPanSetTheTwoSides) {
    struct Case {
        double volume, pan;
        int left, right;
    } cases[] = {
        {1, 0, 16000, 16000},  {0.5, 0, 8000, 8000},     {1, 1, 0, 16000}, {1, -1, 16000, 0},
        {1, 0.5, 8000, 16000}, {0.5, -0.25, 8000, 6000}, {0, 0, 0, 0},     {2, 3, 0, 16000}, // clamped
    };
    for (const auto& c : cases) {
        rt::Mixer m(rt::Mixer::Output::Headless);
        // Pan dims only the side it moves away from: volume 0.5 with pan -0.25 gives 16000 * 0.5 =
        // 8000 on the left and 8000 * 0.75 = 6000 on the right.
        m.play(constant(16000, 1000), 0, 1, c.volume, c.pan);
        auto out = render(m, 100);
        EXPECT_EQ(c.left, out[100]) << c.volume << " " << c.pan;
        EXPECT_EQ(c.right, out[101]) << c.volume << " " << c.pan;
    }
}

TEST(Mixer, StereoSoundsKeepTheirSides) {
    rt::Mixer m(rt::Mixer::Output::Headless);
    m.play(rt::Sound({1000, -2000, 1000, -2000}, 2, rt::Mixer::RATE));
    auto out = render(m, 3);
    EXPECT_EQ((std::vector<int16_t>{1000, -2000, 1000, -2000, 0, 0}), out);
}

TEST(Mixer, VolumeAndPanChangeWhilePlaying) {
    rt::Mixer m(rt::Mixer::Output::Headless);
    auto ch = m.play(constant(10000, 10000));
    // This block plays at the old settings, which gives the change below a level to glide from.
    render(m, 256);
    ch->setVolume(0.5);
    ch->setPan(1);
    // The change glides over one block to avoid a click, then holds.
    auto glide = render(m, 256);
    // The left side falls from 10000 to 0 over 256 frames, about 39 a frame, so its first sample
    // has barely moved.
    EXPECT_LT(glide[0], 10001);
    EXPECT_GT(glide[0], 9900);
    auto out = render(m, 256);
    EXPECT_EQ(0, out[0]);
    EXPECT_EQ(5000, out[1]);
    EXPECT_DOUBLE_EQ(0.5, ch->volume());
    EXPECT_DOUBLE_EQ(1, ch->pan());
}

TEST(Mixer, ChannelsAddUpAndClipAtFullScale) {
    rt::Mixer m(rt::Mixer::Output::Headless);
    m.play(constant(1000, 100));
    m.play(constant(2000, 100));
    EXPECT_EQ(3000, render(m, 1)[0]);
    m.play(constant(30000, 100));
    m.play(constant(-30000, 100));
    m.play(constant(30000, 100));
    // The earlier channels are still playing, so the sum is 3000 + 30000 - 30000 + 30000 = 33000,
    // which is clipped instead of wrapping to a negative sample.
    EXPECT_EQ(32767, render(m, 1)[0]);
    m.play(constant(-32768, 100), 0, 1, 1, 0);
    m.play(constant(-32768, 100), 0, 1, 1, 0);
    m.play(constant(-32768, 100), 0, 1, 1, 0);
    EXPECT_EQ(-32768, render(m, 1)[0]);
}

TEST(Mixer, StartsAtTheGivenMillisecond) {
    rt::Mixer m(rt::Mixer::Output::Headless);
    auto ch = m.play(ramp(10000), 10); // 10 ms = 441 frames
    EXPECT_NEAR(10, ch->position(), 1e-9);
    auto out = render(m, 2);
    EXPECT_EQ(441, out[0]);
    EXPECT_EQ(442, out[2]);
    // Together with the two frames above this makes 4410 frames, or 100 ms, on top of the 10 ms
    // start.
    render(m, 4410 - 2);
    EXPECT_NEAR(110, ch->position(), 1e-9);
}

TEST(Mixer, RepeatsEachStartFromTheStartPosition) {
    rt::Mixer m(rt::Mixer::Output::Headless);
    // 100 frames, from frame 60 (60 * 1000 / 44100 ms), three times: 40 frames each.
    m.play(ramp(100), 60 * 1000.0 / rt::Mixer::RATE, 3);
    auto out = render(m, 130);
    for (int rep = 0; rep < 3; rep++)
        for (int i = 0; i < 40; i++)
            ASSERT_EQ(60 + i, out[2 * (rep * 40 + i)]) << rep << " " << i;
    for (int i = 120; i < 130; i++)
        EXPECT_EQ(0, out[2 * i]);
    EXPECT_EQ(0u, m.playingCount());
}

TEST(Mixer, NoRepeatsOrNegativePlayOnce) {
    for (int repeats : {0, 1, -5}) {
        rt::Mixer m(rt::Mixer::Output::Headless);
        m.play(constant(100, 50), 0, repeats);
        auto out = render(m, 60);
        // Frame 49 is the last of the 50 and frame 50 must be silent, which shows exactly one
        // pass.
        EXPECT_EQ(100, out[2 * 49]);
        EXPECT_EQ(0, out[2 * 50]) << repeats;
    }
}

TEST(Mixer, EndNoticeOnceOnTheThreadThatPumps) {
    rt::Mixer m(rt::Mixer::Output::Headless);
    auto ch = m.play(constant(100, 500), 0, 2);
    int notices = 0;
    std::thread::id where;
    ch->setOnEnd([&] {
        notices++;
        where = std::this_thread::get_id();
    });
    // The audio side renders on another thread, as the device does.
    auto renderOn = [&](size_t frames) {
        std::thread t([&] { render(m, frames); });
        t.join();
    };
    // Two passes of 500 frames make 1000, so this stops one frame short of the end.
    renderOn(999);
    m.pump();
    EXPECT_EQ(0, notices);
    EXPECT_TRUE(ch->playing());
    renderOn(1);
    EXPECT_EQ(0, notices); // not raised on the audio thread
    EXPECT_FALSE(ch->playing());
    m.pump();
    EXPECT_EQ(1, notices);
    EXPECT_EQ(std::this_thread::get_id(), where);
    renderOn(1000);
    m.pump();
    EXPECT_EQ(1, notices);
    // The position is measured within the sound, so it rests at 500 frames rather than the 1000
    // played.
    EXPECT_NEAR(500 * 1000.0 / rt::Mixer::RATE, ch->position(), 1e-9);
}

TEST(Mixer, StoppedChannelsRaiseNoNotice) {
    rt::Mixer m(rt::Mixer::Output::Headless);
    auto early = m.play(constant(100, 500));
    auto late = m.play(constant(100, 500));
    int notices = 0;
    early->setOnEnd([&] { notices++; });
    late->setOnEnd([&] { notices++; });
    render(m, 100);
    early->stop();
    EXPECT_EQ(100, render(m, 1)[0]); // only `late` is heard
    // `late` has played 101 of its 500 frames, so this runs it out.
    render(m, 500);
    // `late` has ended and its notice waits; stopping it now still cancels the notice.
    late->stop();
    m.pump();
    EXPECT_EQ(0, notices);
    EXPECT_FALSE(early->playing());
}

TEST(Mixer, AStartAtOrPastTheEndEndsAtOnce) {
    rt::Mixer m(rt::Mixer::Output::Headless);
    int notices = 0;
    auto ch = m.play(constant(100, 441), 10); // exactly the end
    // The channel has already ended when its handler is attached; the notice still arrives because
    // it waits for pump.
    ch->setOnEnd([&] { notices++; });
    auto empty = m.play(rt::Sound());
    empty->setOnEnd([&] { notices++; });
    EXPECT_FALSE(ch->playing());
    EXPECT_EQ(0u, m.playingCount());
    m.pump();
    EXPECT_EQ(2, notices);
}

TEST(Mixer, AHandlerMayPlayAgain) {
    rt::Mixer m(rt::Mixer::Output::Headless);
    auto sound = constant(100, 10);
    int plays = 0;
    // The handler starts the next sound from inside pump, so pump must cope with play being called
    // during a notice. It needs a name to pass itself on.
    std::function<void()> again = [&] {
        if (++plays < 3) m.play(sound)->setOnEnd(again);
    };
    m.play(sound)->setOnEnd(again);
    // Three rounds use up the three sounds; the other two show that nothing more starts.
    for (int i = 0; i < 5; i++) {
        render(m, 10);
        m.pump();
    }
    EXPECT_EQ(3, plays);
}

TEST(Mixer, OtherRatesAreResampled) {
    rt::Mixer m(rt::Mixer::Output::Headless);
    // 100 frames at half the rate last 200 frames and pass through the midpoints.
    std::vector<int16_t> s(100);
    for (int i = 0; i < 100; i++)
        s[i] = static_cast<int16_t>(i * 100);
    auto ch = m.play(rt::Sound(s, 1, rt::Mixer::RATE / 2));
    auto out = render(m, 201);
    EXPECT_EQ(0, out[0]);
    // Output frame 1 lies halfway between source samples 0 and 100.
    EXPECT_EQ(50, out[2]);
    EXPECT_EQ(100, out[4]);
    // Frame 198 falls on source sample 99, the last one, and frame 200 is past the end.
    EXPECT_EQ(9900, out[2 * 198]);
    EXPECT_EQ(0, out[2 * 200]);
    EXPECT_FALSE(ch->playing());
}

TEST(Mixer, WithoutADeviceTheClockStillRuns) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    // The driver name must be in place before the mixer is built, and is put back straight after
    // so that later tests are unaffected.
    rt::Mixer m(rt::Mixer::Output::Device);
    if (old)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    if (!m.silent()) GTEST_SKIP() << "audio was already open in this process";
    auto ch = m.play(constant(100, 441)); // 10 ms
    bool ended = false;
    ch->setOnEnd([&] { ended = true; });
    // Nobody calls render here: 30 ms of real time must carry the 10 ms sound past its end.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    m.pump();
    EXPECT_TRUE(ended);
}

TEST(Mixer, TheGameThreadAndTheAudioThreadShareChannelsSafely) {
    rt::Mixer m(rt::Mixer::Output::Headless);
    std::atomic<bool> done{false};
    std::thread audio([&] {
        std::vector<int16_t> out(256 * 2);
        while (!done)
            m.render(out.data(), 256);
    });
    // Plain ints are enough, since the end handlers run inside pump on this thread and not on the
    // audio thread.
    int ends = 0, plays = 0;
    std::vector<std::shared_ptr<rt::SoundChannel>> held;
    for (int i = 0; i < 3000; i++) {
        auto ch = m.play(constant(100, 50 + i % 200), i % 3, 1 + i % 2, 0.5, (i % 5 - 2) / 2.0);
        ch->setOnEnd([&] { ends++; });
        plays++;
        held.push_back(ch);
        // The divided indices never exceed i, so they are valid, and they reach back to channels
        // that may be playing, ended or already stopped.
        if (i % 3 == 0) held[i / 2]->stop();
        if (i % 4 == 0) held[i / 3]->setVolume(0.1);
        (void)held[i / 5]->position();
        m.pump();
    }
    done = true;
    // Joining first means that no render is under way when the last pump collects the waiting
    // notices.
    audio.join();
    m.pump();
    // Stopped channels give no notice and some may still be playing, so only an upper limit is
    // certain.
    EXPECT_LE(ends, plays);
    EXPECT_GT(ends, 0);
}
