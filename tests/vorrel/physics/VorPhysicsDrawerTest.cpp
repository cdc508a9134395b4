#include "PhysicsFixture.h"

#include "runtime/Bitmap.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorPhysicsDrawer.h"

#include <filesystem>

namespace {

using VorPhysicsDrawerTest = PhysicsTest;

// A small scene drawn headless into a bitmap and written as a PNG to look at:
// the ground, a stack of crates, a ball, a chain hanging from the world and a sensor.
TEST_F(VorPhysicsDrawerTest, DrawsASmallSceneIntoABitmap) {
    auto ground = make(200, 280, VorShape::BOX, 380, 20, false);
    std::vector<std::unique_ptr<ProbeBody>> bodies;
    for (int i = 0; i < 4; ++i)
        bodies.push_back(make(80, 255 - i * 31, VorShape::BOX, 30, 30));
    bodies.push_back(make(160, 150, VorShape::CIRCLE, 36, 36));
    std::vector<std::unique_ptr<VorJoint>> joints;
    ProbeBody* previous = nullptr;
    for (int i = 0; i < 4; ++i) {
        bodies.push_back(make(300 + i * 22, 60, VorShape::BOX, 20, 8));
        auto j = std::make_unique<VorJoint>();
        j->x = 289 + i * 22;
        j->y = 60;
        if (previous)
            j->create(previous, bodies.back().get());
        else
            j->create(nullptr, bodies.back().get());
        joints.push_back(std::move(j));
        previous = bodies.back().get();
    }
    auto sensor = std::make_shared<VorShape>();
    sensor->setKind(VorShape::ORIENTED_BOX);
    sensor->setWidth(60);
    sensor->setHeight(40);
    sensor->setAngle(20);
    sensor->setIsSensor(true);
    ProbeBody zone;
    zone.setShapes({sensor});
    zone.setCanMove(false);
    zone.x = 220;
    zone.y = 230;
    zone.create();
    frame(12);

    rt::Bitmap picture(400, 300, 0xFF101418);
    VorPhysicsDrawer drawer;
    drawer.setWorld(physics.get());
    drawer.setDrawCenterOfMass(true);
    drawer.draw(picture);

    // The ground's outline in the engine's colour of static bodies (0.5, 0.9, 0.5), every pixel of its top
    // edge right of the crates.
    for (int x = 120; x < 380; ++x)
        ASSERT_EQ(picture.getPixel(x, 270), 0xFF80E580u) << x;
    // Inside the ground: the fill at 0.1 over the background.
    rt::Pixel inside = picture.getPixel(200, 280);
    EXPECT_NE(inside, 0xFF101418u);
    EXPECT_EQ(inside >> 24, 0xFFu);
    // Far from everything: the background.
    EXPECT_EQ(picture.getPixel(390, 5), 0xFF101418u);

    std::string path = std::string(HALDRUN2_TEST_OUTPUT) + "/physics_debug_draw.png";
    ASSERT_TRUE(picture.savePng(path));
    std::cout << "debug drawing written to " << path << "\n";

    // Without a world nothing is drawn and nothing breaks.
    rt::Bitmap empty(10, 10, 0xFF000000);
    VorPhysicsDrawer lone;
    lone.draw(empty);
    EXPECT_EQ(empty.getPixel(5, 5), 0xFF000000u);
}

} // namespace
