#pragma once
#include "vorrel/VorG.h"
#include "vorrel/VorPoint.h"

#include <cstdint>

// The framework's numeric helpers and its one random generator, which every
// random choice of the game draws from. Angles are radians unless the name
// ends in Deg; positive angles turn clockwise on screen. "Wrapped once" means
// one full turn is added or taken at most, so far-off values stay outside.
class VorMath {
public:
    VorMath() = delete;

    // Positioning code adds it before rounding a position down or up.
    static double roundingError;

    // Truncate to a 32-bit integer first, then round toward -inf / +inf.
    static int32_t floor(double x);
    static int32_t ceil(double x);
    static double abs(double x) { return x < 0 ? -x : x; }
    // a < v < b, both strict.
    static bool range(double v, double a, double b) { return a < v && v < b; }
    // a when v is strictly nearer to a, else b.
    static double closest(double v, double a, double b);

    // The next number of the generator, in [0, 1]; exactly 1 only when every
    // bit of the state is set.
    static double random();
    // lo + random() * (hi - lo + 1) truncated, the bounds truncated to 32-bit
    // integers first: lo..hi when lo <= hi; with reversed bounds the values run
    // from lo toward hi, down to hi + 2. Never one past the listed values.
    static int32_t randomRangeInt(double lo, double hi);
    // A real between lo and hi, both included, in either order.
    static double randomRangeNumber(double lo, double hi) { return lo + random() * (hi - lo); }

    static bool equal(double a, double b, double eps = 0.00001) { return abs(a - b) <= eps; }
    // Maps v from [a1, b1] to [a2, b2]; not clamped.
    static double remap(double v, double a1, double b1, double a2, double b2);
    // The upper bound is tested first.
    static double trimToRange(double v, double min, double max);
    static double lerp(double a, double b, double t) { return a + t * (b - a); }
    static double lerpAngle(double a, double b, double t, bool norm = true);
    // Degrees, the shorter way round; the result is not wrapped.
    static double clerp(double a, double b, double t);
    // Radians, the shorter way round.
    static double clerp2(double a, double b, double t);
    // Radians into about (-pi, pi].
    static double wrapAngle(double a);
    // x - y * round(x / y), halves rounded toward +inf.
    static double IEEERemainder(double x, double y);
    // Whether segment (x1, y1)-(x2, y2) meets segment (x3, y3)-(x4, y4); end
    // points count, parallel segments never cross.
    static bool linesCross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                           double y4);
    // The velocity after one frame (VorG::elapsed) of acceleration, or of drag
    // toward 0 when there is none; clamped to +-max unless max is 10000 (no limit).
    // Inline: every moving object calls it per axis per frame.
    static double calcVelocity(double v, double acc = 0, double drag = 0, double max = 10000) {
        if (acc != 0) {
            v += acc * VorG::elapsed;
        } else if (drag != 0) {
            double d = drag * VorG::elapsed;
            if (v - d > 0)
                v -= d;
            else if (v + d < 0)
                v += d;
            else
                v = 0;
        }
        if (v != 0 && max != 10000) {
            if (v > max)
                v = max;
            else if (v < -max)
                v = -max;
        }
        return v;
    }
    static double distance(double x1, double y1, double x2, double y2);
    static double distanceA(const VorPoint& p1, const VorPoint& p2);
    // Direction from the first point to the second; wrapped once into
    // [0, 2*pi) / [0, 360) when norm, else in (-pi, pi] / (-180, 180].
    static double getAngle(double x1, double y1, double x2, double y2, bool norm = true);
    static double getAngleDeg(double x1, double y1, double x2, double y2, bool norm = true);
    // Turns (x, y) about (px, py) by d degrees, clockwise on screen for d > 0.
    static VorPoint rotatePointDeg(double x, double y, double px, double py, double d);
    static VorPoint& rotatePointDeg(double x, double y, double px, double py, double d, VorPoint& out);
    static double toDegrees(double a, bool norm = false);
    static double toRadians(double d, bool norm = false);
    static double normAngleDeg(double d);
    static double normAngle(double a);
    static double toPercent(double v, double total) { return v / total * 100; }
    static double fromPercent(double p, double total) { return p * total / 100; }

private:
    // Tests drive the generator from a known state through this; the game has
    // no way to set the seed.
    friend struct VorMathTestHook;

    static constexpr double ratio = 1.0 / 4294967295.0;
    static uint32_t _state;
    static bool _seeded;
    static void seed();
};
