/*
 * Checks that Music decides its action mode by comparing the world's enemiesOnAlert with its own
 * actionCondition, with all sound going to a headless mixer.
 */
#include "game/core/Music.h"

#include "game/WorldFixture.h"

#include "runtime/Mixer.h"
#include "runtime/MusicTrack.h"

namespace {

class MusicWorldTest : public WorldTest {};

} // namespace

TEST_F(MusicWorldTest, TheWorldsAlertCountDecidesTheMode) {
    rt::Mixer mixer(rt::Mixer::Output::Headless);
    rt::Mixer::setCurrent(&mixer);
    {
        // The inner scope destroys the Music and its tracks while the mixer is still current.
        Music music(&processor);
        const rt::Sound second(std::vector<int16_t>(rt::Mixer::RATE, 1000), 1, rt::Mixer::RATE);
        music.addSound("normal", rt::MusicTrack(second));
        music.addSound("action", rt::MusicTrack(second));
        G::music = &music;
        music.nextTrack("action", false, Music::ACTION);
        music.nextTrack("normal", false, Music::NORMAL);
        world->enemiesOnAlert = 2;
        EXPECT_FALSE(music.isActionMode());
        world->enemiesOnAlert = 3;
        EXPECT_TRUE(music.isActionMode());
        // Three alerted enemies met the condition before, but fall short of 4.
        music.actionCondition = 4;
        EXPECT_FALSE(music.isActionMode());
        G::universe = nullptr;
        EXPECT_FALSE(music.isActionMode());
        G::music = nullptr;
    }
    rt::Mixer::setCurrent(nullptr);
}
