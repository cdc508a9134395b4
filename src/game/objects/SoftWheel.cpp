/*
 * Simulates a soft tyre as a hub body ringed by small particle bodies, all held by springy
 * distance joints, and draws it as one textured fan. create places the ring, ties it to the hub
 * and to itself, and prepares the texture coordinates; render then reads the particles' current
 * places, so the picture bends with the tyre. The fan is drawn into a private bitmap first and
 * copied from there to the screen. The particles belong to the wheel's life: kill takes them
 * along.
 */
#include "game/objects/SoftWheel.h"

#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/SoftWheelPart.h"
#include "runtime/Bitmap.h"
#include "vorrel/VorG.h"
#include "vorrel/physics/VorJointDef.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorShape.h"

#include <cmath>

SoftWheel::SoftWheel() {
    InstanceCount::constructed("SoftWheel");
    tag = int32_t(Kind::BRIDGE);
    group = Kind::GROUP_CAR;
    collisionFlag = Flag::WHEEL;
    layer = Universe::LAYER_OBJECTS;
    _isCanSleep = false;
    // One vertex for the centre, one for each particle and a repeat of the first to close the fan.
    // With 12 particles that makes 14, and the last triangle is 0, 12, 13.
    _vertices.resize(PARTICLES + 2);
    _uvs.resize(PARTICLES + 2);
    for (int32_t k = 1; k <= PARTICLES; ++k) {
        _indices.push_back(0);
        _indices.push_back(k);
        _indices.push_back(k + 1);
    }
}

SoftWheel::~SoftWheel() = default;

std::string SoftWheel::getStat() {
    return InstanceCount::getStat("SoftWheel");
}

SoftWheel* SoftWheel::make(double px, double py) {
    Universe* u = G::universe;
    // Makes a new wheel each time; no dead one is looked for.
    SoftWheel* w = own(u ? &u->objectsGroup : nullptr, std::make_unique<SoftWheel>());
    w->setPosition(px, py);
    w->create();
    return w;
}

// Painted once, on the first call, and shared afterwards. The colour of a pixel depends on d, its
// distance from the centre as a share of the radius, and in the tread and the rim also on its
// angle.
std::shared_ptr<const rt::Bitmap> SoftWheel::texture() {
    static std::shared_ptr<const rt::Bitmap> made = [] {
        const int n = TEXTURE_SIZE;
        auto bmp = std::make_shared<rt::Bitmap>(n, n, 0);
        const double c = (n - 1) / 2.0, r = n / 2.0;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const double dx = x - c, dy = y - c, d = std::hypot(dx, dy) / r;
                // Pixels outside the circle keep the 0 of the new bitmap and stay transparent.
                if (d > 1) continue;
                const double a = std::atan2(dy, dx);
                uint32_t rgb;
                // The lugs repeat every 20 degrees: 5 degrees gives a fraction of 0.25 and a lug,
                // 15 degrees gives 0.75 and a gap. The added 18 keeps the value positive for
                // negative angles, where fmod would return a negative fraction.
                if (d > 0.8) {
                    // the tread: dark rubber with 18 lugs and a worn edge
                    const bool lug = std::fmod(a / (2 * M_PI) * 18 + 18, 1.0) < 0.5;
                    rgb = d > 0.96 ? 0x141416 : lug ? 0x2E2E32 : 0x222226;
                } else if (d > 0.62) {
                    rgb = d > 0.78 ? 0x101012 : 0x38383E; // the sidewall
                } else if (d > 0.56) {
                    rgb = 0x1A1A1C; // the rim's lip
                } else {
                    // the rim: steel with six holes and a hub cap
                    const bool hole = d > 0.26 && d < 0.44 && std::fmod(a / (2 * M_PI) * 6 + 6, 1.0) < 0.38;
                    // The holes use the same sum with 6 repeats: each 60 degrees starts with a
                    // hole of 0.38 of that, about 23 degrees.
                    rgb = hole ? 0x1A1A1C : d < 0.14 ? 0xB4BAC0 : d < 0.2 ? 0x4A5058 : 0x7E868E;
                }
                bmp->setPixel(x, y, rt::premultiply(0xFF000000u | rgb));
            }
        return bmp;
    }();
    return made;
}

void SoftWheel::join(VorBody* a, VorBody* b, const VorPoint& anchorA, const VorPoint& anchorB) {
    VorPhysicsManager* physics = VorG::physics;
    if (!physics || !a || !b) return;
    VorJointDef def;
    def.type = VorJointDef::Type::Distance;
    def.bodyA = a;
    def.bodyB = b;
    def.anchor = anchorA;
    def.anchorB = anchorB;
    // The rest length is the distance at this moment, so the wheel starts without tension,
    // provided that both bodies already stand in their places.
    def.length = std::hypot(anchorB.x - anchorA.x, anchorB.y - anchorA.y);
    def.frequencyHz = FREQUENCY;
    def.dampingRatio = DAMPING;
    physics->addJoint(def);
    ++_jointsMade;
}

void SoftWheel::create() {
    // 1.
    if (shapes().empty()) {
        auto s = std::make_shared<VorShape>();
        s->setKind(VorShape::CIRCLE);
        s->setRadius(HUB_RADIUS);
        s->setDensity(0.2);
        s->setFriction(0.5);
        s->setRestitution(0.1);
        setShapes({s});
    }
    BasicObject::create();
    // 2.
    _bodies.assign(1, this);
    // The hub is entry 0 of _bodies, so particle i is entry i + 1 there but entry i in _parts.
    _parts.clear();
    _jointsMade = 0;
    const VorPoint hub(x, y);
    for (int32_t i = 0; i < PARTICLES; ++i) {
        const double a = 2 * M_PI * i / PARTICLES;
        const VorPoint p(x + RADIUS * std::cos(a), y + RADIUS * std::sin(a));
        SoftWheelPart* part = SoftWheelPart::make(p.x, p.y);
        _parts.push_back(part);
        _bodies.push_back(part);
        // A joint to the hub's centre holds the distance but passes on no turning force.
        join(this, part, hub, p);
        // Two more joints start off-centre, to either side of the spoke. They pull against each
        // other when the hub turns relative to the ring, so hub and tyre turn together.
        for (double side : {SPOKE_ANGLE, -SPOKE_ANGLE}) {
            const VorPoint h(x + SPOKE_OFFSET * std::cos(a + side), y + SPOKE_OFFSET * std::sin(a + side));
            join(this, part, h, p);
        }
        // Ties each particle to the one before; the first has none, and the last is also tied to
        // the first to close the ring. With the three spokes this comes to four joints a particle,
        // 48 for 12.
        if (i >= 1) {
            SoftWheelPart* prev = _parts[size_t(i - 1)];
            join(prev, part, VorPoint(prev->x, prev->y), p);
        }
        if (i == PARTICLES - 1) join(_parts.front(), part, VorPoint(_parts.front()->x, _parts.front()->y), p);
    }
    // 3. A fresh copy of the texture; the fan's texture coordinates and triangles.
    _texture = std::make_shared<rt::Bitmap>(*texture());
    _uvs[0] = {0.5, 0.5};
    for (int32_t k = 1; k <= PARTICLES; ++k) {
        // Starts at half a turn, so the first particle takes the left edge of the texture, (0,
        // 0.5), and the others follow round in the same sense as the ring.
        const double b = M_PI + 2 * M_PI * (k - 1) / PARTICLES;
        _uvs[size_t(k)] = {0.5 + 0.5 * std::cos(b), 0.5 + 0.5 * std::sin(b)};
    }
    _uvs[PARTICLES + 1] = _uvs[1];
}

void SoftWheel::kill() {
    // Particles that are already dead are passed over. With the lists empty afterwards, render has
    // no fan to draw and returns.
    for (SoftWheelPart* p : _parts)
        if (p && p->exists) p->kill();
    _parts.clear();
    _bodies.clear();
    BasicObject::kill();
}

void SoftWheel::render() {
    if (!exists || _parts.size() != size_t(PARTICLES)) return;
    // 1. The fan: the hub's centre, then each particle pushed out to the rim.
    _vertices[0] = {0, 0};
    for (int32_t k = 1; k <= PARTICLES; ++k) {
        const SoftWheelPart* p = _parts[size_t(k - 1)];
        // Coordinates are relative to the hub. The wheel's turning needs no separate step, since
        // the particles themselves have moved round.
        double dx = p->x - x, dy = p->y - y;
        const double len = std::hypot(dx, dy);
        // Lengthens the arm by RIM without turning it: from (6, 8), length 10, a RIM of 5 gives
        // (9, 12), length 15. A particle right on the hub has no direction and is left there,
        // which avoids a division by zero.
        if (len > 1e-9) dx += dx / len * RIM, dy += dy / len * RIM;
        _vertices[size_t(k)] = {dx, dy};
    }
    _vertices[PARTICLES + 1] = _vertices[1];
    // 2.
    _canvas.clear();
    _canvas.beginTextureFill(_texture, true, true);
    _canvas.drawTriangles(_vertices, _indices, _uvs);
    _canvas.endFill();
    // 3-4. The bitmap grows when the tyre's bounds outgrow it; otherwise it is cleared.
    const rt::DoubleRect b = _canvas.bounds();
    // Usually negative, as the hub is the origin. Bounds from -20.3 with a width of 40.5 give an
    // offset of -21 and a far edge of 20.2, rounded to 21, so 42 columns; rounding the width alone
    // would give 41 and cut the last one.
    _offsetX = int32_t(std::floor(b.x));
    _offsetY = int32_t(std::floor(b.y));
    // Up to the bounds' far edges from the floored offsets: the last column and row are kept.
    const int w = int(std::ceil(b.x + b.width)) - _offsetX, h = int(std::ceil(b.y + b.height)) - _offsetY;
    if (w <= 0 || h <= 0) return;
    // A bitmap large enough is reused from frame to frame, and must then be emptied, or the
    // previous shape would show round the new one.
    if (!_picture || _picture->width() < w || _picture->height() < h)
        _picture = std::make_unique<rt::Bitmap>(w, h, 0);
    else
        _picture->fill(0);
    // Shifted so that the top left of the bounds falls on pixel 0, 0; the copy to the screen adds
    // the same offsets back.
    _canvas.drawInto(*_picture, -_offsetX, -_offsetY);
    // 5.
    if (rt::Bitmap* screen = VorG::buffer) {
        const VorPoint at = getScreenPosition();
        screen->copyPixels(*_picture, _picture->rect(), int(std::floor(at.x)) + _offsetX,
                           int(std::floor(at.y)) + _offsetY, true);
    }
}
