/*
 * Destroys a vehicle in a fixed order that run keeps: flare reads its centre for the fire and
 * flash, the caller's debris is laid out, and blast pushes the surroundings and kills it.
 */
#include "game/objects/VehicleExplosion.h"

#include "game/core/G.h"
#include "game/core/Media.h"
#include "game/core/Universe.h"
#include "game/effects/EffectExplosion.h"
#include "game/effects/EffectFlash.h"
#include "game/objects/BasicObject.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"

void VehicleExplosion::flare(BasicObject& v) {
    EffectExplosion::make(EffectExplosion::BIG, v.x, v.y, 0, VorMath::randomRangeInt(0, 1));
    if (EffectFlash* flash = EffectFlash::make(EffectFlash::YELLOW, v.x, v.y)) {
        flash->setSize(FLASH_SIZE, FLASH_SIZE);
        flash->animSpeed = G::getAnimSpeed(0.5);
    }
}

void VehicleExplosion::blast(BasicObject& v, double power) {
    if (Universe* u = G::universe) u->makeExplosion(RADIUS, power, QUAKE, &v);
    // The kill follows makeExplosion because that call still takes the vehicle as its source.
    v.kill();
    if (VorG::sound) VorG::sound->play(Media::EXPLOSION_BARREL);
}

void VehicleExplosion::run(BasicObject& v, double power, const std::function<void()>& debris) {
    flare(v);
    if (debris) debris();
    blast(v, power);
}
