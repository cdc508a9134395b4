/*
 * Fixes the corners from centre and size, so centre (100, 50) with size 40 by 20 gives (80, 40)
 * and (120, 60), and handles registry membership and the world stamp.
 */
#include "game/invisible/InvisibleObject.h"

#include "game/core/Universe.h"

InvisibleObject::InvisibleObject(double px, double py, double w, double h)
    : VorRect(px, py, w, h), _leftTop(px - w / 2, py - h / 2), _rightBottom(px + w / 2, py + h / 2) {}

InvisibleObject::~InvisibleObject() {
    if (Universe* u = world(); u && u->objects && u->objects->contains(this)) u->objects->remove(this);
}

Universe* InvisibleObject::world() {
    return Universe::instance();
}

void InvisibleObject::create() {
    exists = true;
    // The contains test keeps a repeated create from adding the object twice.
    if (Universe* u = world(); u && u->objects && !u->objects->contains(this)) u->objects->add(this);
}

void InvisibleObject::kill() {
    exists = false;
    if (Universe* u = world(); u && u->objects) u->objects->remove(this);
}

void InvisibleObject::stampUniverse() {
    Universe* u = world();
    // Having no world counts as ID 0 here and in the comparison, so both sides use the same
    // fallback.
    _universeID = u ? u->ID : 0;
}

bool InvisibleObject::isSameUniverse() const {
    Universe* u = world();
    return (u ? u->ID : 0) == _universeID;
}

