/*
 * Drives the game's music frame by frame through a headless mixer and checks which track sounds,
 * how loud it is and what follows it. Time passes only when a test renders samples, so fades and
 * track ends fall on predictable frames. Each frame renders 28 ms, runs the processor's tasks,
 * delivers the mixer's end notices and then, if the world runs, updates the music. Tests queue
 * keys in the main, normal and action slots, set the count of alerted enemies, and compare channel
 * pointers to see whether a new play has begun.
 */
#include "game/core/Music.h"
#include "vorrel/VorG.h"
#include "vorrel/VorProcessor.h"

#include "runtime/Mixer.h"
#include "runtime/MusicTrack.h"
#include "runtime/SoundChannel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

constexpr int RATE = rt::Mixer::RATE;
constexpr double FRAME_MS = 28;

// A track of ms milliseconds whose every sample is `level`, so that what is heard tells
// which track plays and how loud.
rt::MusicTrack track(double ms, int16_t level) {
    // One channel of ms * RATE / 1000 samples, so the 300 ms transition ends during its eleventh
    // 28 ms frame and a 1000 ms track during its thirty-sixth.
    return rt::MusicTrack(
        rt::Sound(std::vector<int16_t>(static_cast<size_t>(ms * RATE / 1000), level), 1, RATE));
}

class MusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The mixer is made current before Music is built and stays current until TearDown has
        // destroyed it, so the music has a mixer for its whole life.
        rt::Mixer::setCurrent(&mixer);
        VorG::logHandler = [this](const std::string& text, int kind) { logs.push_back({text, kind}); };
        music = std::make_unique<Music>(&processor);
        // The callback reads the field when it is called, so a test changes the number of alerted
        // enemies just by assigning to alerted.
        music->alertCount = [this] { return alerted; };
        music->addSound("menu", track(1000, 1000));
        music->addSound("normal", track(1000, 2000));
        music->addSound("action", track(1000, 3000));
        music->addSound("transition", track(300, 4000));
        music->addSound("long", track(10000, 5000));
    }
    void TearDown() override {
        // Music goes first, while the mixer is still current and the processor it was given still
        // exists.
        music.reset();
        rt::Mixer::setCurrent(nullptr);
        VorG::logHandler = nullptr;
    }

    // One frame of the game: the sound plays on for a frame, then the task queues run, the
    // end notices arrive, and the running world updates the music.
    void frame(bool worldRuns = true) {
        // The buffer holds two values, left and right, for each moment of sound, while render
        // takes the number of such pairs, hence the halved size.
        std::vector<int16_t> out(static_cast<size_t>(FRAME_MS * RATE / 1000) * 2);
        mixer.render(out.data(), out.size() / 2);
        heard = out.back();
        // The order matters to the frame counts below: a fade step runs before the world's update,
        // so that update already sees a track the fade has just stopped.
        processor.update();
        mixer.pump();
        if (worldRuns) music->update();
    }
    void frames(int n, bool worldRuns = true) {
        for (int i = 0; i < n; i++)
            frame(worldRuns);
    }
    // Frames until the key is the one playing; -1 when it does not come within the limit.
    int framesUntilPlaying(const std::string& key, int limit = 200) {
        for (int i = 1; i <= limit; i++) {
            frame();
            if (music->playing() && music->curKey() == key) return i;
        }
        return -1;
    }
    // The level of the track playing now, with the volume taken out.
    int heardTrack() {
        // This renders one more pair, so it moves the sound on slightly. A level of 3000 at volume
        // 0.6 is heard as 1800, which divides back to 3000; rounding to whole thousands absorbs
        // the small losses.
        std::vector<int16_t> out(2);
        mixer.render(out.data(), 1);
        return music->volume() > 0 ? static_cast<int>(std::lround(out[0] / music->volume() / 1000)) * 1000 : 0;
    }

    rt::Mixer mixer{rt::Mixer::Output::Headless};
    VorProcessor processor;
    std::unique_ptr<Music> music;
    int alerted = 0;
    int heard = 0;
    std::vector<std::pair<std::string, int>> logs;
};

} // namespace

TEST_F(MusicTest, TheMenuStartsAtOnceAndRepeatsWhenNothingElseIsQueued) {
    music->nextTrack("menu", true);
    EXPECT_TRUE(music->playing());
    EXPECT_EQ("menu", music->curKey());
    EXPECT_DOUBLE_EQ(0.6, music->volume());
    EXPECT_EQ("none", music->mainTrack()); // taken from the slot as it started
    EXPECT_EQ(1000, heardTrack());
    auto first = music->channel();
    frames(40); // 1120 ms: the first play has ended
    // The key is the same for a repeat, so only a different channel proves that the track was
    // started again.
    ASSERT_NE(first, music->channel());
    EXPECT_TRUE(music->channel()->playing());
    EXPECT_EQ("menu", music->curKey());
    EXPECT_DOUBLE_EQ(0.6, music->volume());
    EXPECT_EQ(1u, mixer.playingCount());
}

TEST_F(MusicTest, PlayingWhileATrackPlaysFadesItOutOverEightFramesFirst) {
    music->play("normal");
    auto old = music->channel();
    music->play("action");
    EXPECT_EQ("normal", music->curKey()); // nothing changes until the fade is over
    // The volume drops by 0.075 a frame, from 0.6 to 0.525 after the first and 0.075 after the
    // seventh, so the eighth step reaches zero and stops the channel.
    for (int i = 1; i <= 7; i++) {
        frame();
        EXPECT_NEAR(0.6 - 0.075 * i, old->volume(), 1e-6) << "frame " << i;
        EXPECT_TRUE(old->playing());
    }
    frame();
    EXPECT_FALSE(old->playing());
    EXPECT_EQ(0, old->volume());
    EXPECT_FALSE(music->playing());
    frame();
    EXPECT_EQ("action", music->curKey());
    EXPECT_TRUE(music->curAction() == false); // no action slot was queued
    EXPECT_DOUBLE_EQ(0.6, music->volume());
    EXPECT_EQ(3000, heardTrack());
    EXPECT_EQ(1u, mixer.playingCount());
}

TEST_F(MusicTest, AtATracksEndTheSlotsChooseWhatFollows) {
    struct Case {
        const char* name;
        const char* main;
        const char* normal;
        const char* action;
        int alerted;
        const char* next;
    };
    const Case cases[] = {
        {"the main slot first", "transition", "normal", "action", 5, "transition"},
        {"normal when calm", "none", "normal", "action", 0, "normal"},
        {"action when alerted", "none", "normal", "action", 3, "action"},
        {"one of the two alone repeats the last key", "none", "normal", "none", 5, "menu"},
        {"nothing queued repeats the last key", "none", "none", "none", 0, "menu"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so each starts by dropping the track and slots of the case
        // before it.
        music->reset();
        music->nextTrack("menu", true);
        alerted = 0;
        music->nextTrack(c.normal, false, Music::NORMAL);
        if (std::string(c.main) != "none") music->nextTrack(c.main, false, Music::MAIN);
        music->nextTrack(c.action, false, Music::ACTION);
        music->actionCondition = 3;
        // Out of the world's update, so that no switch to action happens before the end.
        alerted = c.alerted;
        auto first = music->channel();
        // The menu's 1000 ms end within 36 frames, so 60 is a bound that keeps a missing follow-up
        // from looping forever. The channel is watched because two cases expect the same key
        // again.
        for (int i = 0; i < 60 && music->channel() == first; i++)
            frame(false);
        EXPECT_EQ(c.next, music->curKey());
        EXPECT_TRUE(music->playing());
        EXPECT_DOUBLE_EQ(0.6, music->volume());
    }
}

TEST_F(MusicTest, EnoughAlertedEnemiesSwitchTheNormalTrackToAction) {
    music->nextTrack("action", false, Music::ACTION);
    music->nextTrack("normal", false, Music::NORMAL);
    ASSERT_EQ("normal", music->curKey());
    frames(3);
    // No condition is set here, so the test rests on the default one, which a count of 2 does not
    // meet and 3 does.
    alerted = 2;
    frames(3);
    EXPECT_EQ("normal", music->curKey()); // below the condition
    alerted = 3;
    auto normal = music->channel();
    frame(); // the world's update sees the count and asks for the action track
    frames(7);
    EXPECT_TRUE(normal->playing());
    frame();
    EXPECT_FALSE(normal->playing()); // the eighth frame stops it
    frame();
    EXPECT_EQ("action", music->curKey());
    EXPECT_TRUE(music->curAction());
    EXPECT_DOUBLE_EQ(0.6, music->volume());
    // The action track plays on when the count falls, and at its end the mode chooses.
    alerted = 0;
    frames(5);
    EXPECT_EQ("action", music->curKey());
    // The action track lasts about 36 frames and only a few have passed. A fade would bring the
    // normal track in after about nine, so more than 20 shows that the action track ran to its
    // end.
    EXPECT_GT(framesUntilPlaying("normal"), 20);
    EXPECT_FALSE(music->curAction());
}

TEST_F(MusicTest, TheActionTrackFollowsItselfWhileTheCountStaysHigh) {
    music->nextTrack("action", false, Music::ACTION);
    music->nextTrack("normal", false, Music::NORMAL);
    alerted = 4;
    // The first frame's update asks for the switch and the next eight fade the normal track out,
    // so the action track is already playing when the ninth ends.
    ASSERT_EQ(9, framesUntilPlaying("action"));
    auto first = music->channel();
    for (int i = 0; i < 60 && music->channel() == first; i++)
        frame();
    EXPECT_NE(first, music->channel());
    EXPECT_EQ("action", music->curKey());
}

TEST_F(MusicTest, AlertedEnemiesWaitForTheTransitionToEnd) {
    music->nextTrack("transition", true);
    music->nextTrack("action", false, Music::ACTION);
    music->nextTrack("normal", false, Music::NORMAL);
    ASSERT_EQ("transition", music->curKey());
    ASSERT_TRUE(music->curTransition());
    alerted = 10;
    // Nine frames are 252 ms, just short of the transition's 300 ms, and long enough for a fade
    // begun in the first frame to have finished.
    frames(9);
    EXPECT_EQ("transition", music->curKey()); // no fade while it plays
    EXPECT_DOUBLE_EQ(0.6, music->volume());
    const int n = framesUntilPlaying("action");
    EXPECT_GT(n, 0);
    EXPECT_FALSE(music->curTransition());
    EXPECT_DOUBLE_EQ(0.6, music->volume()); // straight after the end, without a fade
}

TEST_F(MusicTest, WithOnlyTheMainSlotFilledAlertsChangeNothing) {
    music->nextTrack("menu", true);
    alerted = 10;
    // 80 frames are 2240 ms, so the menu track reaches its end twice and has to repeat both times
    // despite the high count.
    for (int i = 0; i < 80; i++) {
        frame();
        ASSERT_EQ("menu", music->curKey());
    }
}

TEST_F(MusicTest, PauseKeepsTheWholeMillisecondAndResumeFadesInFromThere) {
    music->play("long");
    frames(20);
    music->pause(true);
    // The music counts as not playing from the moment of the call, although its channel sounds on
    // through the eight frames of fade.
    EXPECT_FALSE(music->playing());
    EXPECT_TRUE(music->paused());
    auto paused = music->channel();
    frames(7, false);
    EXPECT_TRUE(paused->playing());
    frame(false);
    EXPECT_FALSE(paused->playing());
    const double at = paused->position();
    frame(false); // the position is stored after the fade
    EXPECT_EQ(static_cast<int32_t>(std::floor(at)), music->lastPos());
    EXPECT_GT(music->lastPos(), 500);
    frames(10, false); // time passes behind the menu
    const int32_t stored = music->lastPos();
    music->resume(true);
    // Resuming uses up the stored position, so it cannot be applied a second time.
    EXPECT_EQ(0, music->lastPos());
    EXPECT_TRUE(music->playing());
    EXPECT_NEAR(stored, music->channel()->position(), 0.05);
    EXPECT_EQ(0, music->channel()->volume());
    // A faded resume climbs to full volume, not to the 0.6 of a fresh start. Thirteen steps of
    // 0.075 give 0.975, and the fourteenth is capped at 1.0 instead of reaching 1.05.
    for (int i = 1; i <= 13; i++) {
        frame();
        EXPECT_NEAR(0.075 * i, music->channel()->volume(), 1e-6) << "frame " << i;
    }
    frame();
    EXPECT_DOUBLE_EQ(1.0, music->channel()->volume());
    frames(3);
    EXPECT_DOUBLE_EQ(1.0, music->channel()->volume());
}

TEST_F(MusicTest, PauseWithoutFadeStopsAtOnceAndResumeWithoutFadeStartsOver) {
    music->play("long");
    frames(10);
    auto ch = music->channel();
    music->pause(false);
    EXPECT_FALSE(ch->playing());
    // Without a fade the position is stored within the call itself, so no frame has to pass before
    // it can be read.
    EXPECT_EQ(static_cast<int32_t>(std::floor(ch->position())), music->lastPos());
    // Resuming without a fade ignores the stored position and also clears it.
    music->resume(false);
    EXPECT_NEAR(0, music->channel()->position(), 0.05);
    EXPECT_DOUBLE_EQ(0.6, music->volume());
    EXPECT_EQ(0, music->lastPos());
}

TEST_F(MusicTest, AResumeDuringThePausesFadeLeavesOneTrackPlaying) {
    music->play("long");
    frames(10);
    music->pause(true);
    frames(3, false);
    music->resume(true);
    EXPECT_EQ(1u, mixer.playingCount());
    // Ten frames before the pause and three of its fade make 364 ms, so a position above 250 rules
    // out a start from zero.
    EXPECT_GT(music->channel()->position(), 250); // from where the fade had got to
    // Twenty frames outlast both the rest of the pause's fade and the fourteen steps of the
    // fade-in, so a leftover fade task would show as a wrong volume or count.
    frames(20);
    EXPECT_EQ(1u, mixer.playingCount());
    EXPECT_DOUBLE_EQ(1.0, music->volume());
}

TEST_F(MusicTest, AnUnknownKeyLogsTheWarningAndPlaysNothing) {
    music->play("no_such_track");
    ASSERT_EQ(1u, logs.size());
    EXPECT_EQ("Music::getSound() - WARNING: Sound \"no_such_track\" not found.", logs[0].first);
    EXPECT_EQ(2, logs[0].second);
    EXPECT_FALSE(music->playing());
    EXPECT_EQ(0u, mixer.playingCount());
    // "none" is no track and no warning.
    music->play("none");
    EXPECT_EQ(1u, logs.size());
}

TEST_F(MusicTest, AStoppedTracksEndIsNeverReported) {
    for (bool fade : {false, true}) {
        SCOPED_TRACE(fade ? "faded" : "at once");
        music->reset();
        music->play("transition");
        frames(2);
        music->stop(fade);
        // With a fade the track stops after 2 + 8 frames, 280 ms, just before its 300 ms are up. A
        // reported end would start it again, and the checks below would find it playing.
        frames(20); // well past the track's end
        EXPECT_FALSE(music->playing());
        EXPECT_EQ(0u, mixer.playingCount());
        EXPECT_FALSE(music->channel()->playing());
    }
}

TEST_F(MusicTest, StopClearsTheSlotsUnlessAskedNotTo) {
    music->nextTrack("action", false, Music::ACTION);
    music->nextTrack("normal", false, Music::NORMAL);
    // The second argument set to false keeps the slots, while leaving it out, as below, empties
    // them.
    music->stop(true, false);
    EXPECT_EQ("normal", music->normalTrack());
    music->stop(true);
    EXPECT_EQ("none", music->normalTrack());
    EXPECT_EQ("none", music->actionTrack());
}

TEST_F(MusicTest, ResetForgetsATrackQueuedBehindAFade) {
    music->play("menu");
    music->play("normal"); // queued behind the fade-out
    frames(2);
    music->reset();
    frames(20);
    EXPECT_FALSE(music->playing());
    EXPECT_EQ(0u, mixer.playingCount());
    // The key changes only when a queued track really starts, so it still names the track that was
    // fading.
    EXPECT_EQ("menu", music->curKey());
}

TEST_F(MusicTest, MusicOffClearsTheSlotsAndOnPlaysTheLastKeyFromTheStart) {
    music->nextTrack("action", false, Music::ACTION);
    music->nextTrack("normal", false, Music::NORMAL);
    frames(5);
    music->setEnable(false);
    EXPECT_FALSE(music->playing());
    EXPECT_EQ(0u, mixer.playingCount());
    EXPECT_EQ("none", music->normalTrack());
    EXPECT_EQ("none", music->actionTrack());
    music->setEnable(false); // no change, nothing happens
    music->setEnable(true);
    EXPECT_EQ("normal", music->curKey());
    EXPECT_NEAR(0, music->channel()->position(), 0.05);
    EXPECT_DOUBLE_EQ(0.6, music->volume());
    // Switching the music off emptied the slots, so what follows at this track's end can only come
    // from the last key.
    auto first = music->channel();
    for (int i = 0; i < 60 && music->channel() == first; i++)
        frame();
    EXPECT_EQ("normal", music->curKey()); // and it repeats
    EXPECT_TRUE(music->playing());
}

TEST_F(MusicTest, WithMusicOffTheMenusKeyIsOnlyRemembered) {
    music->setEnable(false);
    music->nextTrack("menu", true);
    EXPECT_EQ("menu", music->curKey());
    // The main slot is emptied as if the track had started, and the key is kept for when the music
    // is switched on.
    EXPECT_EQ("none", music->mainTrack());
    EXPECT_FALSE(music->playing());
    music->pause(true);
    music->resume(true);
    EXPECT_EQ(0u, mixer.playingCount());
    music->setEnable(true);
    // The level of 1000 belongs to the menu track, so the remembered key is what plays.
    EXPECT_EQ(1000, heardTrack());
}

TEST_F(MusicTest, FadesRunWhileTheWorldIsStopped) {
    music->play("menu");
    music->stop();
    // Fade steps are tasks of the processor, not part of Music's update, so they go on without the
    // world. Eight frames are 224 ms, far short of the menu's 1000 ms, so it is the fade that ends
    // the track.
    frames(8, false);
    EXPECT_FALSE(music->channel()->playing());
}
