/*
 * Gives the camera a body to follow at a fixed place and lists it with the object controller under
 * its alias. make() sets the position before create(), and kill() takes back the listing before it
 * retires the anchor from its layer.
 */
#include "game/objects/CameraAnchor.h"

#include "game/controllers/ObjectController.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "vorrel/physics/VorShape.h"

#include <memory>

CameraAnchor::CameraAnchor() {
    InstanceCount::constructed("CameraAnchor");
    tag = int32_t(Kind::CAMERA_ANCHOR);
    layer = Universe::LAYER_BG_OBJECTS;
}

CameraAnchor::~CameraAnchor() = default;

std::string CameraAnchor::getStat() {
    return InstanceCount::getStat("CameraAnchor");
}

CameraAnchor* CameraAnchor::make(double x, double y) {
    Universe* u = G::universe;
    CameraAnchor* a = own(u ? &u->bgObjectsGroup : nullptr, std::make_unique<CameraAnchor>());
    a->setPosition(x, y);
    a->create();
    return a;
}

void CameraAnchor::create() {
    // The box is built once; a repeated create() keeps the shapes it finds.
    if (shapes().empty()) {
        auto s = std::make_shared<VorShape>();
        s->setWidth(16);
        s->setHeight(16);
        s->setDensity(0.5);
        s->setFriction(0.2);
        s->setRestitution(0.1);
        // As a sensor the box pushes nothing that passes through it.
        s->setIsSensor(true);
        setShapes({s});
    }
    setCanMove(false);
    BasicObject::create();
    // The anchor's own universe goes first, with the global one as fallback while it has none.
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->objects) u->objects->add(this);
}

void CameraAnchor::kill() {
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->objects) u->objects->remove(this);
    BasicObject::kill();
    // Never reused: the layer gives it up, and the world frees it at its next clear.
    if (u) u->retire(this, Universe::LAYER_BG_OBJECTS);
}
