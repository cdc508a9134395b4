#pragma once
// The invisible rolling foot wheel under a walking body, joined to it by the body's
// revolute joint. The contact listener hands it a fresh contact record on every physics
// step while it touches a solid shape.
#include "game/objects/BasicObject.h"

class BasicWheel : public BasicObject {
public:
    BasicWheel() { visible = false; }
    ~BasicWheel() override = default;

    // The body the wheel carries (not owned), or none.
    BasicObject* parent = nullptr;
};
