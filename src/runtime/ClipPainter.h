#pragma once
// Draws a frame document straight with cairo when it keeps to the plain SVG the art generator
// writes: paths (M, L, C, Z), rectangles without rounded corners and circles, filled and
// stroked in solid colours, groups, definitions placed with <use>, and matrix, translate and
// rotate transforms. It makes the very cairo calls librsvg makes for that markup, in the same
// order and with the same matrices, so the pixels are the same, and it skips librsvg's reading of
// the text, its tree and its measuring of every element. Anything else (other elements,
// attributes or values, gradients, text, group opacity) makes the document not plain, and the
// caller draws it with librsvg.
#include <memory>
#include <string>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo_matrix cairo_matrix_t;

namespace pugi {
class xml_node;
} // namespace pugi

namespace rt {

class ClipPainter {
public:
    // Reads the document below its root <svg>. The node is only read here, not kept.
    explicit ClipPainter(pugi::xml_node svg);
    ~ClipPainter();
    ClipPainter(const ClipPainter&) = delete;
    ClipPainter& operator=(const ClipPainter&) = delete;

    // Whether every element of the document is drawn here.
    bool plain() const;
    // Draws the element with the id (first of that id in document order) in the user space that
    // cr's matrix sets; false when the document is not plain or has no such element.
    bool paint(cairo_t* cr, const std::string& id) const;
    // Paints the element of each id onto the surface beside it (ARGB32 image surfaces, all of one
    // size, the user space that `matrix` sets on each), giving paint()'s pixels. The frames of an
    // animation repeat their still parts: a path filled or stroked in an opaque colour alike (the
    // same path, settings and matrix) on more than one of the surfaces has its coverage worked out
    // by cairo once, and each surface then takes it through cairo's own arithmetic for an opaque
    // colour's spans, which is what cairo's filling and stroking write. False as paint() is.
    bool paintEach(const std::vector<std::string>& ids, const std::vector<cairo_surface_t*>& surfaces,
                   const cairo_matrix_t& matrix) const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace rt
