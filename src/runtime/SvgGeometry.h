#pragma once
// The little SVG geometry the clip reader needs: transforms, lengths and the boxes of shapes.
#include "runtime/Bitmap.h"
#include "runtime/ClipBox.h"

#include <optional>
#include <string>

namespace rt {

class SvgGeometry {
public:
    SvgGeometry() = delete;

    // Parses a transform list ("translate(10 5) rotate(30) matrix(...)"); nullopt when malformed.
    static std::optional<Matrix> parseTransform(const std::string& text);
    // A length in pixels ("12", "12px", "1.5e1"); nullopt when it is not a plain number.
    static std::optional<double> parseLength(const std::string& text);
    // The box of a path's geometry (control points of curves do not count; arcs are sampled);
    // nullopt when the data is malformed. An empty text gives an empty box.
    static std::optional<ClipBox> pathBox(const std::string& d);
    // The box of a points list (polyline, polygon); nullopt when malformed.
    static std::optional<ClipBox> pointsBox(const std::string& points);
    // The box of b transformed by m (the box of its four transformed corners).
    static ClipBox transformBox(const ClipBox& b, const Matrix& m);
    static void apply(const Matrix& m, double x, double y, double& ox, double& oy) {
        ox = m.a * x + m.c * y + m.tx;
        oy = m.b * x + m.d * y + m.ty;
    }
    // m1 then m2 for points: result(p) = m2(m1(p)).
    static Matrix multiply(const Matrix& m1, const Matrix& m2);
};

} // namespace rt
