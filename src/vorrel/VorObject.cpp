/*
 * Implements the life cycle, screen test and motion that framework objects share. The flags set by
 * kill, free and reset tell a group which members to update, draw or reuse, while updateMotion
 * advances angle and position by VorG::elapsed.
 */
#include "vorrel/VorObject.h"

#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"

VorObject::VorObject(double x, double y, double width, double height) : VorRect(x, y, width, height) {}

void VorObject::free() {
    // The call is virtual, so a derived kill runs here before the last two flags are cleared.
    kill();
    active = false;
    visible = false;
}

void VorObject::update() {
    updateMotion();
}

void VorObject::hurt(double amount) {
    health -= amount;
    if (health <= 0) kill();
}

void VorObject::kill() {
    exists = false;
    dead = true;
}

VorPoint VorObject::getScreenPosition(VorPoint* out) {
    VorPoint p(x + VorG::scroll.x * scrollFactor.x, y + VorG::scroll.y * scrollFactor.y);
    if (out) out->copyPoint(p);
    return p;
}

bool VorObject::onScreen() {
    // The result goes into the _point member, so the test overwrites its previous content.
    getScreenPosition(&_point);
    if (_point.x + width < 0 || _point.x > double(VorG::width)) return false;
    if (_point.y + height < 0 || _point.y > double(VorG::height)) return false;
    return true;
}

void VorObject::reset(double nx, double ny) {
    x = nx;
    y = ny;
    active = true;
    exists = true;
    dead = false;
}

void VorObject::setPosition(double nx, double ny) {
    x = nx;
    y = ny;
}

void VorObject::setPositionFrom(const VorPoint& point) {
    x = point.x;
    y = point.y;
}

VorPoint VorObject::getPosition(VorPoint* out) {
    VorPoint p(x, y);
    if (out) out->copyPoint(p);
    return p;
}

void VorObject::updateMotion() {
    if (!moves) return;
    const double t = VorG::elapsed;

    // Half of the velocity change is applied before the move and half after. From rest with
    // acceleration 100 and elapsed 0.1, the speed ends at 10 but the move uses 5, giving 0.5.
    double half = (VorMath::calcVelocity(angularVelocity, angularAcceleration, angularDrag, maxAngular) -
                   angularVelocity) *
                  0.5;
    angularVelocity += half;
    angle += angularVelocity * t;
    angularVelocity += half;

    half = (VorMath::calcVelocity(velocity.x, acceleration.x, drag.x, maxVelocity.x) - velocity.x) * 0.5;
    velocity.x += half;
    const double dx = velocity.x * t;
    velocity.x += half;

    half = (VorMath::calcVelocity(velocity.y, acceleration.y, drag.y, maxVelocity.y) - velocity.y) * 0.5;
    velocity.y += half;
    const double dy = velocity.y * t;
    velocity.y += half;

    x += dx;
    y += dy;
}
