/*
 * Runs wall lights and lamps whose state is nothing but the current frame, so no separate flag can
 * drift from the picture. make reuses a dead light where it can, then create registers it and the
 * look and first frame are set. A call by alias flips the frame, passes the call on to the target
 * alias and ends with the callback.
 */
#include "game/objects/StaticLight.h"

#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/Universe.h"
#include "game/effects/EffectSpark.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/BasicObject.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"

StaticLight::StaticLight() {
    InstanceCount::constructed("StaticLight");
    tag = int32_t(Kind::STATIC_LIGHT);
    layer = Universe::LAYER_BG_OBJECTS;
    addAnimFromCache(Art::WALL_LAB1, WALL_LAB1, true);
    addAnimFromCache(Art::WALL_LAB2, WALL_LAB2);
    addAnimFromCache(Art::WALL_LAB3, WALL_LAB3);
    addAnimFromCache(Art::LIGHT_LAMP1, LAMP1);
    addAnimFromCache(Art::LIGHT_BARREL, BARREL);
    addAnimFromCache(Art::LIGHT_BOX, BOX);
}

StaticLight::~StaticLight() {
    if (Universe* u = G::universe)
        if (u->objects) u->objects->remove(this);
}

std::string StaticLight::getStat() {
    return InstanceCount::getStat("StaticLight");
}

StaticLight* StaticLight::make(const std::string& variety, double px, double py, const std::string& state,
                               double rotation) {
    Universe* u = G::universe;
    // Fog carries the same tag but lives in another layer; should the search yield something that
    // is not a light, the cast gives null and a new one is made.
    auto* l = u ? dynamic_cast<StaticLight*>(
                      u->getAvailFrom(int32_t(Universe::LAYER_BG_OBJECTS), int32_t(Kind::STATIC_LIGHT)))
                : nullptr;
    if (!l) {
        auto made = std::make_unique<StaticLight>();
        l = made.get();
        if (u)
            u->addToLayer(std::move(made), Universe::LAYER_BG_OBJECTS);
        else
            BasicObject::orphans().push_back(std::move(made));
    }
    l->setPosition(px, py);
    l->angle = rotation;
    // A reused light may still carry its former scale, mirrored or stretched, so it starts again
    // from 1.
    l->scale.setPoint(1, 1);
    l->create();
    l->switchAnimation(variety, true);
    // The frame is set directly, not through changeState, so a lamp that starts lit neither sparks
    // nor buzzes. States other than "on" mean off.
    l->gotoAndStop(state == "on" ? 2 : 1);
    return l;
}

void StaticLight::create() {
    BasicSprite::create();
    if (Universe* u = G::universe) u->objects->add(this);
    // Unturned lights are drawn pixel for pixel, mirrored or not.
    if (angle == 0) smoothing = false;
}

void StaticLight::kill() {
    if (Universe* u = G::universe) u->objects->remove(this);
    BasicSprite::kill();
}

void StaticLight::action(Callback callback) {
    changeState();
    if (Universe* u = G::universe) u->objects->callAction(targetAlias, {}, _alias);
    if (callback) callback();
}

// Frames below 2 count as off, in line with isOn. Going off is silent for all looks.
void StaticLight::changeState() {
    if (currentFrame < 2) {
        gotoAndStop(2);
        if (currentAnimationName() == LAMP1) {
            for (int i = 0; i < 2; ++i) {
                // The vertical part lies between -5 and -1, so both sparks start upwards, to
                // either side.
                VorPoint v(VorMath::randomRangeNumber(-5, 5), VorMath::randomRangeNumber(-5, -1));
                EffectSpark::make(EffectSpark::PINK, x, y, 0, 1, &v);
            }
            if (VorG::sound) VorG::sound->play(Media::ELECTRO_SHOCK2, this);
        }
    } else {
        gotoAndStop(1);
    }
}
