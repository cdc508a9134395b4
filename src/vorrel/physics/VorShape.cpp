/*
 * Turns a pixel-based shape description into an engine fixture on a body, and has that body
 * rebuild its shapes when the description changes. makeShape remembers the body as the parent,
 * divides lengths by the manager's scale and attaches a circle, polygon or box. The setters store
 * a value and then go through updateShapes, which does nothing until makeShape has set a parent.
 * So a shape can be filled in first and built later.
 */
#include "vorrel/physics/VorShape.h"

#include "vorrel/VorG.h"
#include "vorrel/physics/VorBody.h"
#include "vorrel/physics/VorBridge.h"
#include "vorrel/physics/VorPhysicsManager.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <numbers>

VorShape::~VorShape() = default;

namespace {

// Keeps the low 16 bits, so 0x10001 becomes 0x0001; a null type yields the fallback.
uint16_t low16(const VorType* t, uint16_t fallback) {
    return t ? uint16_t(uint64_t(t->bits()) & 0xFFFF) : fallback;
}

// Twice the signed area of the polygon, in the units of its points.
double doubleArea(const std::vector<b2Vec2>& p) {
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const b2Vec2& u = p[i];
        const b2Vec2& v = p[(i + 1) % p.size()];
        a += double(u.x) * v.y - double(v.x) * u.y;
    }
    return a;
}

} // namespace

VorEngineShape* VorShape::makeShape(VorBody* b) {
    _parent = b;
    // These are half extents, so the fallback of 20 gives a box 40 pixels wide. It is applied even
    // when no fixture can be made yet.
    if (_width <= 0) _width = 20;
    if (_height <= 0) _height = 20;
    if (!b || !b->_body || !b->manager) return nullptr;
    const double s = b->manager->scale;

    b2PolygonShape polygon;
    b2CircleShape circle;
    b2Shape* shape = &polygon;
    switch (_kind) {
    case CIRCLE:
        circle.m_radius = float(_radius / s);
        circle.m_p.Set(float(_offset.x / s), float(_offset.y / s));
        shape = &circle;
        break;
    case POLYGON: {
        std::vector<b2Vec2> points;
        for (const VorPoint& p : _vertices)
            points.emplace_back(float(p.x / s), float(p.y / s));
        if (points.size() < 3 || points.size() > size_t(b2_maxPolygonVertices)) {
            VorG::log("VorShape::makeShape() - A polygon needs 3 to 8 vertices, this one has " +
                          std::to_string(points.size()) + ".",
                      rt::LogKind::ERROR);
            return nullptr;
        }
        // Collinear or coincident points make no polygon (the engine would put a box in its place).
        if (std::abs(doubleArea(points)) < 4 * b2_linearSlop * b2_linearSlop) {
            VorG::log("VorShape::makeShape() - The polygon's vertices enclose no area.", rt::LogKind::ERROR);
            return nullptr;
        }
        polygon.Set(points.data(), int32(points.size()));
        break;
    }
    case ORIENTED_BOX:
        // SetAsBox takes half extents, which is what setWidth and setHeight store: at 30 pixels a
        // metre, a width of 60 is kept as 30 and passed as 1, giving a box 2 metres wide.
        polygon.SetAsBox(float(_width / s), float(_height / s),
                         b2Vec2(float(_offset.x / s), float(_offset.y / s)),
                         float(_angle * std::numbers::pi / 180));
        break;
    default:
        polygon.SetAsBox(float(_width / s), float(_height / s));
        break;
    }

    b2FixtureDef def;
    def.shape = shape;
    def.friction = float(_friction);
    def.density = float(_density);
    def.restitution = float(_restitution);
    def.isSensor = _isSensor;
    def.userData.pointer = reinterpret_cast<uintptr_t>(b);
    // The sign of the group decides whether its members always or never collide. Without the
    // clamp, 40000 would wrap to -25536 and flip that meaning.
    def.filter.groupIndex = int16(std::clamp(b->groupIndex(), -32768, 32767));
    // The contact filter decides on the full sets; these only keep the low bits visible.
    def.filter.categoryBits = low16(b->collisionType(), 0x0001);
    def.filter.maskBits = low16(b->collidesWithTypes(), 0xFFFF);
    // CreateFixture clones the shape, so the local polygon and circle may go out of scope
    // afterwards.
    return handle(engine(b->_body)->CreateFixture(&def));
}

void VorShape::updateShapes() {
    if (_parent) _parent->buildShapes();
}

void VorShape::addVertex(const VorPoint& p) {
    _vertices.push_back(p);
    updateShapes();
}

void VorShape::removeVertex(int i) {
    // An index out of range changes nothing and triggers no rebuild.
    if (i < 0 || size_t(i) >= _vertices.size()) return;
    _vertices.erase(_vertices.begin() + i);
    updateShapes();
}

void VorShape::copyAttr(const VorShape& s) {
    setKind(s.kind());
    setWidth(s.width());
    setHeight(s.height());
    // Written directly, without a rebuild of its own; the setters that follow rebuild with the new
    // offset.
    _offset.setPoint(s._offset.x, s._offset.y);
    setDensity(s.density());
    setFriction(s.friction());
    setRestitution(s.restitution());
}

void VorShape::setIsSensor(bool v) {
    _isSensor = v;
    updateShapes();
}
void VorShape::setDensity(double v) {
    _density = v;
    updateShapes();
}
void VorShape::setFriction(double v) {
    _friction = v;
    updateShapes();
}
void VorShape::setRestitution(double v) {
    _restitution = v;
    updateShapes();
}
void VorShape::setRadius(double v) {
    _radius = v;
    updateShapes();
}
void VorShape::setWidth(double v) {
    _width = v / 2;
    updateShapes();
}
void VorShape::setHeight(double v) {
    _height = v / 2;
    updateShapes();
}
void VorShape::setOffset(const VorPoint& p) {
    _offset = p;
    updateShapes();
}
void VorShape::setAngle(double v) {
    _angle = v;
    updateShapes();
}
void VorShape::setKind(uint32_t v) {
    _kind = v;
    updateShapes();
}
