#pragma once

namespace rt {

class DisplayObject;

// A pointer event. It goes to its target, the topmost object under the pointer
// that takes the pointer, and then bubbles up to every parent and the stage;
// currentTarget and localX/localY follow the object being told.
struct MouseEvent {
    enum class Type { MouseDown, MouseUp, Click, MouseMove, MouseOver, MouseOut, MouseWheel };
    Type type = Type::MouseMove;
    double stageX = 0, stageY = 0; // pixels of the stage
    double localX = 0, localY = 0; // the same point in currentTarget's coordinates
    int delta = 0;                 // wheel notches, > 0 away from the player (up)
    bool buttonDown = false;       // the primary button is held
    DisplayObject* target = nullptr;
    DisplayObject* currentTarget = nullptr;
    DisplayObject* relatedObject = nullptr; // over: the object left; out: the object entered
};

} // namespace rt
