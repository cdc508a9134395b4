/*
 * Lays a stretched, half-transparent picture over the scene and lets other objects switch it by
 * alias. make hands the fog to its layer, creates it, picks the look, fits it to the wanted size
 * and sets its first visibility. Create enters it in the object registry, through which calls
 * arrive and are passed on; kill and the destructor take it out.
 */
#include "game/objects/StaticFog.h"

#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/BasicObject.h"
#include "vorrel/VorAnimation.h"

StaticFog::StaticFog() {
    InstanceCount::constructed("StaticFog");
    tag = int32_t(Kind::STATIC_LIGHT);
    layer = Universe::LAYER_FOG;
    blend = "overlay";
    setAlpha(ALPHA);
    addAnimFromCache(Art::LIGHT_FOG1, FOG1, true);
    addAnimFromCache(Art::LIGHT_FOG2, FOG2);
}

StaticFog::~StaticFog() {
    if (Universe* u = G::universe)
        if (u->objects) u->objects->remove(this);
}

std::string StaticFog::getStat() {
    return InstanceCount::getStat("StaticFog");
}

StaticFog* StaticFog::make(const std::string& variety, double px, double py, double w, double h,
                           const std::string& state, double rotation) {
    Universe* u = G::universe;
    auto made = std::make_unique<StaticFog>();
    StaticFog* f = made.get();
    if (u)
        u->addToLayer(std::move(made), Universe::LAYER_FOG);
    else
        BasicObject::orphans().push_back(std::move(made));
    f->setPosition(px, py);
    // The angle goes in before create, which turns smoothing off for unturned fog.
    f->angle = rotation;
    f->create();
    f->switchAnimation(variety, true);
    // The scale comes from the chosen look's own size, so the look must be switched first: 640 px
    // over a picture 320 wide gives 2. A picture without size leaves the scale alone.
    if (const auto& a = f->_currentAnimation; a && a->width > 0 && a->height > 0)
        f->scale.setPoint(w / a->width, h / a->height);
    f->visible = state == "on";
    return f;
}

void StaticFog::create() {
    BasicSprite::create();
    if (Universe* u = G::universe) u->objects->add(this);
    if (angle == 0) smoothing = false;
}

void StaticFog::kill() {
    if (Universe* u = G::universe) u->objects->remove(this);
    BasicSprite::kill();
}

void StaticFog::action(Callback callback) {
    changeState();
    // The fog has already changed when the target's holders are called, and its own alias goes
    // along.
    if (Universe* u = G::universe) u->objects->callAction(targetAlias, {}, _alias);
    if (callback) callback();
}
