/*
 * Turns raw pointer, key and frame input into events on the display tree. Pointer calls store the
 * position, search the tree for the topmost object there, send out and over if it changed, and
 * then send their own event from the target up through its ancestors. Handlers may free or move
 * objects at any point, so whatever is kept across a handler call is held as a DisplayRef and
 * looked up again.
 */
#include "runtime/Stage.h"

#include <algorithm>

namespace rt {

Stage::Stage(int width, int height) : DisplayObject(true), _width(width), _height(height) {
    name = "stage";
}

void Stage::setFrameRate(double fps) {
    if (!(fps >= 1)) fps = 1; // also NaN
    _frameRate = std::min(fps, 1000.0);
}

DisplayObject* Stage::findTarget(DisplayObject* o, const Matrix& parentMatrix, double sx, double sy) {
    if (!o->visible) return nullptr;
    Matrix m = o->localMatrix();
    // Local first, then the parent's: m takes the object's own coordinates straight to stage
    // pixels.
    m.concat(parentMatrix);
    // With mouseChildren off the subtree is not searched, and the object itself is the only
    // possible answer here.
    if (o->mouseChildren) {
        for (int i = o->numChildren() - 1; i >= 0; --i)
            if (DisplayObject* t = findTarget(o->_children[size_t(i)], m, sx, sy)) return t;
    }
    if (o->mouseEnabled && o->hitsContent(m, sx, sy)) return o;
    return nullptr;
}

DisplayObject* Stage::hitTarget(double stageX, double stageY) {
    Matrix none;
    for (int i = numChildren() - 1; i >= 0; --i)
        if (DisplayObject* t = findTarget(_children[size_t(i)], none, stageX, stageY)) return t;
    return this;
}

void Stage::dispatchMouse(DisplayObject* target, MouseEvent::Type type, DisplayObject* related, int delta) {
    if (!target) return;
    // The path is fixed before any handler runs; handlers may free objects on it.
    std::vector<DisplayRef> path;
    for (DisplayObject* o = target; o; o = o->parent())
        path.emplace_back(o);
    MouseEvent e;
    e.type = type;
    e.stageX = _pointerX;
    e.stageY = _pointerY;
    e.delta = delta;
    e.buttonDown = _buttonDown;
    e.target = target;
    e.relatedObject = related;
    for (auto& r : path) {
        DisplayObject* o = r.get();
        // An ancestor freed by an earlier handler is skipped, and the ones above it still get the
        // event.
        if (!o) continue;
        Point local = o->globalToLocal({_pointerX, _pointerY});
        e.currentTarget = o;
        e.localX = local.x;
        e.localY = local.y;
        if (!path.front().get()) e.target = nullptr;
        o->mouseSignal(type).emit(e);
    }
}

void Stage::updateOver() {
    DisplayObject* now = hitTarget(_pointerX, _pointerY);
    DisplayObject* before = _over.get();
    if (now == before) return;
    // Set before any event goes out, so a handler asking for overTarget() already gets the new
    // object.
    _over = DisplayRef(now);
    if (before) dispatchMouse(before, MouseEvent::Type::MouseOut, now);
    // An out handler may have freed the new object.
    if (DisplayObject* still = _over.get()) dispatchMouse(still, MouseEvent::Type::MouseOver, before);
}

void Stage::setPointer(double sx, double sy) {
    _pointerX = sx;
    _pointerY = sy;
    _inside = true;
}

void Stage::pointerMove(double sx, double sy) {
    setPointer(sx, sy);
    updateOver();
    dispatchMouse(_over.get(), MouseEvent::Type::MouseMove);
}

void Stage::pointerDown(double sx, double sy) {
    setPointer(sx, sy);
    updateOver();
    // Changed after updateOver, so an over or out caused by this press still reports the button as
    // up. pointerUp mirrors this.
    _buttonDown = true;
    _down = _over;
    dispatchMouse(_over.get(), MouseEvent::Type::MouseDown);
}

void Stage::pointerUp(double sx, double sy) {
    setPointer(sx, sy);
    updateOver();
    _buttonDown = false;
    DisplayObject* target = _over.get();
    DisplayObject* pressed = _down.get();
    // Cleared before the handlers run, so one press gives at most one click.
    _down.reset();
    dispatchMouse(target, MouseEvent::Type::MouseUp);
    // A click needs the press and the release on the same object.
    if (target && target == pressed && _over.get() == target) dispatchMouse(target, MouseEvent::Type::Click);
}

void Stage::pointerWheel(int delta) {
    if (_inside) updateOver();
    // After the pointer has left there is no over target, and the stage itself gets the wheel.
    dispatchMouse(_over.get() ? _over.get() : this, MouseEvent::Type::MouseWheel, nullptr, delta);
}

void Stage::pointerLeave() {
    _inside = false;
    DisplayObject* before = _over.get();
    // _down is left alone: a press, a trip outside and a release back on the same object still
    // make a click.
    _over.reset();
    if (before) dispatchMouse(before, MouseEvent::Type::MouseOut);
    mouseLeave.emit();
}

void Stage::refreshPointer() {
    if (_inside) updateOver();
}

void Stage::dispatchKey(const KeyEvent& event) {
    (event.type == KeyEvent::Type::KeyDown ? keyDown : keyUp).emit(event);
}

void Stage::dispatchFrame() {
    std::vector<DisplayRef> objects;
    collect(objects);
    for (auto& r : objects) {
        DisplayObject* o = r.get();
        // An earlier advanceFrame() may have freed this object or taken it off the stage.
        if (!o || o->stage() != this) continue;
        guard([&] { o->advanceFrame(); });
    }
    enterFrame.emit();
}

void Stage::compose(Bitmap& target) {
    target.fill(color);
    render(target);
}

bool Stage::handCursor() const {
    if (!_inside) return false;
    for (const DisplayObject* o = _over.get(); o; o = o->parent())
        if (o->useHandCursor && o->mouseEnabled) return true;
    return false;
}

} // namespace rt
