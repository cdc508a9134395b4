#pragma once
#include "vorrel/VorPoint.h"

#include <string>

// A point with vector operations. Angles in radians unless the name ends in
// Deg; a positive angle turns clockwise on screen (y grows downwards).
// Every operation works in place unless it names a result.
class VorVector : public VorPoint {
public:
    VorVector(double x = 0, double y = 0) : VorPoint(x, y) {}

    double lengthSquare() const { return x * x + y * y; }
    void rotate(double a);
    void rotateDeg(double d);
    // atan2(y, x) wrapped once into [0, 360).
    double angleDeg() const;
    // atan2(y, x) wrapped once into [0, 2*pi).
    double angle() const;
    // Turns the vector, read as a point, about the point c.
    void rotateAroundDeg(const VorPoint& c, double d);
    void rotateAround(const VorPoint& c, double a);
    void copy(const VorPoint& v) { copyPoint(v); }
    void set(double nx, double ny) { setPoint(nx, ny); }
    void add(const VorPoint& v) {
        x += v.x;
        y += v.y;
    }
    void subtract(const VorPoint& v) {
        x -= v.x;
        y -= v.y;
    }
    void multiply(double k) { mult(k); }
    // Both components within eps of v's (inclusive).
    bool equal(const VorPoint& v, double eps = 0.00001) const;
    // Shortens the vector to max when it is longer; shorter ones stay.
    void trimLength(double max);
    VorVector projectionOnVector(const VorVector& v) const;
    double projectionOnScalar(const VorVector& v) const;
    double dot(const VorPoint& v) const { return x * v.x + y * v.y; }
    // The unit vector of this one; a zero vector is given back unchanged.
    VorVector normalize() const;
    VorVector& normalize(VorVector& out) const;
    void normalizeSelf();
    void lerpSelf(const VorPoint& v, double t);
    // Speed s in the direction a (radians).
    void setAsSpeed(double s, double a);
    void abs();
    // "{VorVector x:1 y:2.5}"
    std::string toString() const;
};
