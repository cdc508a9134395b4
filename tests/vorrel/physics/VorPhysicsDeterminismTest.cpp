#include "PhysicsFixture.h"

#include "vorrel/physics/VorJoint.h"

namespace {

struct Pose {
    double x, y, angle;
    bool operator==(const Pose& o) const { return x == o.x && y == o.y && angle == o.angle; }
};

class VorPhysicsDeterminismTest : public PhysicsTest {
protected:
    // Stacked boxes, a hanging chain of jointed bodies and a ball thrown into
    // both, stepped for four seconds; every pose of every frame is recorded.
    std::vector<Pose> run() {
        physics->clearWorld();
        std::vector<std::unique_ptr<ProbeBody>> bodies;
        std::vector<std::unique_ptr<VorJoint>> joints;
        bodies.push_back(make(0, 300, VorShape::BOX, 800, 20, false));
        for (int i = 0; i < 8; ++i)
            bodies.push_back(make(-100 + (i % 2) * 3, 275 - i * 30, VorShape::BOX, 28, 28));
        ProbeBody* previous = nullptr;
        for (int i = 0; i < 6; ++i) {
            bodies.push_back(make(150, 20 + i * 25, VorShape::BOX, 10, 24));
            auto j = std::make_unique<VorJoint>();
            j->x = 150;
            j->y = 8 + i * 25;
            if (previous)
                j->create(previous, bodies.back().get());
            else
                j->create(nullptr, bodies.back().get());
            joints.push_back(std::move(j));
            previous = bodies.back().get();
        }
        auto ball = make(-300, 100, VorShape::CIRCLE, 24, 24);
        ball->setVelocity(VorPoint(600, -100));
        bodies.push_back(std::move(ball));
        std::vector<Pose> poses;
        for (int f = 0; f < 160; ++f) {
            frame();
            for (auto& b : bodies) {
                b->update();
                poses.push_back({b->x, b->y, b->angle});
            }
        }
        return poses;
    }
};

TEST_F(VorPhysicsDeterminismTest, TheSameSceneGivesTheSamePositionsEveryRun) {
    std::vector<Pose> first = run();
    std::vector<Pose> second = run();
    ASSERT_EQ(first.size(), second.size());
    size_t differing = 0;
    for (size_t i = 0; i < first.size(); ++i)
        differing += !(first[i] == second[i]);
    EXPECT_EQ(differing, 0u);
    // The scene does move: the ball has travelled and the stack has been hit.
    EXPECT_NE(first[first.size() - 1].x, -300);
}

} // namespace
