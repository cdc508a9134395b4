#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"

#include <gtest/gtest.h>

namespace {

struct VelocityCase {
    double v, acc, drag, max, want;
};

TEST(VorMathVelocity, OneFrameOfAccelerationOrDrag) {
    const VelocityCase cases[] = {
        {5, 0, 100, 10000, 4},   // drag toward 0
        {-5, 0, 100, 10000, -4}, // from the other side
        {0.3, 0, 50, 10000, 0},  // drag larger than the speed stops exactly
        {-0.3, 0, 50, 10000, 0},
        {5, 100, 1000, 10000, 6},    // with acceleration, drag is not applied
        {5, 1000, 0, 8, 8},          // clamped to +max
        {-5, -1000, 0, 8, -8},       // clamped to -max
        {20, 0, 0, 10, 10},          // clamped without acceleration or drag
        {20000, 0, 0, 10000, 20000}, // 10000 means no limit
        {0, 0, 0, 5, 0},
    };
    const double saved = VorG::elapsed;
    VorG::elapsed = 0.01;
    for (const VelocityCase& c : cases)
        EXPECT_DOUBLE_EQ(VorMath::calcVelocity(c.v, c.acc, c.drag, c.max), c.want)
            << c.v << " acc " << c.acc << " drag " << c.drag << " max " << c.max;
    EXPECT_DOUBLE_EQ(VorMath::calcVelocity(20000), 20000); // the defaults: nothing changes
    VorG::elapsed = saved;
}

} // namespace
