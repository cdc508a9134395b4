#pragma once
// The shooters' world with what the companion needs: her body models and ragdoll from the
// game's assets, stand-ins of her clips with the art's frame counts, her sounds, and a
// heads-up display that records the big bar, the motivators and the game over (its help
// pointer is the real one, counting 40 seconds of play).
#include "ShooterFixture.h"

#include "game/controllers/ObjectController.h"
#include "game/controllers/WayController.h"
#include "game/core/G.h"
#include "game/objects/EnemyFina.h"
#include "game/objects/FinaPart.h"
#include "game/objects/WayPoint.h"
#include "game/support/GameDoubles.h"

#include <string>
#include <utility>
#include <vector>

class CompanionGui : public doubles::RecordingGui {
public:
    std::vector<std::string> bigBar; // "show CAPTION" and "hide", in order
    int gameOvers = 0;
    void showBigBar(const std::string& caption) override {
        bigBar.push_back("show " + caption);
        GameGui::showBigBar(caption);
    }
    void hideBigBar() override {
        bigBar.push_back("hide");
        GameGui::hideBigBar();
    }
    void gameOver() override { ++gameOvers; }
};

class CompanionTest : public ShooterTest {
public:
    static const std::vector<std::pair<const char*, uint32_t>>& companionClips() {
        static const std::vector<std::pair<const char*, uint32_t>> clips = {
            {Art::FINA_ARM_STAND, 24}, {Art::FINA_ARM_RUN, 16},   {Art::FINA_ARM_WALK, 20},
            {Art::FINA_ARM_FIRE, 19},  {Art::FINA_ARM_JUMP, 20},  {Art::FINA_ARM_ATTACK, 18},
            {Art::FINA_ARM_WORK, 24},  {Art::FINA_ARM_HAND, 4},   {Art::FINA_HEAD, 1},
            {Art::FINA_HAIR, 24},      {Art::FINA_ARM_PARTS, 11}, {Art::FINA_BASIC_STAND, 24},
            {Art::FINA_BASIC_WALK, 20}, {Art::DAD_STAND, 24},     {Art::DAD_WALK, 20}};
        return clips;
    }

protected:
    void SetUp() override {
        ShooterTest::SetUp();
        for (const char* key : {ModelCollection::ENEMY_FINA_BODY, ModelCollection::ENEMY_FINA_RAGDOLL})
            models.add(key, key);
        for (const auto& [key, frames] : companionClips())
            cache._cachedAnimations.setValue(key, standIn(frames, key));
        for (const char* id : {"attack_fina", "kill_fina", "action_aidkit"})
            sound->addSound(id, rt::Sound(std::vector<int16_t>(size_t(rt::Mixer::RATE) * 20, 0), 1,
                                          rt::Mixer::RATE));
        G::gameGui = &gui;
    }
    void TearDown() override {
        G::gameGui = nullptr;
        ShooterTest::TearDown();
    }

    // The companion standing on the floor at x, settled for a few frames.
    EnemyFina* fina(double x, const std::string& alias = "fina", int32_t facing = 1) {
        EnemyFina* f = EnemyFina::make(x, FLOOR - 34, facing);
        if (!alias.empty()) f->setAlias(alias);
        frame(5);
        return f;
    }
    // Way points on the floor line (at her height), bound.
    WayPoint* point(const std::string& alias, double x) { return WayPoint::make(alias, x, FLOOR - 34); }
    void bind() { world->wayController->init(); }
    // Frames until the test holds or the limit; the frames run.
    template <class F> int runUntil(F&& done, int limit) {
        int n = 0;
        while (n < limit && !done()) {
            frame();
            ++n;
        }
        return n;
    }
    // The existing companions of the objects group.
    std::vector<EnemyFina*> companions() const { return inWorld<EnemyFina>(); }
    std::vector<FinaPart*> parts() const { return inWorld<FinaPart>(); }

    CompanionGui gui;
};
