/*
 * Switches a solid box on and off by adding and removing its physics body while the object itself
 * stays registered. make only stores the box; action, at once or after the delay, leads to
 * switchNow, which raises or removes the wall according to _created, then calls the target alias
 * and the callback. setCreated goes straight to raise or remove, so it ignores delay and once and
 * notifies nobody.
 */
#include "game/objects/Wall.h"

#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "vorrel/VorG.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorShape.h"

// Counts constructions and is not lowered again; a reused wall does not add to it.
int32_t Wall::_count = 0;

Wall::Wall() {
    ++_count;
    tag = int32_t(Kind::WALL);
    visible = false;
}

Wall::~Wall() = default;

std::string Wall::getStat() {
    return std::to_string(_count) + " - Wall";
}

std::shared_ptr<VorShape> Wall::getDefaultShape() const {
    auto s = std::make_shared<VorShape>();
    s->setKind(VorShape::ORIENTED_BOX);
    s->setDensity(0.5);
    s->setFriction(1);
    s->setRestitution(0);
    return s;
}

Wall* Wall::make(double x, double y, double width, double height, double rotation) {
    Universe* u = G::universe;
    Wall* w = takeOrMake<Wall>(u ? &u->staticGroup : nullptr, int32_t(Kind::WALL));
    w->_x = x;
    w->_y = y;
    w->_width = width;
    w->_height = height;
    w->_rotation = rotation;
    w->create();
    if (u && u->objects) u->objects->add(w);
    return w;
}

void Wall::create() {
    // A wall that is not raised gets no body here, which is how make leaves it open.
    if (_created) BasicObject::create();
    _isActivated = false;
    exists = true;
}

void Wall::setCreated(bool on) {
    if (on)
        raise();
    else
        remove();
}

void Wall::raise() {
    if (shapes().empty()) {
        setShapes({getDefaultShape()});
        setCanMove(false);
        collisionFlag = Flag::GROUND;
    }
    VorShape& s = *shapes().front();
    s.setAngle(_rotation);
    s.setWidth(_width);
    s.setHeight(_height);
    // The rotation is carried by the shape, so the body's own angle stays 0; otherwise the box
    // would be turned twice.
    angle = 0;
    setPosition(_x, _y);
    _created = true;
    // Raising a standing wall must not build a second body.
    if (!hasBody()) BasicObject::create();
}

void Wall::remove() {
    if (!hasBody()) return;
    if (VorG::physics) VorG::physics->removeBody(this);
    _created = false;
}

void Wall::action(Callback callback) {
    // A second action during the delay replaces the waiting callback; the first switch then calls
    // the newer one and the second finds none.
    _callback = std::move(callback);
    if (delay > 0) {
        if (!_tm) _tm = std::make_unique<VorTaskManager>();
        _tm->addPause(delay);
        _tm->addInstantTask([this] { switchNow(); });
    } else {
        switchNow();
    }
}

void Wall::switchNow() {
    // Checked when the switch happens, not when it is queued, so with once set several waiting
    // actions still switch the wall a single time.
    if (_isActivated && once) return;
    if (_created)
        remove();
    else
        raise();
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->objects) u->objects->callAction(targetAlias, {}, _alias);
    if (_callback) {
        Callback cb = std::move(_callback);
        // Cleared before the call, so a callback that starts another action can store a new one
        // without losing it.
        _callback = nullptr;
        cb();
    }
    _isActivated = true;
}

void Wall::kill() {
    // A switch still waiting belongs to the level being left.
    if (_tm) _tm->clear();
    _callback = nullptr;
    // A reused wall must start without a body, and create decides that by this flag.
    _created = false;
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->objects) u->objects->remove(this);
    BasicObject::kill();
}
