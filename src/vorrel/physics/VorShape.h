#pragma once
// One shape of a body, in pixels and degrees. A shape made for a body remembers
// it, and a change to the shape rebuilds all of that body's shapes.
#include "vorrel/VorPoint.h"
#include "vorrel/physics/VorEngine.h"

#include <cstdint>
#include <vector>

class VorBody;

class VorShape {
public:
    static constexpr uint32_t BOX = 1;          // centred on the body, unturned
    static constexpr uint32_t CIRCLE = 2;       // `radius` around `offset`
    static constexpr uint32_t POLYGON = 3;      // convex, 3 to 8 `vertices` relative to the body
    static constexpr uint32_t ORIENTED_BOX = 4; // centred on `offset`, turned by `angle`

    ~VorShape();

    // Makes the engine shape on b's engine body and remembers b as the parent.
    // A half size of 0 or less becomes 20 (40 pixels). Null when b has no engine
    // body or the polygon is unusable (logged).
    VorEngineShape* makeShape(VorBody* b);
    // Appends a vertex (pixels, relative to the body) and rebuilds.
    void addVertex(const VorPoint& p);
    // Removes vertex i when it exists and rebuilds.
    void removeVertex(int i);
    // Kind, size, offset, density, friction and restitution of s.
    void copyAttr(const VorShape& s);
    // Rebuilds the parent body's shapes.
    void updateShapes();

    bool isSensor() const { return _isSensor; }
    void setIsSensor(bool v);
    double density() const { return _density; }
    void setDensity(double v);
    double friction() const { return _friction; }
    void setFriction(double v);
    double restitution() const { return _restitution; }
    void setRestitution(double v);
    double radius() const { return _radius; }
    void setRadius(double v);
    // Full sizes in pixels.
    double width() const { return _width * 2; }
    void setWidth(double v);
    double height() const { return _height * 2; }
    void setHeight(double v);
    // Pixels; changing the point in place does not rebuild.
    VorPoint& offset() { return _offset; }
    const VorPoint& offset() const { return _offset; }
    void setOffset(const VorPoint& p);
    // Degrees, relative to the body (oriented boxes).
    double angle() const { return _angle; }
    void setAngle(double v);
    uint32_t kind() const { return _kind; }
    void setKind(uint32_t v);
    const std::vector<VorPoint>& vertices() const { return _vertices; }

    VorBody* _parent = nullptr;

private:
    uint32_t _kind = BOX;
    bool _isSensor = false;
    double _density = 1;
    double _friction = 0;
    double _restitution = 0;
    double _radius = 0;
    double _width = 10, _height = 10; // half sizes
    double _angle = 0;
    std::vector<VorPoint> _vertices;
    VorPoint _offset;
};
