/*
 * Ties a sprite to a Box2D body, converting pixels and degrees to engine lengths and radians
 * through manager->scale and DEG. reset() requests an engine body, and adopt() receives it later
 * and builds its fixtures; until then _body is null and setters only store what they can. update()
 * copies position, velocity and angle back to the sprite. Fixture, mass and transform changes
 * requested from outside go through whenUnlocked(), because Box2D forbids them during a step.
 * _queued counts requests still open, so that they can be cancelled.
 */
#include "vorrel/physics/VorBody.h"

#include "vorrel/VorG.h"
#include "vorrel/physics/VorBridge.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorShape.h"

#include <box2d/box2d.h>
#include <cmath>
#include <numbers>

namespace {
constexpr double DEG = std::numbers::pi / 180;
}

VorBody::VorBody() : _bodyDef(std::make_unique<VorEngineBodyDef>()) {
    _bodyDef->type = b2_dynamicBody;
    // Lets code that holds only the engine body find this object again; the destructor clears it.
    _bodyDef->userData.pointer = reinterpret_cast<uintptr_t>(this);
    exists = false;
}

VorBody::~VorBody() {
    detachShapes();
    if (!manager) return;
    // The queued callbacks capture this object, so they must be withdrawn before it goes.
    if (_queued > 0) manager->cancelRequests(this);
    if (_body) {
        // No notice may name this object once it is gone.
        for (b2Fixture* f = engine(_body)->GetFixtureList(); f; f = f->GetNext())
            f->GetUserData().pointer = 0;
        engine(_body)->GetUserData().pointer = 0;
        VorEngineBody* b = _body;
        _body = nullptr;
        if (!_removed) manager->removeEngineBody(b); // else its removal is queued already
    }
}

void VorBody::detachShapes() {
    // A shape that has meanwhile gone to another body keeps its new parent.
    for (auto& s : _shapes)
        if (s && s->_parent == this) s->_parent = nullptr;
}

void VorBody::free() {
    if (active) VorSprite::free();
}

void VorBody::create() {
    if (!VorG::physics) {
        VorG::log("VorBody::create() - The physics manager must be created before bodies.",
                  rt::LogKind::ERROR);
        return;
    }
    manager = VorG::physics;
    reset(x, y);
}

void VorBody::reset(double nx, double ny) {
    ++_lives;
    VorSprite::reset(nx, ny);
    // Without a manager only the sprite is reset; create() supplies the manager and comes back
    // here.
    if (!manager) return;
    // An engine body of this object is never left behind in the world.
    if (_body && !_removed) manager->removeEngineBody(_body);
    // An older request must not deliver a second engine body after this one.
    if (_queued > 0) manager->cancelRequests(this);
    _body = nullptr;
    _bodyDef->angle = float(angle * DEG);
    // At a scale of 30, x = 300 becomes 10. The definition must be complete before the request
    // below uses it.
    _bodyDef->position.Set(float(nx / manager->scale), float(ny / manager->scale));
    exists = true;
    _removed = false;
    // Raised before the call, so the count holds even if the callback runs at once.
    ++_queued;
    manager->addEngineBody(*_bodyDef, this, [this](VorEngineBody* made) {
        --_queued;
        if (made) adopt(made);
    });
}

void VorBody::adopt(VorEngineBody* b) {
    // Shapes assigned while there was no engine body get their fixtures now.
    _body = b;
    rebuildShapesNow();
}

void VorBody::kill() {
    if (manager) {
        if (_body && !_removed) manager->removeEngineBody(_body);
        if (_queued > 0) manager->cancelRequests(this);
        // _body keeps its pointer after a kill, so this flag is what stops the destructor, reset()
        // or a second kill() from removing the engine body again.
        _removed = true;
    }
    velocity.setPoint(0, 0);
    angularVelocity = 0;
    VorSprite::kill();
}

void VorBody::update() {
    if (exists && _body) {
        double s = manager->scale;
        const b2Vec2& p = engine(_body)->GetPosition();
        x = p.x * s;
        y = p.y * s;
        const b2Vec2& v = engine(_body)->GetLinearVelocity();
        velocity.setPoint(v.x * s, v.y * s);
        // fmod keeps the sign: 450 degrees become 90 and -450 become -90. With rotation off, the
        // sprite's own angle is left alone.
        if (_canRotate) angle = std::fmod(engine(_body)->GetAngle() / DEG, 360.0);
    }
    updateBounds();
    updateAnimation();
}

void VorBody::addContact(const VorContact&) {}
void VorBody::removeContact(const VorContact&) {}
void VorBody::addSensorContact(const VorContact&) {}
void VorBody::removeSensorContact(const VorContact&) {}

// Needs a manager, which callers ensure by testing _body first. A queued fn runs later, when the
// engine body may be gone, so it must test _body again.
void VorBody::whenUnlocked(std::function<void()> fn) {
    if (!manager->isLocked()) {
        fn();
        return;
    }
    ++_queued;
    manager->runUnlocked(this, [this, fn = std::move(fn)](bool run) {
        --_queued;
        // A request that is not to run still lowers the count, but fn is skipped.
        if (run) fn();
    });
}

void VorBody::buildShapes() {
    if (!_body) return;
    whenUnlocked([this] { rebuildShapesNow(); });
}

void VorBody::rebuildShapesNow() {
    if (!_body) return;
    manager->changeWorld([this] {
        // Takes the head of the list anew each time, since a destroyed fixture can no longer give
        // its successor.
        while (b2Fixture* f = engine(_body)->GetFixtureList())
            engine(_body)->DestroyFixture(f);
        for (auto& s : _shapes)
            if (s) s->makeShape(this);
    });
    // Mass follows from the fixtures, so it is computed after they are rebuilt.
    updateMassNow();
}

void VorBody::updateMass() {
    if (!_body) return;
    whenUnlocked([this] { updateMassNow(); });
}

// The wanted type stays in _bodyDef, so setCanMove(true) brings it back after the body was static.
void VorBody::updateMassNow() {
    if (!_body) return;
    // The engine moves a dynamic body of mass 0 as if it weighed 1: an immovable
    // body is made static instead.
    b2BodyType type = _canMove ? _bodyDef->type : b2_staticBody;
    manager->changeWorld([&] {
        if (engine(_body)->GetType() != type) engine(_body)->SetType(type);
        engine(_body)->SetFixedRotation(!_canRotate);
        engine(_body)->ResetMassData();
    });
}

void VorBody::applyImpulse(const VorPoint& impulse, const VorPoint* point) {
    if (!_body) return;
    double s = manager->scale;
    // Without a point the impulse acts on the centre of mass and causes no spin.
    b2Vec2 at = point ? b2Vec2(float(point->x / s), float(point->y / s)) : engine(_body)->GetWorldCenter();
    engine(_body)->ApplyLinearImpulse(b2Vec2(float(impulse.x / s), float(impulse.y / s)), at, true);
}

void VorBody::applyTorque(double torque) {
    // Torque is passed on in engine units, unlike impulses, which are divided by the scale.
    if (_body) engine(_body)->ApplyTorque(float(torque), true);
}

double VorBody::mass() const {
    return _body ? double(engine(_body)->GetMass()) : 0;
}

int32_t VorBody::jointCount() const {
    int32_t n = 0;
    if (_body)
        for (const b2JointEdge* e = engine(_body)->GetJointList(); e; e = e->next)
            ++n;
    return n;
}

void VorBody::wakeUp() {
    if (_body) engine(_body)->SetAwake(true);
}

void VorBody::setSize(const VorPoint& p) {
    width = p.x;
    height = p.y;
}

VorPoint VorBody::getSize(VorPoint* out) const {
    VorPoint size(width, height);
    if (out) out->copyPoint(size);
    return size;
}

void VorBody::setVelocity(const VorPoint& v) {
    velocity.copyPoint(v);
    if (_body) engine(_body)->SetLinearVelocity(b2Vec2(float(v.x / manager->scale), float(v.y / manager->scale)));
}

VorPoint VorBody::getVelocity(VorPoint* out) {
    if (_body) {
        const b2Vec2& v = engine(_body)->GetLinearVelocity();
        velocity.setPoint(v.x * manager->scale, v.y * manager->scale);
    }
    VorPoint result(velocity.x, velocity.y);
    if (out) out->copyPoint(result);
    return result;
}

void VorBody::setAngularVelocity(double w) {
    // In radians per second on both sides, although angle is in degrees.
    angularVelocity = w;
    if (_body) engine(_body)->SetAngularVelocity(float(w));
}

double VorBody::getAngularVelocity() {
    if (_body) angularVelocity = engine(_body)->GetAngularVelocity();
    return angularVelocity;
}

void VorBody::setTransform(double nx, double ny, double nangle) {
    if (!_body) return;
    b2Vec2 p(float(nx / manager->scale), float(ny / manager->scale));
    float a = float(nangle * DEG);
    // The target is converted now and captured by value, so a delayed move uses the scale of the
    // time of the call. The sprite's own x and y follow at the next update().
    whenUnlocked([this, p, a] {
        if (_body) engine(_body)->SetTransform(p, a);
    });
}

VorPoint VorBody::worldCenter() const {
    if (!_body) return VorPoint(x, y);
    const b2Vec2& c = engine(_body)->GetWorldCenter();
    return VorPoint(c.x * manager->scale, c.y * manager->scale);
}

VorEngineShape* VorBody::firstShape() const {
    return _body ? handle(engine(_body)->GetFixtureList()) : nullptr;
}

void VorBody::setCanMove(bool v) {
    _canMove = v;
    updateMass();
}

void VorBody::setCanRotate(bool v) {
    _canRotate = v;
    updateMass();
}

void VorBody::setCanSleep(bool v) {
    _canSleep = v;
    // Kept in the definition as well, so that the engine body made by the next reset() has the
    // same setting.
    _bodyDef->allowSleep = v;
    if (_body) engine(_body)->SetSleepingAllowed(v);
}

bool VorBody::isBullet() const {
    return _body ? engine(_body)->IsBullet() : _bodyDef->bullet;
}

void VorBody::setIsBullet(bool v) {
    _bodyDef->bullet = v;
    if (_body) engine(_body)->SetBullet(v);
}

void VorBody::setShapes(std::vector<std::shared_ptr<VorShape>> list) {
    // Done before the list is replaced, as the old shapes cannot be reached from here afterwards.
    detachShapes();
    _shapes = std::move(list);
    buildShapes();
}

void VorBody::setCollisionType(std::optional<VorType> t) {
    _collisionType = std::move(t);
    // A changed collision setting rebuilds all fixtures; without an engine body it waits for
    // adopt().
    buildShapes();
}

void VorBody::setCollidesWithTypes(std::optional<VorType> t) {
    _collidesWithTypes = std::move(t);
    buildShapes();
}

void VorBody::setGroupIndex(int v) {
    _groupIndex = v;
    buildShapes();
}
