#pragma once
// The base of every physics-backed world object.
// So far only what the world state and its registries use: the control flags the world
// sets, the faction and damage fields, the layer number, and the hooks the registries call
// (explode, jointDies, applySmoothing). The rest of the object base comes with the world
// objects.
#include "vorrel/VorPoint.h"
#include "vorrel/physics/VorBody.h"

#include <cstdint>
#include <optional>
#include <string>

class VorJoint;

class BasicObject : public VorBody {
public:
    BasicObject() = default;
    ~BasicObject() override = default;

    // Control: whether it obeys the player, and its direction and fire inputs.
    bool isControlled = false;
    bool isUp = false;
    bool isRight = false;
    bool isDown = false;
    bool isLeft = false;
    bool isAttack = false;

    uint32_t group = 0; // faction group
    std::optional<std::string> collisionFlag; // collision category name, none by default
    uint32_t variety = 0;
    double damage = 0;
    double armor = 0;
    double power = 0;
    int32_t cost = 0;
    // The world layer the object adds itself to; 0 adds it to none.
    uint32_t layer = 0;

    // A blast: impulse in pixel units at a world point; true when the object handled it
    // itself (the caller then applies no impulse). The base handles nothing.
    virtual bool explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point,
                         bool byPlayer = false) {
        (void)source, (void)impulse, (void)point, (void)byPlayer;
        return false;
    }
    // A registered joint attached to this body broke (the engine joint still exists).
    virtual void jointDies(VorJoint* joint) { (void)joint; }
    // Bitmap smoothing of the object's sprites.
    virtual void applySmoothing(bool on) { smoothing = on; }
    // Clears the five inputs.
    void clearInputs() { isUp = isRight = isDown = isLeft = isAttack = false; }
};
