#pragma once
// An animated sprite bound to one engine body: builds the body's shapes from
// VorShape descriptions, gives them its collision types, copies position,
// velocity and angle back every update and hears the body's contacts.
// Velocities are pixels per second. Angular velocity is RADIANS per second here
// (the engine's unit, passed unconverted), although VorObject::angularVelocity
// of every other object is degrees per second: a VorBody's angularVelocity
// field holds radians per second.
// The physics manager it was made with must outlive it.
#include "vorrel/VorSprite.h"
#include "vorrel/physics/VorEngine.h"
#include "vorrel/physics/VorType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class VorContact;
class VorPhysicsManager;
class VorShape;

class VorBody : public VorSprite {
public:
    VorBody();
    ~VorBody() override;

    VorPhysicsManager* manager = nullptr; // set by create

    // True while the engine body exists.
    bool hasBody() const { return _body != nullptr; }
    // How many times the object has been (re)made through reset: a holder that kept the
    // count can tell a pooled object handed out again from the one it knew.
    uint64_t lives() const { return _lives; }

    void free() override;
    // Binds to physics of VorG and makes the engine body at the current position.
    virtual void create();
    // Moves, revives and requests a new engine body (call it only once the old one is gone).
    void reset(double x, double y) override;
    // Hands the engine body back once, zeroes the velocities, then the base kill.
    void kill() override;
    // Copies the engine body into the sprite, then bounds and animation.
    void update() override;

    // Contact hooks; they run inside the physics step.
    virtual void addContact(const VorContact& c);
    virtual void removeContact(const VorContact& c);
    virtual void addSensorContact(const VorContact& c);
    virtual void removeSensorContact(const VorContact& c);

    // Rebuilds every engine shape from `shapes`, then the mass.
    void buildShapes();
    // Pixel impulse at a world point in pixels (the centre of mass without one).
    void applyImpulse(const VorPoint& impulse, const VorPoint* point = nullptr);
    // Torque in the engine's units (newton-metres), unconverted.
    void applyTorque(double torque);
    void updateMass();
    // The engine body's mass in kilograms; 0 without a body.
    double mass() const;
    // How many engine joints hold the body now; 0 without a body.
    int32_t jointCount() const;
    void wakeUp();
    void setSize(const VorPoint& p);
    VorPoint getSize(VorPoint* out = nullptr) const;
    void setVelocity(const VorPoint& v);
    VorPoint getVelocity(VorPoint* out = nullptr);
    // RADIANS per second, unconverted (not the degrees of VorObject::angularVelocity).
    void setAngularVelocity(double w);
    // RADIANS per second, refreshed from the engine body.
    double getAngularVelocity();
    // Moves the engine body to (x, y) pixels turned by angle degrees, keeping its
    // velocity; the sprite follows at its next update. Nothing without a body.
    void setTransform(double x, double y, double angle);
    // The centre of mass in world pixels (the position without a body).
    VorPoint worldCenter() const;
    // The engine shape made first, or null.
    VorEngineShape* firstShape() const;

    bool canMove() const { return _canMove; }
    void setCanMove(bool v);
    bool canRotate() const { return _canRotate; }
    void setCanRotate(bool v);
    bool canSleep() const { return _canSleep; }
    void setCanSleep(bool v);
    bool isBullet() const;
    void setIsBullet(bool v);
    const std::vector<std::shared_ptr<VorShape>>& shapes() const { return _shapes; }
    void setShapes(std::vector<std::shared_ptr<VorShape>> list);
    const VorType* collisionType() const { return _collisionType ? &*_collisionType : nullptr; }
    void setCollisionType(std::optional<VorType> t);
    const VorType* collidesWithTypes() const { return _collidesWithTypes ? &*_collidesWithTypes : nullptr; }
    void setCollidesWithTypes(std::optional<VorType> t);
    const VorType* objectMask() const { return collidesWithTypes(); }
    int groupIndex() const { return _groupIndex; }
    void setGroupIndex(int v);

protected:
    std::unique_ptr<VorEngineBodyDef> _bodyDef;
    std::optional<VorType> _collisionType;
    std::optional<VorType> _collidesWithTypes;
    int _groupIndex = 0;
    std::vector<std::shared_ptr<VorShape>> _shapes;
    bool _canMove = true;
    bool _canRotate = true;
    bool _canSleep = true;
    bool _removed = true;
    uint64_t _lives = 0;

private:
    friend class VorBridge;
    friend class VorJoint;
    friend class VorPhysicsManager;
    friend class VorShape;

    VorEngineBody* _body = nullptr; // null while no engine body exists
    void adopt(VorEngineBody* b);
    void rebuildShapesNow();
    void updateMassNow();
    // Runs fn now, or once the world is unlocked (not at all when the request is dropped).
    void whenUnlocked(std::function<void()> fn);
    void detachShapes();
    int _queued = 0; // postponed requests of this object still waiting
};
