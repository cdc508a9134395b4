#include "game/core/Earthquake.h"
#include "vorrel/VorG.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class EarthquakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        VorG::reset();
        VorG::elapsed = 1.0 / 35 * 0.5; // a frame at 35 frames a second
    }
    void TearDown() override { VorG::reset(); }

    // The scroll's change in each update until the shake has stopped (and one more).
    std::vector<VorPoint> run(Earthquake& quake) {
        std::vector<VorPoint> pushes;
        for (int i = 0; i < 40 && (quake.isStarted() || pushes.empty()); ++i) {
            const VorPoint before = VorG::scroll;
            quake.update();
            pushes.emplace_back(VorG::scroll.x - before.x, VorG::scroll.y - before.y);
        }
        return pushes;
    }
};

std::vector<VorPoint> steps(std::initializer_list<VorPoint> offsets, int framesEach, int lastFrames) {
    std::vector<VorPoint> out;
    for (const VorPoint& p : offsets)
        for (int i = 0; i < framesEach; ++i)
            out.push_back(p);
    for (int i = 0; i < lastFrames; ++i)
        out.emplace_back(0, 0);
    return out;
}

void expectPushes(const std::vector<VorPoint>& got, const std::vector<VorPoint>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_DOUBLE_EQ(got[i].x, want[i].x) << "frame " << i;
        EXPECT_DOUBLE_EQ(got[i].y, want[i].y) << "frame " << i;
    }
}

TEST_F(EarthquakeTest, FourFadingStepsOfEightHundredthsThenItStops) {
    Earthquake quake;
    EXPECT_FALSE(quake.isStarted());
    quake.update(); // idle: nothing moves
    EXPECT_DOUBLE_EQ(VorG::scroll.x, 0);

    // r above 0.5: offsets (3s, -3s), (-2s, 2s), (s, -s), (0, 0); half of each per frame,
    // three frames a step at 35 frames a second; the update that stops it pushes nothing.
    quake.random = [] { return 0.7; };
    quake.make(4);
    EXPECT_TRUE(quake.isStarted());
    expectPushes(run(quake), steps({{6, -6}, {-4, 4}, {2, -2}}, 3, 4));
    EXPECT_FALSE(quake.isStarted());
    const VorPoint after = VorG::scroll;
    quake.update();
    EXPECT_DOUBLE_EQ(VorG::scroll.x, after.x);
    EXPECT_DOUBLE_EQ(VorG::scroll.y, after.y);
}

TEST_F(EarthquakeTest, TheOtherDirectionsAndTheDefaultStrength) {
    Earthquake quake;
    quake.random = [] { return 0.5; }; // not above 0.5
    quake.make();
    expectPushes(run(quake), steps({{-6, -6}, {4, 4}, {-2, -2}}, 3, 4));
}

TEST_F(EarthquakeTest, AShakeDuringAShakeStartsAgainFromTheFirstStep) {
    Earthquake quake;
    quake.random = [] { return 0.9; };
    quake.make(2);
    for (int i = 0; i < 5; ++i)
        quake.update();
    quake.make(1);
    expectPushes(run(quake), steps({{1.5, -1.5}, {-1, 1}, {0.5, -0.5}}, 3, 4));
}

} // namespace
