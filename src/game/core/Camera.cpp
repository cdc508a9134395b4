/*
 * Eases the global scroll towards a goal that puts the target, shifted ahead by its velocity, at
 * the screen centre. An update derives a step from the mode, rounds it and limits the result to
 * the area, so setArea has to come before following starts. The target is borrowed, not owned.
 */
#include "game/core/Camera.h"

#include "game/core/G.h"
#include "vorrel/VorG.h"
#include "vorrel/VorSprite.h"
#include "vorrel/physics/VorBody.h"
#include "vorrel/physics/VorPhysicsManager.h"

#include <cmath>

namespace {
// The target's rigid body, when the target is a body-bearing object that still has one.
VorBody* bodyOf(VorSprite* target) {
    auto* b = dynamic_cast<VorBody*>(target);
    return b && b->hasBody() ? b : nullptr;
}
} // namespace

Camera::Camera() = default;

void Camera::setSpeedCoef(double value) {
    // A zero would make the cinema step divide by zero.
    _speedCoef = value == 0 ? DEFAULT_SPEED_COEF : value;
}

void Camera::setArea(double width, double height) {
    _areaWidth = width;
    _areaHeight = height;
}

void Camera::setMode(uint32_t mode) {
    _mode = mode;
}

void Camera::setTarget(VorSprite* target, bool jump) {
    _target = target;
    if (jump) reset();
}

void Camera::forget(const VorSprite* object) {
    if (_target == object) _target = nullptr;
}

void Camera::update() {
    if (pause || !_target) return;

    const double tx = _target->x, ty = _target->y;
    double vx = 0, vy = 0;
    // bodyOf gives null for a plain sprite too, so this cast tells one from a body-bearing target
    // that has lost its body.
    if (dynamic_cast<VorBody*>(_target)) {
        VorBody* b = bodyOf(_target);
        if (!b) {
            _target = nullptr;
            VorG::scroll.setPoint(_newX, _newY);
            return;
        }
        // The engine's units (metres per second), as the follow step was tuned with.
        const double scale = b->manager ? b->manager->scale : 30;
        const VorPoint v = b->getVelocity();
        vx = v.x / scale;
        vy = v.y / scale;
        _vel = VorPoint(vx, vy);
    } else {
        vx = _target->velocity.x;
        vy = _target->velocity.y;
    }

    const double sx = VorG::scroll.x, sy = VorG::scroll.y;
    const double halfW = G::SCR_DIV_WIDTH, halfH = G::SCR_DIV_HEIGHT;
    switch (_mode) {
    case MODE_CAR:
        // With halfW 320, tx 1000, vx 5 and sx -600 the goal is 320 - 1000 - 40 = -720, and a
        // quarter of the 120 left gives 30.
        _speedX = (sx - (halfW - tx - 8 * vx)) * 0.25;
        _speedY = (sy - (halfH - ty - 6 * vy)) / 3;
        break;
    case MODE_CINEMA:
        _speedX = (sx - (halfW - tx - vx)) / _speedCoef;
        _speedY = (sy - (halfH - ty - vy)) / _speedCoef;
        break;
    default:
        _speedX = (sx - (halfW - tx - vx)) / 12;
        _speedY = (sy - (halfH - ty - vy)) / 12;
        break;
    }

    // Steps are whole pixels. The small addend lifts an exact 30 to 31, while a step of -1/12
    // rounds to 0, so the view can rest.
    _newX = sx - std::ceil(_speedX + 0.0000001);
    _newY = sy - std::ceil(_speedY + 0.0000001);

    const double screenW = G::SCR_WIDTH, screenH = G::SCR_HEIGHT;
    if (_newX > 0) {
        _newX = 0;
        _speedX = 0;
    } else if (std::abs(_newX) > _areaWidth - screenW) {
        _newX = screenW - _areaWidth;
        _speedX = 0;
    }
    if (_newY > 0) {
        _newY = 0;
        _speedY = 0;
    } else if (std::abs(_newY) > _areaHeight - screenH) {
        _newY = screenH - _areaHeight;
        _speedY = 0;
    }

    VorG::scroll.setPoint(_newX, _newY);
}

void Camera::reset() {
    _speedX = _speedY = 0;
    if (!_target) return;
    // A plain sprite has no body, so a jump to one clears the target, although update can follow
    // it.
    VorBody* b = bodyOf(_target);
    if (!b) {
        _target = nullptr;
        return;
    }
    const VorPoint c = b->worldCenter();
    VorG::scroll.setPoint(G::SCR_DIV_WIDTH - c.x, G::SCR_DIV_HEIGHT - c.y);
}
