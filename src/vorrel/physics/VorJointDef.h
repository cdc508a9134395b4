#pragma once
// What a joint is made of, in the framework's units: anchors in world pixels,
// limits in degrees (revolute) or pixels (prismatic), lengths in pixels; motor
// speeds, torques and forces pass to the engine unconverted (radians or metres
// per second, newton-metres, newtons). Handed to VorPhysicsManager::addJoint.
#include "vorrel/VorPoint.h"

class VorBody;
class VorJoint;

struct VorJointDef {
    enum class Type { Revolute, Prismatic, Distance, Gear };
    Type type = Type::Revolute;

    // The joined bodies; null stands for the world's ground body. A body must have
    // its engine body when the joint is asked for.
    VorBody* bodyA = nullptr;
    VorBody* bodyB = nullptr;
    // The object that takes the engine joint (and is told when it goes), or null.
    VorJoint* joint = nullptr;
    bool collideConnected = false;

    // Revolute and prismatic: the anchor. Distance: the anchor on bodyA.
    VorPoint anchor;
    // Distance: the anchor on bodyB.
    VorPoint anchorB;
    // Prismatic: the unit sliding axis in the world, (0, 1) straight down the screen.
    VorPoint axis{0, 1};

    // Revolute and prismatic.
    bool enableMotor = false;
    double motorSpeed = 0;     // radians per second (revolute) or metres per second (prismatic)
    double maxMotorTorque = 0; // revolute, newton-metres
    double maxMotorForce = 0;  // prismatic, newtons
    bool enableLimit = false;
    double lowerLimit = 0, upperLimit = 0; // degrees (revolute) or pixels (prismatic)

    // Distance: the rest length in pixels (negative: the anchors' current distance);
    // a frequency above 0 hertz makes it a spring free to stretch and squash, else a rod.
    double length = -1;
    double frequencyHz = 0;
    double dampingRatio = 0;

    // Gear: two revolute or prismatic joints whose engine joints exist, coupled by
    // ratio (bodyA and bodyB are taken from them).
    VorJoint* joint1 = nullptr;
    VorJoint* joint2 = nullptr;
    double ratio = 1;
};
