/*
 * Builds pooled light flashes that callers may restyle after make(), which puts scale, opacity,
 * blend and speed back to their defaults each time.
 */
#include "game/effects/EffectFlash.h"

#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Universe.h"

EffectFlash::EffectFlash() {
    tag = int32_t(EFFECT_FLASH);
    layer = Universe::LAYER_FRONT_EFFECTS;
    smoothing = false;
    addAnimFromCache(Art::FLASH_YELLOW, YELLOW);
    addAnimFromCache(Art::FLASH_BLUE, BLUE);
    addAnimFromCache(Art::FLASH_GREEN, GREEN);
    addAnimFromCache(Art::FLASH_RED, RED);
    addAnimFromCache(Art::FLASH_PURPLE, PURPLE);
    listenForEnd();
}

EffectFlash* EffectFlash::make(const std::string& kind, double x, double y) {
    // Callers must check for null before they style the flash.
    if (!G::smoothing) return nullptr;
    EffectFlash* e = takeOrMake<EffectFlash>(Universe::LAYER_FRONT_EFFECTS, EFFECT_FLASH);
    e->reset(x, y);
    e->scale.setPoint(1, 1);
    e->setAlpha(1);
    e->blend = "overlay";
    e->switchAnimation(kind, true);
    e->animSpeed = G::getAnimSpeed(e->defAnimationSpeed);
    e->create();
    e->play();
    return e;
}

void EffectFlash::setSize(double w, double h) {
    // A frame 50 wide asked to be 75 gets scale 1.5. A zero dimension leaves that scale unchanged,
    // avoiding a division by zero.
    if (width > 0) scale.x = w / width;
    if (height > 0) scale.y = h / height;
}
