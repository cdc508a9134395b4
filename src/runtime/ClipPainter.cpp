#include "runtime/ClipPainter.h"

#include <cairo.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {

namespace {

constexpr double PI = 3.14159265358979323846;

bool is(const char* a, const char* b) {
    return std::strcmp(a, b) == 0;
}

// SVG numbers separated by whitespace and at most one comma, as path data and transforms write
// them.
struct Numbers {
    const char* p;
    const char* end;

    void skipSpaces() {
        while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v'))
            ++p;
    }
    void skipSeparator() {
        skipSpaces();
        if (p < end && *p == ',') {
            ++p;
            skipSpaces();
        }
    }
    bool startsNumber() const {
        return p < end && (std::isdigit(static_cast<unsigned char>(*p)) || *p == '-' || *p == '+' || *p == '.');
    }
    // The art's numbers ("-2.8", "13.06") have few digits: read in one pass as a whole number of
    // at most 15 digits and a power of ten of at most 22, both exact doubles, one division or
    // product is the correctly rounded value, as strtod gives it, at a fraction of its cost.
    // Anything longer goes to strtod.
    bool number(double& out) {
        if (!startsNumber()) return false;
        static constexpr double TENS[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        const char* q = p;
        bool negative = false;
        if (*q == '-' || *q == '+') negative = *q++ == '-';
        uint64_t m = 0;
        int digits = 0, scale = 0;
        bool any = false, dot = false;
        for (; q < end; ++q) {
            const char c = *q;
            if (c >= '0' && c <= '9') {
                any = true;
                if (dot) --scale;
                if (m == 0 && c == '0') continue; // leading zeros
                if (++digits <= 15) m = m * 10 + uint64_t(c - '0');
            } else if (c == '.' && !dot) {
                dot = true;
            } else {
                break;
            }
        }
        if (!any) return false;
        long exponent = 0;
        if (q < end && (*q == 'e' || *q == 'E')) {
            const char* r = q + 1;
            bool below = false;
            if (r < end && (*r == '-' || *r == '+')) below = *r++ == '-';
            if (r < end && std::isdigit(static_cast<unsigned char>(*r))) {
                while (r < end && std::isdigit(static_cast<unsigned char>(*r))) {
                    if (exponent < 100000) exponent = exponent * 10 + (*r - '0');
                    ++r;
                }
                if (below) exponent = -exponent;
                q = r;
            }
        }
        if (q - p >= 63) return false; // longer than any number the art writes
        if (digits <= 15 && exponent <= 22 && exponent >= -22 && scale + exponent <= 22 && scale + exponent >= -22) {
            const int k = scale + int(exponent);
            double v = double(m);
            v = k < 0 ? v / TENS[-k] : v * TENS[k];
            out = negative ? -v : v;
        } else {
            out = std::strtod(std::string(p, q).c_str(), nullptr);
        }
        p = q;
        return std::isfinite(out);
    }
};

// One path command: MOVE and LINE take a point, CURVE three, CLOSE none.
enum class Op : unsigned char { MOVE, LINE, CURVE, CLOSE };

struct Paint {
    bool on = false;
    double r = 0, g = 0, b = 0, a = 1;
};

// A path's commands and points lie in the painter's shared lists.
struct Shape {
    size_t firstOp = 0, ops = 0, firstPoint = 0;
    Paint fill{true, 0, 0, 0, 1}; // SVG's initial fill: black
    Paint stroke;
    double width = 1;
    cairo_line_cap_t cap = CAIRO_LINE_CAP_BUTT;
    cairo_line_join_t join = CAIRO_LINE_JOIN_MITER;
    // A box in the path's own space that holds all it paints: its points (a curve lies within
    // its control points) and, stroked, as far again as a miter of the limit 4 reaches.
    double left = 0, top = 0, right = -1, bottom = -1;
};

struct Node {
    enum Kind { GROUP, USE, PATH } kind = GROUP;
    int parent = -1;
    bool hasMatrix = false;
    cairo_matrix_t matrix{1, 0, 0, 1, 0, 0};
    std::vector<int> children;
    int shape = -1;      // PATH
    std::string href;    // USE: the id it places
    int target = -1;     // USE: resolved
    bool hasUse = false; // the subtree places some definition
    bool hidden = false; // <defs>: drawn only where placed
};

// A fill or stroke as a surface takes it: the path (the first of the shapes with the same
// commands and points), the matrix and, for a stroke, its settings. The colour is not part of
// it: what a fill or stroke covers does not depend on it.
struct Stamp {
    int shape = -1;
    bool stroke = false;
    double width = 0;
    int cap = 0, join = 0;
    cairo_matrix_t matrix{1, 0, 0, 1, 0, 0};

    bool operator==(const Stamp& o) const {
        return shape == o.shape && stroke == o.stroke && width == o.width && cap == o.cap && join == o.join &&
               std::memcmp(&matrix, &o.matrix, sizeof matrix) == 0;
    }
};

uint64_t mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

uint64_t bitsOf(double v) {
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

struct StampHash {
    size_t operator()(const Stamp& s) const {
        uint64_t h = mix(uint64_t(s.shape), uint64_t(s.stroke) | uint64_t(s.cap) << 1 | uint64_t(s.join) << 4);
        h = mix(h, bitsOf(s.width));
        for (double v : {s.matrix.xx, s.matrix.yx, s.matrix.xy, s.matrix.yy, s.matrix.x0, s.matrix.y0})
            h = mix(h, bitsOf(v));
        return size_t(h);
    }
};

// What a stamp covers, as cairo's scan converter works it out: one byte a pixel over a box of
// the surface.
struct Coverage {
    int uses = 0; // on the run's surfaces, in an opaque colour
    int left = 0; // of those, still to come
    bool made = false;
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<uint8_t> alpha;
};

// cairo's arithmetic for an opaque colour's spans on an ARGB32 surface (its image compositor's
// in-place fill): a pixel wholly covered takes the colour's pixel, one covered by a, the blend
// below, channel pairs at a time, rounded as cairo rounds.
uint32_t mul8x2(uint32_t a, uint8_t b) {
    uint32_t t = (a & 0x00ff00ff) * b + 0x007f007f;
    return ((t + ((t >> 8) & 0x00ff00ff)) >> 8) & 0x00ff00ff;
}
uint32_t add8x2(uint32_t a, uint32_t b) {
    uint32_t t = a + b;
    t |= 0x01000100 - ((t >> 8) & 0x00ff00ff);
    return t & 0x00ff00ff;
}
uint32_t blend(uint32_t src, uint8_t a, uint32_t dst) {
    const uint8_t na = uint8_t(~a);
    return add8x2(mul8x2(src, a), mul8x2(dst, na)) | add8x2(mul8x2(src >> 8, a), mul8x2(dst >> 8, na)) << 8;
}

// "M x y L x y C x1 y1 x2 y2 x y Z", absolute commands only; false on anything else.
bool parsePath(const char* d, std::vector<Op>& ops, std::vector<double>& points) {
    Numbers in{d, d + std::strlen(d)};
    char command = 0;
    bool started = false;
    in.skipSpaces();
    while (in.p < in.end) {
        char c = *in.p;
        if (std::isalpha(static_cast<unsigned char>(c))) {
            if (c != 'M' && c != 'L' && c != 'C' && c != 'Z') return false;
            if (!started && c != 'M') return false;
            started = true;
            ++in.p;
            command = c;
            in.skipSpaces();
            if (c == 'Z') {
                ops.push_back(Op::CLOSE);
                command = 0; // a number right after Z is an error
                continue;
            }
        } else if (!command) {
            return false;
        }
        int count = command == 'C' ? 6 : 2;
        for (int i = 0; i < count; ++i) {
            double v;
            if (i > 0) in.skipSeparator();
            if (!in.number(v)) return false;
            points.push_back(v);
        }
        ops.push_back(command == 'M' ? Op::MOVE : command == 'L' ? Op::LINE : Op::CURVE);
        if (command == 'M') command = 'L'; // more pairs after a move are lines
        in.skipSpaces();
        if (in.p < in.end && *in.p == ',') { // a comma only between numbers
            ++in.p;
            in.skipSpaces();
            if (!in.startsNumber()) return false;
        }
    }
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "none", "#RRGGBB" or "#RGB".
bool parseColour(const char* text, Paint& p) {
    if (is(text, "none")) {
        p.on = false;
        return true;
    }
    size_t n = std::strlen(text);
    if (text[0] != '#' || (n != 7 && n != 4)) return false;
    int v[6];
    for (size_t i = 1; i < n; ++i)
        if ((v[i - 1] = hexDigit(text[i])) < 0) return false;
    int r, g, b;
    if (n == 7) {
        r = v[0] * 16 + v[1], g = v[2] * 16 + v[3], b = v[4] * 16 + v[5];
    } else {
        r = v[0] * 17, g = v[1] * 17, b = v[2] * 17;
    }
    p.on = true;
    p.r = r / 255.0;
    p.g = g / 255.0;
    p.b = b / 255.0;
    return true;
}

bool parseNumber(const char* text, double& out) {
    Numbers in{text, text + std::strlen(text)};
    in.skipSpaces();
    if (!in.number(out)) return false;
    in.skipSpaces();
    return in.p == in.end;
}

// librsvg reads the numbers of properties and transforms in single precision; path data in double.
double single(double v) {
    return double(float(v));
}

// A colour's opacity as librsvg keeps it: a whole step of 255.
double alphaOf(double opacity) {
    return std::round(std::clamp(single(opacity), 0.0, 1.0) * 255.0) / 255.0;
}

// "matrix(a b c d e f)", "translate(x [y])", "rotate(a)" and lists of them.
bool parseTransform(const char* text, cairo_matrix_t& m) {
    Numbers in{text, text + std::strlen(text)};
    cairo_matrix_init_identity(&m);
    in.skipSpaces();
    while (in.p < in.end) {
        const char* name = in.p;
        while (in.p < in.end && std::isalpha(static_cast<unsigned char>(*in.p)))
            ++in.p;
        std::string_view word(name, size_t(in.p - name));
        in.skipSpaces();
        if (in.p >= in.end || *in.p != '(') return false;
        ++in.p;
        in.skipSpaces();
        double v[6];
        int n = 0;
        while (n < 6 && in.startsNumber()) {
            if (!in.number(v[n])) return false;
            v[n] = single(v[n]);
            ++n;
            in.skipSeparator();
        }
        in.skipSpaces();
        if (in.p >= in.end || *in.p != ')') return false;
        ++in.p;
        cairo_matrix_t t;
        if (word == "matrix" && n == 6) {
            cairo_matrix_init(&t, v[0], v[1], v[2], v[3], v[4], v[5]);
        } else if (word == "translate" && (n == 1 || n == 2)) {
            cairo_matrix_init_translate(&t, v[0], n == 2 ? v[1] : 0);
        } else if (word == "rotate" && n == 1) {
            double a = std::fmod(v[0] * (PI / 180.0), 2 * PI);
            if (a < 0) a += 2 * PI;
            double s = std::sin(a), c = std::cos(a);
            cairo_matrix_init(&t, c, s, -s, c, 0, 0);
        } else {
            return false;
        }
        // A later transform of the list applies first.
        cairo_matrix_t r;
        cairo_matrix_multiply(&r, &t, &m);
        m = r;
        in.skipSeparator();
    }
    return true;
}

bool parseCap(const char* text, cairo_line_cap_t& cap) {
    if (is(text, "butt"))
        cap = CAIRO_LINE_CAP_BUTT;
    else if (is(text, "round"))
        cap = CAIRO_LINE_CAP_ROUND;
    else
        return false; // square caps draw zero-length pieces differently
    return true;
}

bool parseJoin(const char* text, cairo_line_join_t& join) {
    if (is(text, "miter"))
        join = CAIRO_LINE_JOIN_MITER;
    else if (is(text, "round"))
        join = CAIRO_LINE_JOIN_ROUND;
    else if (is(text, "bevel"))
        join = CAIRO_LINE_JOIN_BEVEL;
    else
        return false;
    return true;
}

} // namespace

struct ClipPainter::Impl {
    bool plain = true;
    std::vector<Node> nodes;
    std::vector<Shape> shapes;
    std::vector<Op> ops;
    std::vector<double> points;
    std::unordered_map<std::string, int> ids; // the first element of each id

    void fail() { plain = false; }

    // Reads a path's own attribute; false when it is not one (or, with fail(), not plain).
    bool pathAttribute(const char* an, const char* v, Shape& shape, double& fillOpacity, double& strokeOpacity) {
        bool ok;
        switch (an[0]) {
        case 'd':
            if (an[1]) return false;
            shape.firstOp = ops.size();
            shape.firstPoint = points.size();
            ok = parsePath(v, ops, points);
            shape.ops = ops.size() - shape.firstOp;
            break;
        case 'f':
            if (is(an, "fill"))
                ok = parseColour(v, shape.fill);
            else if (is(an, "fill-opacity"))
                ok = parseNumber(v, fillOpacity);
            else
                return false;
            break;
        case 's':
            if (is(an, "stroke"))
                ok = parseColour(v, shape.stroke);
            else if (is(an, "stroke-width"))
                ok = parseNumber(v, shape.width) && (shape.width = single(shape.width)) >= 0;
            else if (is(an, "stroke-linecap"))
                ok = parseCap(v, shape.cap);
            else if (is(an, "stroke-linejoin"))
                ok = parseJoin(v, shape.join);
            else if (is(an, "stroke-opacity"))
                ok = parseNumber(v, strokeOpacity);
            else
                return false;
            break;
        default:
            return false;
        }
        if (!ok) fail();
        return ok;
    }

    // The geometry of a <rect> (x, y, width, height) or a <circle> (cx, cy, r), read as librsvg
    // reads lengths: plain numbers in single precision. Rounded corners and lengths with units are
    // left to librsvg.
    struct Geometry {
        enum Kind { NONE, RECT, CIRCLE } kind = NONE;
        double x = 0, y = 0, width = -1, height = -1; // RECT
        double cx = 0, cy = 0, r = -1;                // CIRCLE
    };

    // Reads a rect's or circle's own attribute; false when it is not one (or, with fail(), not plain).
    bool geometryAttribute(const char* an, const char* v, Geometry& g) {
        double* target = nullptr;
        if (g.kind == Geometry::RECT) {
            if (is(an, "x"))
                target = &g.x;
            else if (is(an, "y"))
                target = &g.y;
            else if (is(an, "width"))
                target = &g.width;
            else if (is(an, "height"))
                target = &g.height;
            else if (is(an, "rx") || is(an, "ry")) {
                double r;
                if (!parseNumber(v, r) || r != 0) fail(); // rounded corners
                return plain;
            }
        } else {
            if (is(an, "cx"))
                target = &g.cx;
            else if (is(an, "cy"))
                target = &g.cy;
            else if (is(an, "r"))
                target = &g.r;
        }
        if (!target) return false;
        if (!parseNumber(v, *target)) return fail(), false;
        *target = single(*target);
        return true;
    }

    // The path librsvg makes of a rect (four sides from its top left corner) or a circle (four
    // quarter curves from its rightmost point, clockwise). Without an area it draws nothing, which
    // is left to librsvg.
    void geometryPath(const Geometry& g, Shape& shape) {
        shape.firstOp = ops.size();
        shape.firstPoint = points.size();
        if (g.kind == Geometry::RECT) {
            if (!(g.width > 0 && g.height > 0)) return fail();
            const double x0 = g.x, y0 = g.y, x1 = g.x + g.width, y1 = g.y + g.height;
            ops.insert(ops.end(), {Op::MOVE, Op::LINE, Op::LINE, Op::LINE, Op::LINE, Op::CLOSE});
            points.insert(points.end(), {x0, y0, x1, y0, x1, y1, x0, y1, x0, y0});
        } else {
            if (!(g.r > 0)) return fail();
            // a quarter circle's control points lie this far along the tangents, in radii
            constexpr double K = 0.5522847498;
            const double cx = g.cx, cy = g.cy, r = g.r, k = K * r;
            ops.insert(ops.end(), {Op::MOVE, Op::CURVE, Op::CURVE, Op::CURVE, Op::CURVE, Op::CLOSE});
            points.insert(points.end(), {cx + r, cy,                                          //
                                         cx + r, cy + k, cx + k, cy + r, cx, cy + r,          //
                                         cx - k, cy + r, cx - r, cy + k, cx - r, cy,          //
                                         cx - r, cy - k, cx - k, cy - r, cx, cy - r,          //
                                         cx + k, cy - r, cx + r, cy - k, cx + r, cy});
        }
        shape.ops = ops.size() - shape.firstOp;
    }

    void measure(Shape& shape) const {
        if (!shape.ops) return;
        // the path's points are the last read
        const double* p = points.data() + shape.firstPoint;
        const double* end = points.data() + points.size();
        if (p == end) return;
        shape.left = shape.right = p[0];
        shape.top = shape.bottom = p[1];
        for (; p + 1 < end; p += 2) {
            shape.left = std::min(shape.left, p[0]);
            shape.right = std::max(shape.right, p[0]);
            shape.top = std::min(shape.top, p[1]);
            shape.bottom = std::max(shape.bottom, p[1]);
        }
        if (shape.stroke.on) {
            const double reach = 2 * shape.width;
            shape.left -= reach;
            shape.top -= reach;
            shape.right += reach;
            shape.bottom += reach;
        }
    }

    // Reads an element below the root (or the root itself with parent -1).
    int read(pugi::xml_node n, int parent, bool inDefs) {
        if (!plain) return -1;
        const char* name = n.name();
        Node node;
        node.parent = parent;
        double fillOpacity = 1, strokeOpacity = 1;
        Shape shape;
        Geometry geometry;
        const bool root = parent < 0;
        if (root) {
            if (!is(name, "svg")) return fail(), -1;
        } else if (is(name, "g") || is(name, "defs")) {
            node.kind = Node::GROUP;
        } else if (is(name, "use")) {
            node.kind = Node::USE;
        } else if (is(name, "path")) {
            node.kind = Node::PATH;
        } else if (is(name, "rect") || is(name, "circle")) {
            node.kind = Node::PATH;
            geometry.kind = is(name, "rect") ? Geometry::RECT : Geometry::CIRCLE;
        } else {
            return fail(), -1;
        }
        const bool defs = is(name, "defs");
        const char* id = nullptr;
        for (auto a : n.attributes()) {
            const char* an = a.name();
            const char* v = a.value();
            if (geometry.kind != Geometry::NONE) {
                if (an[0] == 'd' && !an[1]) return fail(), -1; // a path's data on another shape
                if (geometryAttribute(an, v, geometry)) continue;
                if (!plain) return -1;
            }
            if (node.kind == Node::PATH && pathAttribute(an, v, shape, fillOpacity, strokeOpacity)) continue;
            if (!plain) return -1;
            if (is(an, "id")) {
                id = v;
            } else if (is(an, "class")) {
                // no style sheet reaches a plain document, so a class paints nothing
            } else if (root) {
                if (is(an, "overflow")) {
                    if (!is(v, "visible")) return fail(), -1;
                } else if (!is(an, "xmlns") && std::strncmp(an, "xmlns:", 6) != 0 && !is(an, "width") &&
                           !is(an, "height") && !is(an, "viewBox")) {
                    return fail(), -1;
                }
            } else if (is(an, "transform") && !defs) {
                if (!parseTransform(v, node.matrix)) return fail(), -1;
                node.hasMatrix = true;
            } else if (node.kind == Node::USE && (is(an, "xlink:href") || is(an, "href"))) {
                if (v[0] != '#' || !v[1]) return fail(), -1;
                node.href = v + 1;
            } else {
                return fail(), -1;
            }
        }
        if (node.kind == Node::USE && node.href.empty()) return fail(), -1;
        int index = int(nodes.size());
        if (geometry.kind != Geometry::NONE) {
            geometryPath(geometry, shape);
            if (!plain) return -1;
        }
        if (node.kind == Node::PATH) {
            shape.fill.a = alphaOf(fillOpacity);
            shape.stroke.a = alphaOf(strokeOpacity);
            measure(shape);
            node.shape = int(shapes.size());
            shapes.push_back(std::move(shape));
        }
        node.hidden = defs;
        nodes.push_back(std::move(node));
        if (id) ids.emplace(id, index);
        for (auto c : n.children()) {
            if (c.type() == pugi::node_pcdata) {
                // white space between elements; any other text belongs to no drawn element here
                for (const char* p = c.value(); *p; ++p)
                    if (!std::isspace(static_cast<unsigned char>(*p))) return fail(), -1;
                continue;
            }
            if (c.type() == pugi::node_comment) continue;
            if (c.type() != pugi::node_element) return fail(), -1;
            if (nodes[size_t(index)].kind != Node::GROUP) return fail(), -1; // a path or use holds nothing
            int k = read(c, index, inDefs || defs);
            if (k < 0) return -1;
            nodes[size_t(index)].children.push_back(k);
            if (nodes[size_t(k)].hasUse || nodes[size_t(k)].kind == Node::USE) nodes[size_t(index)].hasUse = true;
        }
        return index;
    }

    // Every <use> finds a group or path that places nothing itself, so no placing can loop.
    void resolve() {
        for (auto& n : nodes) {
            if (n.kind != Node::USE) continue;
            auto it = ids.find(n.href);
            if (it == ids.end()) return fail();
            const Node& t = nodes[size_t(it->second)];
            if (t.hasUse || t.kind == Node::USE || it->second == 0) return fail();
            n.target = it->second;
        }
    }

    // What the drawing has set on the context, so that a setting is made only when it changes
    // (making it again leaves the context as it was).
    struct Run;
    struct State {
        cairo_matrix_t matrix{};
        bool hasMatrix = false;
        double width = -1;
        int cap = -1, join = -1;
        Run* run = nullptr; // painting one of paintEach's surfaces
        // The pixels of the surface: a shape whose box lies wholly outside paints none of them
        // and is skipped before cairo builds its path (a small part of a large drawing).
        bool bounded = false;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };

    // paintEach's coverage: counted over every surface's drawing first, then worked out on a
    // scratch surface of the same size the first time a stamp is used and taken by every use.
    struct Run {
        bool counting = true;
        int width = 0, height = 0;
        std::vector<int> firstOfShape; // for each shape, the first shape of the same path
        std::unordered_map<Stamp, Coverage, StampHash> stamps;
        std::vector<Coverage*> order; // each opaque fill's and stroke's stamp, in drawing order
        size_t next = 0;
        cairo_surface_t* target = nullptr;
        cairo_surface_t* scratch = nullptr; // A8, clear but while a coverage is worked out
        cairo_t* scratchCr = nullptr;
        cairo_surface_t* dot = nullptr; // 1 x 1: an opaque colour's pixel as cairo writes it
        cairo_t* dotCr = nullptr;
        std::unordered_map<uint64_t, uint32_t> pixels;

        ~Run() {
            if (scratchCr) cairo_destroy(scratchCr);
            if (scratch) cairo_surface_destroy(scratch);
            if (dotCr) cairo_destroy(dotCr);
            if (dot) cairo_surface_destroy(dot);
        }
    };

    size_t pointCount(const Shape& s) const {
        size_t n = 0;
        for (size_t i = 0; i < s.ops; ++i)
            n += ops[s.firstOp + i] == Op::CURVE ? 6 : ops[s.firstOp + i] == Op::CLOSE ? 0 : 2;
        return n;
    }

    // Shapes of the same commands and points share the first of them.
    std::vector<int> firstOfShapes() const {
        std::vector<int> first(shapes.size());
        std::unordered_map<uint64_t, std::vector<int>> seen;
        for (size_t i = 0; i < shapes.size(); ++i) {
            const Shape& s = shapes[i];
            const size_t points = pointCount(s);
            uint64_t h = s.ops;
            for (size_t k = 0; k < s.ops; ++k)
                h = mix(h, uint64_t(ops[s.firstOp + k]));
            for (size_t k = 0; k < points; ++k)
                h = mix(h, bitsOf(this->points[s.firstPoint + k]));
            first[i] = int(i);
            auto& candidates = seen[h];
            for (int c : candidates) {
                const Shape& o = shapes[size_t(c)];
                if (o.ops == s.ops &&
                    std::memcmp(&ops[o.firstOp], &ops[s.firstOp], s.ops * sizeof(Op)) == 0 &&
                    std::memcmp(&this->points[o.firstPoint], &this->points[s.firstPoint],
                                points * sizeof(double)) == 0) {
                    first[i] = c;
                    break;
                }
            }
            if (first[i] == int(i)) candidates.push_back(int(i));
        }
        return first;
    }

    void appendPath(cairo_t* cr, const Shape& s) const {
        const double* p = points.data() + s.firstPoint;
        const Op* op = ops.data() + s.firstOp;
        for (const Op* end = op + s.ops; op < end; ++op) {
            switch (*op) {
            case Op::MOVE:
                cairo_move_to(cr, p[0], p[1]);
                p += 2;
                break;
            case Op::LINE:
                cairo_line_to(cr, p[0], p[1]);
                p += 2;
                break;
            case Op::CURVE:
                cairo_curve_to(cr, p[0], p[1], p[2], p[3], p[4], p[5]);
                p += 6;
                break;
            case Op::CLOSE:
                cairo_close_path(cr);
                break;
            }
        }
    }

    // The coverage of an opaque fill or stroke that more than one of the run's surfaces take;
    // null for one drawn straight.
    Coverage* coverage(Run& run, const Shape& s, const cairo_matrix_t& m, bool stroke) const {
        const Paint& paint = stroke ? s.stroke : s.fill;
        if (paint.a != 1) return nullptr; // cairo blends other colours another way
        if (!run.counting) {
            // The drawing asks in the order the count did.
            if (run.next >= run.order.size()) return nullptr;
            Coverage* c = run.order[run.next++];
            return c->uses >= 2 && c->left > 0 ? c : nullptr;
        }
        Stamp key;
        key.shape = run.firstOfShape[size_t(&s - shapes.data())];
        key.stroke = stroke;
        if (stroke) key.width = s.width, key.cap = int(s.cap), key.join = int(s.join);
        key.matrix = m;
        Coverage& c = run.stamps[key];
        ++c.uses, ++c.left;
        run.order.push_back(&c);
        return nullptr;
    }

    // Fills or strokes the shape on the scratch surface, as drawShape does on the target, and
    // keeps what it covers. Nothing can be covered outside the points' box grown by the stroke's
    // reach: half its width, four times that at a miter (the miter limit), and more than any
    // error of flattening.
    void make(Run& run, Coverage& c, const Shape& s, const cairo_matrix_t& m, bool stroke) const {
        cairo_t* cr = run.scratchCr;
        cairo_set_matrix(cr, &m);
        if (stroke) {
            cairo_set_line_width(cr, s.width);
            cairo_set_line_cap(cr, s.cap);
            cairo_set_line_join(cr, s.join);
        }
        appendPath(cr, s);
        if (stroke)
            cairo_stroke(cr);
        else
            cairo_fill(cr);
        cairo_surface_flush(run.scratch);
        double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
        const double* p = points.data() + s.firstPoint;
        for (size_t k = 0, n = pointCount(s); k < n; k += 2) {
            double x = m.xx * p[k] + m.xy * p[k + 1] + m.x0, y = m.yx * p[k] + m.yy * p[k + 1] + m.y0;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
        double reach = 2;
        if (stroke)
            reach += s.width / 2 * (s.join == CAIRO_LINE_JOIN_MITER ? 4 : 1) *
                     std::sqrt(m.xx * m.xx + m.yx * m.yx + m.xy * m.xy + m.yy * m.yy);
        auto clampTo = [](double v, int most) { return int(std::clamp(v, 0.0, double(most))); };
        const int bx0 = clampTo(std::floor(x0 - reach), run.width), bx1 = clampTo(std::ceil(x1 + reach), run.width);
        const int by0 = clampTo(std::floor(y0 - reach), run.height), by1 = clampTo(std::ceil(y1 + reach), run.height);
        unsigned char* data = cairo_image_surface_get_data(run.scratch);
        const int stride = cairo_image_surface_get_stride(run.scratch);
        // The covered box within it.
        int cx0 = bx1, cx1 = bx0, cy0 = by1, cy1 = by0;
        for (int y = by0; y < by1; ++y) {
            const unsigned char* row = data + size_t(y) * size_t(stride);
            int a = bx0, b = bx1;
            while (a < b && !row[a])
                ++a;
            if (a == b) continue;
            while (!row[b - 1])
                --b;
            cx0 = std::min(cx0, a), cx1 = std::max(cx1, b), cy0 = std::min(cy0, y), cy1 = y + 1;
        }
        c.made = true;
        if (cx0 < cx1) {
            c.x = cx0, c.y = cy0, c.width = cx1 - cx0, c.height = cy1 - cy0;
            c.alpha.resize(size_t(c.width) * size_t(c.height));
            for (int y = 0; y < c.height; ++y)
                std::memcpy(&c.alpha[size_t(y) * size_t(c.width)], data + size_t(cy0 + y) * size_t(stride) + cx0,
                            size_t(c.width));
        }
        for (int y = by0; y < by1; ++y)
            std::memset(data + size_t(y) * size_t(stride) + bx0, 0, size_t(bx1 - bx0));
        cairo_surface_mark_dirty(run.scratch);
    }

    // The pixel cairo writes for an opaque colour where a fill covers a pixel whole.
    uint32_t pixelOf(Run& run, const Paint& paint) const {
        const uint64_t key = mix(mix(bitsOf(paint.r), bitsOf(paint.g)), bitsOf(paint.b));
        auto it = run.pixels.find(key);
        if (it != run.pixels.end()) return it->second;
        cairo_set_source_rgba(run.dotCr, paint.r, paint.g, paint.b, 1);
        cairo_rectangle(run.dotCr, 0, 0, 1, 1);
        cairo_fill(run.dotCr);
        cairo_surface_flush(run.dot);
        uint32_t pixel;
        std::memcpy(&pixel, cairo_image_surface_get_data(run.dot), sizeof pixel);
        run.pixels.emplace(key, pixel);
        return pixel;
    }

    void lay(Run& run, Coverage& c, const Shape& s, const cairo_matrix_t& m, bool stroke) const {
        if (!c.made) make(run, c, s, m, stroke);
        if (c.width > 0) {
            const uint32_t pixel = pixelOf(run, stroke ? s.stroke : s.fill);
            cairo_surface_flush(run.target);
            unsigned char* data = cairo_image_surface_get_data(run.target);
            const int stride = cairo_image_surface_get_stride(run.target);
            for (int y = 0; y < c.height; ++y) {
                uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(c.y + y) * size_t(stride)) + c.x;
                const uint8_t* a = &c.alpha[size_t(y) * size_t(c.width)];
                for (int x = 0; x < c.width; ++x)
                    if (a[x]) row[x] = a[x] == 0xff ? pixel : blend(pixel, a[x], row[x]);
            }
            cairo_surface_mark_dirty_rectangle(run.target, c.x, c.y, c.width, c.height);
        }
        if (--c.left == 0) {
            c.alpha.clear();
            c.alpha.shrink_to_fit();
        }
    }

    // Where the element with the id lies: its index and the matrix its ancestors set in outer.
    bool place(const std::string& id, const cairo_matrix_t& outer, int& index, cairo_matrix_t& m) const;

    // Whether the shape's box, through the matrix, lies wholly outside the surface; a pixel of
    // antialiasing is allowed for.
    static bool outside(const Shape& s, const cairo_matrix_t& m, const State& state) {
        if (!state.bounded) return false;
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        for (double x : {s.left, s.right})
            for (double y : {s.top, s.bottom}) {
                const double dx = m.xx * x + m.xy * y + m.x0, dy = m.yx * x + m.yy * y + m.y0;
                x0 = std::min(x0, dx), x1 = std::max(x1, dx);
                y0 = std::min(y0, dy), y1 = std::max(y1, dy);
            }
        return x1 + 1 <= state.x0 || x0 - 1 >= state.x1 || y1 + 1 <= state.y0 || y0 - 1 >= state.y1;
    }

    void draw(cairo_t* cr, int index, const cairo_matrix_t& outer, State& state) const {
        const Node& n = nodes[size_t(index)];
        if (n.hidden) return;
        cairo_matrix_t m = outer;
        if (n.hasMatrix) cairo_matrix_multiply(&m, &n.matrix, &outer);
        switch (n.kind) {
        case Node::GROUP:
            for (int c : n.children)
                draw(cr, c, m, state);
            break;
        case Node::USE:
            draw(cr, n.target, m, state);
            break;
        case Node::PATH:
            drawShape(cr, shapes[size_t(n.shape)], m, state);
            break;
        }
    }

    // As librsvg draws a path: its matrix, the stroke's settings, the path, the fill and then the
    // stroke, each over the same path. The antialiasing, miter limit, dashes and fill rule are
    // set once for the whole drawing.
    // In paintEach's run a fill or stroke that several surfaces take alike is laid down from its
    // coverage instead, in the same order.
    void drawShape(cairo_t* cr, const Shape& s, const cairo_matrix_t& m, State& state) const {
        if (!s.ops || (!s.fill.on && !s.stroke.on)) return;
        if (outside(s, m, state)) return;
        const bool strokes = s.stroke.on && s.width > 0;
        Coverage* fillCoverage = nullptr;
        Coverage* strokeCoverage = nullptr;
        if (Run* run = state.run) {
            if (s.fill.on) fillCoverage = coverage(*run, s, m, false);
            if (strokes) strokeCoverage = coverage(*run, s, m, true);
            if (run->counting) return;
        }
        const bool straight = (s.fill.on && !fillCoverage) || (strokes && !strokeCoverage);
        if (straight) {
            if (!state.hasMatrix || std::memcmp(&state.matrix, &m, sizeof m) != 0) {
                cairo_set_matrix(cr, &m);
                state.matrix = m;
                state.hasMatrix = true;
            }
            if (s.stroke.on) {
                if (state.width != s.width) cairo_set_line_width(cr, state.width = s.width);
                if (state.cap != int(s.cap)) cairo_set_line_cap(cr, s.cap), state.cap = int(s.cap);
                if (state.join != int(s.join)) cairo_set_line_join(cr, s.join), state.join = int(s.join);
            }
            appendPath(cr, s);
        }
        if (fillCoverage) {
            lay(*state.run, *fillCoverage, s, m, false);
        } else if (s.fill.on) {
            cairo_set_source_rgba(cr, s.fill.r, s.fill.g, s.fill.b, s.fill.a);
            cairo_fill_preserve(cr);
        }
        if (strokeCoverage) {
            lay(*state.run, *strokeCoverage, s, m, true);
        } else if (strokes) {
            cairo_set_source_rgba(cr, s.stroke.r, s.stroke.g, s.stroke.b, s.stroke.a);
            cairo_stroke_preserve(cr);
        }
        if (straight) cairo_new_path(cr);
    }
};

ClipPainter::ClipPainter(pugi::xml_node svg) : _impl(std::make_unique<Impl>()) {
    if (_impl->read(svg, -1, false) < 0) _impl->fail();
    if (_impl->plain) _impl->resolve();
    if (!_impl->plain) {
        _impl->nodes.clear();
        _impl->shapes.clear();
        _impl->ops.clear();
        _impl->points.clear();
        _impl->ids.clear();
    }
}

ClipPainter::~ClipPainter() = default;

bool ClipPainter::plain() const {
    return _impl->plain;
}

namespace {
// The settings librsvg makes once for a whole drawing.
void startDrawing(cairo_t* cr) {
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    cairo_set_miter_limit(cr, 4);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
}
} // namespace

bool ClipPainter::Impl::place(const std::string& id, const cairo_matrix_t& outer, int& index,
                              cairo_matrix_t& m) const {
    auto it = ids.find(id);
    if (it == ids.end()) return false;
    index = it->second;
    // The element's ancestors' transforms, outermost first.
    std::vector<int> chain;
    for (int k = nodes[size_t(index)].parent; k >= 0; k = nodes[size_t(k)].parent)
        chain.push_back(k);
    m = outer;
    for (auto k = chain.rbegin(); k != chain.rend(); ++k) {
        const Node& n = nodes[size_t(*k)];
        if (n.hasMatrix) {
            cairo_matrix_t r;
            cairo_matrix_multiply(&r, &n.matrix, &m);
            m = r;
        }
    }
    return true;
}

bool ClipPainter::paint(cairo_t* cr, const std::string& id) const {
    if (!_impl->plain) return false;
    cairo_matrix_t outer, m;
    cairo_get_matrix(cr, &outer);
    int index;
    if (!_impl->place(id, outer, index, m)) return false;
    cairo_save(cr);
    startDrawing(cr);
    Impl::State state;
    cairo_surface_t* target = cairo_get_target(cr);
    if (cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE) {
        double ox = 0, oy = 0;
        cairo_surface_get_device_offset(target, &ox, &oy);
        state.bounded = true;
        state.x0 = -ox;
        state.y0 = -oy;
        state.x1 = cairo_image_surface_get_width(target) - ox;
        state.y1 = cairo_image_surface_get_height(target) - oy;
    }
    _impl->draw(cr, index, m, state);
    cairo_restore(cr);
    return true;
}

bool ClipPainter::paintEach(const std::vector<std::string>& ids, const std::vector<cairo_surface_t*>& surfaces,
                            const cairo_matrix_t& matrix) const {
    if (!_impl->plain || ids.size() != surfaces.size()) return false;
    std::vector<std::pair<int, cairo_matrix_t>> placed(ids.size());
    for (size_t i = 0; i < ids.size(); ++i)
        if (!_impl->place(ids[i], matrix, placed[i].first, placed[i].second)) return false;
    if (ids.empty()) return true;
    Impl::Run run;
    run.width = cairo_image_surface_get_width(surfaces[0]);
    run.height = cairo_image_surface_get_height(surfaces[0]);
    for (cairo_surface_t* s : surfaces)
        if (cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32 ||
            cairo_image_surface_get_width(s) != run.width || cairo_image_surface_get_height(s) != run.height)
            return false;
    run.firstOfShape = _impl->firstOfShapes();
    for (const auto& [index, m] : placed) {
        Impl::State state;
        state.run = &run;
        _impl->draw(nullptr, index, m, state);
    }
    run.counting = false;
    run.scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, run.width, run.height);
    run.scratchCr = cairo_create(run.scratch);
    startDrawing(run.scratchCr);
    cairo_set_source_rgb(run.scratchCr, 0, 0, 0);
    run.dot = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    run.dotCr = cairo_create(run.dot);
    for (size_t i = 0; i < ids.size(); ++i) {
        cairo_t* cr = cairo_create(surfaces[i]);
        cairo_set_matrix(cr, &matrix);
        startDrawing(cr);
        run.target = surfaces[i];
        Impl::State state;
        state.run = &run;
        _impl->draw(cr, placed[i].first, placed[i].second, state);
        cairo_destroy(cr);
        cairo_surface_flush(surfaces[i]);
    }
    return true;
}

} // namespace rt
