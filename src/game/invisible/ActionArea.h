#pragma once
// An invisible area object, which the world's rectangle query leaves out.
// So far only the class; the areas come with the levels' subsystem.
#include "game/invisible/InvisibleObject.h"

class ActionArea : public InvisibleObject {
public:
    using InvisibleObject::InvisibleObject;
};
