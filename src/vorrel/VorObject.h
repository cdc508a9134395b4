#pragma once
// The base of everything the framework updates and draws. Positions are pixels
// (x to the right, y downwards), angles degrees; speeds are per second of
// VorG::elapsed time, which with the time scale 0.5 lasts two real seconds.
#include "vorrel/VorPoint.h"
#include "vorrel/VorRect.h"

#include <cstdint>

class VorObject : public VorRect {
public:
    explicit VorObject(double x = 0, double y = 0, double width = 0, double height = 0);
    ~VorObject() override = default;

    VorObject(const VorObject&) = delete;
    VorObject& operator=(const VorObject&) = delete;

    int32_t sortIndex = 0; // free sort key for the owner
    int32_t tag = 0;       // the object's kind; the key of the pool lookups
    bool exists = true;    // false once killed; pools may hand it out again
    bool active = true;    // whether its group calls update
    bool visible = true;   // whether its group calls render
    bool culling = true;   // whether drawing skips it while it is off screen

    double angle = 0;           // degrees
    double angularVelocity = 0; // DEGREES per second; a VorBody keeps the engine's radians per second here
    double angularAcceleration = 0; // degrees per second per second
    double angularDrag = 0;         // loss of angular velocity per second without acceleration
    double maxAngular = 10000;      // 10000 means no limit

    double health = 1;
    bool dead = false;
    bool moves = false; // whether update integrates the velocities
    bool _group = false;

    VorPoint velocity;                  // pixels per second
    VorPoint acceleration;              // pixels per second per second
    VorPoint drag;                      // per axis, applied while that axis has no acceleration
    VorPoint maxVelocity{10000, 10000}; // per axis; 10000 means no limit
    VorPoint origin;                    // pivot of rotation and scale inside the picture
    VorPoint scrollFactor{1, 1};        // 0 keeps the object fixed on screen
    VorPoint _point;                    // scratch point of the screen tests

    // kill(), then inactive and invisible: the final release.
    virtual void free();
    virtual void update();
    virtual void render() {}
    // Subtracts the amount from health and kills at 0 or below.
    virtual void hurt(double amount);
    // Not existing and dead; the object stays in its groups for reuse.
    virtual void kill();
    // The position plus VorG::scroll times scrollFactor, written into out when given.
    virtual VorPoint getScreenPosition(VorPoint* out = nullptr);
    // False only when the rectangle at the screen position lies wholly outside the
    // screen; touching an edge counts as on screen.
    virtual bool onScreen();
    // Moves the object and revives it; health, velocities and angle stay as they are.
    virtual void reset(double x, double y);
    virtual void resetRotation(double angle = 0) { (void)angle; }
    virtual void setPosition(double x, double y);
    virtual void setPositionFrom(const VorPoint& point);
    virtual VorPoint getPosition(VorPoint* out = nullptr);
    // Integrates the velocities over VorG::elapsed when moves is set; the position
    // moves with the mean of the old and the new velocity.
    virtual void updateMotion();
};
