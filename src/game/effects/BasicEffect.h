#pragma once
// The base of the pooled short-lived sprite effects: explosions, smoke, dust, sparks,
// flashes, muzzle fire, impact splashes, cartridge cases and head-shot pieces. A class's
// tag is its pool key; the first create puts the effect into the group of its layer for
// good (the group holds it, never frees it), and every later make takes a member that no
// longer exists from that group. The classes that play once die at the end of their
// animation (listenForEnd).
#include "vorrel/VorSprite.h"

#include "vorrel/VorGroup.h"

#include <cstdint>
#include <memory>
#include <vector>

class Universe;

class BasicEffect : public VorSprite {
public:
    static constexpr uint32_t EFFECT_SHOT = 1;
    static constexpr uint32_t EFFECT_HIT = 2;
    static constexpr uint32_t EFFECT_EXPLOSION = 3;
    static constexpr uint32_t EFFECT_SPARK = 4; // sparks (front effects) and insects (effects)
    static constexpr uint32_t EFFECT_ANIM_PARTICLE = 5;
    static constexpr uint32_t EFFECT_DYNAMIC = 6;
    static constexpr uint32_t EFFECT_FLASH = 7;
    static constexpr uint32_t EFFECT_THING = 8;
    static constexpr uint32_t EFFECT_BULLET_CASE = 9;
    static constexpr uint32_t EFFECT_PARTICLE = 10;
    static constexpr uint32_t EFFECT_TROPHY = 11;
    static constexpr uint32_t EFFECT_SPIRIT = 12;

    BasicEffect();
    ~BasicEffect() override = default;

    double defAnimationSpeed = 1;
    // The world layer the effect joins on its first create (the effects layer by default).
    uint32_t layer = 6;

    virtual void applySmoothing(bool on) { smoothing = on; }
    // On the first call only: joins the layer's group, which keeps the effect for the run.
    virtual void create();

protected:
    // Kills the effect when its animation reaches its last frame while it still exists.
    void listenForEnd();
    // The group of a layer of the world, or null without a world.
    static VorGroup* poolOf(uint32_t layer);
    // The first member of the tag and class T in the layer's group that no longer exists,
    // else a new T owned by that group (kept aside when there is no world).
    template <class T> static T* takeOrMake(uint32_t layer, uint32_t tag) {
        VorGroup* g = poolOf(layer);
        if (g)
            if (auto* found = dynamic_cast<T*>(g->getAvail(int32_t(tag)))) return found;
        auto made = std::make_unique<T>();
        if (g) return g->add(std::move(made));
        T* raw = made.get();
        orphans().push_back(std::move(made));
        return raw;
    }
    static std::vector<std::unique_ptr<BasicEffect>>& orphans();

    Universe* _universe = nullptr;
    bool _isAdded = false;
};
