#pragma once
// A revolute or prismatic joint between two bodies. Its position plus `offset`
// is the anchor in world pixels; its `angle` is the joint's rotation in degrees.
// Limits are degrees (revolute) or pixels (prismatic); motor speeds, torques and
// forces are the engine's units, unconverted.
#include "vorrel/VorPoint.h"
#include "vorrel/VorSprite.h"
#include "vorrel/VorVector.h"
#include "vorrel/physics/VorEngine.h"
#include "vorrel/physics/VorJointDef.h"

#include <cstdint>
#include <memory>
#include <optional>

class VorBody;

class VorJoint : public VorSprite {
public:
    static constexpr uint32_t REVOLUTE = 1;
    static constexpr uint32_t PRISMATIC = 3;

    VorJoint() = default;
    ~VorJoint() override;

    VorBody* body1 = nullptr; // null for the world's ground body
    VorBody* body2 = nullptr;

    // True while the engine joint exists.
    bool hasJoint() const { return _joint != nullptr; }
    void free() override;
    // The definition for the kind, with this object as its joint and the anchor,
    // axis, motor and limits set (bodies not yet), or none for another kind.
    std::optional<VorJointDef> makeJointDef() const;
    // Joins two bodies at the anchor; a null body stands for the world's ground
    // body. The bodies must have engine bodies.
    void create(VorBody* b1, VorBody* b2);
    // Forgets the engine joint and the bodies (remove the joint through the manager first).
    void kill() override;
    // Kind, motor and limits of j; an existing engine joint is not touched.
    void copyAttr(const VorJoint& j);
    // The engine's reaction force (newtons) into out (a new vector without one); none without a joint.
    std::optional<VorVector> getReactionForce(VorVector* out = nullptr) const;
    // Prismatic: how far the bodies have slid apart along the axis since they were
    // joined, in pixels; 0 without an engine joint or for another kind.
    double translation() const;

    bool enableMotor() const { return _enableMotor; }
    void setEnableMotor(bool v);
    double motorSpeed() const { return _motorSpeed; }
    void setMotorSpeed(double v);
    double maxMotorTorque() const { return _maxMotorTorque; }
    void setMaxMotorTorque(double v);
    double maxMotorForce() const { return _maxMotorForce; }
    void setMaxMotorForce(double v);
    bool enableLimit() const { return _enableLimit; }
    void setEnableLimit(bool v);
    double lowerLimit() const { return _lowerLimit; }
    void setLowerLimit(double v);
    double upperLimit() const { return _upperLimit; }
    void setUpperLimit(double v);
    // Unit sliding axis of a prismatic joint.
    VorPoint& axis() { return _axis; }
    void setAxis(const VorPoint& p) { _axis = p; }
    // Degrees; also sets the axis to the direction rotation + 90 degrees.
    double rotation() const { return angle; }
    void setRotation(double v);
    uint32_t kind() const { return _kind; }
    void setKind(uint32_t v) { _kind = v; }

private:
    friend class VorBridge;
    friend class VorPhysicsManager;
    void applyMotorAndLimits();

    VorEngineJoint* _joint = nullptr; // null while no engine joint exists

    uint32_t _kind = REVOLUTE;
    bool _enableMotor = false;
    double _motorSpeed = 0;
    double _maxMotorTorque = 0;
    double _maxMotorForce = 0;
    bool _enableLimit = false;
    double _lowerLimit = 0, _upperLimit = 0;
    VorPoint _axis;
    int _queued = 0; // postponed joint requests of this object
};
