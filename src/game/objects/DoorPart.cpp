/*
 * Moves a leaf between two rest heights computed in metres, while the object's y stays in pixels.
 * create derives both heights from the shut position and places the leaf at one of them, action
 * picks the goal and the signed speed, and update advances the position, snaps it to the goal and
 * then fires the callback. Smaller values are higher on screen.
 */
#include "game/objects/DoorPart.h"

#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "vorrel/VorG.h"
#include "vorrel/physics/VorShape.h"

#include <memory>
#include <vector>

DoorPart::DoorPart() {
    InstanceCount::constructed("DoorPart");
    tag = int32_t(Kind::DOOR_PART);
    layer = Universe::LAYER_OBJECTS;
    addAnimFromCache(Art::DOOR_PART, "def", true);
    stop();
}

DoorPart::~DoorPart() = default;

std::string DoorPart::getStat() {
    return InstanceCount::getStat("DoorPart");
}

DoorPart* DoorPart::make(uint32_t kind, double x, double y, bool isOpen) {
    Universe* u = G::universe;
    DoorPart* p = takeOrMake<DoorPart>(u ? &u->objectsGroup : nullptr, int32_t(Kind::DOOR_PART));
    p->isOpen = isOpen;
    p->variety = kind;
    p->gotoAndStop(kind);
    p->angle = 0;
    p->setPosition(x, y);
    p->create();
    return p;
}

void DoorPart::create() {
    const bool top = isTop();
    // y arrives as the door's position and becomes the leaf's centre: a door at 100 puts the upper
    // leaf at 68 and the lower at 132.
    y += top ? -OFFSET : OFFSET;
    const double centre = y / PIXELS_PER_METRE;
    // The limits are ordered by value, not by meaning. With a shut centre of 10 m, the upper leaf
    // runs from 7.9 (open) to 10 (shut), the lower from 10 (shut) to 12.1 (open).
    if (top) {
        _lowerLimit = centre - TRAVEL;
        _upperLimit = centre;
    } else {
        _lowerLimit = centre;
        _upperLimit = centre + TRAVEL;
    }
    // Both leaves wind alike; together they leave a slanted seam one pixel wide.
    const std::vector<VorPoint> outline =
        top ? std::vector<VorPoint>{{-21, -42}, {21, -42}, {21, 21}, {-21, 42}}
            : std::vector<VorPoint>{{-21, -21}, {21, -42}, {21, 42}, {-21, 42}};
    auto s = std::make_shared<VorShape>();
    s->setKind(VorShape::POLYGON);
    s->setDensity(0.5);
    s->setFriction(0.2);
    s->setRestitution(0.1);
    for (const VorPoint& v : outline)
        s->addVertex(v);
    setShapes({s});
    setCanMove(false);
    _isAction = false;
    _callback = nullptr;
    _speed = 0;
    // This must follow the limits, which are measured from the shut height.
    if (isOpen) y = (top ? _lowerLimit : _upperLimit) * PIXELS_PER_METRE;
    angle = 0;
    _pos = y / PIXELS_PER_METRE;
    BasicObject::create();
}

void DoorPart::action(std::function<void()> callback) {
    const bool top = isTop();
    if (!isOpen) {
        _endPos = top ? _lowerLimit : _upperLimit;
        _speed = top ? -SPEED : SPEED;
    } else {
        _endPos = top ? _upperLimit : _lowerLimit;
        _speed = top ? SPEED : -SPEED;
    }
    // The flag flips at the start, so during a travel it names the goal. That is why a second call
    // reverses the leaf, and why update can tell the direction from it.
    isOpen = !isOpen;
    _isAction = true;
    _callback = std::move(callback);
}

void DoorPart::update() {
    if (_isAction && exists) {
        _pos += _speed * VorG::elapsed;
        const bool top = isTop();
        bool done;
        if (top)
            done = isOpen ? _pos <= _endPos : _pos >= _endPos;
        else
            done = isOpen ? _pos >= _endPos : _pos <= _endPos;
        // A frame's step may pass the goal, so the position is clamped: an upper leaf opening to
        // 7.9 that lands on 7.86 is set back to 7.9.
        if (done) {
            _pos = _endPos;
            _isAction = false;
        }
        setTransform(x, _pos * PIXELS_PER_METRE, 0);
        y = _pos * PIXELS_PER_METRE;
        angle = 0;
        if (!_isAction && _callback) {
            // The callback is taken out before it runs, so it may call action and store a new one
            // without having it wiped afterwards.
            auto cb = std::move(_callback);
            _callback = nullptr;
            cb();
        }
    }
    BasicObject::update();
}
