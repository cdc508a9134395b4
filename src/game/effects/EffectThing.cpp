/*
 * Carries a collected item to its place on the display and hands it over there. make picks the
 * animation, which also names the kind, and asks the display for the target. update measures
 * direction and distance on the screen but moves the effect in world coordinates, so scrolling is
 * corrected on each update. On arrival the animation name decides who receives the load.
 */
#include "game/effects/EffectThing.h"

#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Universe.h"
#include "game/gui/GameGui.h"
#include "game/gui/InventoryBar.h"
#include "game/gui/InventoryItem.h"
#include "game/objects/Player.h"
#include "game/objects/ThingAmmo.h"
#include "game/objects/ThingCoin.h"
#include "game/objects/ThingColorKey.h"
#include "game/objects/ThingStuff.h"
#include "vorrel/VorMath.h"

#include <cmath>

EffectThing::EffectThing() {
    tag = int32_t(EFFECT_THING);
    layer = Universe::LAYER_FRONT_EFFECTS;
    smoothing = true;
    addAnimFromCache(Art::COIN_BIG_GOLD, ThingCoin::BIG_GOLD);
    addAnimFromCache(Art::COIN_BIG_SILVER, ThingCoin::BIG_SILVER);
    addAnimFromCache(Art::COIN_BIG_BRONZE, ThingCoin::BIG_BRONZE);
    addAnimFromCache(Art::COIN_SMALL_GOLD, ThingCoin::SMALL_GOLD);
    addAnimFromCache(Art::COIN_SMALL_SILVER, ThingCoin::SMALL_SILVER);
    addAnimFromCache(Art::COIN_SMALL_BRONZE, ThingCoin::SMALL_BRONZE);
    addAnimFromCache(Art::AMMO, ThingAmmo::AMMO);
    addAnimFromCache(Art::AIDKIT, ThingStuff::AIDKIT);
    addAnimFromCache(Art::ARMOR, ThingStuff::ARMOR);
    addAnimFromCache(Art::COLOR_KEY, ThingColorKey::NAME);
}

EffectThing* EffectThing::make(const std::string& kind, double x, double y, uint32_t item) {
    EffectThing* e = takeOrMake<EffectThing>(Universe::LAYER_FRONT_EFFECTS, EFFECT_THING);
    e->reset(x, y);
    e->switchAnimation(kind, true);
    e->create();
    // Has to follow create, which clears the item and the cost. For the same reason a caller sets
    // a coin's cost after make returns.
    e->setItem(item);
    if (G::gameGui) G::gameGui->getPosition(kind, e->target, item);
    return e;
}

void EffectThing::create() {
    // _angle is the flight heading, here 45 degrees give or take 15; angle is the drawn rotation.
    // Keeping them apart lets the item spin without bending its path.
    _angle = 45 + VorMath::randomRangeInt(-15, 15);
    _cost = 0;
    _item = 0;
    angularAcceleration = VorMath::randomRangeInt(50, 200);
    angularVelocity = 0;
    angle = 0;
    // Zero velocity leaves the travel to update, which adds its own step to x and y.
    velocity.setPoint(0, 0);
    moves = true;
    BasicEffect::create();
}

void EffectThing::update() {
    if (!exists) return;
    getScreenPosition(&_screen);
    const double direction = VorMath::getAngleDeg(_screen.x, _screen.y, target.x, target.y);
    // The difference is brought into -180 to 180 so that the turn takes the shorter side. Heading
    // 45 with direction 0 gives 45, which is over the limit, so the heading drops to 35.
    double diff = _angle - direction;
    if (diff > 180)
        diff -= 360;
    else if (diff < -180)
        diff += 360;
    if (std::fabs(diff) < ROTATION_SPEED)
        _angle = direction;
    else
        _angle += diff > 0 ? -ROTATION_SPEED : ROTATION_SPEED;
    const double rad = _angle * M_PI / 180;
    x += SPEED * std::cos(rad);
    y += SPEED * std::sin(rad);
    // Uses the screen position read before this update's step, so arrival is noticed one update
    // after the item enters the radius.
    if (std::hypot(_screen.x - target.x, _screen.y - target.y) < ARRIVAL) {
        arrive();
        return;
    }
    BasicEffect::update();
}

void EffectThing::arrive() {
    const std::string& kind = currentAnimationName();
    Universe* u = G::universe;
    // The cast gives null when the world's player is not a Player; ammunition and armour are then
    // not handed over, yet the effect still ends.
    Player* hero = u ? dynamic_cast<Player*>(u->player) : nullptr;
    InventoryBar* inventory = G::gameGui ? G::gameGui->inventoryBar : nullptr;
    if (kind == ThingAmmo::AMMO) {
        if (hero) hero->giveAmmo(_item);
    } else if (kind == ThingStuff::AIDKIT) {
        if (inventory) inventory->addItem(InventoryItem::AIDKIT);
    } else if (kind == ThingStuff::ARMOR) {
        if (hero) hero->giveArmor();
    } else if (kind == ThingColorKey::NAME) {
        if (inventory) inventory->addItem(_item);
    } else {
        // The names loaded in the constructor leave just the six coins for this branch. The cost
        // is 0 unless setCost was called.
        G::giveCoins(_cost);
    }
    kill();
}
