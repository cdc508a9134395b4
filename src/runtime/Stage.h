#pragma once
// The root of the display tree. The App composes it into the presented frame,
// feeds it the pointer and keys (in stage pixels) and sends its frame event.
#include "runtime/DisplayObject.h"
#include "runtime/KeyEvent.h"

namespace rt {

class Stage : public DisplayObject {
public:
    Stage(int width, int height);

    int stageWidth() const { return _width; }
    int stageHeight() const { return _height; }
    // Frames per second asked of the App; clamped to 1..1000.
    double frameRate() const { return _frameRate; }
    void setFrameRate(double fps);
    // Painted under the tree before every composition (premultiplied).
    Pixel color = 0xFF000000;

    // The last pointer position in stage pixels, and whether it is inside the window.
    double pointerX() const { return _pointerX; }
    double pointerY() const { return _pointerY; }
    bool pointerInside() const { return _inside; }
    bool buttonDown() const { return _buttonDown; }
    // The object the pointer is over now (the stage when it is over nothing
    // that takes the pointer), or nullptr when the pointer is outside.
    DisplayObject* overTarget() const { return _over.get(); }
    // Whether the pointer should show a hand: the object it is over, or an ancestor of it,
    // asks for one.
    bool handCursor() const;

    // The topmost visible object at a stage point that takes the pointer: the
    // last child is tested first, a child before its parent; a hit on content
    // of an object that does not take the pointer goes to the nearest ancestor
    // that does. The stage itself when nothing is hit.
    DisplayObject* hitTarget(double stageX, double stageY);

    Signal<const KeyEvent&> keyDown, keyUp;
    Signal<> enterFrame;
    Signal<> mouseLeave; // the pointer left the window
    Signal<> focusIn, focusOut;

    // Input from the App, in stage pixels. Only the primary button is reported.
    void pointerMove(double stageX, double stageY);
    void pointerDown(double stageX, double stageY);
    void pointerUp(double stageX, double stageY);
    void pointerWheel(int delta);
    void pointerLeave();
    // Sends over and out when the object under a still pointer changed (the
    // App calls it after every frame, since objects move under the pointer).
    void refreshPointer();
    void dispatchKey(const KeyEvent& event);
    // advanceFrame() of every object on the stage, then enterFrame.
    void dispatchFrame();
    // Paints color and draws the tree into target.
    void compose(Bitmap& target);

private:
    DisplayObject* findTarget(DisplayObject* o, const Matrix& parentMatrix, double sx, double sy);
    void updateOver();
    void dispatchMouse(DisplayObject* target, MouseEvent::Type type, DisplayObject* related = nullptr,
                       int delta = 0);
    void setPointer(double sx, double sy);

    int _width, _height;
    double _frameRate = 60;
    double _pointerX = 0, _pointerY = 0;
    bool _inside = false;
    bool _buttonDown = false;
    DisplayRef _over, _down;
};

} // namespace rt
