#include "vorrel/VorSoundManager.h"
#include "vorrel/VorG.h"
#include "vorrel/VorObject.h"
#include "vorrel/VorSound.h"
#include "vorrel/VorState.h"
#include "vorrel/Vorrel.h"

#include "runtime/App.h"
#include "runtime/Mixer.h"
#include "runtime/Paths.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

namespace {

constexpr int RATE = rt::Mixer::RATE;

rt::Sound constant(int16_t value, double ms) {
    return rt::Sound(std::vector<int16_t>(static_cast<size_t>(ms * RATE / 1000), value), 1, RATE);
}

// Sample i is i / 5, so what is heard tells where in the sound the channel is.
rt::Sound timeCode(double ms) {
    std::vector<int16_t> s(static_cast<size_t>(ms * RATE / 1000));
    for (size_t i = 0; i < s.size(); i++)
        s[i] = static_cast<int16_t>(i / 5);
    return rt::Sound(std::move(s), 1, RATE);
}

class VorSoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        VorG::width = 800;
        VorG::height = 600;
        VorG::widthHalf = 400;
        VorG::heightHalf = 300;
        VorG::scroll = VorPoint(0, 0);
        VorSoundManager::masterVolume = 0.9;
        rt::Mixer::setCurrent(&mixer);
        VorG::logHandler = [this](const std::string& text, int kind) { logs.push_back({text, kind}); };
        manager = std::make_unique<VorSoundManager>();
        manager->addSound("tone", constant(20000, 100));
        manager->addSound("long", timeCode(3000));
    }
    void TearDown() override {
        manager.reset();
        rt::Mixer::setCurrent(nullptr);
        VorG::logHandler = nullptr;
        VorG::scroll = VorPoint(0, 0);
    }

    // Renders ms of audio and returns the first frame heard.
    std::pair<int, int> hear(double ms) {
        std::vector<int16_t> out(static_cast<size_t>(ms * RATE / 1000) * 2);
        mixer.render(out.data(), out.size() / 2);
        return {out[0], out[1]};
    }
    // Plays on for ms, then runs one frame of the manager.
    void frame(double ms) {
        hear(ms);
        manager->update();
    }

    rt::Mixer mixer{rt::Mixer::Output::Headless};
    std::unique_ptr<VorSoundManager> manager;
    std::vector<std::pair<std::string, int>> logs;
};

} // namespace

TEST_F(VorSoundManagerTest, TheScreenSetsTheHearingDistance) {
    EXPECT_NEAR(727.27, VorSoundManager::stageRadius, 0.01);
    EXPECT_EQ(400, VorSoundManager::center.x);
    EXPECT_EQ(300, VorSoundManager::center.y);
}

TEST_F(VorSoundManagerTest, AFollowedSoundTakesVolumeAndPanFromItsDistance) {
    const double r = 800 / 1.1;
    struct Case {
        double x, y, power, volume, pan;
    } cases[] = {
        {400, 300, 1, 0.9, 0},                   // the middle of the screen
        {400 + r / 2, 300, 1, 0.45, 1},          // 363.64 to the right: half volume, full right
        {400 - r / 4, 300, 1, 0.675, -0.5},      // a quarter of the radius to the left
        {400 - r, 300, 1, 0, -1},                // the hearing distance
        {400 + 2000, 300, 1, 0, 1},              // beyond it
        {400, 300 + r / 2, 1, 0.45, 0},          // below: quieter, no pan
        {400 + r * 0.6, 300 + r * 0.8, 1, 0, 1}, // distance r along a slant
        {400 + r, 300, 2, 0.45, 1},              // power 2 doubles the distance
        {400 + r * 1.5, 300, 2, 0.225, 1},       //
        {400 + r * 2, 300, 2, 0, 1},             //
    };
    for (const auto& c : cases) {
        VorObject target;
        target.x = c.x;
        target.y = c.y;
        VorSound* s = manager->play("tone", &target, false, 1, c.power);
        ASSERT_NE(nullptr, s);
        EXPECT_NEAR(c.volume, s->volume(), 1e-9) << c.x << "," << c.y << " power " << c.power;
        EXPECT_NEAR(c.pan, s->pan(), 1e-9) << c.x << "," << c.y << " power " << c.power;
        // And that is what is heard: the left side falls with the pan to the right.
        auto [left, right] = hear(1);
        EXPECT_NEAR(20000 * c.volume * (c.pan > 0 ? 1 - c.pan : 1), left, 2);
        EXPECT_NEAR(20000 * c.volume * (c.pan < 0 ? 1 + c.pan : 1), right, 2);
        manager->reset();
    }
}

TEST_F(VorSoundManagerTest, TheScrollMovesTheSoundOnScreen) {
    VorObject target;
    target.x = 1400;
    target.y = 300;
    VorG::scroll = VorPoint(-1000, 0); // the camera looks 1000 pixels to the right
    VorSound* s = manager->play("tone", &target);
    EXPECT_NEAR(0.9, s->volume(), 1e-9);
    EXPECT_NEAR(0, s->pan(), 1e-9);
}

TEST_F(VorSoundManagerTest, AFollowedSoundIsMovedEveryFrame) {
    VorObject target;
    target.x = 400;
    target.y = 300;
    VorSound* s = manager->play("long", &target);
    target.x = 400 + 800 / 2.2;
    frame(10);
    EXPECT_NEAR(0.45, s->volume(), 1e-9);
    EXPECT_NEAR(1, s->pan(), 1e-9);
    EXPECT_EQ(target.x, s->x);
    hear(50); // the change glides in over one block
    auto [left, right] = hear(1);
    EXPECT_EQ(0, left);
    EXPECT_NEAR(0.45 * (2646 / 5), right, 2); // 60 ms into the time code
}

TEST_F(VorSoundManagerTest, AFlatSoundPlaysAtTheMasterVolume) {
    VorSound* s = manager->play("tone");
    EXPECT_DOUBLE_EQ(0.9, s->volume());
    EXPECT_EQ(nullptr, s->target());
    EXPECT_NEAR(18000, hear(1).first, 1);
    s->setVolume(s->volume());
    EXPECT_DOUBLE_EQ(0.81, s->volume());
    // A followed sound ignores the setter.
    VorObject target;
    target.x = 400;
    target.y = 300;
    VorSound* f = manager->play("long", &target);
    f->setVolume(0.1);
    EXPECT_DOUBLE_EQ(0.9, f->volume());
}

TEST_F(VorSoundManagerTest, AFinishedPlayerIsReusedForItsKey) {
    VorSound* first = manager->play("tone");
    EXPECT_TRUE(manager->isPlaying("tone"));
    frame(50);
    EXPECT_TRUE(first->exists);
    frame(60); // past the end of the 100 ms tone
    EXPECT_FALSE(first->exists);
    EXPECT_FALSE(manager->isPlaying("tone"));
    EXPECT_EQ(first, manager->getAvail("tone"));
    EXPECT_EQ(first, manager->play("tone"));
    EXPECT_EQ(1u, manager->members.size());
    // Two at once need two players; both stay for later.
    EXPECT_NE(first, manager->play("tone"));
    frame(200);
    EXPECT_EQ(2u, manager->members.size());
    EXPECT_EQ(nullptr, manager->getAvail("long"));
}

TEST_F(VorSoundManagerTest, OnlyIfNotPlayingStartsNothingWhileTheKeyPlays) {
    VorObject a, b;
    ASSERT_NE(nullptr, manager->play("tone", &a));
    EXPECT_EQ(nullptr, manager->play("tone", &b, true));
    EXPECT_EQ(1u, mixer.playingCount());
    EXPECT_NE(nullptr, manager->play("long", &b, true));
}

TEST_F(VorSoundManagerTest, DisabledOrMutedRefusesNewPlays) {
    manager->play("long");
    manager->enable = false;
    EXPECT_EQ(nullptr, manager->play("tone"));
    EXPECT_EQ(1u, mixer.playingCount()); // the one already playing goes on
    manager->enable = true;
    VorSoundManager::masterVolume = 0;
    EXPECT_EQ(nullptr, manager->play("tone"));
    EXPECT_EQ(1u, mixer.playingCount());
}

TEST_F(VorSoundManagerTest, AMissingKeyIsReportedOnceAndMakesNoPlayer) {
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(nullptr, manager->play("no_such_sound"));
    ASSERT_EQ(1u, logs.size());
    EXPECT_EQ("Sound \"no_such_sound\" not found.", logs[0].first);
    EXPECT_EQ(2, logs[0].second);
    EXPECT_TRUE(manager->members.empty());
    EXPECT_FALSE(manager->isPlaying("no_such_sound"));
    manager->addSound("no_such_sound", constant(1, 10));
    EXPECT_NE(nullptr, manager->play("no_such_sound"));
}

TEST_F(VorSoundManagerTest, AFileSoundIsReadFromTheSoundFolder) {
    const auto dir =
        std::filesystem::path(::testing::TempDir()) / ("sound_assets_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "sounds");
    ASSERT_TRUE(constant(12345, 20).saveWav((dir / "sounds" / "beep.wav").string()));
    rt::setAssetsDir(dir.string());
    manager->addFile("beep", "beep.wav");
    VorSound* s = manager->play("beep");
    rt::setAssetsDir("");
    std::filesystem::remove_all(dir);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ("beep", s->key);
    EXPECT_NEAR(0.9 * 12345, hear(1).first, 1);
    // Decoded once: a second player plays it although the file is gone now.
    VorSound* again = manager->play("beep");
    ASSERT_NE(nullptr, again);
    EXPECT_NE(s, again);
    EXPECT_TRUE(logs.empty());
}

TEST_F(VorSoundManagerTest, AFileThatCannotBeReadIsReportedOnceAndPlaysNothing) {
    manager->addFile("fetched", "no_such_file.wav");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(nullptr, manager->play("fetched"));
    ASSERT_EQ(1u, logs.size());
    EXPECT_EQ(2, logs[0].second);
    EXPECT_NE(logs[0].first.find("sounds/no_such_file.wav"), std::string::npos) << logs[0].first;
    EXPECT_NE(logs[0].first.find("Couldn't open"), std::string::npos) << logs[0].first; // the reason
    EXPECT_TRUE(manager->members.empty());
}

TEST_F(VorSoundManagerTest, StopKeepsThePlayerInUseUntilKilled) {
    VorSound* s = manager->play("tone");
    s->stop();
    EXPECT_EQ(0u, mixer.playingCount());
    frame(200);
    EXPECT_TRUE(manager->isPlaying("tone"));
    EXPECT_TRUE(s->exists);
    s->kill();
    EXPECT_FALSE(manager->isPlaying("tone"));
}

TEST_F(VorSoundManagerTest, KillingByKeyTargetOrAll) {
    VorObject a, b;
    VorSound* ta = manager->play("tone", &a);
    VorSound* tb = manager->play("tone", &b);
    VorSound* la = manager->play("long", &a);
    VorSound* flat = manager->play("long");
    EXPECT_TRUE(manager->isPlayingOn("tone", &a));
    manager->stopFor("tone", &a);
    EXPECT_FALSE(ta->exists);
    EXPECT_FALSE(manager->isPlayingOn("tone", &a));
    EXPECT_TRUE(tb->exists && la->exists);
    manager->resetFor(&a);
    EXPECT_FALSE(la->exists);
    EXPECT_TRUE(tb->exists && flat->exists);
    manager->stop("tone");
    EXPECT_FALSE(tb->exists);
    EXPECT_TRUE(flat->exists);
    manager->reset();
    EXPECT_FALSE(flat->exists);
    EXPECT_EQ(0u, mixer.playingCount());
    // The stopped channels raise no end later, which would kill a reused player.
    frame(50);
    VorSound* again = manager->play("tone");
    EXPECT_EQ(ta, again);
    frame(60); // the stopped tones would have ended 10 ms ago
    EXPECT_TRUE(again->exists);
}

TEST_F(VorSoundManagerTest, PauseAndUnpauseContinueWhereItStopped) {
    VorSound* s = manager->play("long");
    hear(1500);
    s->pause();
    EXPECT_EQ(0u, mixer.playingCount());
    EXPECT_TRUE(s->exists);
    s->pause(); // a second pause keeps the first position
    hear(500);
    s->unpause();
    auto [left, right] = hear(1);
    EXPECT_NEAR(0.9 * (1500 * RATE / 1000 / 5), left, 2);
    EXPECT_EQ(left, right);
    manager->pause();
    manager->unpause();
    EXPECT_EQ(1u, mixer.playingCount());
}

TEST_F(VorSoundManagerTest, ASecondChannelOnOnePlayer) {
    VorSound* s = manager->play("tone");
    s->play(nullptr, 50); // a second channel, 50 ms from its end
    EXPECT_EQ(2u, mixer.playingCount());
    frame(60); // the second ends first and kills the player, stopping the channel it holds
    EXPECT_FALSE(s->exists);
    EXPECT_EQ(1u, mixer.playingCount()); // the first plays on, unheld
    // Reused meanwhile, the player is not killed by the old channel's end.
    EXPECT_EQ(s, manager->play("tone"));
    frame(60);
    EXPECT_TRUE(s->exists);
    EXPECT_EQ(1u, mixer.playingCount());
}

TEST_F(VorSoundManagerTest, EndNoticesWaitForTheFrame) {
    VorSound* s = manager->play("tone", nullptr, false, 3);
    hear(250);
    EXPECT_TRUE(s->exists);
    hear(100); // three plays of 100 ms are over, but only the frame tells the player
    EXPECT_TRUE(s->exists);
    manager->update();
    EXPECT_FALSE(s->exists);
}

TEST_F(VorSoundManagerTest, AddAndRemoveUseSlots) {
    VorSound* a = manager->play("tone");
    VorSound* b = manager->play("tone");
    VorSound* c = manager->play("tone");
    EXPECT_EQ(b, manager->remove(b));
    ASSERT_EQ(3u, manager->members.size());
    EXPECT_EQ(nullptr, manager->members[1]);
    EXPECT_EQ(b, manager->add(b));
    EXPECT_EQ(b, manager->members[1]);
    manager->remove(a, true);
    EXPECT_EQ((std::vector<VorSound*>{b, c}), manager->members);
    delete a;
}

// The engine's frame delivers the ends of sounds: a player is freed in the first frame after
// its sound has played out.
TEST(VorSoundManagerEngine, TheFrameLoopFreesFinishedPlayers) {
    VorG::reset();
    rt::Mixer mixer(rt::Mixer::Output::Headless);
    rt::Mixer::setCurrent(&mixer);
    rt::AppOptions o;
    o.headless = true;
    auto app = std::make_unique<rt::App>(o);
    auto engine = std::make_unique<Vorrel>(800, 600, Vorrel::stateClass<VorState>());
    app->stage().addChild(engine.get());
    ASSERT_NE(nullptr, VorG::sound);
    EXPECT_NEAR(727.27, VorSoundManager::stageRadius, 0.01);
    VorG::sound->addSound("tone", constant(1000, 50));
    VorSound* s = VorG::sound->play("tone");
    ASSERT_NE(nullptr, s);
    std::vector<int16_t> out(2 * 28 * RATE / 1000);
    for (int frame = 0; frame < 2; frame++) { // 28 ms of sound per 28 ms frame
        mixer.render(out.data(), out.size() / 2);
        EXPECT_TRUE(s->exists) << frame;
        app->runFrames(1, 28);
    }
    EXPECT_FALSE(s->exists);
    EXPECT_EQ(s, VorG::sound->play("tone"));
    engine.reset();
    app.reset();
    rt::Mixer::setCurrent(nullptr);
}
