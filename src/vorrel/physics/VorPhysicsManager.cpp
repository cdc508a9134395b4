/*
 * Runs the engine world and lets callers change it even at moments when the engine forbids
 * changes. Operations test isLocked first: unlocked they act at once, locked they become a Request
 * in _pending, and a task in _tm later runs the same operation again. create() must come first;
 * update() then steps the world and freezes bodies that left the bounds. Engine objects and their
 * owners point at each other, so destruction clears both links and drops queued requests naming
 * the object. Queries take pixels, divide by scale for the engine and multiply results back.
 */
#include "vorrel/physics/VorPhysicsManager.h"

#include "vorrel/VorG.h"
#include "vorrel/VorTaskManager.h"
#include "vorrel/physics/VorBody.h"
#include "vorrel/physics/VorBridge.h"
#include "vorrel/physics/VorContactFilter.h"
#include "vorrel/physics/VorContactManager.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorRayHit.h"
#include "vorrel/physics/VorType.h"
#include "vorrel/physics/VorWorldCallbacks.h"

#include <algorithm>
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>
#include <exception>
#include <string>

// One postponed operation. kind decides which of the other fields are read; the rest keep their
// defaults. owner is only a key compared by cancelRequests and is not dereferenced here.
struct VorPhysicsManager::Request {
    enum class Kind { AddBody, RemoveBody, AddJoint, RemoveJoint, Clear, Free, Call };
    Kind kind = Kind::Call;
    const void* owner = nullptr;
    std::shared_ptr<VorEngineBodyDef> bodyDef;
    std::shared_ptr<b2JointDef> jointDef; // made as its concrete type, so it is freed as one
    VorEngineBody* body = nullptr;
    VorEngineJoint* joint = nullptr;
    std::function<void(VorEngineBody*)> onBody;
    std::function<void(VorEngineJoint*)> onJoint;
    std::function<void(bool)> call;
    bool recreate = true;
    bool dropped = false;

    // Dropped requests keep their turn in the queue, so the others still run one per frame.
    void drop() {
        if (dropped) return;
        dropped = true;
        // The callbacks are moved out and cleared before any is called. One that leads back into
        // drop() finds dropped set and returns, so each callback hears of the failure once, as
        // null or false.
        auto bodyCallback = std::move(onBody);
        auto jointCallback = std::move(onJoint);
        auto callback = std::move(call);
        onBody = nullptr;
        onJoint = nullptr;
        call = nullptr;
        if (bodyCallback) bodyCallback(nullptr);
        if (jointCallback) jointCallback(nullptr);
        if (callback) callback(false);
    }
};

namespace {

// The cast holds only when def.type matches T, which the switch in copyJointDef ensures.
template <class T> std::shared_ptr<b2JointDef> copyAs(const b2JointDef& def) {
    return std::make_shared<T>(static_cast<const T&>(def));
}

// Copies the full concrete definition, because copying through the base type would cut off the
// fields of the joint kind. The caller's definition may be gone by the time a postponed request
// runs. A type outside the list gives null, which addEngineJoint reports.
std::shared_ptr<b2JointDef> copyJointDef(const b2JointDef& def) {
    switch (def.type) {
    case e_revoluteJoint:
        return copyAs<b2RevoluteJointDef>(def);
    case e_prismaticJoint:
        return copyAs<b2PrismaticJointDef>(def);
    case e_distanceJoint:
        return copyAs<b2DistanceJointDef>(def);
    case e_pulleyJoint:
        return copyAs<b2PulleyJointDef>(def);
    case e_mouseJoint:
        return copyAs<b2MouseJointDef>(def);
    case e_gearJoint:
        return copyAs<b2GearJointDef>(def);
    case e_wheelJoint:
        return copyAs<b2WheelJointDef>(def);
    case e_weldJoint:
        return copyAs<b2WeldJointDef>(def);
    case e_frictionJoint:
        return copyAs<b2FrictionJointDef>(def);
    case e_motorJoint:
        return copyAs<b2MotorJointDef>(def);
    default:
        return nullptr;
    }
}

bool referencesBody(const b2JointDef& def, const b2Body* body) {
    return def.bodyA == body || def.bodyB == body;
}

// A gear joint couples two joints: one destroyed before the gear is made leaves it nothing to couple.
bool referencesJoint(const b2JointDef& def, const b2Joint* joint) {
    if (def.type != e_gearJoint) return false;
    const auto& gear = static_cast<const b2GearJointDef&>(def);
    return gear.joint1 == joint || gear.joint2 == joint;
}

// The engine joint's user data holds the address of its VorJoint; 0, as left by destruction or set
// by no owner, reads as null.
VorJoint* jointOf(const b2Joint* joint) {
    return joint ? reinterpret_cast<VorJoint*>(const_cast<b2Joint*>(joint)->GetUserData().pointer) : nullptr;
}

void noWorld(const char* operation) {
    VorG::log(std::string("VorPhysicsManager::") + operation + "() - The physics world has not been created.",
              rt::LogKind::ERROR);
}

} // namespace

VorPhysicsManager::VorPhysicsManager() = default;

VorPhysicsManager::~VorPhysicsManager() {
    // Waiting callers are told first, while the manager's members still exist. The tasks go next
    // because they capture this, and the owners are unlinked before the world is deleted so that
    // none keeps a pointer into it.
    for (Request& r : _pending)
        r.drop();
    _pending.clear();
    if (_tm) _tm->clear();
    if (_world) {
        forgetOwners(true);
        delete engine(_world); // no notices: the listener may be gone already
        _world = nullptr;
    }
    if (VorG::physics == this) VorG::physics = nullptr;
}

VorBody* VorPhysicsManager::bodyOf(const VorEngineShape* shape) {
    return shape ? reinterpret_cast<VorBody*>(const_cast<b2Fixture*>(engine(shape))->GetUserData().pointer)
                 : nullptr;
}

VorBody* VorPhysicsManager::bodyOf(const VorEngineBody* body) {
    return body ? reinterpret_cast<VorBody*>(const_cast<b2Body*>(engine(body))->GetUserData().pointer) : nullptr;
}

void VorPhysicsManager::setBounds(double x1, double y1, double x2, double y2) {
    _worldBounds.setRect(x1, y1, x2, y2);
}

// Kept for the next create() and passed on at once to a living world. Unlike positions, gravity is
// not divided by scale: it is given in engine units.
void VorPhysicsManager::setGravity(const VorPoint& g) {
    _gravity.copyPoint(g);
    if (_world) engine(_world)->SetGravity(b2Vec2(float(g.x), float(g.y)));
}

void VorPhysicsManager::create(VorContactManager* listener, VorContactFilter* filter) {
    if (_world) free();
    if (!listener) {
        // Without a listener from the caller the manager makes and owns one; the filter is handled
        // the same way.
        _ownListener = std::make_unique<VorContactManager>();
        listener = _ownListener.get();
    }
    if (!filter) {
        _ownFilter = std::make_unique<VorContactFilter>();
        filter = _ownFilter.get();
    }
    _listener = listener;
    _filter = filter;
    // Made once and used again for later worlds. The engine gets this one object for contacts,
    // filtering and destruction.
    if (!_callbacks) _callbacks = std::make_unique<VorWorldCallbacks>(*this);
    _callbacks->reset();

    // The rectangle's width and height hold the second corner, not a size, and the corners may
    // come in either order. With a scale of 30, x values of 900 and 0 give a left bound of 0 and a
    // right bound of 30.
    _boundsLeft = std::min(_worldBounds.x, _worldBounds.width) / scale;
    _boundsRight = std::max(_worldBounds.x, _worldBounds.width) / scale;
    _boundsTop = std::min(_worldBounds.y, _worldBounds.height) / scale;
    _boundsBottom = std::max(_worldBounds.y, _worldBounds.height) / scale;

    _world = handle(new b2World(b2Vec2(float(_gravity.x), float(_gravity.y))));
    engine(_world)->SetAllowSleeping(_allowSleep);
    engine(_world)->SetContactListener(_callbacks.get());
    engine(_world)->SetContactFilter(_callbacks.get());
    engine(_world)->SetDestructionListener(_callbacks.get());
    // A default definition gives a static body at the origin without shapes. Joints that name no
    // body are attached to it, and destroyBody refuses to remove it.
    b2BodyDef groundDef;
    _ground = handle(engine(_world)->CreateBody(&groundDef));
}

// The engine's own lock covers only part of the time. _stepping also spans afterStep and the
// freezing that follow Step, and _busy counts nested stretches in which this class is destroying
// objects or running changeWorld.
bool VorPhysicsManager::isLocked() const {
    return _stepping || _busy > 0 || (_world && engine(_world)->IsLocked());
}

void VorPhysicsManager::update() {
    if (pause || !_world) return;
    // Resets the flag in its destructor, so an exception from a callback cannot leave the manager
    // locked for good.
    struct Stepping {
        bool& flag;
        explicit Stepping(bool& f) : flag(f) { flag = true; }
        ~Stepping() { flag = false; }
    } stepping(_stepping);
    engine(_world)->Step(float(step), iterations, iterations);
    _callbacks->afterStep();
    freezeOutside();
}

void VorPhysicsManager::freezeOutside() {
    for (b2Body* b = engine(_world)->GetBodyList(); b; b = b->GetNext()) {
        // A sleeping body does not move and so cannot have left since the last test. Disabled
        // bodies include those frozen earlier, which are thus handled once.
        if (b->GetType() == b2_staticBody || !b->IsAwake() || !b->IsEnabled()) continue;
        bool outside = false;
        const b2Fixture* f = b->GetFixtureList();
        // Without shapes there is no box to compare, so the body's position decides.
        if (!f) {
            const b2Vec2& p = b->GetPosition();
            outside = p.x < _boundsLeft || p.x > _boundsRight || p.y < _boundsTop || p.y > _boundsBottom;
        }
        // One shape box completely past an edge is enough to freeze the whole body. With a right
        // bound of 30, a box from 29 to 31 is still inside, while one from 30.5 to 31.5 is out.
        for (; f && !outside; f = f->GetNext()) {
            for (int32 i = 0; i < f->GetShape()->GetChildCount() && !outside; ++i) {
                const b2AABB& box = f->GetAABB(i);
                outside = box.upperBound.x < _boundsLeft || box.lowerBound.x > _boundsRight ||
                          box.upperBound.y < _boundsTop || box.lowerBound.y > _boundsBottom;
            }
        }
        if (outside) {
            // Frozen: it stays in the world where it left it, still and out of every contact.
            b->SetLinearVelocity(b2Vec2_zero);
            b->SetAngularVelocity(0);
            // Disabling ends the body's contacts. This happens while _stepping is still set, so
            // changes requested from those notices are postponed and do not disturb the walk over
            // the body list.
            b->SetEnabled(false);
        }
    }
}

// Adds exactly one task for each request, and each task takes one entry off the front. The two
// counts must stay equal, or requests would be left without a task to run them.
void VorPhysicsManager::postpone(Request&& r) {
    if (!_tm) _tm = std::make_unique<VorTaskManager>();
    _tm->addInstantTask([this] {
        runNextRequest();
        return true;
    });
    _pending.push_back(std::move(r));
}

size_t VorPhysicsManager::postponedCount() const {
    return size_t(
        std::count_if(_pending.begin(), _pending.end(), [](const Request& r) { return !r.dropped; }));
}

// Runs the oldest request through the same public path as a direct call. If the world is locked at
// that moment, the operation postpones itself again and moves to the end of the queue.
void VorPhysicsManager::runNextRequest() {
    if (_pending.empty()) return;
    // Taken out of the queue before it runs, because the operation may drop the remaining entries
    // or append new ones.
    Request r = std::move(_pending.front());
    _pending.pop_front();
    if (r.dropped) return;
    switch (r.kind) {
    case Request::Kind::AddBody:
        addEngineBody(*r.bodyDef, r.owner, std::move(r.onBody));
        break;
    case Request::Kind::RemoveBody:
        removeEngineBody(r.body);
        break;
    case Request::Kind::AddJoint:
        addEngineJoint(*handle(r.jointDef.get()), r.owner, std::move(r.onJoint));
        break;
    case Request::Kind::RemoveJoint:
        removeEngineJoint(r.joint);
        break;
    case Request::Kind::Clear:
        clearWorld(r.recreate);
        break;
    case Request::Kind::Free:
        free();
        break;
    case Request::Kind::Call:
        runUnlocked(r.owner, std::move(r.call));
        break;
    }
}

// Entries are marked but not erased, which keeps them matched with their tasks: after three
// waiting requests are dropped, three tasks still run, each removing one dead entry.
void VorPhysicsManager::dropAll() {
    for (Request& r : _pending)
        r.drop();
}

void VorPhysicsManager::cancelRequests(const void* owner) {
    // Removals, clears and frees are queued without an owner, so a null owner must not be allowed
    // to match them.
    if (!owner) return;
    for (Request& r : _pending)
        if (r.owner == owner) r.drop();
}

// Called just before a body is destroyed, since a queued request would otherwise use a dead
// pointer. If a body's removal is asked for twice during one step, running the first drops the
// second. A waiting joint on that body is dropped as well, and its callback hears null.
void VorPhysicsManager::dropReferences(const VorEngineBody* body) {
    for (Request& r : _pending) {
        if (r.dropped) continue;
        if ((r.kind == Request::Kind::RemoveBody && r.body == body) ||
            (r.kind == Request::Kind::AddJoint && referencesBody(*r.jointDef, engine(body))))
            r.drop();
    }
}

// The same for joints: a second removal goes, and so does a gear joint waiting to couple this one.
void VorPhysicsManager::dropReferences(const VorEngineJoint* joint) {
    for (Request& r : _pending) {
        if (r.dropped) continue;
        if ((r.kind == Request::Kind::RemoveJoint && r.joint == joint) ||
            (r.kind == Request::Kind::AddJoint && referencesJoint(*r.jointDef, engine(joint))))
            r.drop();
    }
}

// With the world free, the body is made and the callback runs before the return. During a lock the
// result is null and the body arrives later through the callback, so null alone does not mean
// failure.
VorEngineBody* VorPhysicsManager::addEngineBody(const VorEngineBodyDef& def, const void* owner,
                                                std::function<void(VorEngineBody*)> callback) {
    if (!_world) {
        noWorld("addBody");
        return nullptr;
    }
    if (isLocked()) {
        Request r;
        r.kind = Request::Kind::AddBody;
        r.owner = owner;
        // Copied because the caller's definition may be a local that is gone when the request
        // runs.
        r.bodyDef = std::make_shared<VorEngineBodyDef>(def);
        r.onBody = std::move(callback);
        postpone(std::move(r));
        return nullptr;
    }
    VorEngineBody* body = handle(engine(_world)->CreateBody(&def));
    if (callback) callback(body);
    return body;
}

void VorPhysicsManager::removeEngineBody(VorEngineBody* body) {
    if (!_world) {
        noWorld("removeBody");
        return;
    }
    if (!body) return;
    // The body stays alive, and its owner keeps pointing at it, until the request is run.
    if (isLocked()) {
        Request r;
        r.kind = Request::Kind::RemoveBody;
        r.body = body;
        postpone(std::move(r));
        return;
    }
    destroyBody(body);
}

// Unlinks both directions and drops dependent requests before the engine frees the body, because
// after DestroyBody the pointer must not be read.
void VorPhysicsManager::destroyBody(VorEngineBody* body) {
    if (body == _ground) return; // belongs to the world
    VorBody* owner = bodyOf(body);
    // The owner may hold another engine body by now; only a link to this one is cleared.
    if (owner && owner->_body == body) owner->_body = nullptr;
    engine(body)->GetUserData().pointer = 0;
    dropReferences(body);
    // DestroyBody reports ended contacts and destroyed joints while it works. With _busy raised,
    // handlers that ask for changes get them postponed and do not alter the lists the engine is
    // walking.
    ++_busy;
    engine(_world)->DestroyBody(engine(body)); // its joints go with it, reported through jointDestroyedWithBody
    --_busy;
}

// As with bodies, null may mean failed or postponed, and the callback tells which once a postponed
// request gets its turn. The bodies are checked when the joint is really made, so a postponed
// request passes that check at its turn.
VorEngineJoint* VorPhysicsManager::addEngineJoint(const VorEngineJointDef& ours, const void* owner,
                                                  std::function<void(VorEngineJoint*)> callback) {
    const b2JointDef& def = *engine(&ours);
    if (!_world) {
        noWorld("addJoint");
        return nullptr;
    }
    if (isLocked()) {
        Request r;
        r.kind = Request::Kind::AddJoint;
        r.owner = owner;
        r.jointDef = copyJointDef(def);
        r.onJoint = std::move(callback);
        if (!r.jointDef) {
            VorG::log("VorPhysicsManager::addJoint() - Unknown joint type.", rt::LogKind::ERROR);
            return nullptr;
        }
        postpone(std::move(r));
        return nullptr;
    }
    // The engine asserts that a joint's two bodies differ and follows both pointers without a
    // test, so bad definitions are stopped here.
    if (!def.bodyA || !def.bodyB || def.bodyA == def.bodyB) {
        VorG::log("VorPhysicsManager::addJoint() - A joint needs two different bodies.", rt::LogKind::ERROR);
        if (callback) callback(nullptr);
        return nullptr;
    }
    VorEngineJoint* joint = handle(engine(_world)->CreateJoint(&def));
    if (callback) callback(joint);
    return joint;
}

void VorPhysicsManager::removeEngineJoint(VorEngineJoint* joint) {
    if (!_world) {
        noWorld("removeJoint");
        return;
    }
    if (!joint) return;
    if (isLocked()) {
        Request r;
        r.kind = Request::Kind::RemoveJoint;
        r.joint = joint;
        postpone(std::move(r));
        return;
    }
    destroyJoint(joint);
}

// For joints removed on request. jointRemoved is not called on this path; it is kept for joints
// that disappear together with a body.
void VorPhysicsManager::destroyJoint(VorEngineJoint* joint) {
    VorJoint* owner = jointOf(engine(joint));
    if (owner && owner->_joint == joint) owner->_joint = nullptr;
    engine(joint)->GetUserData().pointer = 0;
    dropReferences(joint);
    ++_busy;
    engine(_world)->DestroyJoint(engine(joint));
    --_busy;
}

// Reached while destroyBody is running. The engine frees the joint itself afterwards, so only the
// links and the queued requests are dealt with here.
void VorPhysicsManager::jointDestroyedWithBody(VorEngineJoint* joint) {
    VorJoint* owner = jointOf(engine(joint));
    engine(joint)->GetUserData().pointer = 0;
    dropReferences(joint);
    if (owner && owner->_joint == joint) {
        // Cleared before the notice, so the handler sees a joint object that no longer holds an
        // engine joint.
        owner->_joint = nullptr;
        // Called from inside the engine's DestroyBody, which must not be unwound.
        try {
            if (jointRemoved) jointRemoved(owner);
        } catch (const std::exception& e) {
            VorG::log(std::string("VorPhysicsManager::jointRemoved - ") + e.what(), rt::LogKind::ERROR);
        } catch (...) {
            VorG::log("VorPhysicsManager::jointRemoved - An unknown error.", rt::LogKind::ERROR);
        }
    }
}

// Treats the world as locked while fn runs: additions and removals it asks for through the manager
// wait in the queue. _busy is a counter, so such calls can be nested.
void VorPhysicsManager::changeWorld(const std::function<void()>& fn) {
    ++_busy;
    fn();
    --_busy;
}

// fn receives true when it is run, at once or later, and false when its request is dropped
// instead. It should therefore test its argument before touching the world.
void VorPhysicsManager::runUnlocked(const void* owner, std::function<void(bool)> fn) {
    if (!fn) return;
    if (isLocked()) {
        Request r;
        r.kind = Request::Kind::Call;
        r.owner = owner;
        r.call = std::move(fn);
        postpone(std::move(r));
        return;
    }
    fn(true);
}

// With recreate false, the world and its ground body remain and the other bodies go with their
// joints. With recreate true, a new world is built from the current bounds, gravity and sleep
// setting.
void VorPhysicsManager::clearWorld(bool recreate) {
    if (!_world) return;
    if (isLocked()) {
        Request r;
        r.kind = Request::Kind::Clear;
        r.recreate = recreate;
        postpone(std::move(r));
        return;
    }
    // Requests still waiting were asked of the world that goes now.
    dropAll();
    // Held over the whole loop, on top of the count destroyBody keeps, so nothing is added between
    // two destructions.
    ++_busy;
    for (b2Body* b = engine(_world)->GetBodyList(); b;) {
        // Read before the body is destroyed, since its own next pointer is gone afterwards.
        b2Body* next = b->GetNext();
        destroyBody(handle(b));
        b = next;
    }
    --_busy;
    dropAll(); // and those the contact notices of the clear asked for
    if (recreate) {
        // Handing the current pair back to create() keeps the same listener and filter, including
        // those the manager made for itself.
        VorContactManager* listener = _listener;
        VorContactFilter* filter = _filter;
        delete engine(_world);
        // Must be null before create(), which would otherwise call free() on the deleted world.
        _world = nullptr;
        _ground = nullptr;
        create(listener, filter);
    }
}

// Goes further than clearWorld(false): the ground body and the world itself go too, and the
// operations report a missing world until create() is called again.
void VorPhysicsManager::free() {
    if (!_world) return;
    if (isLocked()) {
        Request r;
        r.kind = Request::Kind::Free;
        postpone(std::move(r));
        return;
    }
    dropAll();
    ++_busy;
    for (b2Body* b = engine(_world)->GetBodyList(); b;) {
        b2Body* next = b->GetNext();
        destroyBody(handle(b));
        b = next;
    }
    --_busy;
    dropAll();
    delete engine(_world);
    _world = nullptr;
    _ground = nullptr;
    _callbacks->reset();
}

// Cuts the links between engine objects and owners without destroying anything, so that the world
// can then be deleted in one go. With managerGone, bodies also lose their pointer to this manager.
void VorPhysicsManager::forgetOwners(bool managerGone) {
    for (b2Body* b = engine(_world)->GetBodyList(); b; b = b->GetNext()) {
        if (VorBody* owner = bodyOf(handle(b))) {
            if (owner->_body == handle(b)) owner->_body = nullptr;
            if (managerGone && owner->manager == this) owner->manager = nullptr;
        }
        b->GetUserData().pointer = 0;
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
            f->GetUserData().pointer = 0;
    }
    for (b2Joint* j = engine(_world)->GetJointList(); j; j = j->GetNext()) {
        if (VorJoint* owner = jointOf(j))
            if (owner->_joint == handle(j)) owner->_joint = nullptr;
        j->GetUserData().pointer = 0;
    }
}

void VorPhysicsManager::setDebugDraw(VorEngineDraw* d) {
    if (_world) engine(_world)->SetDebugDraw(engine(d));
}

namespace {

// Collects fixtures for one area query until max is reached. The return value of ReportFixture
// steers the engine: true continues the search, false ends it.
class ShapeCollector : public b2QueryCallback {
public:
    ShapeCollector(const b2AABB& box, std::vector<VorEngineShape*>& out, size_t max)
        : _box(box), _out(out), _max(max) {}
    bool ReportFixture(b2Fixture* fixture) override {
        if (_found >= _max) return false;
        // The tree holds enlarged boxes: keep the shapes whose own box overlaps.
        b2AABB own;
        const b2Transform& xf = fixture->GetBody()->GetTransform();
        // A shape such as a chain has several children, each with its own box. The first overlap
        // is enough, and the break keeps the fixture from being listed twice.
        for (int32 i = 0; i < fixture->GetShape()->GetChildCount(); ++i) {
            fixture->GetShape()->ComputeAABB(&own, xf, i);
            if (b2TestOverlap(own, _box)) {
                _out.push_back(handle(fixture));
                ++_found;
                break;
            }
        }
        return _found < _max;
    }
    size_t found() const { return _found; }

private:
    b2AABB _box;
    std::vector<VorEngineShape*>& _out;
    size_t _max;
    size_t _found = 0;
};

// Finds the nearest shape on a ray. The engine reports hits in no fixed order and uses the
// returned number: -1 ignores the fixture, and a fraction shortens the ray to that point. After
// hits at 0.8 and then 0.3, one at 0.5 is no longer reported, so the last stored hit is the
// nearest.
class FirstHit : public b2RayCastCallback {
public:
    explicit FirstHit(const VorType* type) : _type(type) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        if (_type) {
            VorBody* owner = VorPhysicsManager::bodyOf(handle(fixture));
            // With a type given, a shape without an owner or collision type lets the ray pass, as
            // does one whose type shares nothing with it.
            if (!owner || !owner->collisionType() || !owner->collisionType()->andType(*_type)) return -1;
        }
        shape = fixture;
        hitPoint = point;
        hitNormal = normal;
        hitFraction = fraction;
        return fraction; // nearer hits only from now on
    }
    b2Fixture* shape = nullptr;
    b2Vec2 hitPoint{0, 0}, hitNormal{0, 0};
    float hitFraction = 1;

private:
    const VorType* _type;
};

} // namespace

// Appends to out without clearing it, and returns whether this call added anything. The rectangle
// is read as two corners in pixels, in either order.
bool VorPhysicsManager::queryShapes(const VorRect& rect, std::vector<VorEngineShape*>& out, size_t maxCount) {
    if (!_world || maxCount == 0) return false;
    b2AABB box;
    box.lowerBound.Set(float(std::min(rect.x, rect.width) / scale),
                       float(std::min(rect.y, rect.height) / scale));
    box.upperBound.Set(float(std::max(rect.x, rect.width) / scale),
                       float(std::max(rect.y, rect.height) / scale));
    ShapeCollector collector(box, out, maxCount);
    engine(_world)->QueryAABB(&collector, box);
    return collector.found() > 0;
}

bool VorPhysicsManager::queryRect(const VorRect& rect, const VorType* type, std::vector<VorBody*>& out,
                                  size_t maxCount) {
    std::vector<VorEngineShape*> shapes;
    shapes.reserve(64);
    bool found = queryShapes(rect, shapes, maxCount);
    // A body is appended once for each of its matching shapes, so one with two shapes in the area
    // appears twice.
    for (VorEngineShape* f : shapes) {
        VorBody* owner = bodyOf(f);
        if (!owner) continue;
        if (type && (!owner->collisionType() || !owner->collisionType()->andType(*type))) continue;
        out.push_back(owner);
    }
    return found;
}

bool VorPhysicsManager::queryCircle(const VorPoint& p, double size, const VorType* type,
                                    std::vector<VorBody*>& out) {
    // The area is the square around p with side size: p (100, 100) and size 10 test from 95 to 105
    // on both axes.
    double h = size / 2;
    return queryRect(VorRect(p.x - h, p.y - h, p.x + h, p.y + h), type, out);
}

// Uses a square of a hundredth of a pixel around p. It is compared with the shapes' bounding
// boxes, as in the other area queries.
bool VorPhysicsManager::getObjectsUnderPoint(const VorPoint& p, std::vector<VorBody*>& out,
                                             const VorType* type) {
    return queryCircle(p, 0.01, type, out);
}

bool VorPhysicsManager::rayCast(const VorPoint& p1, const VorPoint& p2, VorRayHit* hit, const VorType* type) {
    if (!_world) return false;
    b2Vec2 a(float(p1.x / scale), float(p1.y / scale)), b(float(p2.x / scale), float(p2.y / scale));
    // The engine needs a ray with a direction and asserts on one of zero length, so equal points
    // count as no hit.
    if ((b - a).LengthSquared() <= 0) return false;
    FirstHit first(type);
    engine(_world)->RayCast(&first, a, b);
    if (!first.shape) return false;
    if (hit) {
        hit->shape = handle(first.shape);
        hit->body = bodyOf(hit->shape);
        hit->point.setPoint(first.hitPoint.x * scale, first.hitPoint.y * scale);
        // A normal is a direction of length one, so unlike the point it is not multiplied by
        // scale.
        hit->normal.setPoint(first.hitNormal.x, first.hitNormal.y);
        hit->fraction = first.hitFraction;
    }
    return true;
}

// Both shapes must be non-null. Only the first child of each is measured, which is the whole shape
// for circles and polygons but one edge of a chain. The result is in pixels: 0.5 engine units at
// scale 30 give 15.
double VorPhysicsManager::shapeDistance(const VorEngineShape* shapeA, const VorEngineShape* shapeB,
                                        VorPoint* pointA, VorPoint* pointB) const {
    const b2Fixture* a = engine(shapeA);
    const b2Fixture* b = engine(shapeB);
    b2DistanceInput input;
    input.proxyA.Set(a->GetShape(), 0);
    input.proxyB.Set(b->GetShape(), 0);
    input.transformA = a->GetBody()->GetTransform();
    input.transformB = b->GetBody()->GetTransform();
    // Counts the rounding radius of the shapes, so a circle is measured from its rim and not from
    // its centre. Overlapping shapes give 0.
    input.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    if (pointA) pointA->setPoint(output.pointA.x * scale, output.pointA.y * scale);
    if (pointB) pointB->setPoint(output.pointB.x * scale, output.pointB.y * scale);
    return output.distance * scale;
}

// Measures from the body's first shape to the shapes found in rect, with the closest points of
// each pair. Nothing filters out the body's own shapes, so one that lies in rect is measured too.
// A body without shapes gives an empty list.
std::vector<VorPhysicsManager::ShapeReach> VorPhysicsManager::measureShapesAround(const VorBody& body,
                                                                               const VorRect& rect,
                                                                               size_t maxCount) {
    std::vector<ShapeReach> reach;
    const VorEngineShape* own = body.firstShape();
    if (!own) return reach;
    std::vector<VorEngineShape*> shapes;
    queryShapes(rect, shapes, maxCount);
    reach.reserve(shapes.size());
    for (const VorEngineShape* shape : shapes) {
        ShapeReach r;
        r.body = bodyOf(shape);
        r.distance = shapeDistance(own, shape, &r.from, &r.to);
        reach.push_back(r);
    }
    return reach;
}

void VorPhysicsManager::removeBody(VorBody* body) {
    if (!_world) {
        noWorld("removeBody");
        return;
    }
    // A body object without an engine body is passed over silently, so removing twice does no
    // harm.
    if (body && body->_body) removeEngineBody(body->_body);
}

void VorPhysicsManager::removeJoint(VorJoint* joint) {
    if (!_world) {
        noWorld("removeJoint");
        return;
    }
    if (joint && joint->_joint) removeEngineJoint(joint->_joint);
}

namespace {

// The engine definition of def, or null (reported) when a body or joint it names has no engine
// object. A body left out is the world's ground.
std::shared_ptr<b2JointDef> engineDef(const VorJointDef& def, b2Body* ground, double scale) {
    auto engineBody = [&](VorBody* b) -> b2Body* { return b ? VorBridge::body(*b) : ground; };
    b2Body* a = engineBody(def.bodyA);
    b2Body* b = engineBody(def.bodyB);
    const uintptr_t owner = reinterpret_cast<uintptr_t>(def.joint);
    auto point = [&](const VorPoint& p) { return b2Vec2(float(p.x / scale), float(p.y / scale)); };
    // Handled before the test of a and b, because a gear takes its bodies from the two joints it
    // couples and does not use def.bodyA or def.bodyB.
    if (def.type == VorJointDef::Type::Gear) {
        b2Joint* j1 = def.joint1 ? VorBridge::joint(*def.joint1) : nullptr;
        b2Joint* j2 = def.joint2 ? VorBridge::joint(*def.joint2) : nullptr;
        auto coupled = [](const b2Joint* j) {
            return j && (j->GetType() == e_revoluteJoint || j->GetType() == e_prismaticJoint);
        };
        if (!coupled(j1) || !coupled(j2)) {
            VorG::log("VorPhysicsManager::addJoint() - A gear joint needs two revolute or prismatic joints.",
                      rt::LogKind::ERROR);
            return nullptr;
        }
        auto gear = std::make_shared<b2GearJointDef>();
        gear->joint1 = j1;
        gear->joint2 = j2;
        // The second body of each joint is the one the gear drives, so the moving part should be
        // body B when those joints are defined.
        gear->bodyA = j1->GetBodyB();
        gear->bodyB = j2->GetBodyB();
        gear->ratio = float(def.ratio);
        gear->collideConnected = def.collideConnected;
        gear->userData.pointer = owner;
        return gear;
    }
    if (!a || !b) {
        VorG::log("VorPhysicsManager::addJoint() - Both bodies need an engine body to be joined.",
                  rt::LogKind::ERROR);
        return nullptr;
    }
    constexpr double DEG = 3.14159265358979323846 / 180;
    switch (def.type) {
    case VorJointDef::Type::Revolute: {
        auto r = std::make_shared<b2RevoluteJointDef>();
        r->Initialize(a, b, point(def.anchor));
        r->enableMotor = def.enableMotor;
        r->motorSpeed = float(def.motorSpeed);
        r->maxMotorTorque = float(def.maxMotorTorque);
        r->enableLimit = def.enableLimit;
        // Limits come in degrees and the engine wants radians: 90 becomes about 1.571. The motor
        // speed is passed on unconverted, in radians per second.
        r->lowerAngle = float(def.lowerLimit * DEG);
        r->upperAngle = float(def.upperLimit * DEG);
        r->collideConnected = def.collideConnected;
        r->userData.pointer = owner;
        return r;
    }
    case VorJointDef::Type::Prismatic: {
        auto p = std::make_shared<b2PrismaticJointDef>();
        // The axis gives only a direction and is not divided by scale, unlike the anchor.
        p->Initialize(a, b, point(def.anchor), b2Vec2(float(def.axis.x), float(def.axis.y)));
        p->enableMotor = def.enableMotor;
        p->motorSpeed = float(def.motorSpeed);
        p->maxMotorForce = float(def.maxMotorForce);
        p->enableLimit = def.enableLimit;
        // Here the limits are distances in pixels: 60 at scale 30 becomes 2.
        p->lowerTranslation = float(def.lowerLimit / scale);
        p->upperTranslation = float(def.upperLimit / scale);
        p->collideConnected = def.collideConnected;
        p->userData.pointer = owner;
        return p;
    }
    case VorJointDef::Type::Distance: {
        auto d = std::make_shared<b2DistanceJointDef>();
        d->Initialize(a, b, point(def.anchor), point(def.anchorB));
        // A negative length keeps the distance between the two anchors that Initialize measured; a
        // given one is in pixels, so 90 at scale 30 becomes 3.
        if (def.length >= 0) d->length = float(def.length / scale);
        if (def.frequencyHz > 0) {
            // A spring toward the rest length, free to stretch and squash.
            b2LinearStiffness(d->stiffness, d->damping, float(def.frequencyHz), float(def.dampingRatio), a,
                              b);
            d->minLength = 0;
            d->maxLength = 10000;
        } else {
            // Equal limits make the joint a rigid rod. They are set after the length because
            // Initialize derived them from the anchors, not from a length given in def.
            d->minLength = d->maxLength = d->length;
        }
        d->collideConnected = def.collideConnected;
        d->userData.pointer = owner;
        return d;
    }
    default:
        return nullptr;
    }
}

} // namespace

bool VorPhysicsManager::addJoint(const VorJointDef& def, const void* owner,
                                 std::function<void(bool)> callback) {
    if (!_world) {
        noWorld("addJoint");
        return false;
    }
    // Converted now, even if the joint has to wait, so the bodies or joints it names need their
    // engine objects at the time of this call. Should one be destroyed before the request's turn,
    // the request is dropped and the callback hears false.
    std::shared_ptr<b2JointDef> made = engineDef(def, engine(_ground), scale);
    if (!made) {
        if (callback) callback(false);
        return false;
    }
    VorJoint* taker = def.joint;
    // Storing a second engine joint would overwrite the only link to the first, which could then
    // not be removed through its object.
    if (taker && taker->_joint) {
        VorG::log("VorPhysicsManager::addJoint() - The joint object holds an engine joint already.",
                  rt::LogKind::ERROR);
        if (callback) callback(false);
        return false;
    }
    // Without an owner the joint object itself becomes the key, so cancelRequests(joint) can
    // withdraw the request before its object goes away. The local definition may end with this
    // method, since a postponed request holds a copy.
    VorEngineJoint* joint = addEngineJoint(*handle(made.get()), owner ? owner : taker,
                                           [taker, callback = std::move(callback)](VorEngineJoint* j) {
                                               if (j && taker) taker->_joint = j;
                                               if (callback) callback(j != nullptr);
                                           });
    // True only when the joint exists already. A postponed one returns false here and reports its
    // outcome through the callback.
    return joint != nullptr;
}
