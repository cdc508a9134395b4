#pragma once
// An area sensor that acts on its targets when the hero, an enemy or a character enters it.
// An action by alias switches it on or off (changeState) instead of firing it.
// So far only the class; the sensors come with the levels' subsystem.
#include "game/invisible/InvisibleObject.h"

class SensorTrigger : public InvisibleObject {
public:
    using InvisibleObject::InvisibleObject;
};
