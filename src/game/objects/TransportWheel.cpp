#include "game/objects/TransportWheel.h"

#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "vorrel/physics/VorModel.h"
#include "vorrel/physics/VorModelPart.h"
#include "vorrel/physics/VorShape.h"

#include <stdexcept>

TransportWheel::TransportWheel() {
    InstanceCount::constructed("TransportWheel");
    tag = int32_t(Kind::TRANSPORT_WHEEL);
    collisionFlag = Flag::WHEEL;
    _isCanSleep = false;
    addAnimFromCache(Art::HELEVATOR_WHEEL, HELEVATOR, true);
}

std::string TransportWheel::getStat() {
    return InstanceCount::getStat("TransportWheel");
}

TransportWheel* TransportWheel::makeFromModel(const std::string& look, const std::string& bodyName,
                                              VorModel* model, double px, double py, double a, int32_t mirror) {
    VorModelPart* part = model ? model->getBody(bodyName) : nullptr;
    if (!part)
        throw std::runtime_error("TransportWheel::makeFromModel() - Model has no part \"" + bodyName + "\".");
    const uint32_t layerOf = Universe::LAYER_BG_OBJECTS;
    Universe* u = G::universe;
    auto* w = u ? dynamic_cast<TransportWheel*>(u->getAvailFrom(int32_t(layerOf), int32_t(Kind::TRANSPORT_WHEEL)))
                : nullptr;
    if (!w) w = own(u ? u->layerGroup(layerOf) : nullptr, std::make_unique<TransportWheel>());
    w->layer = layerOf;
    part->scaleX = mirror;
    std::shared_ptr<VorShape> shape = model->applyToShape(bodyName, nullptr, a);
    shape->setOffset(VorPoint(0, 0));
    w->setShapes({shape});
    w->setCanSleep(false);
    (void)look; // the one look so far
    w->switchAnimation(HELEVATOR, true);
    w->angle = a;
    w->setPosition(px + part->x(), py + part->y());
    w->create();
    return w;
}
