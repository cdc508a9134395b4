#pragma once
// The game's contact listener. A contact point that begins between two solid shapes
// reaches both bodies once (addContact of the first shape's body, then of the second's);
// while it persists, a foot wheel (BasicWheel) touching a solid shape gets a fresh
// addContact on every step (only the first body when both are wheels), and a sensor shape
// overlapping a solid one gives its body addSensorContact on every step; the end of every
// contact, sensors included, reaches both bodies through removeContact (the base's).
// Two overlapping sensors receive only the end notice. Every call runs inside the step.
#include "vorrel/physics/VorContactManager.h"

class ContactManager : public VorContactManager {
public:
    void onContactAdd(const VorContactPoint& point) override;
    void onContactPersist(const VorContactPoint& point) override;
};
