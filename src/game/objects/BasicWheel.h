#pragma once
// The invisible rolling foot wheel under a walking character. The contact listener hands
// it a fresh contact record on every physics step while it touches a solid shape.
// So far only the class the listener tests for; the wheels come with the characters.
#include "game/objects/BasicObject.h"

class BasicWheel : public BasicObject {
public:
    BasicWheel() = default;
    ~BasicWheel() override = default;
};
