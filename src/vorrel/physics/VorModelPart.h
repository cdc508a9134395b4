#pragma once
// One body or joint part of a physics model, read from an editor component.
// Pixels and degrees. The position a caller reads (x, y) is the placed position
// turned by the last model rotation applied, then mirrored by scaleX and scaleY;
// those three are state of the part, shared by every user of its model.
#include "vorrel/VorPoint.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class VorModelPart {
public:
    std::string alias = "none";
    double density = 1, friction = 0, restitution = 0;
    bool isSensor = false;
    double width = 0, height = 0; // the component's unrotated size
    double angle = 0;             // the component's rotation as placed
    int scaleX = 1, scaleY = 1;   // mirror factors of the position
    bool enableMotor = false;
    double motorSpeed = 0, maxMotorTorque = 0, maxMotorForce = 0;
    bool enableLimit = false;
    double upperLimit = 0, lowerLimit = 0; // degrees (revolute) or pixels (prismatic)
    std::optional<std::vector<std::string>> collisionType;
    std::optional<std::vector<std::string>> collidesWithTypes;
    double _x = 0, _y = 0;
    double _rotation = 0;
    uint32_t kind = 1; // a VorShape kind for body parts, a VorJoint kind for joint parts
    VorPoint _rotatedPos;

    double x() const { return _rotatedPos.x * scaleX; }
    void setX(double v);
    double y() const { return _rotatedPos.y * scaleY; }
    void setY(double v);
    // The model rotation last applied, degrees.
    double rotation() const { return _rotation; }
    void setRotation(double v);

private:
    void turn();
};
