/*
 * Lets a test build a hero without the real clips: a fixed table of clip keys and frame counts is
 * turned into small one-colour bitmaps and filed in the global animation cache, and two physics
 * models are added to the global catalogue. Globals that are already set are used as they are;
 * unset ones are pointed at members of the object, which withdraws them when it dies. The object
 * must therefore outlive whatever uses those globals, and the install calls must come before the
 * hero is made.
 */
#pragma once
// Plain stand-ins for every clip the hero's rig names, with the frame counts of the game's
// art (firing clips as long as their grip tables, swings of 20 frames, reloads of 40), put
// into an animation cache so that a hero can be constructed; and the hero's physics model.
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/ModelCollection.h"
#include "runtime/Bitmap.h"
#include "runtime/Paths.h"
#include "vorrel/VorAnimCache.h"
#include "vorrel/VorAnimation.h"
#include "vorrel/VorG.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace doubles {

class HeroLooks {
public:
    // The rig's clips and their frame counts.
    static const std::map<std::string, uint32_t>& clipFrames() {
        static const std::map<std::string, uint32_t> m = [] {
            std::map<std::string, uint32_t> f;
            const std::pair<const char*, uint32_t> shots[] = {
                {Art::PLAYER_WALTHER_P99_SHOT, 6}, {Art::PLAYER_MOSSBERG_590_SHOT, 17}, {Art::PLAYER_AK47_SHOT, 7},
                {Art::PLAYER_MP5_SHOT, 7},         {Art::PLAYER_MAGNUM_357_SHOT, 15},   {Art::PLAYER_DESERT_EAGLE_SHOT, 15},
                {Art::PLAYER_FLARE_GUN_SHOT, 15},  {Art::PLAYER_MAC11_SHOT, 6},         {Art::PLAYER_MGL_SHOT, 7},
                {Art::PLAYER_RPG7_SHOT, 20},       {Art::PLAYER_SHOTGUN_SHOT, 6},       {Art::PLAYER_MACHINE_GUN_SHOT, 6}};
            for (const auto& [k, n] : shots)
                f[k] = n;
            for (const char* k : {Art::PLAYER_WALTHER_P99_RELOAD, Art::PLAYER_MOSSBERG_590_RELOAD, Art::PLAYER_AK47_RELOAD,
                                  Art::PLAYER_MP5_RELOAD, Art::PLAYER_MAGNUM_357_RELOAD, Art::PLAYER_DESERT_EAGLE_RELOAD,
                                  Art::PLAYER_FLARE_GUN_RELOAD, Art::PLAYER_MAC11_RELOAD, Art::PLAYER_MGL_RELOAD,
                                  Art::PLAYER_RPG7_RELOAD, Art::PLAYER_SHOTGUN_RELOAD, Art::PLAYER_MACHINE_GUN_RELOAD})
                f[k] = 40;
            // The two BG clips in this list get the 20 frames of the swings, not the 4 of the
            // guns' BG clips.
            for (const char* k : {Art::PLAYER_SWORD_ATTACK, Art::PLAYER_WENCH_NAKED_ATTACK, Art::PLAYER_WENCH_ATTACK,
                                  Art::PLAYER_SPADE_ATTACK, Art::PLAYER_PICK_ATTACK, Art::PLAYER_SWORD_BG,
                                  Art::PLAYER_WENCH_NAKED_BG})
                f[k] = 20;
            // Seven of the twelve guns above have a BG entry; there is none for the Desert Eagle,
            // flare gun, MAC11, MGL or RPG7.
            for (const char* k : {Art::PLAYER_WALTHER_P99_BG, Art::PLAYER_MOSSBERG_590_BG, Art::PLAYER_AK47_BG,
                                  Art::PLAYER_MP5_BG, Art::PLAYER_MAGNUM_357_BG, Art::PLAYER_SHOTGUN_BG,
                                  Art::PLAYER_MACHINE_GUN_BG})
                f[k] = 4;
            for (const char* k : {Art::PLAYER_HEAD_GREEN, Art::PLAYER_HEAD_ORANGE, Art::PLAYER_HEAD_GRAY,
                                  Art::PLAYER_HEAD_HELMET, Art::PLAYER_HEAD_NAKED})
                f[k] = 1;
            for (const char* k : {Art::PLAYER_BODY_STAND_GREEN, Art::PLAYER_BODY_STAND_ORANGE, Art::PLAYER_BODY_STAND_GRAY,
                                  Art::PLAYER_BODY_STAND_ARMORED, Art::PLAYER_BODY_STAND_NAKED, Art::PLAYER_BACKPACK_STAND})
                f[k] = 18;
            // Body, legs and backpack share one count, so the parts of a running hero can advance
            // frame for frame.
            for (const char* k : {Art::PLAYER_BODY_RUN_GREEN, Art::PLAYER_BODY_RUN_ORANGE, Art::PLAYER_BODY_RUN_GRAY,
                                  Art::PLAYER_BODY_RUN_ARMORED, Art::PLAYER_BODY_RUN_NAKED, Art::PLAYER_LEGS_RUN_GREEN,
                                  Art::PLAYER_LEGS_RUN_ORANGE, Art::PLAYER_LEGS_RUN_GRAY, Art::PLAYER_LEGS_RUN_NAKED,
                                  Art::PLAYER_BACKPACK_RUN})
                f[k] = 17;
            // Held poses of one frame: a jumping body has 1 against the 20 of its legs and
            // backpack, and standing legs have 1 against the 18 of the standing body.
            for (const char* k : {Art::PLAYER_BODY_JUMP_GREEN, Art::PLAYER_BODY_JUMP_ORANGE, Art::PLAYER_BODY_JUMP_GRAY,
                                  Art::PLAYER_BODY_JUMP_ARMORED, Art::PLAYER_BODY_JUMP_NAKED, Art::PLAYER_LEGS_STAND_GREEN,
                                  Art::PLAYER_LEGS_STAND_ORANGE, Art::PLAYER_LEGS_STAND_GRAY, Art::PLAYER_LEGS_STAND_NAKED})
                f[k] = 1;
            for (const char* k : {Art::PLAYER_LEGS_JUMP_GREEN, Art::PLAYER_LEGS_JUMP_ORANGE, Art::PLAYER_LEGS_JUMP_GRAY,
                                  Art::PLAYER_LEGS_JUMP_NAKED, Art::PLAYER_BACKPACK_JUMP})
                f[k] = 20;
            f[Art::PLAYER_PARTS] = 20; // the ragdoll's pieces, one frame each
            return f;
        }();
        return m;
    }

    HeroLooks() = default;
    ~HeroLooks() {
        if (VorG::animationCache == &_cache) VorG::animationCache = nullptr;
        if (G::models == &_models) G::models = nullptr;
    }
    // The globals may hold the addresses of this object's members; a copy would have members
    // elsewhere, and the destructor's comparisons would not match them.
    HeroLooks(const HeroLooks&) = delete;
    HeroLooks& operator=(const HeroLooks&) = delete;

    // Adds the stand-ins to the framework's cache (an own one when there is none).
    void install() {
        if (!VorG::animationCache) VorG::animationCache = &_cache;
        for (const auto& [key, frames] : clipFrames())
            VorG::animationCache->_cachedAnimations.setValue(key, standIn(frames, key));
    }
    // Also the hero's physics models (body and ragdoll) from the game's assets (into
    // G::models, an own catalogue when there is none).
    void installModel() {
        // Set before the models are added, since they come from the assets directory.
        rt::setAssetsDir(HALDRUN2_ASSETS_DIR);
        if (!G::models) G::models = &_models;
        G::models->add(ModelCollection::PLAYER_BODY, ModelCollection::PLAYER_BODY);
        G::models->add(ModelCollection::PLAYER_RAGDOLL, ModelCollection::PLAYER_RAGDOLL);
    }

    // Needs no HeroLooks object, so installThingLooks() makes its clips here too. The box runs
    // from -8 to 8 on both axes, centred on the clip's origin.
    static std::shared_ptr<VorAnimation> standIn(uint32_t frames, const std::string& key) {
        auto a = std::make_shared<VorAnimation>();
        a->x = -8, a->y = -8, a->width = 16, a->height = 16;
        a->totalFrames = frames;
        // The key's hash sets the base colour, so different clips usually differ. Hash values
        // depend on the standard library, so a test should not expect a particular colour.
        uint32_t seed = uint32_t(std::hash<std::string>{}(key));
        // Each frame's colour is 40 above the last, so neighbouring frames can be told apart. The
        // mask keeps a carry out of the alpha byte: a base of 0xFFFFF0 gives 0x1000018 for i = 1,
        // which becomes the opaque 0xFF000018.
        for (uint32_t i = 1; i <= frames; ++i)
            a->frames->push_back(
                std::make_shared<const rt::Bitmap>(16, 16, 0xFF000000u | ((seed + i * 40) & 0xFFFFFF)));
        return a;
    }

private:
    VorAnimCache _cache;
    ModelCollection _models;
};

} // namespace doubles
