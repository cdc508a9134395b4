/*
 * Implements the rotation, normalizing, projection and text form of a 2D vector. The degree
 * versions convert and hand over to the radian ones, and normalizing leaves a zero vector
 * undivided. toString formats both components through numberText.
 */
#include "vorrel/VorVector.h"

#include "vorrel/VorMath.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace {

// Numbers in the runtime's default text form: whole numbers without a
// decimal point, others in the shortest form that reads back exactly, with an
// exponent only below 1e-6 or from 1e21 on.
std::string numberText(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // Also catches -0, which would otherwise print with a sign.
    if (v == 0) return "0";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    // sci is "[-]d[.ddd]e[+-]xx"
    bool negative = sci[0] == '-';
    if (negative) sci.erase(0, 1);
    size_t e = sci.find('e');
    int exponent = std::stoi(sci.substr(e + 1));
    std::string digits = sci.substr(0, e);
    if (digits.size() > 1) digits.erase(1, 1); // drop the point
    int k = int(digits.size());
    // 1234.5 arrives as 1.2345e+03: digits is 12345, k is 5, n is 4, and the text is 1234.5. For
    // 0.00025 n is -3, which puts three zeros after the point.
    int n = exponent + 1; // position of the decimal point after the first n digits
    std::string out = negative ? "-" : "";
    if (k <= n && n <= 21) {
        out.append(digits).append(size_t(n - k), '0');
    } else if (0 < n && n <= 21) {
        out.append(digits, 0, size_t(n)).append(1, '.').append(digits, size_t(n));
    } else if (-6 < n && n <= 0) {
        out.append("0.").append(size_t(-n), '0').append(digits);
    } else {
        out.append(digits, 0, 1);
        if (k > 1) out.append(1, '.').append(digits, 1);
        out.append(n - 1 >= 0 ? "e+" : "e-").append(std::to_string(std::abs(n - 1)));
    }
    return out;
}

} // namespace

void VorVector::rotate(double a) {
    double c = std::cos(a), s = std::sin(a);
    double nx = x * c - y * s;
    // Needs the old x, so the new one waits in nx.
    y = x * s + y * c;
    x = nx;
}

void VorVector::rotateDeg(double d) {
    rotate(d * std::numbers::pi / 180);
}

double VorVector::angleDeg() const {
    return VorMath::normAngleDeg(std::atan2(y, x) / std::numbers::pi * 180);
}

double VorVector::angle() const {
    return VorMath::normAngle(std::atan2(y, x));
}

void VorVector::rotateAroundDeg(const VorPoint& c, double d) {
    rotateAround(c, d * std::numbers::pi / 180);
}

void VorVector::rotateAround(const VorPoint& c, double a) {
    // c must not be this vector itself, since the subtraction would zero it before it is added
    // back. (3, 1) about (1, 1) by a quarter turn gives (1, 3).
    subtract(c);
    rotate(a);
    add(c);
}

bool VorVector::equal(const VorPoint& v, double eps) const {
    return std::fabs(x - v.x) <= eps && std::fabs(y - v.y) <= eps;
}

void VorVector::trimLength(double max) {
    // max must not be negative, because squaring hides its sign. (6, 8) with max 5: 100 > 25, so
    // (0.6, 0.8) is scaled to (3, 4).
    if (lengthSquare() > max * max) {
        normalizeSelf();
        multiply(max);
    }
}

VorVector VorVector::projectionOnVector(const VorVector& v) const {
    VorVector r = v.normalize();
    r.multiply(projectionOnScalar(v));
    return r;
}

double VorVector::projectionOnScalar(const VorVector& v) const {
    // Negative when the angle between the two exceeds a right angle. v must not be zero: 0 / 0
    // gives NaN.
    return dot(v) / v.length();
}

VorVector VorVector::normalize() const {
    VorVector out;
    normalize(out);
    return out;
}

VorVector& VorVector::normalize(VorVector& out) const {
    // Measured before out is written, so out may be this vector.
    double len = length();
    out.set(x, y);
    if (len != 0) out.divide(len);
    return out;
}

void VorVector::normalizeSelf() {
    double len = length();
    if (len != 0) divide(len);
}

void VorVector::lerpSelf(const VorPoint& v, double t) {
    // t is not limited: 0 stays, 1 arrives and 2 overshoots.
    x += (v.x - x) * t;
    y += (v.y - y) * t;
}

void VorVector::setAsSpeed(double s, double a) {
    x = s * std::cos(a);
    y = s * std::sin(a);
}

void VorVector::abs() {
    x = std::fabs(x);
    y = std::fabs(y);
}

std::string VorVector::toString() const {
    return "{VorVector x:" + numberText(x) + " y:" + numberText(y) + "}";
}
