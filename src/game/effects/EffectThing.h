#pragma once
// A collected coin, ammunition box, aid kit, armour or colour key flying from where it was
// taken to its place on the heads-up display, spinning; on arrival it hands its load over:
// coins to the counter, ammunition and armour to the hero (only while he is the world's
// player, not while he drives), aid kits and keys to the inventory bar. It steers in screen
// coordinates, so it homes on the display while the camera scrolls.
//
// Pooled in the front-effects layer by its tag; it dies only on arrival.
#include "game/effects/BasicEffect.h"
#include "vorrel/VorPoint.h"

#include <cstdint>
#include <string>

class EffectThing : public BasicEffect {
public:
    static constexpr double SPEED = 10;          // pixels per update
    static constexpr double ARRIVAL = 25;        // screen pixels from the target
    static constexpr double ROTATION_SPEED = 10; // largest turn of the heading per update

    EffectThing();
    ~EffectThing() override = default;

    // The flying item of the kind (a coin's value as text, "ammo", "aidkit", "armor" or
    // "color_key") at world (x, y), aimed at the display's place for it. Throws on a kind
    // without an animation.
    static EffectThing* make(const std::string& kind, double x, double y, uint32_t item = 0);

    // The screen position it flies to.
    VorPoint target;

    void create() override;
    void update() override;
    // What is handed over on arrival: coins, and the ammunition or key kind.
    void setCost(int32_t coins) { _cost = coins; }
    void setItem(uint32_t kind) { _item = kind; }
    double heading() const { return _angle; }

private:
    void arrive();

    double _angle = 0;
    int32_t _cost = 0;
    uint32_t _item = 0;
    VorPoint _screen;
};
