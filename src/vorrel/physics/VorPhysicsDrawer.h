#pragma once
// The engine's debug picture of a physics world, drawn into a bitmap for
// development: shapes in the engine's colours (static green, awake pink,
// asleep grey, frozen olive) filled at `fillAlpha`, joints as cyan lines.
// World pixel (x, y) lands on bitmap pixel (x + offset.x, y + offset.y).
#include "vorrel/VorPoint.h"

#include <memory>

namespace rt {
class Bitmap;
}
class VorPhysicsManager;

class VorPhysicsDrawer {
public:
    VorPhysicsDrawer();
    ~VorPhysicsDrawer();
    VorPhysicsDrawer(const VorPhysicsDrawer&) = delete;
    VorPhysicsDrawer& operator=(const VorPhysicsDrawer&) = delete;

    double fillAlpha = 0.1;
    double lineThickness = 1; // pixels

    // Sets or clears the engine's drawing flags from the fields.
    void applyFlags();
    // The manager whose world is drawn; it must outlive the drawer's use of it.
    VorPhysicsManager* world() const { return _manager; }
    void setWorld(VorPhysicsManager* manager);
    // Draws the manager's world now (nothing without one).
    void draw(rt::Bitmap& target, const VorPoint& offset = VorPoint());

    bool drawShapes() const { return _drawShapes; }
    void setDrawShapes(bool v);
    bool drawJoints() const { return _drawJoints; }
    void setDrawJoints(bool v);
    // The engine has no core shapes and no oriented boxes of its own: these
    // two are kept for the flag set and draw nothing.
    bool drawCoreShapes() const { return _drawCoreShapes; }
    void setDrawCoreShapes(bool v);
    bool drawAABB() const { return _drawAABB; }
    void setDrawAABB(bool v);
    bool drawOBB() const { return _drawOBB; }
    void setDrawOBB(bool v);
    bool drawPairs() const { return _drawPairs; }
    void setDrawPairs(bool v);
    bool drawCenterOfMass() const { return _drawCenterOfMass; }
    void setDrawCenterOfMass(bool v);

private:
    class Canvas;
    std::unique_ptr<Canvas> _canvas;
    VorPhysicsManager* _manager = nullptr;
    bool _drawShapes = true, _drawJoints = true, _drawCoreShapes = false, _drawAABB = false, _drawOBB = false,
         _drawPairs = false, _drawCenterOfMass = false;
};
