/*
 * Builds small trees of display objects, mostly on the stack, and checks their order, ownership,
 * stage notices, geometry and drawing. Children added by plain pointer stay with the caller, while
 * those added as unique_ptr belong to the parent. Position, scale, rotation, alpha, blend and
 * visibility are set on the objects and take effect when bounds are asked for or the tree is
 * rendered into a bitmap. Child order is drawing order, with the last child on top.
 */
#include "runtime/DisplayObject.h"

#include "runtime/BitmapView.h"
#include "runtime/Stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
// Joins the children's names from the bottom to the top, so one short string shows the whole
// order.
std::string names(const rt::DisplayObject& o) {
    std::string s;
    for (int i = 0; i < o.numChildren(); ++i)
        s += o.getChildAt(i)->name;
    return s;
}

// The name is a member of the base class, so it has to be set in the body and not in the
// initializer list.
struct Named : rt::DisplayObject {
    explicit Named(const std::string& n) { name = n; }
};
} // namespace

TEST(DisplayObject, ChildOrderAndIndexOperations) {
    rt::DisplayObject root;
    Named a("a"), b("b"), c("c"), d("d");
    root.addChild(&a);
    root.addChild(&b);
    root.addChild(&c);
    EXPECT_EQ("abc", names(root));
    root.addChildAt(&d, 1);
    EXPECT_EQ("adbc", names(root));
    root.addChild(&a); // already a child: moves on top
    EXPECT_EQ("dbca", names(root));
    root.setChildIndex(&a, 0);
    EXPECT_EQ("adbc", names(root));
    // Only the two named children trade places; those between them stay where they are.
    root.swapChildren(&a, &c);
    EXPECT_EQ("cdba", names(root));
    EXPECT_EQ(2, root.getChildIndex(&b));
    root.removeChild(&d);
    EXPECT_EQ("cba", names(root));
    EXPECT_EQ(nullptr, d.parent());
    // The order is c, b, a at this point, so index 2 is a, and the removed child is handed back.
    EXPECT_EQ(&a, root.removeChildAt(2));
    EXPECT_EQ("cb", names(root));
    EXPECT_EQ(2, root.numChildren());
}

TEST(DisplayObject, ProgramFaultsAreThrown) {
    rt::DisplayObject root, child, grandchild, stranger;
    root.addChild(&child);
    child.addChild(&grandchild);
    // The cast picks the plain pointer overload, since addChild can also take a unique_ptr.
    EXPECT_THROW(root.addChild(static_cast<rt::DisplayObject*>(nullptr)), std::runtime_error);
    // Adding an ancestor, or the object itself, would close a loop in the tree, and walks along it
    // would not end.
    EXPECT_THROW(child.addChild(&root), std::runtime_error);
    EXPECT_THROW(child.addChild(&child), std::runtime_error);
    EXPECT_THROW(root.removeChild(&stranger), std::runtime_error);
    // Only direct children count; a grandchild is as unknown here as a stranger.
    EXPECT_THROW(root.getChildIndex(&grandchild), std::runtime_error);
    // With one child, index 0 is the only one that can be read or moved to.
    EXPECT_THROW(root.getChildAt(1), std::out_of_range);
    EXPECT_THROW(root.addChildAt(&stranger, 5), std::out_of_range);
    EXPECT_THROW(root.setChildIndex(&child, 1), std::out_of_range);
    // The refused calls must leave the tree as it was.
    EXPECT_EQ(1, root.numChildren());
}

// An object has one parent at a time, so adding it elsewhere takes it out of the old list without
// a call to removeChild.
TEST(DisplayObject, ChildMovesFromItsOldParent) {
    rt::DisplayObject p1, p2;
    Named c("c");
    p1.addChild(&c);
    p2.addChild(&c);
    EXPECT_EQ(0, p1.numChildren());
    EXPECT_EQ(&p2, c.parent());
}

// Two children share the name "button"; the lower one in child order is returned, and an unknown
// name gives null, not an exception.
TEST(DisplayObject, NamedChildrenFirstInChildOrder) {
    rt::DisplayObject clip;
    Named b1("button"), b2("button"), t("tf");
    clip.addChild(&b1);
    clip.addChild(&t);
    clip.addChild(&b2);
    EXPECT_EQ(&b1, clip.getChildByName("button"));
    EXPECT_EQ(&t, clip.getChildByName("tf"));
    EXPECT_EQ(nullptr, clip.getChildByName("missing"));
}

TEST(DisplayObject, DestroyingUnlinksFromParentAndOrphansChildren) {
    rt::DisplayObject root;
    Named keep("keep");
    auto middle = std::make_unique<Named>("middle");
    root.addChild(middle.get());
    middle->addChild(&keep);
    rt::DisplayRef ref(middle.get());
    // Destroying the middle object must clear the links on both sides. The object keep was added
    // by plain pointer and lives on, and the reference turns null where a plain pointer would
    // dangle.
    middle.reset();
    EXPECT_EQ(0, root.numChildren());
    EXPECT_EQ(nullptr, keep.parent());
    EXPECT_EQ(nullptr, ref.get());
}

TEST(DisplayObject, OwnedChildrenLiveWithTheirOwner) {
    rt::DisplayRef kept;
    {
        rt::DisplayObject clip;
        // Ownership moves to the clip, and the plain pointer that comes back keeps the type Named.
        Named* b = clip.addChild(std::make_unique<Named>("b"));
        kept = rt::DisplayRef(b);
        // Removal takes the child out of the list but does not free it; it is freed when the clip
        // goes at the end of the block.
        clip.removeChild(b); // still owned
        ASSERT_NE(nullptr, kept.get());
        EXPECT_EQ("b", kept.get()->name);
    }
    EXPECT_EQ(nullptr, kept.get());
}

TEST(DisplayObject, StageNoticesForTheWholeSubtreeParentFirst) {
    rt::Stage stage(100, 100);
    Named a("a"), b("b"), c("c");
    a.addChild(&b);
    b.addChild(&c);
    std::string seen;
    for (Named* o : {&a, &b, &c}) {
        // The handler copies o because the loop variable changes and is gone after the loop, while
        // the handler runs later.
        o->addedToStage.add([&seen, o] { seen += "+" + o->name; });
        o->removedFromStage.add([&seen, o] {
            seen += "-" + o->name;
            EXPECT_NE(nullptr, o->stage()); // told just before leaving
        });
    }
    // The three are already linked, so adding the topmost one puts all of them on the stage, and
    // each is told once.
    stage.addChild(&a);
    EXPECT_EQ("+a+b+c", seen);
    EXPECT_EQ(&stage, c.stage());
    seen.clear();
    a.removeChild(&b);
    EXPECT_EQ("-b-c", seen);
    EXPECT_EQ(nullptr, c.stage());
    seen.clear();
    a.addChild(&b); // a is on the stage
    EXPECT_EQ("+b+c", seen);
    seen.clear();
    // A parent that is not on a stage itself brings no notice to its new child.
    rt::DisplayObject offStage;
    Named d("d");
    d.addedToStage.add([&] { seen += "+d"; });
    offStage.addChild(&d);
    EXPECT_EQ("", seen);
    // The string was declared after the objects and is destroyed before them, so they leave the
    // stage while their handlers can still write to it.
    stage.removeChild(&a);
}

TEST(DisplayObject, RemovalHandlerMayFreeTheChild) {
    rt::Stage stage(100, 100);
    auto child = std::make_unique<Named>("c");
    stage.addChild(child.get());
    // The handler destroys the object whose removal is in progress, and with it the handler
    // itself. removeChild must not touch the child after the notice, and it returns null in place
    // of a dead pointer.
    child->removedFromStage.add([&] { child.reset(); });
    EXPECT_EQ(nullptr, stage.removeChild(child.get()));
    EXPECT_EQ(0, stage.numChildren());
}

TEST(DisplayObject, MatrixScalesThenTurnsThenMoves) {
    rt::DisplayObject outer, inner;
    outer.addChild(&inner);
    outer.x = 100;
    outer.y = 50;
    outer.rotation = 90; // clockwise on screen: +x goes to +y
    inner.x = 10;
    inner.scaleX = 2;
    // The point (5, 0) is doubled to (10, 0) and moved to (20, 0) by inner. The quarter turn of
    // outer makes it (0, 20), and its move gives (100, 70).
    rt::Point g = inner.localToGlobal({5, 0});
    EXPECT_NEAR(100, g.x, 1e-9);
    EXPECT_NEAR(50 + 20, g.y, 1e-9);
    rt::Point back = inner.globalToLocal(g);
    EXPECT_NEAR(5, back.x, 1e-9);
    EXPECT_NEAR(0, back.y, 1e-9);
}

TEST(DisplayObject, BoundsIncludeVisibleChildrenOnly) {
    rt::Bitmap bmp(10, 20);
    rt::DisplayObject box;
    rt::BitmapView a(&bmp), b(&bmp);
    box.addChild(&a);
    box.addChild(&b);
    b.x = 30;
    b.scaleX = 2;
    // One view spans 0 to 10 and the other, doubled in width, 30 to 50, so together they span 0 to
    // 50, the gap included.
    rt::ClipBox bounds = box.getBounds();
    EXPECT_DOUBLE_EQ(0, bounds.x);
    EXPECT_DOUBLE_EQ(50, bounds.width);
    EXPECT_DOUBLE_EQ(20, bounds.height);
    b.visible = false;
    EXPECT_DOUBLE_EQ(10, box.getBounds().width);
}

TEST(DisplayObject, AlphaMultipliesDownTheTreeAndVisibilityHidesSubtrees) {
    rt::Bitmap white(2, 2, 0xFFFFFFFF);
    rt::Bitmap target(4, 2, 0xFF000000);
    rt::DisplayObject group;
    rt::BitmapView left(&white), right(&white);
    right.x = 2;
    group.addChild(&left);
    group.addChild(&right);
    group.alpha = 0.5;
    right.alpha = 0.5;
    group.render(target);
    auto red = [](rt::Pixel p) { return int((p >> 16) & 0xFF); };
    // White over opaque black leaves the alpha as brightness: 0.5 gives about 128, and 0.5 * 0.5 =
    // 0.25 gives about 64.
    EXPECT_NEAR(128, red(target.getPixel(0, 0)), 1);
    EXPECT_NEAR(64, red(target.getPixel(2, 0)), 1);

    // Rendering draws over what is already there, so the target is blackened again before each
    // check.
    target.fill(0xFF000000);
    group.alpha = 1;
    right.alpha = 1;
    right.visible = false;
    group.render(target);
    EXPECT_EQ(0xFFFFFFFFu, target.getPixel(0, 0));
    EXPECT_EQ(0xFF000000u, target.getPixel(2, 0));

    target.fill(0xFF000000);
    right.visible = true;
    group.visible = false;
    group.render(target);
    EXPECT_EQ(0xFF000000u, target.getPixel(0, 0));
    EXPECT_EQ(0xFF000000u, target.getPixel(2, 0));
}

TEST(DisplayObject, LaterChildrenAreDrawnOnTop) {
    rt::Bitmap red(2, 2, 0xFFFF0000), blue(2, 2, 0xFF0000FF);
    rt::Bitmap target(2, 2);
    rt::DisplayObject group;
    rt::BitmapView r(&red), b(&blue);
    group.addChild(&r);
    group.addChild(&b);
    group.render(target);
    EXPECT_EQ(0xFF0000FFu, target.getPixel(0, 0));
    group.swapChildren(&r, &b);
    // The target is not cleared in between; the opaque red now drawn last covers the blue of the
    // first pass.
    group.render(target);
    EXPECT_EQ(0xFFFF0000u, target.getPixel(0, 0));
}

TEST(DisplayObject, ChildrenInheritTheBlendOfTheirParent) {
    // Draws nothing and only records the alpha and blend mode that reach it from the tree.
    struct Probe : rt::DisplayObject {
        void draw(rt::Bitmap&, const rt::Matrix&, double a, rt::BlendMode b) override {
            alphaSeen = a;
            blendSeen = b;
        }
        double alphaSeen = -1;
        rt::BlendMode blendSeen = rt::BlendMode::Normal;
    };
    rt::Bitmap target(1, 1);
    rt::DisplayObject group;
    Probe child;
    group.addChild(&child);
    // The child sets no blend of its own, so the mode it sees can only come from the group.
    group.blend = rt::BlendMode::Overlay;
    group.alpha = 0.5;
    child.alpha = 2; // counts as 1
    group.render(target);
    EXPECT_EQ(rt::BlendMode::Overlay, child.blendSeen);
    EXPECT_DOUBLE_EQ(0.5, child.alphaSeen);
    // No valid alpha is -1, so finding it unchanged proves that draw was not called.
    child.alphaSeen = -1;
    child.alpha = 0; // not drawn at all
    group.render(target);
    EXPECT_DOUBLE_EQ(-1, child.alphaSeen);
}
