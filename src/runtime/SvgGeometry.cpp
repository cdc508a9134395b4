/*
 * Parses the text of SVG transforms, lengths, point lists and paths, and computes the boxes that
 * enclose the shapes. A Scanner walks the text and hands out numbers; each parser gives nullopt as
 * soon as the text breaks its grammar, so no partial result gets out. Path segments grow one
 * ClipBox: lines add their end points, curves also the points where they turn, and arcs a row of
 * samples along the way. Boxes are in the shape's own coordinates, and transformBox carries them
 * through a matrix afterwards.
 */
#include "runtime/SvgGeometry.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace rt {

namespace {

constexpr double PI = 3.14159265358979323846;

// Reads SVG number lists: numbers separated by whitespace and/or one comma.
struct Scanner {
    const char* p;
    const char* end;

    void skipSeparators() {
        while (p < end && (std::isspace(static_cast<unsigned char>(*p)) || *p == ','))
            ++p;
    }
    void skipSpaces() {
        while (p < end && std::isspace(static_cast<unsigned char>(*p)))
            ++p;
    }
    bool atEnd() {
        skipSeparators();
        return p >= end;
    }
    // Reads the longest number at p. On failure p stays at the offending character, after any
    // separators, so the caller can check what stands there, such as a closing bracket.
    bool number(double& out) {
        skipSeparators();
        if (p >= end) return false;
        // strtod accepts hex and inf/nan, SVG does not: check the first character.
        char c = *p;
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.')) return false;
        std::string buf;
        const char* q = p;
        if (*q == '-' || *q == '+') buf += *q++;
        bool digits = false, dot = false;
        // A second dot or a sign ends the number, since SVG lets numbers touch: "1.5.5" is 1.5 and
        // .5, and "1-2" is 1 and -2.
        while (q < end && (std::isdigit(static_cast<unsigned char>(*q)) || (*q == '.' && !dot))) {
            if (*q == '.')
                dot = true;
            else
                digits = true;
            buf += *q++;
        }
        if (!digits) return false;
        // The e belongs to the number only if digits follow. In "5em" the number is 5 and "em" is
        // left for the caller.
        if (q < end && (*q == 'e' || *q == 'E')) {
            const char* r = q + 1;
            std::string exp = "e";
            if (r < end && (*r == '-' || *r == '+')) exp += *r++;
            if (r < end && std::isdigit(static_cast<unsigned char>(*r))) {
                while (r < end && std::isdigit(static_cast<unsigned char>(*r)))
                    exp += *r++;
                buf += exp;
                q = r;
            }
        }
        out = std::strtod(buf.c_str(), nullptr);
        // Too large a value, such as 1e999, becomes infinite and is refused.
        if (!std::isfinite(out)) return false;
        p = q;
        return true;
    }
    // An arc flag is a single 0 or 1 that may run into the next number ("a5 5 0 0110 10").
    bool flag(double& out) {
        // Takes one character only, so in "0110" two calls give 0 and 1 and leave 10 for number.
        skipSeparators();
        if (p < end && (*p == '0' || *p == '1')) {
            out = *p == '1';
            ++p;
            return true;
        }
        return false;
    }
};

Matrix make(double a, double b, double c, double d, double tx, double ty) {
    Matrix m;
    m.a = a, m.b = b, m.c = c, m.d = d, m.tx = tx, m.ty = ty;
    return m;
}

// The start point is not added here, only the end and points between. A zero radius makes the arc
// a straight line, for which the end is enough.
void addArc(ClipBox& box, double x0, double y0, double rx, double ry, double phiDeg, bool large, bool sweep,
            double x, double y) {
    box.addPoint(x, y);
    rx = std::fabs(rx), ry = std::fabs(ry);
    if (rx == 0 || ry == 0 || (x0 == x && y0 == y)) return;
    // Endpoint to centre parameterisation (SVG implementation notes, F.6.5).
    double phi = phiDeg * PI / 180, cs = std::cos(phi), sn = std::sin(phi);
    double dx = (x0 - x) / 2, dy = (y0 - y) / 2;
    double x1 = cs * dx + sn * dy, y1 = -sn * dx + cs * dy;
    // Above 1 the radii are too short to join the end points, and both grow by the square root.
    // For points 20 apart and radii of 5, lambda is 4 and the radii become 10. This has to come
    // before the centre is worked out from them.
    double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    if (lambda > 1) {
        double s = std::sqrt(lambda);
        rx *= s, ry *= s;
    }
    double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // After that scaling num should be zero, but rounding can leave it slightly negative.
    double k = den == 0 ? 0 : std::sqrt(std::max(0.0, num / den));
    // Two ellipses of this size pass through both points, and the sign of k picks the one on which
    // the flags hold.
    if (large == sweep) k = -k;
    double cx1 = k * rx * y1 / ry, cy1 = -k * ry * x1 / rx;
    double cx = cs * cx1 - sn * cy1 + (x0 + x) / 2, cy = sn * cx1 + cs * cy1 + (y0 + y) / 2;
    auto angle = [](double ux, double uy, double vx, double vy) {
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    double t1 = angle(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
    double dt = angle((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
    // atan2 gives the turn as -180 to 180 degrees, and the sweep flag decides the direction: a
    // turn of 90 with sweep off becomes -270, the other way round.
    if (!sweep && dt > 0) dt -= 2 * PI;
    if (sweep && dt < 0) dt += 2 * PI;
    // The arc is sampled, not solved for its extremes, so more steps bring the box closer to the
    // true outline.
    const int steps = 32;
    for (int i = 1; i < steps; ++i) {
        double t = t1 + dt * i / steps;
        double ex = rx * std::cos(t), ey = ry * std::sin(t);
        box.addPoint(cs * ex - sn * ey + cx, sn * ex + cs * ey + cy);
    }
}

// Adds the extrema of a cubic (or a quadratic raised to a cubic) between its end points.
void addCubic(ClipBox& box, double x0, double y0, double x1, double y1, double x2, double y2, double x3,
              double y3) {
    box.addPoint(x3, y3);
    auto extrema = [&](double p0, double p1, double p2, double p3, std::vector<double>& ts) {
        // The derivative of the cubic divided by 3, as a t^2 + b t + c. Its roots are where the
        // curve turns in this coordinate.
        double a = -p0 + 3 * p1 - 3 * p2 + p3, b = 2 * (p0 - 2 * p1 + p2), c = p1 - p0;
        // A raised quadratic or an evenly spaced line has no squared term, and the formula below
        // would divide by almost zero. With b also near zero the coordinate does not turn.
        if (std::fabs(a) < 1e-12) {
            if (std::fabs(b) > 1e-12) ts.push_back(-c / b);
            return;
        }
        double disc = b * b - 4 * a * c;
        if (disc < 0) return;
        double s = std::sqrt(disc);
        ts.push_back((-b + s) / (2 * a));
        ts.push_back((-b - s) / (2 * a));
    };
    std::vector<double> ts;
    extrema(x0, x1, x2, x3, ts);
    extrema(y0, y1, y2, y3, ts);
    for (double t : ts) {
        // Roots outside the segment belong to the curve's extension and would make the box too
        // large.
        if (t <= 0 || t >= 1) continue;
        double u = 1 - t;
        double px = u * u * u * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t * t * t * x3;
        double py = u * u * u * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t * t * t * y3;
        box.addPoint(px, py);
    }
}

} // namespace

// The result applies m1 to a point first and m2 second. Swapping the arguments gives a different
// matrix in general.
Matrix SvgGeometry::multiply(const Matrix& m1, const Matrix& m2) {
    return make(m2.a * m1.a + m2.c * m1.b, m2.b * m1.a + m2.d * m1.b, m2.a * m1.c + m2.c * m1.d,
                m2.b * m1.c + m2.d * m1.d, m2.a * m1.tx + m2.c * m1.ty + m2.tx,
                m2.b * m1.tx + m2.d * m1.ty + m2.ty);
}

// For "translate(10) scale(2)" the point x = 1 is first doubled to 2 and then moved to 12. Blank
// text gives the default Matrix, while an unknown name or a wrong count of arguments refuses the
// whole list.
std::optional<Matrix> SvgGeometry::parseTransform(const std::string& text) {
    Matrix result;
    Scanner s{text.data(), text.data() + text.size()};
    while (!s.atEnd()) {
        std::string name;
        while (s.p < s.end && std::isalpha(static_cast<unsigned char>(*s.p)))
            name += *s.p++;
        s.skipSpaces();
        if (name.empty() || s.p >= s.end || *s.p != '(') return std::nullopt;
        ++s.p;
        std::vector<double> v;
        double n;
        while (s.number(n))
            v.push_back(n);
        // The number loop stops at the first thing that is not a number, so anything but the
        // closing bracket here means a malformed argument.
        s.skipSeparators();
        if (s.p >= s.end || *s.p != ')') return std::nullopt;
        ++s.p;
        Matrix m;
        if (name == "matrix" && v.size() == 6) {
            m = make(v[0], v[1], v[2], v[3], v[4], v[5]);
        } else if (name == "translate" && (v.size() == 1 || v.size() == 2)) {
            m = make(1, 0, 0, 1, v[0], v.size() == 2 ? v[1] : 0);
        } else if (name == "scale" && (v.size() == 1 || v.size() == 2)) {
            m = make(v[0], 0, 0, v.size() == 2 ? v[1] : v[0], 0, 0);
        } else if (name == "rotate" && (v.size() == 1 || v.size() == 3)) {
            double r = v[0] * PI / 180, c = std::cos(r), sn = std::sin(r);
            m = make(c, sn, -sn, c, 0, 0);
            if (v.size() == 3) {
                // Rotation about a point: move it to the origin, turn, move it back. For rotate(90
                // 10 0) the point (10, 0) stays where it is.
                Matrix to = make(1, 0, 0, 1, v[1], v[2]), back = make(1, 0, 0, 1, -v[1], -v[2]);
                m = multiply(multiply(back, m), to);
            }
        } else if (name == "skewX" && v.size() == 1) {
            m = make(1, 0, std::tan(v[0] * PI / 180), 1, 0, 0);
        } else if (name == "skewY" && v.size() == 1) {
            m = make(1, std::tan(v[0] * PI / 180), 0, 1, 0, 0);
        } else {
            return std::nullopt;
        }
        // The list applies right to left to a point: the later transform is the inner one.
        result = multiply(m, result);
    }
    return result;
}

std::optional<double> SvgGeometry::parseLength(const std::string& text) {
    Scanner s{text.data(), text.data() + text.size()};
    double v;
    if (!s.number(v)) return std::nullopt;
    std::string rest(s.p, s.end);
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back())))
        rest.pop_back();
    // Only plain numbers and px are lengths here. Others, such as "50%" or "2em", are refused,
    // since they depend on a context this function does not have.
    if (!rest.empty() && rest != "px") return std::nullopt;
    return v;
}

std::optional<ClipBox> SvgGeometry::pointsBox(const std::string& points) {
    ClipBox box;
    Scanner s{points.data(), points.data() + points.size()};
    double x, y;
    while (!s.atEnd()) {
        // An odd count of numbers fails at the missing y. Blank text is no error and gives a box
        // without points.
        if (!s.number(x) || !s.number(y)) return std::nullopt;
        box.addPoint(x, y);
    }
    return box;
}

std::optional<ClipBox> SvgGeometry::pathBox(const std::string& d) {
    ClipBox box;
    Scanner s{d.data(), d.data() + d.size()};
    double cx = 0, cy = 0, sx = 0, sy = 0; // current and subpath start
    double lcx = 0, lcy = 0;               // last control point for S/T
    char last = 0, cmd = 0;
    while (true) {
        s.skipSeparators();
        if (s.p >= s.end) break;
        char c = *s.p;
        // A number in place of a letter repeats the last command with new arguments, so "L 1 1 2
        // 2" draws two lines. Before the first command and after a close there is nothing to
        // repeat, and the path is refused.
        if (std::isalpha(static_cast<unsigned char>(c))) {
            cmd = c;
            ++s.p;
        } else if (cmd == 0 || cmd == 'Z' || cmd == 'z') {
            return std::nullopt;
        }
        bool rel = std::islower(static_cast<unsigned char>(cmd));
        char up = static_cast<char>(std::toupper(static_cast<unsigned char>(cmd)));
        // Fixed before the current point moves, so the control points and the end of a relative
        // segment are all measured from its start.
        double ox = rel ? cx : 0, oy = rel ? cy : 0;
        double v[7];
        auto read = [&](int n) {
            for (int i = 0; i < n; ++i)
                if (!s.number(v[i])) return false;
            return true;
        };
        switch (up) {
        case 'M':
            if (!read(2)) return std::nullopt;
            cx = ox + v[0], cy = oy + v[1], sx = cx, sy = cy;
            box.addPoint(cx, cy);
            // Set after rel was read, so the case of the letter carries over: in "m 1 1 2 2" the
            // second pair is a relative line to (3, 3).
            cmd = rel ? 'l' : 'L'; // further pairs are line-tos
            lcx = cx, lcy = cy;
            last = 'M';
            continue;
        case 'L':
            if (!read(2)) return std::nullopt;
            cx = ox + v[0], cy = oy + v[1];
            box.addPoint(cx, cy);
            break;
        case 'H':
            if (!read(1)) return std::nullopt;
            cx = ox + v[0];
            box.addPoint(cx, cy);
            break;
        case 'V':
            if (!read(1)) return std::nullopt;
            cy = (rel ? cy : 0) + v[0];
            box.addPoint(cx, cy);
            break;
        case 'C': {
            if (!read(6)) return std::nullopt;
            double x1 = ox + v[0], y1 = oy + v[1], x2 = ox + v[2], y2 = oy + v[3], x = ox + v[4],
                   y = oy + v[5];
            addCubic(box, cx, cy, x1, y1, x2, y2, x, y);
            lcx = x2, lcy = y2, cx = x, cy = y, last = 'C';
            continue;
        }
        case 'S': {
            if (!read(4)) return std::nullopt;
            // The first control point mirrors the previous one about the current point: after a
            // curve that ended at (10, 0) with control (8, 4) it is (12, -4). After anything but C
            // or S it is the current point itself.
            double x1 = (last == 'C') ? 2 * cx - lcx : cx, y1 = (last == 'C') ? 2 * cy - lcy : cy;
            double x2 = ox + v[0], y2 = oy + v[1], x = ox + v[2], y = oy + v[3];
            addCubic(box, cx, cy, x1, y1, x2, y2, x, y);
            lcx = x2, lcy = y2, cx = x, cy = y, last = 'C';
            continue;
        }
        case 'Q':
        case 'T': {
            double qx, qy, x, y;
            if (up == 'Q') {
                if (!read(4)) return std::nullopt;
                qx = ox + v[0], qy = oy + v[1], x = ox + v[2], y = oy + v[3];
            } else {
                if (!read(2)) return std::nullopt;
                // Mirrors only the control of a Q or T. That point is kept as the quadratic's own,
                // not the raised cubic's, so a chain of T segments stays right.
                qx = (last == 'Q') ? 2 * cx - lcx : cx, qy = (last == 'Q') ? 2 * cy - lcy : cy;
                x = ox + v[0], y = oy + v[1];
            }
            // The same curve as a cubic: each control lies two thirds of the way from an end to
            // the quadratic's control. Heights 0, 10, 0 become 0, 6.67, 6.67, 0, and both forms
            // peak at 5.
            addCubic(box, cx, cy, cx + 2.0 / 3 * (qx - cx), cy + 2.0 / 3 * (qy - cy), x + 2.0 / 3 * (qx - x),
                     y + 2.0 / 3 * (qy - y), x, y);
            lcx = qx, lcy = qy, cx = x, cy = y, last = 'Q';
            continue;
        }
        case 'A': {
            // The flags need their own reader, as number would take "0110" as a single value.
            if (!s.number(v[0]) || !s.number(v[1]) || !s.number(v[2]) || !s.flag(v[3]) || !s.flag(v[4]) ||
                !s.number(v[5]) || !s.number(v[6]))
                return std::nullopt;
            double x = ox + v[5], y = oy + v[6];
            addArc(box, cx, cy, v[0], v[1], v[2], v[3] != 0, v[4] != 0, x, y);
            cx = x, cy = y;
            break;
        }
        case 'Z':
            // The current point returns to the subpath's start, from which a relative command
            // after the close is measured.
            cx = sx, cy = sy;
            break;
        default:
            return std::nullopt;
        }
        // Reached by lines, arcs and closes; moves and curves set their own state and continue.
        // Resetting the control point keeps a later S or T from mirroring a stale one.
        last = up;
        lcx = cx, lcy = cy;
    }
    return box;
}

// An affine map turns the box into a parallelogram, whose extremes are at its corners, so four
// points are enough. The result encloses the mapped box and can be looser than the shape in it: a
// unit square turned by 45 degrees gives a box 1.41 wide.
ClipBox SvgGeometry::transformBox(const ClipBox& b, const Matrix& m) {
    ClipBox out;
    if (b.empty) return out;
    double px, py;
    const double xs[2] = {b.x, b.right()}, ys[2] = {b.y, b.bottom()};
    for (double x : xs)
        for (double y : ys) {
            apply(m, x, y, px, py);
            out.addPoint(px, py);
        }
    return out;
}

} // namespace rt
