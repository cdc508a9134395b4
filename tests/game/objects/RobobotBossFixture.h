#pragma once
// The robot world with what the robot boss needs: its body and wreck models from the game's
// assets, stand-ins of its clips with the art's frame counts, its sounds, a heads-up display
// that records the big bar's calls, achievements that record their advances, and a hero of the
// game's own class when a test asks for one.
#include "RobotFixture.h"

#include "game/core/AchiController.h"
#include "game/gui/BigBar.h"
#include "game/gui/StatusBar.h"
#include "game/objects/EnemyRobobotBoss.h"
#include "game/objects/Player.h"
#include "game/support/GameDoubles.h"
#include "game/support/HeroLooks.h"

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

class BossGui : public doubles::RecordingGui {
public:
    // The big bar, made once the game's art can be read.
    void makeBigBar() {
        _bar = std::make_unique<BigBar>();
        bigBar = _bar.get();
    }
    std::vector<std::string> bigBarCalls; // "show CAPTION" and "hide", in order
    void showBigBar(const std::string& caption) override {
        bigBarCalls.push_back("show " + caption);
        GameGui::showBigBar(caption);
    }
    void hideBigBar() override {
        bigBarCalls.push_back("hide");
        GameGui::hideBigBar();
    }

private:
    std::unique_ptr<BigBar> _bar;
};

class RecordedAchievements : public AchiController {
public:
    std::vector<std::tuple<int32_t, int32_t, bool>> calls;
    void updateAchievement(int32_t id, int32_t amount, bool add) override { calls.emplace_back(id, amount, add); }
};

class RobobotBossTest : public RobotTest {
public:
    // The boss's clips with the frame counts of the art.
    static const std::vector<std::pair<const char*, uint32_t>>& bossClips() {
        static const std::vector<std::pair<const char*, uint32_t>> clips = {
            {Art::ROBOBOT_BOSS_STAND, 24},         {Art::ROBOBOT_BOSS_WALK, 28},
            {Art::ROBOBOT_BOSS_ATTACK_MELEE, 28},  {Art::ROBOBOT_BOSS_ATTACK_FIRE, 24},
            {Art::ROBOBOT_BOSS_ATTACK_ROCKET, 40}, {Art::ROBOBOT_BOSS_PARTS, 11}};
        return clips;
    }
    // The height of the boss's centre standing on the floor (its wheel's radius and offset).
    static constexpr double BOSS_STAND = 101.5;

protected:
    void SetUp() override {
        RobotTest::SetUp();
        for (const char* key : {ModelCollection::ENEMY_ROBOBOT_BOSS_BODY, ModelCollection::ENEMY_ROBOBOT_BOSS_RAGDOLL})
            models.add(key, key);
        for (const auto& [key, frames] : bossClips())
            cache._cachedAnimations.setValue(key, standIn(frames, key));
        for (const char* id : {"attack_robobot_boss", "fire_robobot_boss", "kill_robobot_boss", "explosion_bomb",
                               "explosion_fireball"})
            sound->addSound(
                id, rt::Sound(std::vector<int16_t>(size_t(rt::Mixer::RATE) * 20, 0), 1, rt::Mixer::RATE));
        gui.makeBigBar();
        G::gameGui = &gui;
        G::achievements = &achievements;
    }
    void TearDown() override {
        G::gameGui = nullptr;
        G::achievements = nullptr;
        RobotTest::TearDown();
    }

    EnemyRobobotBoss* boss(double x, int32_t facing = 1) {
        EnemyRobobotBoss* b = EnemyRobobotBoss::make(x, FLOOR - BOSS_STAND, facing);
        frame(3);
        return b;
    }
    // The game's own hero standing on the floor at x; the world's player.
    Player* realHero(double x) {
        if (!_looks) {
            _looks = true;
            heroLooks.install();
            heroLooks.installModel();
        }
        Player* p = Player::make(x, FLOOR - 30);
        world->player = p;
        return p;
    }
    // The frame the red bar of the big bar shows.
    int barFrame() const { return gui.bigBar->front()->frame(); }
    int barFrameFor(double value, double total) const { return gui.bigBar->front()->frameFor(value, total); }

    BossGui gui;
    RecordedAchievements achievements;
    doubles::HeroLooks heroLooks;

private:
    bool _looks = false;
};
