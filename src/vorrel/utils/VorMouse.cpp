/*
 * Turns pointer events, which may arrive between frames, into states that polling code can read
 * for a whole frame. The handlers set _current and _currentWheel; update then ages each state by
 * comparing it with the value the previous update left.
 */
#include "vorrel/utils/VorMouse.h"

#include "runtime/MouseEvent.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/debug/VorDebugger.h"

#include <cmath>
#include <cstdlib>

void VorMouse::update(int32_t pointerX, int32_t pointerY, double scrollX, double scrollY) {
    const double a = std::atan2(double(mouseDeltaY), double(mouseDeltaX));
    _testAng = VorMath::clerp2(_testAng, a, 0.3);
    mouseDeltaAngle = VorMath::normAngleDeg(std::fmod(VorMath::toDegrees(_testAng, true), 360.0));
    if (VorG::debugger) VorG::debugger->watchValue("ang", mouseDeltaAngle);

    screenX = pointerX;
    screenY = pointerY;
    // A scroll of 12.7 puts screen x 100 at world x 88.
    x = screenX - VorMath::floor(scrollX);
    y = screenY - VorMath::floor(scrollY);

    // A state ages only on its second update: a press reads 2 after the first and 1 after the
    // next.
    if (_last == -1 && _current == -1)
        _current = 0;
    else if (_last == 2 && _current == 2)
        _current = 1;
    _last = _current;

    // One notch up reads 2, 1, then 0 over three updates.
    const int32_t al = std::abs(_lastWheel), ac = std::abs(_currentWheel);
    if (al == 1 && ac == 1)
        _currentWheel = 0;
    else if (al == 2 && ac == 2)
        _currentWheel += _currentWheel > 0 ? -1 : 1;
    _lastWheel = _currentWheel;
}

void VorMouse::buttonDown(rt::DisplayObject* downTarget) {
    target = downTarget;
    // A repeated down while held stays 1, so it is no new press.
    _current = _current > 0 ? 1 : 2;
}

void VorMouse::buttonUp() {
    _current = _current > 0 ? -1 : 0;
}

void VorMouse::wheel(int32_t delta) {
    wheelDelta = delta;
    if (delta > 0)
        _currentWheel = _currentWheel > 0 ? 1 : 2;
    else
        _currentWheel = _currentWheel > 0 ? -1 : -2;
}

void VorMouse::onMouseDown(const rt::MouseEvent& event) {
    buttonDown(event.target);
}
void VorMouse::onMouseUp(const rt::MouseEvent&) {
    buttonUp();
}
void VorMouse::onMouseWheel(const rt::MouseEvent& event) {
    wheel(event.delta);
}
