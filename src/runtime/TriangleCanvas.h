#pragma once
// A vector canvas that fills lists of triangles with a bitmap texture: each vertex carries a
// texture coordinate (0..1 across the texture), so the picture stretches, turns and squashes
// with the triangles. The texture repeats beyond 0..1 and is sampled smoothed or not. The
// canvas keeps what it was asked to draw, reports its bounds and rasterises it into a bitmap
// itself (a fan of 24 small triangles cost about three times as much through cairo, one fill
// each): an edge that two triangles of a fill share is hard, so that they meet without a seam
// and no pixel is drawn twice, and an outer edge is smoothed over a pixel.
#include "runtime/Bitmap.h"
#include "runtime/Point.h"

#include <memory>
#include <vector>

namespace rt {

struct DoubleRect {
    double x = 0, y = 0, width = 0, height = 0;
};

class TriangleCanvas {
public:
    // Forgets every fill.
    void clear();
    // Starts a fill with the texture (shared, read when drawn).
    void beginTextureFill(std::shared_ptr<const Bitmap> texture, bool repeat = true, bool smooth = true);
    // Adds the triangles (three indices each) of the vertex and texture-coordinate lists to
    // the fill begun last; indices outside the lists and a missing fill add nothing.
    void drawTriangles(const std::vector<Point>& vertices, const std::vector<int>& indices,
                       const std::vector<Point>& uvs);
    void endFill() {}
    // The box of every triangle drawn, in the canvas's own pixels (all zero when empty).
    DoubleRect bounds() const;
    bool empty() const { return _triangles.empty(); }
    // Draws the fills over the bitmap, moved by (dx, dy).
    void drawInto(Bitmap& target, double dx = 0, double dy = 0) const;

private:
    struct Triangle {
        Point p[3];
        Point uv[3];
        size_t fill;
    };
    struct Fill {
        std::shared_ptr<const Bitmap> texture;
        bool repeat, smooth;
    };
    std::vector<Fill> _fills;
    std::vector<Triangle> _triangles;
};

} // namespace rt
