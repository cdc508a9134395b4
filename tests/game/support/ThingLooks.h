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
    for (const auto& [key, frames] : clips)
        VorG::animationCache->_cachedAnimations.setValue(key, HeroLooks::standIn(frames, key));
}

} // namespace doubles
