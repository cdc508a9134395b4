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
    bool number(double& out) {
        if (!startsNumber()) return false;
        const char* q = p;
        char buf[64];
        size_t n = 0;
        auto put = [&](char c) {
            if (n + 1 < sizeof buf) buf[n++] = c;
        };
        if (*q == '-' || *q == '+') put(*q++);
        bool digits = false, dot = false;
        while (q < end && (std::isdigit(static_cast<unsigned char>(*q)) || (*q == '.' && !dot))) {
            if (*q == '.')
                dot = true;
            else
                digits = true;
            put(*q++);
        }
        if (!digits) return false;
        if (q < end && (*q == 'e' || *q == 'E')) {
            const char* r = q + 1;
            if (r < end && (*r == '-' || *r == '+')) ++r;
            if (r < end && std::isdigit(static_cast<unsigned char>(*r))) {
                put('e');
                for (const char* s = q + 1; s < r; ++s)
                    put(*s);
                while (r < end && std::isdigit(static_cast<unsigned char>(*r)))
                    put(*r++);
                q = r;
            }
        }
        if (n + 1 >= sizeof buf) return false; // longer than any number the art writes
        buf[n] = '\0';
        if (!shortDecimal(buf, out)) out = std::strtod(buf, nullptr);
        p = q;
        return std::isfinite(out);
    }

    // The art's numbers ("-2.8", "13.06") have few digits: as a whole number of at most 15
    // digits and a power of ten of at most 22, both exact doubles, one division or product is
    // the correctly rounded value, as strtod gives it, at a fraction of its cost.
    static bool shortDecimal(const char* s, double& out) {
        static constexpr double TENS[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        bool negative = *s == '-';
        if (*s == '-' || *s == '+') ++s;
        uint64_t m = 0;
        int digits = 0, scale = 0;
        bool fraction = false;
        for (; *s && *s != 'e'; ++s) {
            if (*s == '.') {
                fraction = true;
                continue;
            }
            if (m == 0 && *s == '0') {
                if (fraction) --scale;
                continue;
            }
            if (++digits > 15) return false;
            m = m * 10 + uint64_t(*s - '0');
            if (fraction) --scale;
        }
        if (*s == 'e') {
            char* end = nullptr;
            long e = std::strtol(s + 1, &end, 10);
            if (e > 22 || e < -22) return false;
            scale += int(e);
        }
        if (scale < -22 || scale > 22) return false;
        double v = double(m);
        v = scale < 0 ? v / TENS[-scale] : v * TENS[scale];
        out = negative ? -v : v;
        return true;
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

    // Reads an element below the root (or the root itself with parent -1).
    int read(pugi::xml_node n, int parent, bool inDefs) {
        if (!plain) return -1;
        const char* name = n.name();
        Node node;
        node.parent = parent;
        double fillOpacity = 1, strokeOpacity = 1;
        Shape shape;
        const bool root = parent < 0;
        if (root) {
            if (!is(name, "svg")) return fail(), -1;
        } else if (is(name, "g") || is(name, "defs")) {
            node.kind = Node::GROUP;
        } else if (is(name, "use")) {
            node.kind = Node::USE;
        } else if (is(name, "path")) {
            node.kind = Node::PATH;
        } else {
            return fail(), -1;
        }
        const bool defs = is(name, "defs");
        const char* id = nullptr;
        for (auto a : n.attributes()) {
            const char* an = a.name();
            const char* v = a.value();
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
        if (node.kind == Node::PATH) {
            shape.fill.a = alphaOf(fillOpacity);
            shape.stroke.a = alphaOf(strokeOpacity);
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
    struct State {
        cairo_matrix_t matrix{};
        bool hasMatrix = false;
        double width = -1;
        int cap = -1, join = -1;
    };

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
    void drawShape(cairo_t* cr, const Shape& s, const cairo_matrix_t& m, State& state) const {
        if (!s.ops || (!s.fill.on && !s.stroke.on)) return;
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
        if (s.fill.on) {
            cairo_set_source_rgba(cr, s.fill.r, s.fill.g, s.fill.b, s.fill.a);
            cairo_fill_preserve(cr);
        }
        if (s.stroke.on && s.width > 0) {
            cairo_set_source_rgba(cr, s.stroke.r, s.stroke.g, s.stroke.b, s.stroke.a);
            cairo_stroke_preserve(cr);
        }
        cairo_new_path(cr);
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

bool ClipPainter::paint(cairo_t* cr, const std::string& id) const {
    if (!_impl->plain) return false;
    auto it = _impl->ids.find(id);
    if (it == _impl->ids.end()) return false;
    // The element's ancestors' transforms, outermost first.
    std::vector<int> chain;
    for (int k = _impl->nodes[size_t(it->second)].parent; k >= 0; k = _impl->nodes[size_t(k)].parent)
        chain.push_back(k);
    cairo_save(cr);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    for (auto k = chain.rbegin(); k != chain.rend(); ++k) {
        const Node& n = _impl->nodes[size_t(*k)];
        if (n.hasMatrix) {
            cairo_matrix_t r;
            cairo_matrix_multiply(&r, &n.matrix, &m);
            m = r;
        }
    }
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    cairo_set_miter_limit(cr, 4);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    Impl::State state;
    _impl->draw(cr, it->second, m, state);
    cairo_restore(cr);
    return true;
}

} // namespace rt
