#pragma once
// The contact record handed to both bodies of a contact, in pixels.
#include "vorrel/VorPoint.h"
#include "vorrel/VorVector.h"

class VorBody;
class VorContactPoint;

class VorContact {
public:
    VorContact() = default;
    // Converts the engine point with its world's scale.
    explicit VorContact(const VorContactPoint& point);

    VorBody* collider = nullptr; // body of the first shape
    VorBody* collidee = nullptr; // body of the second shape
    VorPoint position;           // world pixels
    VorVector velocity;          // of collidee relative to collider at the point, pixels per second
    VorPoint normal;             // unit, from the first shape to the second
    // The engine's notice; valid during the call only.
    const VorContactPoint* contactPoint = nullptr;
};
