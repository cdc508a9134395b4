/*
 * Shared tools for collectables: the box shape, the registry entry, the glow and the pick-up show.
 * Subclasses call them from their own create, update and collect; flyAway ends by killing the
 * thing, so it has to be the last step of a pick-up.
 */
#include "game/objects/BasicThing.h"

#include "game/controllers/ThingController.h"
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Universe.h"
#include "game/effects/EffectFlash.h"
#include "game/effects/EffectSpark.h"
#include "game/effects/EffectThing.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorSprite.h"
#include "vorrel/physics/VorShape.h"

BasicThing::BasicThing() = default;
BasicThing::~BasicThing() = default;

void BasicThing::render() {
    if (_highlight && exists && visible) _highlight->render();
    BasicObject::render();
}

void BasicThing::makeBox(double width, double height) {
    // Density, friction and restitution are set only with the new shape; a later call changes the
    // size and keeps them.
    if (shapes().empty()) {
        auto s = std::make_shared<VorShape>();
        s->setDensity(0.5);
        s->setFriction(3);
        s->setRestitution(0.2);
        s->setWidth(width);
        s->setHeight(height);
        setShapes({s});
    } else {
        shapes().front()->setWidth(width);
        shapes().front()->setHeight(height);
    }
}

void BasicThing::registerThing() {
    // Without a universe or registry the thing is simply not registered, and leaving is skipped in
    // the same way.
    if (G::universe && G::universe->things) G::universe->things->add(this);
}

void BasicThing::unregisterThing() {
    if (G::universe && G::universe->things) G::universe->things->remove(this);
}

void BasicThing::makeHighlight() {
    // One glow serves the thing for its whole life, so repeated creations do not load another.
    if (_highlight) return;
    _highlight = std::make_unique<VorSprite>();
    _highlight->addAnimFromCache(Art::THING_HIGHLIGHT, "def", true);
    _highlight->play();
}

void BasicThing::updateHighlight() {
    if (!_highlight) return;
    // The glow is a separate sprite and follows the thing only when this is called on each update.
    _highlight->setPosition(x, y);
    _highlight->update();
}

void BasicThing::flyAway(const std::string& sound, const std::string& kind, uint32_t item, double frame) {
    if (VorG::sound) VorG::sound->play(sound, this);
    if (EffectFlash* flash = EffectFlash::make(EffectFlash::GREEN, x, y)) flash->scale.setPoint(0.5, 0.5);
    for (int i = 0; i < 4; ++i) {
        VorPoint v(VorMath::randomRangeInt(-4, 4), VorMath::randomRangeInt(-4, 4));
        if (EffectSpark* blob = EffectSpark::make(EffectSpark::TOXIC_BLOB, x + VorMath::randomRangeInt(-4, 4), y,
                                                  0, 1, &v))
            blob->disableGravity();
    }
    if (EffectThing* fly = EffectThing::make(kind, x, y, item)) {
        // Frame 0, the default, leaves the flying item's animation as make set it up.
        if (frame > 0) fly->gotoAndStop(frame);
    }
    // Last, because the sound and the effects above still use the thing and its position.
    kill();
}
