#pragma once
// The shooters' world with what the spider boss needs: its body and ragdoll models from the
// game's assets, stand-ins of its clips with the art's frame counts, its sounds, a heads-up
// display that records the big bar, and registry objects that log their calls in order.
#include "CompanionFixture.h"

#include "game/ai/BasicAI.h"
#include "game/ai/BasicSchedule.h"
#include "game/controllers/ObjectController.h"
#include "game/objects/EnemySpiderBoss.h"
#include "game/objects/SpiderBossPart.h"
#include "vorrel/physics/VorJoint.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// A registry object that writes "ALIAS action" or "ALIAS change" into a shared log.
class LoggedTarget : public IActiveObject {
public:
    LoggedTarget(std::string alias, std::vector<std::string>* log) : _alias(std::move(alias)), _log(log) {}
    void update() override {}
    void action(Callback) override { _log->push_back(_alias + " action"); }
    void changeState() override { _log->push_back(_alias + " change"); }
    VorPoint getActionPoint() override { return VorPoint(-100000, -100000); }
    int32_t getActionDistance() override { return -1; }
    void debugDraw(VorDrawer*) override {}
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& v) override { _alias = v; }
    bool isNeedToUpdate() const override { return false; }

private:
    std::string _alias;
    std::vector<std::string>* _log;
};

class SpiderBossTest : public ShooterTest {
public:
    // The boss's clips with the frame counts of the art.
    static const std::vector<std::pair<const char*, uint32_t>>& bossClips() {
        static const std::vector<std::pair<const char*, uint32_t>> clips = {
            {Art::SPIDER_BOSS_ATTACK, 32}, {Art::SPIDER_BOSS_BLOCK, 24}, {Art::SPIDER_BOSS_BLOCK_IDLE, 16},
            {Art::SPIDER_BOSS_FIRE, 16},   {Art::SPIDER_BOSS_IDLE, 24},  {Art::SPIDER_BOSS_PARTS, 10}};
        return clips;
    }
    // The height of the boss's centre over the floor it stands on (its wheels' bottom).
    static constexpr double STAND = 150;

protected:
    void SetUp() override {
        ShooterTest::SetUp();
        for (const char* key : {ModelCollection::ENEMY_SPIDER_BOSS_BODY, ModelCollection::ENEMY_SPIDER_BOSS_RAGDOLL})
            models.add(key, key);
        for (const auto& [key, frames] : bossClips())
            cache._cachedAnimations.setValue(key, standIn(frames, key));
        for (const char* id : {"attack_spider_boss", "fire_spider_boss", "kill_spider_boss"})
            sound->addSound(id, rt::Sound(std::vector<int16_t>(size_t(rt::Mixer::RATE) * 20, 0), 1,
                                          rt::Mixer::RATE));
        G::gameGui = &gui;
    }
    void TearDown() override {
        G::gameGui = nullptr;
        ShooterTest::TearDown();
    }

    // A boss on the floor at x, settled on its carriage for a few frames.
    EnemySpiderBoss* boss(double x, int32_t facing = 1) {
        EnemySpiderBoss* b = EnemySpiderBoss::make(x, FLOOR - STAND, facing);
        frame(10);
        return b;
    }
    // A hero stand-in of the hero's size (48 px tall) standing on the floor at x.
    Target* heroAt(double x) {
        Target* h = target(Kind::PLAYER, Kind::GROUP_PLAYER, x, FLOOR - 24, 16, 48);
        world->player = h;
        return h;
    }
    // A registry object of the alias logging into `calls`.
    void registered(const std::string& alias) {
        _targets.push_back(std::make_unique<LoggedTarget>(alias, &calls));
        world->objects->add(_targets.back().get());
    }
    // Frames until the test holds or the limit; the frames run.
    template <class F> int runUntil(F&& done, int limit) {
        int n = 0;
        while (n < limit && !done()) {
            frame();
            ++n;
        }
        return n;
    }
    static std::string scheduleOf(const EnemySpiderBoss* b) {
        return b->brain && b->brain->schedule() ? b->brain->schedule()->name() : "";
    }

    CompanionGui gui;
    std::vector<std::string> calls;
    std::vector<std::unique_ptr<LoggedTarget>> _targets;
};
