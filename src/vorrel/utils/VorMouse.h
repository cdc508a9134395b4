#pragma once
// The pointer and its primary button as the frame's code polls them. The button
// runs through the key states of VorKeyboard (0 up, 2 just pressed, 1 held, -1
// just released); the wheel reads 2 or 1 after turning up, -2 or -1 after turning
// down, 0 at rest.
#include <cstdint>

namespace rt {
class DisplayObject;
struct MouseEvent;
} // namespace rt

class VorMouse {
public:
    int32_t x = 0, y = 0;                // world pixels: screen position minus the scroll rounded down
    int32_t screenX = 0, screenY = 0;    // screen pixels (truncated)
    rt::DisplayObject* target = nullptr; // what received the last button-down; not owned
    int32_t wheelDelta = 0;              // notches of the last wheel event, > 0 up
    int32_t mouseDeltaX = 0, mouseDeltaY = 0;
    double mouseDeltaAngle = 0; // degrees, 0 <= angle < 360: smoothed direction of the deltas

    int32_t _current = 0, _last = 0;
    int32_t _currentWheel = 0, _lastWheel = 0;
    double _testAng = 0; // radians

    // The per-frame step with the pointer in the current state's pixels and the
    // global scroll; the engine calls it right after the keyboard's step.
    void update(int32_t pointerX, int32_t pointerY, double scrollX, double scrollY);
    // Button up at once, without a release state; the wheel is not touched.
    void reset() { _current = _last = 0; }

    bool isDown() const { return _current > 0; }
    bool isPressed() const { return _current == 2; }
    bool isReleased() const { return _current == -1; }
    bool isWheelDown() const { return _currentWheel < 0; }
    bool isWheelUp() const { return _currentWheel > 0; }

    // The runtime's pointer events.
    void onMouseDown(const rt::MouseEvent& event);
    void onMouseUp(const rt::MouseEvent& event);
    void onMouseOut(const rt::MouseEvent&) {}
    void onMouseOver(const rt::MouseEvent&) {}
    void onMouseActivity(const rt::MouseEvent&) {}
    void onMouseWheel(const rt::MouseEvent& event);

    void buttonDown(rt::DisplayObject* downTarget = nullptr);
    void buttonUp();
    void wheel(int32_t delta);
};
