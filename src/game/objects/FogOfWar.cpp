#include "game/objects/FogOfWar.h"

#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "vorrel/VorG.h"
#include "vorrel/VorTaskManager.h"

FogOfWar::FogOfWar() : _tm(std::make_unique<VorTaskManager>()) {
    InstanceCount::constructed("FogOfWar");
    tag = int32_t(Kind::STATIC_FOG_OF_WAR);
    layer = Universe::LAYER_FRONT_EFFECTS;
    addAnimFromCache(Art::FOG_OF_WAR, "def", true);
}

FogOfWar::~FogOfWar() {
    if (Universe* u = G::universe)
        if (u->objects) u->objects->remove(this);
}

std::string FogOfWar::getStat() {
    return InstanceCount::getStat("FogOfWar");
}

FogOfWar* FogOfWar::make(double px, double py, double w, double h, double rotation) {
    Universe* u = G::universe;
    FogOfWar* f = own(u ? &u->frontEffectsGroup : nullptr, std::make_unique<FogOfWar>());
    f->setPosition(px, py);
    f->angle = rotation;
    f->create();
    f->scale.setPoint(w / ART_SIZE, h / ART_SIZE);
    return f;
}

void FogOfWar::create() {
    setCanMove(false);
    BasicObject::create();
    if (Universe* u = G::universe) u->objects->add(this);
    _isFading = false;
}

void FogOfWar::action(Callback callback) {
    _callback = std::move(callback);
    if (delay > 0) {
        _tm->addPause(delay);
        _tm->addInstantTask([this] { reveal(); });
    } else {
        reveal();
    }
}

void FogOfWar::reveal() {
    _isFading = true;
    if (_callback) {
        Callback cb = _callback;
        cb();
    }
}

void FogOfWar::update() {
    if (_isFading && exists) {
        setAlpha(alpha() - 8 * VorG::elapsed);
        if (alpha() <= 0) {
            kill();
            return;
        }
    }
    BasicObject::update();
}

void FogOfWar::kill() {
    _tm->clear();
    if (Universe* u = G::universe) u->objects->remove(this);
    BasicObject::kill();
}
