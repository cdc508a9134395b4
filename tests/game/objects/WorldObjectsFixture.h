#pragma once
// The world of WorldTest with what world objects need around them: an animation cache
// holding a plain stand-in for every clip they name (frame counts chosen per clip), the
// physics models of the debris read from the game's assets, a sound manager that plays
// long silent sounds (so that every play leaves its own player to count), statistics
// that remember what they counted, and a screen buffer.
#include "../WorldFixture.h"

#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/ModelCollection.h"
#include "game/core/Tracker.h"
#include "runtime/ArtLibrary.h"
#include "runtime/Bitmap.h"
#include "runtime/Mixer.h"
#include "runtime/Paths.h"
#include "runtime/Sound.h"
#include "vorrel/VorAnimCache.h"
#include "vorrel/VorAnimation.h"
#include "vorrel/VorSound.h"
#include "vorrel/VorSoundManager.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// Statistics that keep every counted index.
class CountingTracker : public Tracker {
public:
    std::vector<int32_t> tracked;
    void track(int32_t index, int32_t amount = 1, bool add = true) override {
        for (int32_t i = 0; i < (add ? amount : 1); ++i)
            tracked.push_back(index);
    }
    int count(int32_t index) const {
        int n = 0;
        for (int32_t i : tracked)
            n += i == index;
        return n;
    }
};

class WorldObjectsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Flag::registerTypes(types);
        VorG::width = 800;
        VorG::height = 600;
        VorG::widthHalf = 400;
        VorG::heightHalf = 300;
        VorG::animationCache = &cache;
        for (const auto& [key, frames] : clipFrames())
            cache._cachedAnimations.setValue(key, standIn(frames, key));
        rt::setAssetsDir(HALDRUN2_ASSETS_DIR);
        rt::ArtLibrary::clearCache();
        for (const char* key : {ModelCollection::BOX_BIG_RAGDOLL, ModelCollection::BOX_SMALL_RAGDOLL,
                                ModelCollection::WOOD_RAGDOLL})
            models.add(key, key);
        G::models = &models;
        G::statistic = &stats;
        G::smoothing = true;
        rt::Mixer::setCurrent(&mixer);
        VorSoundManager::masterVolume = 1;
        sound = std::make_unique<VorSoundManager>();
        for (const char* id : {"kill_object", "collision_box", "collision_wood", "hit_wood", "hit_ground",
                               "hit_metal", "hit_meat", "hit_zombie", "hit_robot", "hit_skeleton"})
            sound->addSound(id, rt::Sound(std::vector<int16_t>(size_t(rt::Mixer::RATE) * 20, 0), 1,
                                          rt::Mixer::RATE));
        VorG::sound = sound.get();
        VorG::buffer = &screen;
    }
    void TearDown() override {
        // Sounds follow objects of the world: they go first.
        VorG::sound = nullptr;
        sound.reset();
        rt::Mixer::setCurrent(nullptr);
        VorG::buffer = nullptr;
        WorldTest::TearDown();
        VorG::animationCache = nullptr;
        rt::setAssetsDir("");
        rt::ArtLibrary::clearCache();
    }

    // The clips world objects name, with the frames of their stand-ins.
    static std::map<std::string, uint32_t> clipFrames() {
        std::map<std::string, uint32_t> m;
        for (const char* k :
             {Art::EFFECT_EXPLOSION_BASIC, Art::EFFECT_EXPLOSION, Art::EFFECT_BLOW, Art::EFFECT_ELECTRO_SHOCK,
              Art::EFFECT_FALLING_DUST, Art::EFFECT_EXPLOSION_ROCK, Art::EFFECT_EXPLOSION_BOMB,
              Art::EFFECT_EXPLOSION_HEADSHOT1, Art::EFFECT_EXPLOSION_HEADSHOT1_GREEN, Art::EFFECT_EXPLOSION_HEADSHOT2,
              Art::EFFECT_EXPLOSION_JOINT, Art::EFFECT_EXPLOSION_TOXIC, Art::EFFECT_EXPLOSION_TOXIC_SMALL,
              Art::EFFECT_EXPLOSION_BLOOD_SMALL, Art::EFFECT_EXPLOSION_FLARE, Art::EFFECT_EXPLOSION_MINI,
              Art::EFFECT_HEALING, Art::EFFECT_TRUCK_SMOKE, Art::EFFECT_TROLLEY_SMOKE, Art::EFFECT_SMOKE_BIG_WHITE,
              Art::EFFECT_SMOKE_BIG_GRAY, Art::EFFECT_SMOKE_WHITE, Art::EFFECT_SMOKE_GRAY, Art::EFFECT_SMALL_FIRE,
              Art::EFFECT_SMALL_SMOKE, Art::EFFECT_SMALL_DUST, Art::EFFECT_BIG_FIRE, Art::EFFECT_BIG_SMOKE,
              Art::EFFECT_BIG_DUST, Art::EFFECT_TINY_FIRE, Art::EFFECT_TINY_DUST, Art::EFFECT_DUST_ROCK,
              Art::EFFECT_DUST1, Art::EFFECT_DUST2, Art::EFFECT_DUST_SMALL1, Art::EFFECT_DUST_SMALL2,
              Art::EFFECT_DUST_SMALL3, Art::EFFECT_BACK_SMOKE, Art::PARTICLE_LEAF, Art::PARTICLE_SPARK_ORANGE,
              Art::PARTICLE_SPARK_YELLOW, Art::PARTICLE_SPARK_BLUE, Art::PARTICLE_SPARK_PINK,
              Art::PARTICLE_SPARK_GREEN, Art::PARTICLE_BLOOD, Art::PARTICLE_TOXIC_BLOOD, Art::PARTICLE_TOXIC_BLOB,
              Art::PARTICLE_HEALING, Art::PARTICLE_GOLD, Art::PARTICLE_ROCKET_SMOKE, Art::PARTICLE_FLARE_BLOB,
              Art::EFFECT_FIREBALL_SMOKE, Art::PARTICLE_BUBBLE_GREEN, Art::FLASH_YELLOW, Art::FLASH_BLUE,
              Art::FLASH_GREEN, Art::FLASH_RED, Art::FLASH_PURPLE, Art::EFFECT_SHOT_PISTOL, Art::EFFECT_SHOT_SHOTGUN,
              Art::EFFECT_SHOT_TOXIC, Art::EFFECT_SHOT_ROBOT, Art::EFFECT_SHOT_AK47, Art::EFFECT_SHOT_MAGNUM_357,
              Art::EFFECT_SHOT_MGL, Art::EFFECT_HIT_TO_GROUND, Art::EFFECT_HIT_TO_WOOD, Art::EFFECT_HIT_TO_ENEMY,
              Art::EFFECT_HIT_TO_TOXIC_ENEMY, Art::EFFECT_HIT_TO_MEAT, Art::EFFECT_HIT_TO_METAL,
              Art::EFFECT_HIT_TO_TOXIC, Art::BULLET_CASE_BASIC, Art::BULLET_CASE_SHOTGUN, Art::BULLET_CASE_AK47})
            m[k] = 6;
        m[Art::ZOMBIE_PARTICLE] = 4;
        m[Art::ROBOT_PARTICLE] = 4;
        m[Art::PARTICLE_MAGIC_FLY] = 2;
        m[Art::BOX_BIG] = 4;
        m[Art::BOX_SMALL] = 4;
        m[Art::WOOD] = 17;
        m[Art::BRIDGE] = 4;
        m[Art::BOX_BIG_PARTS] = 5;
        m[Art::BOX_SMALL_PARTS] = 3;
        m[Art::WOOD_PARTS] = 8;
        m[Art::BULLET] = 3;
        m[Art::WALL_FAN_BIG] = 8;
        return m;
    }
    // Frames of 16 by 16 pixels around the registration point, frame i a distinct colour.
    static std::shared_ptr<VorAnimation> standIn(uint32_t frames, const std::string& key) {
        auto a = std::make_shared<VorAnimation>();
        a->x = -8, a->y = -8, a->width = 16, a->height = 16;
        a->totalFrames = frames;
        uint32_t seed = uint32_t(std::hash<std::string>{}(key));
        for (uint32_t i = 1; i <= frames; ++i)
            a->frames->push_back(std::make_shared<const rt::Bitmap>(16, 16, 0xFF000000u | ((seed + i * 40) & 0xFFFFFF)));
        return a;
    }

    // Every player the sound manager made for the id (each play of a long sound makes one).
    int plays(const std::string& id) const {
        int n = 0;
        for (VorSound* s : sound->members)
            n += s && s->key == id;
        return n;
    }
    // The existing members of a group with the tag.
    static int alive(const VorGroup& g, int32_t tag) {
        int n = 0;
        for (VorObject* o : g.members)
            n += o && o->exists && o->tag == tag;
        return n;
    }
    // Existing members of class T in a group whose current animation is the name.
    template <class T> static int alive(const VorGroup& g, const std::string& animation) {
        int n = 0;
        for (VorObject* o : g.members)
            if (auto* t = dynamic_cast<T*>(o)) n += t->exists && t->currentAnimationName() == animation;
        return n;
    }

    VorAnimCache cache;
    ModelCollection models;
    CountingTracker stats;
    rt::Mixer mixer{rt::Mixer::Output::Headless};
    std::unique_ptr<VorSoundManager> sound;
    rt::Bitmap screen{800, 600, 0xFF000000};
};
