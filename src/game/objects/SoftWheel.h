#pragma once
// A soft tyre: a hub with a ring of 24 particles 42 px out, each tied to the hub's centre and
// to two hub points either side by springy distance joints and to its neighbours by ring
// links (96 joints at 15 Hz, damping 0.1), so the tyre squashes over bumps and springs back.
// The joints are made directly in the physics world: they never break and go with the hub's
// and the particles' bodies. Every frame, also off screen, the tyre is drawn as the texture
// stretched over a fan of 24 triangles from the hub to the rim into a reused off-screen
// bitmap, which is then copied into the screen buffer. The hub itself has no picture.
#include "game/objects/BasicObject.h"
#include "runtime/Point.h"
#include "runtime/TriangleCanvas.h"

#include <memory>
#include <string>
#include <vector>

namespace rt {
class Bitmap;
}
class SoftWheelPart;

class SoftWheel : public BasicObject {
public:
    static constexpr int32_t PARTICLES = 24;
    static constexpr double RADIUS = 42;       // hub centre to particle centre
    static constexpr double HUB_RADIUS = 15;
    static constexpr double SPOKE_OFFSET = 15; // the hub points the side spokes start from
    static constexpr double SPOKE_ANGLE = 0.52; // radians either side of the particle's direction
    static constexpr double FREQUENCY = 15;    // hertz
    static constexpr double DAMPING = 0.1;
    static constexpr double RIM = 8;           // the picture's rim lies this far past the particles
    static constexpr int32_t TEXTURE_SIZE = 128;

    SoftWheel();
    ~SoftWheel() override;

    // A new tyre at (x, y), created (tyres are never pooled).
    static SoftWheel* make(double x, double y);
    static std::string getStat();

    // The hub's shape (first time), the body, then the particles and the 96 joints.
    void create() override;
    // The particles, then the base kill.
    void kill() override;
    // Draws the tyre (see above).
    void render() override;

    // The hub's body followed by the 24 particles in the order they were made.
    const std::vector<VorBody*>& bodies() const { return _bodies; }
    // The joints the last creation asked the physics world for.
    int32_t jointsMade() const { return _jointsMade; }
    // The off-screen picture of the last drawing and its top-left offset from the hub's centre.
    const rt::Bitmap* picture() const { return _picture.get(); }
    int32_t pictureX() const { return _offsetX; }
    int32_t pictureY() const { return _offsetY; }
    // The tyre's texture: a tread ring round a rim, drawn once for the run.
    static std::shared_ptr<const rt::Bitmap> texture();

private:
    void join(VorBody* a, VorBody* b, const VorPoint& anchorA, const VorPoint& anchorB);

    std::vector<VorBody*> _bodies;
    std::vector<SoftWheelPart*> _parts;
    std::shared_ptr<rt::Bitmap> _texture;
    std::vector<rt::Point> _vertices, _uvs;
    std::vector<int> _indices;
    rt::TriangleCanvas _canvas;
    std::unique_ptr<rt::Bitmap> _picture;
    int32_t _offsetX = 0, _offsetY = 0;
    int32_t _jointsMade = 0;
};
