/*
 * Supplies the arithmetic behind motion and placement: integer rounding, interpolation, angle
 * wrapping, segment intersection and random numbers. Most functions depend on their arguments
 * alone; the random ones share _state, which is seeded on first use and advanced by each draw, so
 * the order of draws decides the results. The integer helpers pass through toInt32, so their
 * inputs wrap at 32 bits.
 */
#include "vorrel/VorMath.h"

#include "runtime/Random.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double PI = std::numbers::pi;

// The conversion of the game's integer fields: truncate toward zero and wrap
// at 32 bits; NaN and infinities give 0.
int32_t toInt32(double v) {
    if (!std::isfinite(v)) return 0;
    double t = std::trunc(v);
    if (t >= -2147483648.0 && t <= 2147483647.0) return int32_t(t);
    // Casting an out-of-range double straight to int32_t is undefined, so the value is first
    // reduced modulo 2^32: 3000000000 becomes -1294967296, and 4294967301 becomes 5.
    double m = std::fmod(t, 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return int32_t(uint32_t(m));
}

} // namespace

double VorMath::roundingError = 1e-7;
uint32_t VorMath::_state = 0;
bool VorMath::_seeded = false;

void VorMath::seed() {
    // A state of 0 would stay 0 for ever: draw again.
    do {
        _state = uint32_t(rt::uniformRandom() * 4294967295.0);
    } while (_state == 0);
    _seeded = true;
}

int32_t VorMath::floor(double x) {
    int32_t t = toInt32(x);
    if (x > 0) return t;
    // Truncation moves negative fractions up, so they need one step down: -2.5 truncates to -2 and
    // gives -3, while -2 stays -2.
    return t != x ? t - 1 : t;
}

int32_t VorMath::ceil(double x) {
    int32_t t = toInt32(x);
    if (x > 0) return t != x ? t + 1 : t;
    return t;
}

double VorMath::closest(double v, double a, double b) {
    return abs(v - a) < abs(v - b) ? a : b;
}

double VorMath::random() {
    if (!_seeded) seed();
    // These xorshift steps are reversible, so a nonzero state never turns into 0.
    _state ^= _state << 21;
    _state ^= _state >> 3;
    _state ^= _state << 4;
    return _state * ratio;
}

int32_t VorMath::randomRangeInt(double lo, double hi) {
    // The 64-bit type keeps h - l + 1 from overflowing when the bounds span the whole 32-bit
    // range.
    int64_t l = toInt32(lo), h = toInt32(hi);
    int64_t n = h - l + 1;
    // For 1 to 3, n is 3: a draw of 0.5 gives k = 1 and returns 2, while a draw of exactly 1 gives
    // k = 3, folded to 2, and returns 3.
    int64_t k = int64_t(random() * double(n)); // truncates toward zero
    // random() gives exactly 1 once per period of the generator, which would
    // land one past the values above; fold it onto the last of them.
    if (n != 0 && k == n) k += n > 0 ? -1 : 1;
    return int32_t(l + k);
}

double VorMath::remap(double v, double a1, double b1, double a2, double b2) {
    // The source range must not be empty, since a1 equal to b1 divides by zero.
    return a2 + (b2 - a2) * (v - a1) / (b1 - a1);
}

double VorMath::trimToRange(double v, double min, double max) {
    if (v > max) return max;
    if (v < min) return min;
    return v;
}

double VorMath::lerpAngle(double a, double b, double t, bool norm) {
    // Blending sines and cosines instead of the angles avoids a jump at the full turn. From 0 to
    // pi/2 at t = 0.5 both parts are 0.5, giving pi/4.
    double r = std::atan2(std::sin(a) - (std::sin(a) - std::sin(b)) * t,
                          std::cos(a) - (std::cos(a) - std::cos(b)) * t);
    return norm ? normAngle(r) : r;
}

double VorMath::clerp(double a, double b, double t) {
    // From 350 to 10 the difference is -340, so the path is 20 degrees upward and t = 0.5 gives
    // 360, not 180.
    if (b - a < -180) return a + (360 - a + b) * t;
    if (b - a > 180) return a - (360 - b + a) * t;
    return a + (b - a) * t;
}

double VorMath::clerp2(double a, double b, double t) {
    return a + wrapAngle(b - a) * t;
}

double VorMath::wrapAngle(double a) {
    double r = IEEERemainder(a, 6.2831854820251465);
    // An exact half turn leaves the remainder at the negative end; this moves it to the positive
    // one.
    if (r <= -3.14159274) return r + 6.28318548;
    if (r > 3.14159274) return r - 6.28318548;
    return r;
}

double VorMath::IEEERemainder(double x, double y) {
    return x - y * std::floor(x / y + 0.5);
}

bool VorMath::linesCross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                         double y4) {
    double d = (x2 - x1) * (y3 - y4) - (x3 - x4) * (y2 - y1);
    // Zero means parallel, and also collinear, even when the segments overlap; returning here
    // avoids the division.
    if (d == 0) return false;
    // ua and ub are the fractions along the first and second segment where their lines meet; both
    // must lie within 0 to 1.
    double ua = ((x3 - x1) * (y3 - y4) - (x3 - x4) * (y3 - y1)) / d;
    double ub = ((x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1)) / d;
    return ua >= 0 && ua <= 1 && ub >= 0 && ub <= 1;
}

double VorMath::distance(double x1, double y1, double x2, double y2) {
    double dx = x2 - x1, dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

double VorMath::distanceA(const VorPoint& p1, const VorPoint& p2) {
    return distance(p1.x, p1.y, p2.x, p2.y);
}

double VorMath::getAngle(double x1, double y1, double x2, double y2, bool norm) {
    double a = std::atan2(y2 - y1, x2 - x1);
    return norm ? normAngle(a) : a;
}

double VorMath::getAngleDeg(double x1, double y1, double x2, double y2, bool norm) {
    double d = std::atan2(y2 - y1, x2 - x1) / PI * 180;
    return norm ? normAngleDeg(d) : d;
}

VorPoint VorMath::rotatePointDeg(double x, double y, double px, double py, double d) {
    VorPoint out;
    rotatePointDeg(x, y, px, py, d, out);
    return out;
}

VorPoint& VorMath::rotatePointDeg(double x, double y, double px, double py, double d, VorPoint& out) {
    double t = d / 180 * PI;
    double c = std::cos(t), s = std::sin(t);
    // The inputs are copies, so out may be the very point whose coordinates were passed in.
    out.x = px + c * (x - px) - s * (y - py);
    out.y = py + s * (x - px) + c * (y - py);
    return out;
}

double VorMath::toDegrees(double a, bool norm) {
    return (norm ? normAngle(a) : a) * 180 / PI;
}

double VorMath::toRadians(double d, bool norm) {
    return (norm ? normAngleDeg(d) : d) * PI / 180;
}

double VorMath::normAngleDeg(double d) {
    // One turn at most is added or taken: -30 gives 330, but 725 gives 365.
    if (d < 0) return d + 360;
    if (d >= 360) return d - 360;
    return d;
}

double VorMath::normAngle(double a) {
    if (a < 0) return a + 2 * PI;
    if (a >= 2 * PI) return a - 2 * PI;
    return a;
}
