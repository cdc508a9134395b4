#pragma once
// The bridge to the physics engine's world: bounds, gravity, one fixed step per
// frame, bodies and joints (postponed while the world is busy), queries.
//
// Units: outside the bridge pixels, pixels per second and degrees; inside
// metres, metres per second and radians, `scale` pixels a metre. Gravity, motor
// speeds, torques, forces and angular velocities pass unconverted.
//
// The user data of engine bodies and shapes belongs to the bridge: it is the
// owning VorBody or 0. That of engine joints is the owning VorJoint or 0.
// The engine's own objects stay inside the bridge (VorBridge.h): callers name
// bodies by their VorBody and joints by their VorJoint or a VorJointDef.
#include "vorrel/VorPoint.h"
#include "vorrel/VorRect.h"
#include "vorrel/physics/VorEngine.h"
#include "vorrel/physics/VorJointDef.h"

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <vector>

class VorBody;
class VorContactFilter;
class VorContactManager;
class VorJoint;
class VorRayHit;
class VorTaskManager;
class VorType;
class VorWorldCallbacks;

class VorPhysicsManager {
public:
    VorPhysicsManager();
    ~VorPhysicsManager();
    VorPhysicsManager(const VorPhysicsManager&) = delete;
    VorPhysicsManager& operator=(const VorPhysicsManager&) = delete;

    int iterations = 15; // solver iterations (velocity and position) per step
    double step = 0.025; // seconds simulated by one update, whatever the frame time
    // The world's one scale, and every conversion between pixels and metres outside the bridge.
    static constexpr double PIXELS_PER_METRE = 30;
    double scale = PIXELS_PER_METRE; // pixels per metre
    bool pause = true;   // while true, update does not step
    bool _allowSleep = true;

    // Called with a VorJoint whose engine joint the engine destroyed together with
    // one of its bodies (its `joint` is already null), so registries can forget it.
    std::function<void(VorJoint*)> jointRemoved;

    // Pixels; kept for the next create, an existing world keeps its bounds. A
    // body that leaves the bounds is frozen: it stops and no longer collides.
    void setBounds(double x1, double y1, double x2, double y2);
    // Metres per second squared, y downwards.
    VorPoint& gravity() { return _gravity; }
    void setGravity(const VorPoint& g);

    // True between create and free.
    bool hasWorld() const { return _world != nullptr; }
    // Makes the world; without a listener or filter the framework's own are used.
    // The given ones are not owned and must outlive the world. Pause is kept.
    void create(VorContactManager* listener = nullptr, VorContactFilter* filter = nullptr);
    // One step of `step` seconds unless paused or without a world.
    void update();

    // True while the world must not change: inside a step, or while the bridge
    // itself destroys bodies or joints. Requests made then are postponed.
    bool isLocked() const;

    // Destroys the body's engine body now or postponed; its `body` is gone at once
    // when the world is not locked, else when the request runs. Nothing without one.
    void removeBody(VorBody* body);
    // Makes the joint now, or postponed while the world is locked (carried out at
    // the start of a later frame, one request per frame in order). True when made
    // now. The engine joint goes to def.joint when one is given; the callback gets
    // true once it is made, false when the request fails or is dropped (a world
    // clear, cancelRequests of the owner, one of its bodies or joints destroyed
    // first). The owner defaults to def.joint.
    bool addJoint(const VorJointDef& def, const void* owner = nullptr,
                  std::function<void(bool made)> callback = {});
    // Destroys the joint's engine joint now or postponed; nothing without one.
    void removeJoint(VorJoint* joint);
    void runUnlocked(const void* owner, std::function<void(bool run)> fn);
    // Runs fn with the world marked busy, so that requests from the contact
    // notices it causes (shapes or bodies destroyed) are postponed.
    void changeWorld(const std::function<void()>& fn);
    // Drops every postponed request of the owner (their callbacks get null).
    void cancelRequests(const void* owner);
    // Requests waiting to be carried out.
    size_t postponedCount() const;

    // Destroys every body (and with them their joints); every VorBody and VorJoint
    // forgets its engine object. With recreate, a fresh world with the same
    // bounds, gravity, listener and filter follows; without, the world stays empty.
    void clearWorld(bool recreate = true);
    // Destroys every body and drops the world.
    void free();

    // Appends the VorBody of every shape whose bounding box overlaps the rectangle
    // (corners left, top, right, bottom in pixels), once per shape, at most maxCount
    // shapes; with a type, only bodies whose collisionType shares a bit with it.
    // True when the engine found a shape, whether or not it passed the type test.
    bool queryRect(const VorRect& rect, const VorType* type, std::vector<VorBody*>& out, size_t maxCount = 1024);
    // queryRect over the square of side `size` pixels centred on p.
    bool queryCircle(const VorPoint& p, double size, const VorType* type, std::vector<VorBody*>& out);
    bool getObjectsUnderPoint(const VorPoint& p, std::vector<VorBody*>& out, const VorType* type = nullptr);
    // The shapes themselves (at most maxCount), for callers that measure distances.
    bool queryShapes(const VorRect& rect, std::vector<VorEngineShape*>& out, size_t maxCount = 1024);
    // The first shape crossed from p1 to p2 (pixels); shapes that contain p1 do not
    // count; with a type, only shapes whose body's collisionType shares a bit with it.
    bool rayCast(const VorPoint& p1, const VorPoint& p2, VorRayHit* hit = nullptr,
                 const VorType* type = nullptr);
    // Shortest distance between two shapes in pixels, with the closest points.
    double shapeDistance(const VorEngineShape* a, const VorEngineShape* b, VorPoint* pointA = nullptr,
                         VorPoint* pointB = nullptr) const;
    // The VorBody owning a shape, or null.
    static VorBody* bodyOf(const VorEngineShape* shape);

    // A shape found around a body, measured from the body's first shape.
    struct ShapeReach {
        VorBody* body = nullptr; // the shape's VorBody; null for engine bodies of other code
        double distance = 0;     // pixels between the two shapes (0 or less when they touch)
        VorPoint from, to;       // the closest points of the body's shape and of this one, world pixels
    };
    // Every shape whose bounding box overlaps the rectangle (at most maxCount, the body's own
    // among them), each measured from the body's first shape; none without one.
    std::vector<ShapeReach> measureShapesAround(const VorBody& body, const VorRect& rect, size_t maxCount = 1024);

    VorRect _worldBounds{-5000, -5000, 5000, 5000};

private:
    struct Request;
    friend class VorBody;
    friend class VorBridge;
    friend class VorJoint;
    friend class VorPhysicsDrawer;
    friend class VorWorldCallbacks;

    static VorBody* bodyOf(const VorEngineBody* body);
    // The engine-level requests behind the framework's, postponed the same way:
    // the new engine object, or null when postponed or without a world.
    VorEngineBody* addEngineBody(const VorEngineBodyDef& def, const void* owner = nullptr,
                          std::function<void(VorEngineBody*)> callback = {});
    void removeEngineBody(VorEngineBody* body);
    VorEngineJoint* addEngineJoint(const VorEngineJointDef& def, const void* owner = nullptr,
                            std::function<void(VorEngineJoint*)> callback = {});
    void removeEngineJoint(VorEngineJoint* joint);
    void setDebugDraw(VorEngineDraw* d);

    void postpone(Request&& r);
    void runNextRequest();
    void dropAll();
    void dropReferences(const VorEngineBody* body);
    void dropReferences(const VorEngineJoint* joint);
    void destroyBody(VorEngineBody* body);
    void destroyJoint(VorEngineJoint* joint);
    void forgetOwners(bool managerGone);
    void freezeOutside();
    void jointDestroyedWithBody(VorEngineJoint* joint);

    VorEngineWorld* _world = nullptr;
    VorPoint _gravity{0, 9.81};
    double _boundsLeft = 0, _boundsTop = 0, _boundsRight = 0, _boundsBottom = 0; // metres, of the world
    VorEngineBody* _ground = nullptr;
    VorContactManager* _listener = nullptr;
    VorContactFilter* _filter = nullptr;
    std::unique_ptr<VorContactManager> _ownListener;
    std::unique_ptr<VorContactFilter> _ownFilter;
    std::unique_ptr<VorWorldCallbacks> _callbacks;
    std::unique_ptr<VorTaskManager> _tm; // made on the first postponed request
    std::list<Request> _pending;
    bool _stepping = false;
    int _busy = 0;
};
