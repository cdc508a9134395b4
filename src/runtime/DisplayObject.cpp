/*
 * Keeps a tree of display nodes and walks it for placement, bounds, hit tests and drawing. Parent
 * and child pointers are changed in pairs, so walks up and down the tree agree. Joining or leaving
 * a stage emits signals to a list of references collected beforehand, since a handler may
 * rearrange the tree or destroy nodes while the list is worked through. Geometry goes through
 * localMatrix(), which is combined with the parents' matrices going up for point conversion and
 * going down for drawing and hit tests.
 */
#include "runtime/DisplayObject.h"

#include "runtime/Stage.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace rt {

DisplayObject::DisplayObject() : DisplayObject(false) {}

// The token's content is irrelevant: a DisplayRef watches it weakly, so its expiry tells that this
// object is gone.
DisplayObject::DisplayObject(bool isStage) : _token(std::make_shared<const char>(0)), _isStage(isStage) {}

DisplayObject::~DisplayObject() {
    // Dropped first, so that references already give nullptr while the links are being undone, not
    // only once the members are destroyed.
    _token.reset();
    if (_parent) {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        _parent = nullptr;
    }
    for (DisplayObject* child : _children)
        child->_parent = nullptr;
    _children.clear();
    // _owned children are destroyed after this body; they are orphans by now.
}

Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->_parent)
        o = o->_parent;
    // Only the topmost node is tested, so a detached subtree has no stage. The cast relies on
    // _isStage being true for a Stage alone.
    return o->_isStage ? static_cast<Stage*>(const_cast<DisplayObject*>(o)) : nullptr;
}

DisplayObject* DisplayObject::root() {
    DisplayObject* o = this;
    while (o->_parent)
        o = o->_parent;
    return o;
}

DisplayObject* DisplayObject::getChildAt(int index) const {
    if (index < 0 || index >= numChildren())
        throw std::out_of_range("DisplayObject::getChildAt() - index " + std::to_string(index) +
                                " is outside the children.");
    return _children[size_t(index)];
}

DisplayObject* DisplayObject::addChild(DisplayObject* child) {
    int index = numChildren();
    // A child already here is moved, not inserted, so the top is the last existing index: 2 with
    // three children, where a new child would get 3.
    if (child && child->_parent == this) --index;
    return addChildAt(child, index);
}

DisplayObject* DisplayObject::addChildAt(DisplayObject* child, int index) {
    if (!child) throw std::runtime_error("DisplayObject::addChild() - the child is null.");
    // contains() also accepts the object itself. A cycle here would make the parent walks in
    // stage() and root() endless.
    if (child->contains(this))
        throw std::runtime_error(
            "DisplayObject::addChild() - an object cannot be added to itself or to one of its descendants.");
    // Reordering within the same parent never leaves the stage, so no notices are sent.
    if (child->_parent == this) {
        setChildIndex(child, index);
        return child;
    }
    // Checked before the old parent is touched, so a bad index leaves the child where it was.
    if (index < 0 || index > numChildren())
        throw std::out_of_range("DisplayObject::addChildAt() - index " + std::to_string(index) +
                                " is outside the children.");
    if (child->_parent) {
        // Removal can run handlers that destroy either object; these references reveal it before a
        // member is used again.
        DisplayRef self(this), kept(child);
        child->_parent->removeChild(child);
        if (!self.get() || !kept.get()) return nullptr;
        // A removal handler may have reordered this object's children.
        index = std::min(index, numChildren());
        if (child->_parent) return child; // a handler gave it another parent
    }
    link(child, index);
    // Notices follow the linking, so handlers already find the stage and their parent.
    if (stage()) {
        std::vector<DisplayRef> objects;
        child->collect(objects);
        notify(objects, true);
    }
    return child;
}

void DisplayObject::link(DisplayObject* child, int index) {
    _children.insert(_children.begin() + index, child);
    child->_parent = this;
}

void DisplayObject::unlink(DisplayObject* child) {
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end()) _children.erase(it);
    child->_parent = nullptr;
}

// Lists the subtree with each parent ahead of its children, which is also the order of the
// notices.
void DisplayObject::collect(std::vector<DisplayRef>& out) {
    out.emplace_back(this);
    for (DisplayObject* c : _children)
        c->collect(out);
}

void DisplayObject::notify(std::vector<DisplayRef>& objects, bool added) {
    for (auto& r : objects) {
        DisplayObject* o = r.get();
        if (!o) continue;
        // Both notices come while the object is on the stage; a handler may
        // have taken it off meanwhile.
        if (!o->stage()) continue;
        (added ? o->addedToStage : o->removedFromStage).emit();
    }
}

DisplayObject* DisplayObject::removeChild(DisplayObject* child) {
    if (!child || child->_parent != this)
        throw std::runtime_error("DisplayObject::removeChild() - the object is not a child of this one.");
    if (stage()) {
        DisplayRef self(this), kept(child);
        std::vector<DisplayRef> objects;
        child->collect(objects);
        notify(objects, false);
        // The notices may have freed or moved the child, or freed this object.
        if (!self.get() || !kept.get()) return nullptr;
    }
    // A handler may already have removed the child or given it another parent; that newer link is
    // then left alone.
    if (child->_parent == this) unlink(child);
    return child;
}

DisplayObject* DisplayObject::removeChildAt(int index) {
    return removeChild(getChildAt(index));
}

void DisplayObject::removeChildren() {
    // The list is read afresh each round, so children added by a removal handler are removed too.
    while (!_children.empty())
        removeChild(_children.back());
}

DisplayObject* DisplayObject::getChildByName(const std::string& childName) const {
    for (DisplayObject* c : _children)
        if (c->name == childName) return c;
    return nullptr;
}

int DisplayObject::getChildIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < _children.size(); ++i)
        if (_children[i] == child) return int(i);
    throw std::runtime_error("DisplayObject::getChildIndex() - the object is not a child of this one.");
}

void DisplayObject::setChildIndex(DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (index < 0 || index >= numChildren())
        throw std::out_of_range("DisplayObject::setChildIndex() - index " + std::to_string(index) +
                                " is outside the children.");
    _children.erase(_children.begin() + from);
    // The index counts positions after the erase: moving A to 2 in A, B, C gives B, C, A.
    _children.insert(_children.begin() + index, child);
}

void DisplayObject::swapChildren(DisplayObject* a, DisplayObject* b) {
    swapChildrenAt(getChildIndex(a), getChildIndex(b));
}

void DisplayObject::swapChildrenAt(int a, int b) {
    // Called only for their range checks, which throw before anything is swapped.
    getChildAt(a);
    getChildAt(b);
    std::swap(_children[size_t(a)], _children[size_t(b)]);
}

bool DisplayObject::contains(const DisplayObject* o) const {
    for (; o; o = o->_parent)
        if (o == this) return true;
    return false;
}

Matrix DisplayObject::localMatrix() const {
    // The order matters: with scaleX 2, rotation 90 and x 10, the point (1, 0) goes to (2, 0),
    // then (0, 2), then (10, 2).
    Matrix m;
    m.scale(scaleX, scaleY);
    if (rotation != 0) m.rotate(rotation * std::numbers::pi / 180.0);
    m.translate(x, y);
    return m;
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = localMatrix();
    // Goes from the nearest parent outwards, applying each one's transform after those below it,
    // the root's own included.
    for (const DisplayObject* p = _parent; p; p = p->_parent)
        m.concat(p->localMatrix());
    return m;
}

Point DisplayObject::localToGlobal(Point p) const {
    Matrix m = concatenatedMatrix();
    return {m.transformX(p.x, p.y), m.transformY(p.x, p.y)};
}

Point DisplayObject::globalToLocal(Point p) const {
    Matrix m = concatenatedMatrix().inverted();
    return {m.transformX(p.x, p.y), m.transformY(p.x, p.y)};
}

double DisplayObject::mouseX() const {
    Stage* s = stage();
    return s ? globalToLocal({s->pointerX(), s->pointerY()}).x : 0;
}

double DisplayObject::mouseY() const {
    Stage* s = stage();
    return s ? globalToLocal({s->pointerX(), s->pointerY()}).y : 0;
}

ClipBox DisplayObject::getBounds() const {
    ClipBox box = localBounds();
    for (const DisplayObject* c : _children) {
        if (!c->visible) continue;
        ClipBox cb = c->getBounds();
        // An empty box has no corners to add; its coordinates would otherwise stretch the result.
        if (cb.empty) continue;
        Matrix m = c->localMatrix();
        // All four corners are mapped because a rotated child's extremes can come from any of
        // them. The result encloses the child's box, so it may be larger than its actual content.
        const double xs[2] = {cb.x, cb.right()}, ys[2] = {cb.y, cb.bottom()};
        for (double px : xs)
            for (double py : ys)
                box.addPoint(m.transformX(px, py), m.transformY(px, py));
    }
    return box;
}

bool DisplayObject::hitTestLocal(double localX, double localY) const {
    ClipBox b = localBounds();
    // Left and top edges count as inside, right and bottom do not, so boxes that touch never both
    // claim a point on their common edge.
    return !b.empty && localX >= b.x && localX < b.right() && localY >= b.y && localY < b.bottom();
}

// Here m maps this object's local pixels to the stage and is extended by one local matrix per
// level. A hidden object rules out its whole subtree, but hidden ancestors of the object the test
// started from are not considered.
bool DisplayObject::hitsContent(const Matrix& m, double stageX, double stageY) const {
    if (!visible) return false;
    Matrix inv = m.inverted();
    if (hitTestLocal(inv.transformX(stageX, stageY), inv.transformY(stageX, stageY))) return true;
    for (const DisplayObject* c : _children) {
        Matrix cm = c->localMatrix();
        cm.concat(m);
        if (c->hitsContent(cm, stageX, stageY)) return true;
    }
    return false;
}

bool DisplayObject::hitTestPoint(double stageX, double stageY) const {
    return hitsContent(concatenatedMatrix(), stageX, stageY);
}

void DisplayObject::draw(Bitmap&, const Matrix&, double, BlendMode) {}

void DisplayObject::render(Bitmap& target, const Matrix& parentMatrix, double parentAlpha,
                           BlendMode parentBlend) {
    if (!visible) return;
    double a = parentAlpha * std::clamp(alpha, 0.0, 1.0);
    // Written as a negation so that a NaN alpha is skipped as well. Opacity multiplies, so 0.5
    // under 0.5 draws at 0.25, and a zero ends the whole subtree.
    if (!(a > 0)) return;
    Matrix m = localMatrix();
    m.concat(parentMatrix);
    BlendMode b = blend != BlendMode::Normal ? blend : parentBlend;
    // Own content goes first, so the children lie over it, later ones on top.
    draw(target, m, a, b);
    // Drawing does not change the tree, but index the children anyway so that
    // a subclass that does cannot invalidate an iterator.
    for (size_t i = 0; i < _children.size(); ++i)
        _children[i]->render(target, m, a, b);
}

Signal<const MouseEvent&>& DisplayObject::mouseSignal(MouseEvent::Type type) {
    switch (type) {
    case MouseEvent::Type::MouseDown:
        return mouseDown;
    case MouseEvent::Type::MouseUp:
        return mouseUp;
    case MouseEvent::Type::Click:
        return click;
    case MouseEvent::Type::MouseMove:
        return mouseMove;
    case MouseEvent::Type::MouseOver:
        return mouseOver;
    case MouseEvent::Type::MouseOut:
        return mouseOut;
    case MouseEvent::Type::MouseWheel:
        return mouseWheel;
    }
    // Reached only by a value outside the enumeration; the function must still return a signal.
    return mouseMove;
}

} // namespace rt
