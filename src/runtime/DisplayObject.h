#pragma once
// A node of the display tree: ordered children (the last one drawn on top),
// a transform, alpha, visibility, blend and a name, pointer events and the
// added-to-stage and removed-from-stage notices.
//
// Membership and ownership are apart: addChild(pointer) shows an object owned
// elsewhere; addChild(std::unique_ptr) also makes this object its owner, and an
// owned child stays owned when it is removed from the display. Destroying an
// object unlinks it from its parent and orphans its children without notices.
#include "runtime/Bitmap.h"
#include "runtime/ClipBox.h"
#include "runtime/DisplayRef.h"
#include "runtime/Matrix.h"
#include "runtime/MouseEvent.h"
#include "runtime/Point.h"
#include "runtime/Signal.h"

#include <memory>
#include <string>
#include <vector>

namespace rt {

class Stage;

class DisplayObject {
public:
    DisplayObject();
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    // Position in the parent's pixels, scale factors, rotation in degrees
    // (clockwise on screen), opacity 0..1 (multiplied down the tree).
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
    // Normal inherits the parent's blend; any other mode applies to this
    // object and to its children that do not set one of their own.
    BlendMode blend = BlendMode::Normal;
    std::string name;
    // Whether this object can be the target of pointer events, and whether its
    // children can (when not, a hit on a child goes to this object).
    bool mouseEnabled = true;
    bool mouseChildren = true;
    // The pointer shows a hand over this object (and its children) while it takes the pointer.
    bool useHandCursor = false;

    DisplayObject* parent() const { return _parent; }
    // The stage this object is shown on, or nullptr.
    Stage* stage() const;
    DisplayObject* root();

    // Children, 0 at the bottom.
    int numChildren() const { return int(_children.size()); }
    DisplayObject* getChildAt(int index) const; // throws std::out_of_range
    // Shows child on top (or at index); a child of another parent moves here.
    // Throws std::runtime_error for a null child, this object or one of its
    // ancestors, and std::out_of_range for an index outside 0..numChildren().
    DisplayObject* addChild(DisplayObject* child);
    DisplayObject* addChildAt(DisplayObject* child, int index);
    template <class T> T* addChild(std::unique_ptr<T> child) {
        T* p = child.get();
        addChild(static_cast<DisplayObject*>(p));
        _owned.push_back(std::move(child));
        return p;
    }
    template <class T> T* addChildAt(std::unique_ptr<T> child, int index) {
        T* p = child.get();
        addChildAt(static_cast<DisplayObject*>(p), index);
        _owned.push_back(std::move(child));
        return p;
    }
    // Throws std::runtime_error when child is not a child of this object.
    DisplayObject* removeChild(DisplayObject* child);
    DisplayObject* removeChildAt(int index);
    void removeChildren();
    // The first child (in child order) with that name, or nullptr.
    DisplayObject* getChildByName(const std::string& childName) const;
    // Throws std::runtime_error when child is not a child of this object.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* a, DisplayObject* b);
    void swapChildrenAt(int a, int b);
    // Whether o is this object or one of its descendants.
    bool contains(const DisplayObject* o) const;

    // Scale, then rotation, then translation to (x, y).
    Matrix localMatrix() const;
    // Local pixels to stage (or root) pixels.
    Matrix concatenatedMatrix() const;
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    // The stage's pointer position in this object's coordinates ((0, 0) off stage).
    double mouseX() const;
    double mouseY() const;

    // The box of this object's own content in local pixels (children not
    // included); empty for a plain container.
    virtual ClipBox localBounds() const { return {}; }
    // The box of the content and of every visible child, in local pixels.
    ClipBox getBounds() const;
    // Whether a local point lies on this object's own content; by default,
    // inside localBounds(). Subclasses may test their pixels or shapes.
    virtual bool hitTestLocal(double localX, double localY) const;
    // Whether a stage point lies on this object or on a visible descendant.
    bool hitTestPoint(double stageX, double stageY) const;

    // Draws this object's own content into target. matrix maps local pixels to
    // target pixels, alpha is the opacity down the tree (> 0), blend the mode
    // in force. The tree walk (render) draws the children afterwards.
    virtual void draw(Bitmap& target, const Matrix& matrix, double alpha, BlendMode blend);
    // Draws this object and its visible children through parentMatrix.
    void render(Bitmap& target, const Matrix& parentMatrix = {}, double parentAlpha = 1,
                BlendMode parentBlend = BlendMode::Normal);
    // Called once per frame for every object on the stage, before the stage's
    // frame event (clips advance their playheads here).
    virtual void advanceFrame() {}

    Signal<> addedToStage;     // after it (or an ancestor) joined the stage
    Signal<> removedFromStage; // just before it (or an ancestor) leaves it
    Signal<const MouseEvent&> mouseDown, mouseUp, click, mouseMove, mouseOver, mouseOut, mouseWheel;
    Signal<const MouseEvent&>& mouseSignal(MouseEvent::Type type);

    DisplayRef ref() { return DisplayRef(this); }
    const std::shared_ptr<const char>& token() const { return _token; }

protected:
    explicit DisplayObject(bool isStage);

private:
    void link(DisplayObject* child, int index);
    void unlink(DisplayObject* child);
    void collect(std::vector<DisplayRef>& out);
    static void notify(std::vector<DisplayRef>& objects, bool added);
    bool hitsContent(const Matrix& m, double stageX, double stageY) const;

    friend class Stage;

    std::shared_ptr<const char> _token;
    DisplayObject* _parent = nullptr;
    std::vector<DisplayObject*> _children;
    std::vector<std::unique_ptr<DisplayObject>> _owned;
    bool _isStage = false;
};

} // namespace rt
