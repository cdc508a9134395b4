#pragma once
#include "vorrel/VorRect.h"
#include "vorrel/VorVector.h"

#include <optional>
#include <vector>

namespace rt {
class Bitmap;
}

// A polygon whose world vertices are its definition vertices turned by
// `angle` (radians) and moved by the position (pixels). The world list is
// kept up to date after every change unless the polygon is locked between
// beginModify and endModify.
class VorPolygon {
public:
    // The world vertices; read them directly, never resize them.
    std::vector<VorVector> vertex;

    VorPolygon(double x = 0, double y = 0) : _x(x), _y(y) {}
    virtual ~VorPolygon() = default;

    // The rectangle (left, top, width, height), each pair scaled by the scale
    // when one is given; the position becomes (|left|, |top|) of the scaled values.
    void setAsRect(double left, double top, double width, double height, const VorPoint* scale = nullptr);
    void addVertex(double x, double y);
    // Out-of-range indices are ignored.
    void setVertex(int i, double x, double y);
    std::optional<VorPoint> getVertex(int i) const;
    void setPosition(double x, double y);
    // Even-odd rule over the world vertices; an empty polygon holds no point.
    bool isPointCollision(const VorPoint& p) const;
    // The box of the world vertices and the origin, moved by the last
    // rectangle's scaled offset.
    VorRect getBoundsRect() const;
    VorRect& getBoundsRect(VorRect& out) const;
    void beginModify() { _lock = true; }
    void endModify() {
        _lock = false;
        update();
    }
    // Empties both vertex lists; position, angle, offsets and signs stay.
    void clear();
    // Debug drawing in bitmap pixels: an even-odd fill of 0x9FC635 at opacity
    // 0.5 and a 1-pixel line at 0.8 from vertex 0 through every world vertex
    // in order (the fill closes the shape, the line does not).
    void draw(rt::Bitmap& target) const;

    double x() const { return _x; }
    void setX(double v);
    double y() const { return _y; }
    void setY(double v);
    double angle() const { return _angle; }
    void setAngle(double radians);
    int numOfVertex() const { return int(_vertexDef.size()); }

protected:
    double _x, _y;
    double _angle = 0;
    bool _lock = false;
    double _offsetX = 0, _offsetY = 0;
    double _scaleX = 1, _scaleY = 1;
    std::vector<VorVector> _vertexDef;

    // Recomputes the world vertices unless locked.
    virtual void update();
};
