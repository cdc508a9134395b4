#pragma once
// Plain stand-ins for the clips of the pick-ups (coins, ammunition, weapons lying in the
// world, keys, aid kits, armour, the highlight and the use marker) and of the respawn spirit,
// put into the framework's animation cache, which must exist.
#include "game/core/Art.h"
#include "game/support/HeroLooks.h"
#include "vorrel/VorAnimCache.h"
#include "vorrel/VorG.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace doubles {

inline void installThingLooks() {
    if (!VorG::animationCache) return;
    const std::vector<std::pair<const char*, uint32_t>> clips = {
        {Art::COIN_BIG_GOLD, 8}, {Art::COIN_BIG_SILVER, 8}, {Art::COIN_BIG_BRONZE, 8}, {Art::COIN_SMALL_GOLD, 8},
        {Art::COIN_SMALL_SILVER, 8}, {Art::COIN_SMALL_BRONZE, 8}, {Art::AMMO, 15}, {Art::WEAPON, 17},
        {Art::COLOR_KEY, 3}, {Art::AIDKIT, 1}, {Art::ARMOR, 1}, {Art::THING_HIGHLIGHT, 4}, {Art::MARKER_USE, 4}};
    // The trails of the spirit and the glow he comes back in.
    for (const char* key :
         {Art::EFFECT_BLOW, Art::EFFECT_ELECTRO_SHOCK, Art::EFFECT_EXPLOSION, Art::EFFECT_EXPLOSION_BASIC,
          Art::EFFECT_EXPLOSION_BLOOD_SMALL, Art::EFFECT_EXPLOSION_BOMB, Art::EFFECT_EXPLOSION_FLARE,
          Art::EFFECT_EXPLOSION_HEADSHOT1, Art::EFFECT_EXPLOSION_HEADSHOT1_GREEN, Art::EFFECT_EXPLOSION_HEADSHOT2,
          Art::EFFECT_EXPLOSION_JOINT, Art::EFFECT_EXPLOSION_MINI, Art::EFFECT_EXPLOSION_ROCK,
          Art::EFFECT_EXPLOSION_TOXIC, Art::EFFECT_EXPLOSION_TOXIC_SMALL, Art::EFFECT_FALLING_DUST,
          Art::EFFECT_FIREBALL_SMOKE, Art::EFFECT_HEALING, Art::EFFECT_TROLLEY_SMOKE, Art::EFFECT_TRUCK_SMOKE,
          Art::FLASH_BLUE, Art::FLASH_GREEN, Art::FLASH_PURPLE, Art::FLASH_RED, Art::FLASH_YELLOW,
          Art::PARTICLE_BLOOD, Art::PARTICLE_BUBBLE_GREEN, Art::PARTICLE_FLARE_BLOB, Art::PARTICLE_GOLD,
          Art::PARTICLE_HEALING, Art::PARTICLE_ROCKET_SMOKE, Art::PARTICLE_SPARK_BLUE, Art::PARTICLE_SPARK_GREEN,
          Art::PARTICLE_SPARK_ORANGE, Art::PARTICLE_SPARK_PINK, Art::PARTICLE_SPARK_YELLOW,
          Art::PARTICLE_TOXIC_BLOB, Art::PARTICLE_TOXIC_BLOOD})
        if (!VorG::animationCache->_cachedAnimations.containsKey(key))
            VorG::animationCache->_cachedAnimations.setValue(key, HeroLooks::standIn(6, key));
    for (const auto& [key, frames] : clips)
        VorG::animationCache->_cachedAnimations.setValue(key, HeroLooks::standIn(frames, key));
}

} // namespace doubles
