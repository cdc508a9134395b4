/*
 * Keeps weapons in the world until the use key takes them. make stores the kind and calls create,
 * which derives the box, alias and frame from it and clears the state of an earlier life; the
 * weapon is then listed in the universe's objects until kill. update drives either the use marker
 * or, for a fake, the fade-out. action hands the stored rounds to the hero and kills the weapon.
 */
#include "game/objects/ThingWeapon.h"

#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/Player.h"
#include "vorrel/VorG.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorSprite.h"

#include <cmath>

ThingWeapon::ThingWeapon() {
    InstanceCount::constructed("ThingWeapon");
    tag = int32_t(Kind::WEAPON);
    collisionFlag = Flag::THING;
    layer = Universe::LAYER_OBJECTS;
    canTransported = true;
    addAnimFromCache(Art::WEAPON, "def", true);
    stop();
    _marker = std::make_unique<VorSprite>();
    _marker->addAnimFromCache(Art::MARKER_USE, "def", true);
}

// Defined here because the header only forward-declares VorSprite, and std::unique_ptr needs the
// complete type to delete the marker.
ThingWeapon::~ThingWeapon() = default;

std::string ThingWeapon::getStat() {
    return InstanceCount::getStat("ThingWeapon");
}

ThingWeapon* ThingWeapon::make(uint32_t kind, double x, double y, double angle, const VorPoint& impulse) {
    Universe* u = G::universe;
    ThingWeapon* w = takeOrMake<ThingWeapon>(u ? &u->objectsGroup : nullptr, int32_t(Kind::WEAPON));
    w->kind = kind;
    w->variety = kind;
    w->angle = angle;
    w->setPosition(x, y);
    w->create();
    w->applyImpulse(impulse);
    return w;
}

VorPoint ThingWeapon::boxSize(uint32_t kind) {
    switch (kind) {
    case 1: return {30, 5};
    case 2: return {14, 5};
    case 3: return {44, 5};
    case 4: return {48, 5};
    case 5: return {41, 5};
    case 6: return {19, 5};
    case 7: return {20, 5};
    case 8:
    case 9: return {15, 5};
    case 10: return {22, 12};
    case 11: return {42, 5};
    case 12:
    case 13: return {30, 5};
    case 14: return {50, 8};
    case 15: return {50, 16};
    case 16: return {38, 4};
    case 17: return {30, 4};
    default: return {15, 5};
    }
}

void ThingWeapon::create() {
    const VorPoint size = boxSize(kind);
    makeBox(size.x, size.y);
    setAlpha(1);
    _alias = "weapon" + std::to_string(kind);
    _birthTime = G::universe ? G::universe->elapsedTime : 0;
    // These resets run inside make, so a caller sets the fake flag, thrown, charger and supply
    // after make returns; values set earlier are lost.
    _fake = false;
    thrown = false;
    charger = 0;
    supply = 0;
    BasicObject::create();
    if (G::universe && G::universe->objects) G::universe->objects->add(this);
    _marker->animSpeed = G::getAnimSpeed(0.5);
    _marker->play();
    gotoAndStop(kind);
}

void ThingWeapon::update() {
    if (!_fake) {
        _marker->setPosition(x - 2, y - 12);
        _marker->update();
    } else if (G::universe && G::universe->elapsedTime - _birthTime >= 2) {
        setAlpha(alpha() - 2 * VorG::elapsed);
        if (alpha() <= 0) {
            kill();
            // The weapon has just been killed, so the base update is left out.
            return;
        }
    }
    BasicObject::update();
}

void ThingWeapon::render() {
    BasicObject::render();
    if (!_fake && exists && visible) _marker->render();
}

void ThingWeapon::kill() {
    if (G::universe && G::universe->objects) G::universe->objects->remove(this);
    _marker->stop();
    BasicObject::kill();
}

void ThingWeapon::addContact(const VorContact& c) {
    if (hasBody() && VorG::sound) {
        const VorPoint v = getVelocity();
        // Contacts at a speed of 50 or less, such as those of a weapon lying still, make no sound.
        if (std::hypot(v.x, v.y) > 50) VorG::sound->play(Media::COLLISION_WEAPON, this, true);
    }
    BasicObject::addContact(c);
}

void ThingWeapon::action(Callback callback) {
    (void)callback;
    if (_fake || !exists) return;
    Universe* u = G::universe;
    const double now = u ? u->elapsedTime : 0;
    // A weapon born at 12.0 ignores the key at 12.5 and yields at 12.8. This keeps a weapon just
    // dropped from being taken again at once.
    if (now - _birthTime < PICKUP_DELAY) return;
    if (auto* hero = u ? dynamic_cast<Player*>(u->player) : nullptr) {
        if (VorG::sound) VorG::sound->play(Media::ACTION_WEAPON_PICKUP, this);
        hero->giveWeapon(kind, thrown, charger, supply);
    }
    kill();
}
