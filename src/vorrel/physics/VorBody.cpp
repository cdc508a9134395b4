#include "vorrel/physics/VorBody.h"

#include "vorrel/VorG.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorShape.h"

#include <box2d/box2d.h>
#include <cmath>
#include <numbers>

namespace {
constexpr double DEG = std::numbers::pi / 180;
}

VorBody::VorBody() : _bodyDef(std::make_unique<b2BodyDef>()) {
    _bodyDef->type = b2_dynamicBody;
    _bodyDef->userData.pointer = reinterpret_cast<uintptr_t>(this);
    exists = false;
}

VorBody::~VorBody() {
    detachShapes();
    if (!manager) return;
    if (_queued > 0) manager->cancelRequests(this);
    if (body) {
        // No notice may name this object once it is gone.
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
            f->GetUserData().pointer = 0;
        body->GetUserData().pointer = 0;
        b2Body* b = body;
        body = nullptr;
        if (!_removed) manager->removeBody(b); // else its removal is queued already
    }
}

void VorBody::detachShapes() {
    for (auto& s : _shapes)
        if (s && s->_parent == this) s->_parent = nullptr;
}

void VorBody::free() {
    if (active) VorSprite::free();
}

void VorBody::create() {
    if (!VorG::physics) {
        VorG::log("VorBody::create() - The physics manager must be created before bodies.", 2);
        return;
    }
    manager = VorG::physics;
    reset(x, y);
}

void VorBody::reset(double nx, double ny) {
    VorSprite::reset(nx, ny);
    if (!manager) return;
    // An engine body of this object is never left behind in the world.
    if (body && !_removed) manager->removeBody(body);
    if (_queued > 0) manager->cancelRequests(this);
    body = nullptr;
    _bodyDef->angle = float(angle * DEG);
    _bodyDef->position.Set(float(nx / manager->scale), float(ny / manager->scale));
    exists = true;
    _removed = false;
    ++_queued;
    manager->addBody(*_bodyDef, this, [this](b2Body* made) {
        --_queued;
        if (made) adopt(made);
    });
}

void VorBody::adopt(b2Body* b) {
    body = b;
    rebuildShapesNow();
}

void VorBody::kill() {
    if (manager) {
        if (body && !_removed) manager->removeBody(body);
        if (_queued > 0) manager->cancelRequests(this);
        _removed = true;
    }
    velocity.setPoint(0, 0);
    angularVelocity = 0;
    VorSprite::kill();
}

void VorBody::update() {
    if (exists && body) {
        double s = manager->scale;
        const b2Vec2& p = body->GetPosition();
        x = p.x * s;
        y = p.y * s;
        const b2Vec2& v = body->GetLinearVelocity();
        velocity.setPoint(v.x * s, v.y * s);
        if (_canRotate) angle = std::fmod(body->GetAngle() / DEG, 360.0);
    }
    updateBounds();
    updateAnimation();
}

void VorBody::addContact(const VorContact&) {}
void VorBody::removeContact(const VorContact&) {}
void VorBody::addSensorContact(const VorContact&) {}
void VorBody::removeSensorContact(const VorContact&) {}

void VorBody::whenUnlocked(std::function<void()> fn) {
    if (!manager->isLocked()) {
        fn();
        return;
    }
    ++_queued;
    manager->runUnlocked(this, [this, fn = std::move(fn)](bool run) {
        --_queued;
        if (run) fn();
    });
}

void VorBody::buildShapes() {
    if (!body) return;
    whenUnlocked([this] { rebuildShapesNow(); });
}

void VorBody::rebuildShapesNow() {
    if (!body) return;
    manager->changeWorld([this] {
        while (b2Fixture* f = body->GetFixtureList())
            body->DestroyFixture(f);
        for (auto& s : _shapes)
            if (s) s->makeShape(this);
    });
    updateMassNow();
}

void VorBody::updateMass() {
    if (!body) return;
    whenUnlocked([this] { updateMassNow(); });
}

void VorBody::updateMassNow() {
    if (!body) return;
    // The engine moves a dynamic body of mass 0 as if it weighed 1: an immovable
    // body is made static instead.
    b2BodyType type = _canMove ? _bodyDef->type : b2_staticBody;
    manager->changeWorld([&] {
        if (body->GetType() != type) body->SetType(type);
        body->SetFixedRotation(!_canRotate);
        body->ResetMassData();
    });
}

void VorBody::applyImpulse(const VorPoint& impulse, const VorPoint* point) {
    if (!body) return;
    double s = manager->scale;
    b2Vec2 at = point ? b2Vec2(float(point->x / s), float(point->y / s)) : body->GetWorldCenter();
    body->ApplyLinearImpulse(b2Vec2(float(impulse.x / s), float(impulse.y / s)), at, true);
}

void VorBody::applyTorque(double torque) {
    if (body) body->ApplyTorque(float(torque), true);
}

void VorBody::wakeUp() {
    if (body) body->SetAwake(true);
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
    if (body) body->SetLinearVelocity(b2Vec2(float(v.x / manager->scale), float(v.y / manager->scale)));
}

VorPoint VorBody::getVelocity(VorPoint* out) {
    if (body) {
        const b2Vec2& v = body->GetLinearVelocity();
        velocity.setPoint(v.x * manager->scale, v.y * manager->scale);
    }
    VorPoint result(velocity.x, velocity.y);
    if (out) out->copyPoint(result);
    return result;
}

void VorBody::setAngularVelocity(double w) {
    angularVelocity = w;
    if (body) body->SetAngularVelocity(float(w));
}

double VorBody::getAngularVelocity() {
    if (body) angularVelocity = body->GetAngularVelocity();
    return angularVelocity;
}

void VorBody::setTransform(double nx, double ny, double nangle) {
    if (!body) return;
    b2Vec2 p(float(nx / manager->scale), float(ny / manager->scale));
    float a = float(nangle * DEG);
    whenUnlocked([this, p, a] {
        if (body) body->SetTransform(p, a);
    });
}

VorPoint VorBody::worldCenter() const {
    if (!body) return VorPoint(x, y);
    const b2Vec2& c = body->GetWorldCenter();
    return VorPoint(c.x * manager->scale, c.y * manager->scale);
}

b2Fixture* VorBody::firstShape() const {
    return body ? body->GetFixtureList() : nullptr;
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
    _bodyDef->allowSleep = v;
    if (body) body->SetSleepingAllowed(v);
}

bool VorBody::isBullet() const {
    return body ? body->IsBullet() : _bodyDef->bullet;
}

void VorBody::setIsBullet(bool v) {
    _bodyDef->bullet = v;
    if (body) body->SetBullet(v);
}

void VorBody::setShapes(std::vector<std::shared_ptr<VorShape>> list) {
    detachShapes();
    _shapes = std::move(list);
    buildShapes();
}

void VorBody::setCollisionType(std::optional<VorType> t) {
    _collisionType = std::move(t);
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
