/*
 * Each setter turns the placed point about (0, 0) afresh, so a new rotation replaces the last one.
 */
#include "vorrel/physics/VorModelPart.h"

#include "vorrel/VorMath.h"

void VorModelPart::turn() {
    VorMath::rotatePointDeg(_x, _y, 0, 0, _rotation, _rotatedPos);
}

void VorModelPart::setX(double v) {
    _x = v;
    turn();
}

void VorModelPart::setY(double v) {
    _y = v;
    turn();
}

void VorModelPart::setRotation(double v) {
    _rotation = v;
    turn();
}
