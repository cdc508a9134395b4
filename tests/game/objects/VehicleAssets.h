#pragma once
// The clips (stand-ins with the frame counts of the game's art), physics models and sounds
// that the vehicles name, for any world fixture that makes them.
#include "WorldObjectsFixture.h"

// The vehicles' clip stand-ins, models and sounds.
struct VehicleAssets {
    template <class StandIn>
    static void install(VorAnimCache& cache, ModelCollection& models, VorSoundManager& sound, StandIn standIn) {
        const std::pair<const char*, uint32_t> clips[] = {
            {Art::CAR_FRONT, 4}, {Art::CAR_BACK, 1}, {Art::CAR_WHEEL, 1}, {Art::CAR_SHADOW, 1},
            {Art::CAR_WEAPON1, 1}, {Art::CAR_WEAPON1_PROPS, 1}, {Art::CAR_HERO_PARTS, 8},
            {Art::CAR_LIGHT_FRONT, 1}, {Art::CAR_LIGHT_BACK, 3}, {Art::CAR_PARTS, 6}, {Art::MARKER_ENTER, 16},
            {Art::MARKER_USE, 16}, {Art::CART_WHEEL, 1}, {Art::TRAILER_WHEEL, 1}, {Art::TROLLEY_FRONT, 1},
            {Art::TROLLEY_BACK, 1}, {Art::TROLLEY_LEVER, 2}, {Art::TROLLEY_PARTS, 4}, {Art::DRILLING_RIG_FRONT, 1},
            {Art::DRILLING_RIG_BACK, 1}, {Art::GEAR, 6}};
        for (const auto& [key, frames] : clips)
            cache._cachedAnimations.setValue(key, standIn(frames, key));
        for (const char* key : {ModelCollection::CAR_BODY, ModelCollection::CAR_RAGDOLL, ModelCollection::TROLLEY_BODY,
                                ModelCollection::TROLLEY_RAGDOLL, ModelCollection::DRILLING_RIG_BODY,
                                ModelCollection::CART_BODY})
            models.add(key, key);
        for (const char* id : {"car_get", "car_engine", "car_gas", "attack_mp5", "explosion_barrel", "trolley_engine",
                               "hit_to_meat"})
            sound.addSound(id, rt::Sound(std::vector<int16_t>(size_t(rt::Mixer::RATE) * 20, 0), 1, rt::Mixer::RATE));
    }
};
