#pragma once
// The shooter world with what the wolf boss needs: its body and ragdoll models from the
// game's assets, stand-ins of its six clips with the art's frame counts, and its sounds.
#include "ShooterFixture.h"

#include "game/objects/EnemyWolfBoss.h"

#include <utility>
#include <vector>

class WolfBossTest : public ShooterTest {
public:
    // The wolf's clips with the frame counts of the art.
    static const std::vector<std::pair<const char*, uint32_t>>& wolfClips() {
        static const std::vector<std::pair<const char*, uint32_t>> clips = {
            {Art::WOLF_BOSS_ATTACK, 34}, {Art::WOLF_BOSS_FIRE, 24}, {Art::WOLF_BOSS_JUMP, 36},
            {Art::WOLF_BOSS_STAND, 24},  {Art::WOLF_BOSS_WALK, 24}, {Art::WOLF_BOSS_PARTS, 7}};
        return clips;
    }
    // The height of the wolf's centre standing on the floor (its wheel's offset and radius).
    static constexpr double STAND = 81.5;

protected:
    void SetUp() override {
        ShooterTest::SetUp();
        for (const char* key : {ModelCollection::ENEMY_WOLF_BOSS_BODY, ModelCollection::ENEMY_WOLF_BOSS_RAGDOLL})
            models.add(key, key);
        for (const auto& [key, frames] : wolfClips())
            cache._cachedAnimations.setValue(key, standIn(frames, key));
        for (const char* id : {"attack_wolf_boss", "fire_wolf_boss", "kill_wolf_boss", "wolf_boss_jump",
                               "explosion_fireball"})
            sound->addSound(
                id, rt::Sound(std::vector<int16_t>(size_t(rt::Mixer::RATE) * 20, 0), 1, rt::Mixer::RATE));
    }

    // A wolf standing on the floor at x, settled for a few frames.
    EnemyWolfBoss* wolf(double x, int32_t facing = 1) {
        EnemyWolfBoss* w = EnemyWolfBoss::make(x, FLOOR - STAND, facing);
        frame(3);
        return w;
    }
};
