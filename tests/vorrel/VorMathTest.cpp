/*
 * Checks VorMath's random generator, rounding, angles, interpolation, comparisons and segment
 * crossing. The generator keeps one static state; random() steps it and divides by 4294967295, so
 * both 0 and 1 bound the result inclusively. Tests set that state through VorMathTestHook, either
 * directly or to the state just before a wanted one, and must do so before drawing because it
 * outlives each test. Angles are measured with y pointing down, so positive turns look clockwise.
 */
#include "vorrel/VorMath.h"

#include "runtime/Random.h"

#include "VorMathTestHook.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <set>
#include <vector>

namespace {

constexpr double PI = std::numbers::pi;

TEST(VorMathRandom, StepsTheStateWithShifts21_3_4) {
    VorMathTestHook::seed(1);
    // 1 ^ 1 << 21 = 0x200001; ^ >> 3 = 0x240001; ^ << 4 = 0x2640011.
    EXPECT_DOUBLE_EQ(VorMath::random(), double(0x2640011u) / 4294967295.0);
    EXPECT_EQ(VorMathTestHook::state(), 0x2640011u);
}

// An automated run fixes the runtime's seed: the game's generator, seeded from it on its first
// draw, then makes the same choices in every run, and other choices under another seed.
TEST(VorMathRandom, FirstStateFollowsTheRuntimeSeed) {
    auto draws = [](uint32_t seed) {
        rt::seedRandom(seed);
        // Seeding the runtime alone would change nothing once the generator has a state, since it
        // reads the runtime only on its first draw.
        VorMathTestHook::unseed();
        std::vector<double> out;
        for (int i = 0; i < 4; ++i)
            out.push_back(VorMath::random());
        return out;
    };
    const auto first = draws(7);
    EXPECT_EQ(draws(7), first);
    EXPECT_NE(draws(8), first);
    // Zero must not be a starting state: shifts and exclusive-ors of zero give zero, so each later
    // draw would be 0.
    EXPECT_NE(VorMathTestHook::state(), 0u);
}

TEST(VorMathRandom, HookFindsThePredecessorOfAState) {
    uint32_t target = 0xDEADBEEF;
    // previous() undoes the shifts in the order 4, 3, 21, so one forward step must land on the
    // target. The tests that force a draw of 1 rest on this.
    VorMathTestHook::seed(VorMathTestHook::previous(target));
    VorMath::random();
    EXPECT_EQ(VorMathTestHook::state(), target);
}

TEST(VorMathRandom, AllBitsSetGivesExactlyOne) {
    VorMathTestHook::seed(VorMathTestHook::previous(0xFFFFFFFFu));
    // The top value is reachable, so code that scales a draw to a range has to cope with exactly
    // 1.
    EXPECT_EQ(VorMath::random(), 1.0);
}

TEST(VorMathRandom, ValuesStayInTheUnitInterval) {
    VorMathTestHook::seed(12345);
    for (int i = 0; i < 10000; ++i) {
        double r = VorMath::random();
        ASSERT_GE(r, 0.0);
        ASSERT_LE(r, 1.0);
    }
}

struct RangeCase {
    double lo, hi;
    std::set<int> values;
};

class VorMathRandomRange : public testing::TestWithParam<RangeCase> {};

TEST_P(VorMathRandomRange, GivesEveryListedValueAndNoOther) {
    const RangeCase& c = GetParam();
    VorMathTestHook::seed(0x9E3779B9u);
    std::set<int> seen;
    // With at most five values to find, 4000 draws leave practically no chance of missing one, and
    // the fixed seed makes the outcome the same in each run.
    for (int i = 0; i < 4000; ++i) {
        int v = VorMath::randomRangeInt(c.lo, c.hi);
        ASSERT_TRUE(c.values.count(v)) << "value " << v;
        seen.insert(v);
    }
    EXPECT_EQ(seen, c.values);
}

TEST_P(VorMathRandomRange, TheAllBitsSetDrawStaysWithinTheValues) {
    const RangeCase& c = GetParam();
    // This forces a draw of exactly 1, the one that could step past the last value; the loop above
    // would hardly ever meet it.
    VorMathTestHook::seed(VorMathTestHook::previous(0xFFFFFFFFu));
    int v = VorMath::randomRangeInt(c.lo, c.hi);
    EXPECT_TRUE(c.values.count(v)) << "value " << v;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RangeCase; without it a failing parameter is printed as raw bytes.
void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << "(" << c.lo << ", " << c.hi << ")";
}

// The sets match ends cut toward zero, so 0.5 to 1.5 acts as 0 to 1 and -2.7 starts at -2. They
// also match a count of hi - lo + 1, which for -2 to -7 is -4: the values run down from -2 and
// stop at -5, two short of hi.
INSTANTIATE_TEST_SUITE_P(Cases, VorMathRandomRange,
                         testing::Values(RangeCase{0.5, 1.5, {0, 1}}, RangeCase{3, 3, {3}},
                                         RangeCase{-2, -7, {-2, -3, -4, -5}},
                                         RangeCase{0, 4, {0, 1, 2, 3, 4}}, RangeCase{-2.7, 0, {-2, -1, 0}},
                                         RangeCase{5, 4, {5}}, RangeCase{1, -1, {1}}));

TEST(VorMathRandom, ReversedWideRangeRunsFromLoDownToHiPlusTwo) {
    VorMathTestHook::seed(777);
    // Both start values lie outside the possible results, so the first draw replaces them.
    int lowest = 0, highest = -1000;
    for (int i = 0; i < 20000; ++i) {
        int v = VorMath::randomRangeInt(-50, -100);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_EQ(highest, -50);
    EXPECT_EQ(lowest, -98);
}

TEST(VorMathRandom, RangeNumberIncludesBothEndsInEitherOrder) {
    VorMathTestHook::seed(VorMathTestHook::previous(0xFFFFFFFFu));
    // A draw of 1 gives 2 + 1 * (5 - 2) = 5, and with the ends swapped 5 + 1 * (2 - 5) = 2.
    EXPECT_DOUBLE_EQ(VorMath::randomRangeNumber(2, 5), 5);
    VorMathTestHook::seed(VorMathTestHook::previous(0xFFFFFFFFu));
    EXPECT_DOUBLE_EQ(VorMath::randomRangeNumber(5, 2), 2);
    VorMathTestHook::seed(42);
    for (int i = 0; i < 1000; ++i) {
        double v = VorMath::randomRangeNumber(5, 2);
        ASSERT_GE(v, 2);
        ASSERT_LE(v, 5);
    }
}

struct RoundCase {
    double x;
    int floor, ceil;
};

// Truncating -3.2 gives -3, which is above the input, so floor steps down to -4 while ceil keeps
// -3. Whole numbers such as -2 must not step.
TEST(VorMath, FloorAndCeilTruncateThenStep) {
    const RoundCase cases[] = {{-0.5, -1, 0}, {-2, -2, -2}, {0.2, 0, 1}, {-0.7, -1, 0},
                               {0, 0, 0},     {2.5, 2, 3},  {3, 3, 3},   {-3.2, -4, -3}};
    for (const RoundCase& c : cases) {
        EXPECT_EQ(VorMath::floor(c.x), c.floor) << c.x;
        EXPECT_EQ(VorMath::ceil(c.x), c.ceil) << c.x;
    }
}

TEST(VorMath, FloorWrapsAt32Bits) {
    // Only the low 32 bits are kept, so 2^32 + 5 becomes 5. A direct cast of such a double to int
    // is undefined in C++ and cannot be relied on for this.
    EXPECT_EQ(VorMath::floor(4294967296.0 + 5), 5);
    EXPECT_EQ(VorMath::floor(2147483648.0), -2147483647 - 1);
}

struct AngleCase {
    double x1, y1, x2, y2;
    bool norm;
    double degrees;
};

TEST(VorMath, GetAngleDegMeasuresClockwiseOnScreen) {
    const AngleCase cases[] = {{0, 0, 0, 10, true, 90},    {0, 0, 0, -10, true, 270},
                               {0, 0, 0, -10, false, -90}, {0, 0, 10, 0, true, 0},
                               {0, 0, -10, 0, true, 180},  {5, 5, 15, 15, true, 45},
                               {5, 5, -5, -5, false, -135}};
    // The point (0, 10) lies below the origin on screen and gives 90; the one above gives -90, or
    // 270 when normalised.
    for (const AngleCase& c : cases) {
        EXPECT_NEAR(VorMath::getAngleDeg(c.x1, c.y1, c.x2, c.y2, c.norm), c.degrees, 1e-9);
        EXPECT_NEAR(VorMath::getAngle(c.x1, c.y1, c.x2, c.y2, c.norm), c.degrees * PI / 180, 1e-9);
    }
}

TEST(VorMath, RotatePointDegTurnsClockwiseOnScreen) {
    VorPoint p = VorMath::rotatePointDeg(10, 0, 0, 0, 90);
    EXPECT_NEAR(p.x, 0, 1e-9);
    EXPECT_NEAR(p.y, 10, 1e-9);
    VorPoint out(99, 99);
    // The offset from the pivot (2, 5) is (10, 0); half a turn makes it (-10, 0), which lands on
    // (-8, 5).
    VorPoint& r = VorMath::rotatePointDeg(12, 5, 2, 5, 180, out);
    EXPECT_EQ(&r, &out);
    EXPECT_NEAR(out.x, -8, 1e-9);
    EXPECT_NEAR(out.y, 5, 1e-9);
}

TEST(VorMath, NormAngleWrapsOnlyOnce) {
    // At most one turn is added or taken off: -400 + 360 = -40 and 720 - 360 = 360, both still
    // outside the usual range. Callers must pass angles less than a turn away from it.
    const double deg[][2] = {{-400, -40}, {720, 360}, {-10, 350}, {360, 0}, {0, 0}, {359, 359}};
    for (auto& c : deg)
        EXPECT_DOUBLE_EQ(VorMath::normAngleDeg(c[0]), c[1]) << c[0];
    EXPECT_DOUBLE_EQ(VorMath::normAngle(-PI / 2), 1.5 * PI);
    EXPECT_DOUBLE_EQ(VorMath::normAngle(2 * PI), 0);
    EXPECT_DOUBLE_EQ(VorMath::normAngle(4 * PI), 2 * PI);
    EXPECT_DOUBLE_EQ(VorMath::toDegrees(-PI / 2, true), 270);
    EXPECT_DOUBLE_EQ(VorMath::toDegrees(-PI / 2), -90);
    EXPECT_DOUBLE_EQ(VorMath::toRadians(-90, true), 1.5 * PI);
    EXPECT_DOUBLE_EQ(VorMath::toRadians(-90), -PI / 2);
}

TEST(VorMath, ClerpTakesTheShorterWayUnwrapped) {
    // From 350 to 10 the short way is 20 forward, so halfway is 360 and not 0. Callers who need a
    // wrapped angle must normalise the result.
    const double cases[][4] = {
        {350, 10, 0.5, 360}, {10, 350, 0.5, 0}, {0, 90, 0.5, 45}, {90, 0, 1, 0}, {170, -170, 0.5, 180}};
    for (auto& c : cases)
        EXPECT_DOUBLE_EQ(VorMath::clerp(c[0], c[1], c[2]), c[3]) << c[0] << " " << c[1];
}

TEST(VorMath, ClosestGivesBOnATie) {
    EXPECT_EQ(VorMath::closest(5, 4, 6), 6);
    EXPECT_EQ(VorMath::closest(4.9, 4, 6), 4);
    EXPECT_EQ(VorMath::closest(5.1, 4, 6), 6);
}

TEST(VorMath, RangeTrimEqualAndRemap) {
    EXPECT_TRUE(VorMath::range(1, 0, 2));
    EXPECT_FALSE(VorMath::range(0, 0, 2));
    EXPECT_FALSE(VorMath::range(2, 0, 2));
    EXPECT_EQ(VorMath::trimToRange(5, 0, 3), 3);
    EXPECT_EQ(VorMath::trimToRange(-1, 0, 3), 0);
    EXPECT_EQ(VorMath::trimToRange(5, 4, 3), 3); // the upper bound is tested first
    EXPECT_TRUE(VorMath::equal(0, 0.00001));     // inclusive
    EXPECT_TRUE(VorMath::equal(1, 1.000005));
    EXPECT_FALSE(VorMath::equal(1, 1.0001));
    EXPECT_DOUBLE_EQ(VorMath::remap(15, 10, 20, 0, 100), 50);
    // Nothing is clamped: 30 lies two spans above 10, so the result is twice 100. lerp likewise
    // runs past its end for a factor of 1.5.
    EXPECT_DOUBLE_EQ(VorMath::remap(30, 10, 20, 0, 100), 200);
    EXPECT_DOUBLE_EQ(VorMath::lerp(2, 4, 1.5), 5);
    EXPECT_DOUBLE_EQ(VorMath::abs(-3), 3);
    EXPECT_DOUBLE_EQ(VorMath::toPercent(1, 4), 25);
    EXPECT_DOUBLE_EQ(VorMath::fromPercent(25, 8), 2);
    EXPECT_DOUBLE_EQ(VorMath::distance(1, 1, 4, 5), 5);
    EXPECT_DOUBLE_EQ(VorMath::distanceA(VorPoint(1, 1), VorPoint(4, 5)), 5);
}

TEST(VorMath, AngleInterpolationAndWrapping) {
    EXPECT_NEAR(VorMath::lerpAngle(0, PI / 2, 0.5), PI / 4, 1e-12);
    EXPECT_NEAR(VorMath::lerpAngle(0.1, -0.1, 0.5), 0, 1e-12);
    // The flag asks for a result that is not negative: halfway is -0.1, and a full turn is added
    // to it.
    EXPECT_NEAR(VorMath::lerpAngle(0.1, -0.3, 0.5, true), 2 * PI - 0.1, 1e-9);
    EXPECT_NEAR(VorMath::lerpAngle(0.1, -0.3, 0.5, false), -0.1, 1e-9);
    EXPECT_NEAR(VorMath::wrapAngle(3 * PI / 2), -PI / 2, 1e-6);
    EXPECT_NEAR(VorMath::wrapAngle(-3 * PI / 2), PI / 2, 1e-6);
    // Unlike normAngle, wrapAngle removes as many turns as needed: 7 pi less three turns is pi.
    EXPECT_NEAR(VorMath::wrapAngle(7 * PI), PI, 1e-5);
    EXPECT_NEAR(VorMath::clerp2(0.1, 2 * PI - 0.1, 0.5), 0, 1e-6);
    // Ties round up, so 5 - 2 * 3 = -1. std::remainder rounds ties to even and gives 1 here, so it
    // is no substitute.
    EXPECT_DOUBLE_EQ(VorMath::IEEERemainder(5, 2), -1);  // 2.5 rounds up to 3
    EXPECT_DOUBLE_EQ(VorMath::IEEERemainder(-5, 2), -1); // -2.5 rounds up to -2
    EXPECT_DOUBLE_EQ(VorMath::IEEERemainder(7, 3), 1);
}

struct CrossCase {
    // Two segments of four numbers each, x and y of one end and then of the other.
    double c[8];
    bool cross;
};

TEST(VorMath, LinesCross) {
    const CrossCase cases[] = {
        {{0, 0, 10, 10, 0, 10, 10, 0}, true},  // an X
        {{0, 0, 10, 0, 0, 5, 10, 5}, false},   // parallel
        {{0, 0, 10, 0, 5, 0, 15, 0}, false},   // collinear overlap counts as parallel
        {{0, 0, 10, 0, 10, 0, 10, 10}, true},  // touching at an end point
        {{0, 0, 10, 0, 11, -5, 11, 5}, false}, // would cross past the end
        {{0, 0, 10, 10, 20, 0, 11, 9}, false}, // lines meet, segments do not
    };
    for (const CrossCase& k : cases) {
        const double* c = k.c;
        EXPECT_EQ(VorMath::linesCross(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]), k.cross)
            << c[0] << "," << c[1] << " " << c[2] << "," << c[3] << " / " << c[4] << "," << c[5] << " "
            << c[6] << "," << c[7];
    }
}

} // namespace
