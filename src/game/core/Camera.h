#pragma once
// The view onto the world: moves the global scroll (VorG::scroll, the view's top-left corner
// is at world (-scroll.x, -scroll.y)) each world update towards the followed object by one
// of three follow modes, and keeps the view inside the level's area.
//
// A body-bearing target's velocity is read from its rigid body in metres per second (as
// the feel of the follow step was tuned); a plain sprite's (the respawn spirit) is its own
// velocity. A target whose rigid body is gone is dropped.
#include "vorrel/VorPoint.h"

#include <cstdint>
#include <optional>

class VorSprite;

class Camera {
public:
    static constexpr uint32_t MODE_HERO = 1;   // walking: a twelfth of the remaining way per update
    static constexpr uint32_t MODE_CAR = 2;    // driving: looks ahead along the velocity
    static constexpr uint32_t MODE_CINEMA = 3; // scenes: the remaining way divided by speedCoef
    static constexpr double DEFAULT_SPEED_COEF = 28;

    Camera();
    virtual ~Camera() = default;

    // While true, update does nothing; the world clears it when it starts and sets it when it stops.
    bool pause = true;

    // The cinema divisor; 0 sets 28.
    void setSpeedCoef(double value);
    double speedCoef() const { return _speedCoef; }
    // One follow step: nothing while paused or without a target.
    virtual void update();
    // Jumps the view so that the target's centre of mass is at the screen centre.
    void reset();
    // With jump, reset follows at once.
    void setTarget(VorSprite* target, bool jump = false);
    // The level's area in pixels, for the limits.
    void setArea(double width, double height);
    VorSprite* getTarget() const { return _target; }
    void setMode(uint32_t mode);
    uint32_t mode() const { return _mode; }
    // Forgets the target when it is this object (an object that is freed for good calls it).
    void forget(const VorSprite* object);

    double areaWidth() const { return _areaWidth; }
    double areaHeight() const { return _areaHeight; }
    // The step of the last update, in pixels (0 on a limited axis).
    double speedX() const { return _speedX; }
    double speedY() const { return _speedY; }

private:
    VorSprite* _target = nullptr;
    uint32_t _mode = MODE_HERO;
    double _speedX = 0, _speedY = 0;
    double _speedCoef = DEFAULT_SPEED_COEF;
    std::optional<VorPoint> _vel;
    double _areaWidth = 0, _areaHeight = 0;
    double _newX = 0, _newY = 0;
};
