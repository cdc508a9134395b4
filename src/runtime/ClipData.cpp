/*
 * Turns SVG text into a tree of ClipData, each with its frames and their placed, measured
 * children. parse first refuses documents that are malformed, too deep or too costly to draw, then
 * pastes library art into empty references, and only then lets ClipReader read the result. That
 * order matters, because the reader caches ids and boxes by node and the document must no longer
 * change once measuring starts. Reading recurses from read through walk and makeChild back to read
 * for each group child, and all the resulting clips share one XML document. Bad input ends in a
 * ClipError that names the file.
 */
#include "runtime/ClipData.h"

#include "runtime/ArtLibrary.h"
#include "runtime/ClipError.h"
#include "runtime/SvgGeometry.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <unordered_map>

namespace rt {

namespace {
constexpr double PI = 3.14159265358979323846;
// Deeper nesting than any art needs is refused: walking it could exhaust the stack.
constexpr int MAX_DEPTH = 64;

// The first element nested deeper than MAX_DEPTH below the root, found without recursion.
pugi::xml_node tooDeep(pugi::xml_node root) {
    // Children of the root are at level 1, so an element at level 65 is the first to be refused.
    // The walk goes down first, then sideways.
    pugi::xml_node n = root.first_child();
    int depth = 1;
    while (n && n != root) {
        if (n.type() == pugi::node_element && depth > MAX_DEPTH) return n;
        if (n.first_child()) {
            n = n.first_child();
            ++depth;
            continue;
        }
        // Climbs until some ancestor has a next sibling. Reaching the root here means everything
        // was visited and ends the outer loop.
        while (n != root && !n.next_sibling()) {
            n = n.parent();
            --depth;
        }
        if (n != root) n = n.next_sibling();
    }
    return pugi::xml_node();
}

// The most elements a clip may draw once its <use> references are followed: thirty times the
// largest art we have. Past it the renderer would spend seconds on a file of a few kilobytes.
constexpr double MOST_DRAWN = 50000;

// Text sizes up to this many pixels: a taller letter than the screen is no text, and far larger
// sizes make the text layout abort.
constexpr double MOST_TEXT_SIZE = 1000;

// How many elements the document draws with every <use> followed, each referenced element
// counted once and its count reused. Chains of references deeper than MAX_DEPTH count as
// too many. Linear in the document's size.
class DrawnCount {
public:
    // All ids are indexed before counting starts, since a reference may point forward in the
    // document. emplace ignores a repeated id, so the first element with it wins.
    explicit DrawnCount(pugi::xml_node root) {
        for (pugi::xml_node n = root; n;) {
            if (n.type() == pugi::node_element)
                if (const char* v = n.attribute("id").value(); *v) _ids.emplace(v, n);
            if (n.first_child()) {
                n = n.first_child();
                continue;
            }
            while (n && n != root && !n.next_sibling())
                n = n.parent();
            if (!n || n == root) break;
            n = n.next_sibling();
        }
        _total = count(root, 0);
    }
    double total() const { return _total; }

private:
    // Counts the element itself, its child elements and, for a <use>, its target. With a lone rect
    // as target, a group of two uses counts 1 + (1 + 1) + (1 + 1) = 5. Elements inside defs are
    // counted where they stand as well. An entry of -1 means the element is still being counted,
    // so meeting it again is a cycle and adds 0.
    double count(pugi::xml_node n, int chain) {
        auto [it, fresh] = _counts.try_emplace(n.internal_object(), -1.0);
        if (!fresh) return it->second < 0 ? 0 : it->second; // a reference cycle draws nothing
        double c = 1;
        for (pugi::xml_node child : n.children())
            if (child.type() == pugi::node_element) c += count(child, chain);
        if (std::strcmp(n.name(), "use") == 0) {
            const char* href =
                n.attribute("href") ? n.attribute("href").value() : n.attribute("xlink:href").value();
            // Only references within the document are followed; an unknown id adds nothing beyond
            // the <use> itself. A chain that is too long adds 50000 to the 1 already counted,
            // which is enough to pass the limit.
            if (href[0] == '#') {
                auto target = _ids.find(href + 1);
                if (target != _ids.end())
                    c += chain >= MAX_DEPTH ? MOST_DRAWN : count(target->second, chain + 1);
            }
        }
        // Repeated doubling could otherwise grow without bound. The cap is twice the limit, so a
        // capped count still reads as too many in every sum it enters.
        c = std::min(c, MOST_DRAWN * 2);
        // Looked up afresh because the recursive calls may have inserted entries and rehashed the
        // map, which invalidates the iterator from above.
        _counts[n.internal_object()] = c;
        return c;
    }

    std::unordered_map<std::string, pugi::xml_node> _ids;
    std::unordered_map<const void*, double> _counts;
    double _total = 0;
};

// Only the presence of data-frame counts here; read checks that its value is a proper frame
// number.
bool isFrameGroup(pugi::xml_node n) {
    return n.type() == pugi::node_element && std::strcmp(n.name(), "g") == 0 && n.attribute("data-frame");
}

bool isClipChild(pugi::xml_node n) {
    return n.attribute("data-clip") || n.attribute("data-kind") || n.attribute("data-name");
}

// The elements walk looks inside for clip children. Any other element without a clip attribute is
// plain art and gives no child.
bool isContainer(const std::string& tag) {
    return tag == "g" || tag == "a" || tag == "switch";
}

// Elements that hold no geometry of their own and are not drawn where they stand.
bool isNonRendering(const std::string& tag) {
    static const char* list[] = {"defs",   "title",          "desc",           "metadata", "style",
                                 "script", "linearGradient", "radialGradient", "pattern",  "clipPath",
                                 "mask",   "filter",         "marker",         "symbol"};
    return std::any_of(std::begin(list), std::end(list), [&](const char* s) { return tag == s; });
}

// A declaration in the style attribute takes precedence over the plain attribute of the same name,
// and the first matching declaration is returned. With style="fill: #f00" and fill="white" the
// result is "#f00". When neither is present the result is an empty string.
std::string styleValue(pugi::xml_node n, const char* property) {
    std::string style = n.attribute("style").value();
    size_t pos = 0;
    while (pos < style.size()) {
        size_t end = style.find(';', pos);
        if (end == std::string::npos) end = style.size();
        std::string decl = style.substr(pos, end - pos);
        size_t colon = decl.find(':');
        if (colon != std::string::npos) {
            // A string of nothing but blanks comes out empty: the first erase removes everything,
            // and the second then gets npos + 1, which wraps to 0.
            auto trim = [](std::string s) {
                s.erase(0, s.find_first_not_of(" \t\n\r"));
                s.erase(s.find_last_not_of(" \t\n\r") + 1);
                return s;
            };
            if (trim(decl.substr(0, colon)) == property) return trim(decl.substr(colon + 1));
        }
        pos = end + 1;
    }
    return n.attribute(property).value();
}

// Looks at this element alone. walk combines the result with the parent's visibility, so nothing
// inside a hidden group counts as visible again.
bool hidden(pugi::xml_node n) {
    return styleValue(n, "display") == "none" || styleValue(n, "visibility") == "hidden";
}

std::string describe(pugi::xml_node n) {
    std::string s = "<" + std::string(n.name());
    for (const char* a : {"id", "data-name", "data-clip", "data-kind"})
        if (auto at = n.attribute(a)) s += " " + std::string(a) + "=\"" + at.value() + "\"";
    return s + ">";
}

// Understands #RRGGBB, #RGB and "white"; any other text, including an empty one, gives black. In
// the short form each digit is doubled by multiplying by 17: "#f80" splits into 15, 8 and 0, which
// become 255, 136 and 0, so the result is 0xFF8800.
uint32_t parseColor(const std::string& text) {
    if (text.size() == 7 && text[0] == '#')
        return static_cast<uint32_t>(std::strtoul(text.c_str() + 1, nullptr, 16));
    if (text.size() == 4 && text[0] == '#') {
        uint32_t v = static_cast<uint32_t>(std::strtoul(text.c_str() + 1, nullptr, 16));
        uint32_t r = (v >> 8) & 15, g = (v >> 4) & 15, b = v & 15;
        return (r * 17) << 16 | (g * 17) << 8 | b * 17;
    }
    if (text == "white") return 0xFFFFFF;
    return 0;
}
} // namespace

// Reads the content of a clip element (the root, or a group child) into a ClipData.
class ClipReader {
public:
    ClipReader(std::shared_ptr<pugi::xml_document> doc, std::string file)
        : _doc(std::move(doc)), _file(std::move(file)) {}

    // Works in two passes over the direct children. The first checks and counts the frame groups
    // so that frames gets its final size; the second fills the frames. The clip stores a bare node
    // handle, which stays valid because the clip also shares ownership of the document.
    std::shared_ptr<ClipData> read(pugi::xml_node node, const std::string& className) {
        auto clip = std::make_shared<ClipData>();
        clip->className = className;
        clip->file = _file;
        clip->_doc = _doc;
        clip->_node = node.internal_object();

        int count = 0;
        for (auto c : node.children()) {
            if (!isFrameGroup(c)) continue;
            std::string v = c.attribute("data-frame").value();
            char* end = nullptr;
            long n = std::strtol(v.c_str(), &end, 10);
            if (v.empty() || *end != '\0' || n < 1)
                fail(c, "has data-frame=\"" + v + "\", which is not a frame number from 1");
            if (n != count + 1)
                fail(c, "is frame " + std::to_string(n) + " but follows frame " + std::to_string(count) +
                            " (frames must be numbered 1, 2, ... in order)");
            ++count;
        }
        // A clip without frame groups still gets one frame, so frame lookups find at least frame
        // 1.
        clip->frames.resize(std::max(count, 1));
        for (int i = 0; i < int(clip->frames.size()); ++i)
            clip->frames[i].number = i + 1;

        int frame = 0;
        Matrix identity;
        for (auto c : node.children()) {
            if (c.type() != pugi::node_element) continue;
            if (isFrameGroup(c)) {
                ++frame;
                walk(c, identity, true, frame, clip->frames[frame - 1].children);
            } else {
                // A child outside the frame groups belongs to every frame. Adding it to all of
                // them at this point, between the groups before and after it, keeps each frame's
                // list in document order. The clip's own children list holds just these shared
                // ones.
                std::vector<ClipChild> found;
                walk(c, identity, true, 0, found);
                for (auto& f : clip->frames)
                    f.children.insert(f.children.end(), found.begin(), found.end());
                clip->children.insert(clip->children.end(), found.begin(), found.end());
            }
        }
        return clip;
    }

private:
    std::shared_ptr<pugi::xml_document> _doc;
    std::string _file;

    [[noreturn]] void fail(pugi::xml_node n, const std::string& what) {
        throw ClipError(_file, describe(n) + " " + what);
    }

    // A missing transform is the identity, while one that cannot be parsed is an error instead of
    // being ignored.
    Matrix transformOf(pugi::xml_node n) {
        auto at = n.attribute("transform");
        if (!at) return Matrix{};
        auto m = SvgGeometry::parseTransform(at.value());
        if (!m) fail(n, "has a malformed transform \"" + std::string(at.value()) + "\"");
        return *m;
    }

    // A text field's size in pixels, 12 when it has none.
    double textSize(pugi::xml_node n) {
        double size = number(n, "data-size", 12);
        // Written as a negated test so that NaN is refused too, as it fails both comparisons. Zero
        // is refused and 1000 is still accepted.
        if (!(size > 0 && size <= MOST_TEXT_SIZE))
            fail(n, "has data-size=\"" + std::string(n.attribute("data-size").value()) +
                        "\", which is not a text size from 0 to " + std::to_string(int(MOST_TEXT_SIZE)) +
                        " pixels");
        return size;
    }

    double number(pugi::xml_node n, const char* name, double fallback = 0) {
        auto at = n.attribute(name);
        if (!at) return fallback;
        auto v = SvgGeometry::parseLength(at.value());
        if (!v)
            fail(n, "has " + std::string(name) + "=\"" + at.value() + "\", which is not a length in pixels");
        return *v;
    }

    // Collects the clip children at or below n into out. The element's own transform is combined
    // with the one gathered so far, so m leads from the element's coordinates to those of the
    // clip.
    void walk(pugi::xml_node n, const Matrix& parent, bool parentVisible, int frame,
              std::vector<ClipChild>& out, int depth = 0) {
        std::string tag = n.name();
        if (isNonRendering(tag)) return;
        if (depth > MAX_DEPTH) fail(n, "is nested too deeply");
        Matrix m = SvgGeometry::multiply(transformOf(n), parent);
        bool vis = parentVisible && !hidden(n);
        // The search stops at a clip child: what lies inside it belongs to its own content, which
        // makeChild reads separately, and must not appear in this clip's list as well.
        if (isClipChild(n)) {
            out.push_back(makeChild(n, m, vis, frame));
            return;
        }
        if (!isContainer(tag)) return;
        for (auto c : n.children())
            if (c.type() == pugi::node_element) walk(c, m, vis, frame, out, depth + 1);
    }

    // Every element is measured once: a <use> of an element already measured takes its box, so
    // a clip whose groups use each other many times over is read in time linear in its size.
    // A <use> of an element being measured (a cycle) adds nothing.
    struct Measured {
        ClipBox box;
        // Stays false while the element is being measured, which is how box recognises a cycle.
        bool done = false;
    };
    // Both caches are keyed on the document as it stands at first use, so expandReferences must
    // have finished before box or byId is called.
    std::unordered_map<const void*, Measured> _boxes;
    std::unordered_map<std::string, pugi::xml_node> _ids;
    bool _idsReady = false;

    // Builds the id index on the first call, so a document without local references never pays for
    // it. An unknown id gives a null node.
    pugi::xml_node byId(const std::string& id) {
        if (!_idsReady) {
            _ids.clear();
            // The first element of each id in document order, as references find it.
            for (pugi::xml_node n = _doc->first_child(); n;) {
                if (n.type() == pugi::node_element)
                    if (const char* v = n.attribute("id").value(); *v) _ids.emplace(v, n);
                if (n.first_child()) {
                    n = n.first_child();
                    continue;
                }
                while (n && !n.next_sibling())
                    n = n.parent();
                if (n) n = n.next_sibling();
            }
            _idsReady = true;
        }
        auto it = _ids.find(id);
        return it == _ids.end() ? pugi::xml_node() : it->second;
    }

    // The element's geometry before its own transform.
    ClipBox box(pugi::xml_node n, int depth = 0) {
        // The entry is made before measuring, so a reference that leads back here finds it
        // unfinished and gets an empty box instead of recursing forever.
        auto [it, fresh] = _boxes.try_emplace(n.internal_object());
        if (!fresh) return it->second.done ? it->second.box : ClipBox();
        ClipBox b = measure(n, depth);
        // A new lookup, since measuring nested elements can rehash the map and invalidate the
        // iterator.
        Measured& m = _boxes[n.internal_object()];
        m.box = b;
        m.done = true;
        return b;
    }

    // Computes the box in the element's own coordinates and leaves its transform to the caller.
    // Stroke widths are not read, and an element of an unlisted type gives an empty box.
    ClipBox measure(pugi::xml_node n, int depth) {
        std::string tag = n.name();
        ClipBox b;
        if (depth > MAX_DEPTH) fail(n, "is nested too deeply");
        if (tag == "rect" || tag == "image") {
            double w = number(n, "width"), h = number(n, "height");
            if (w < 0 || h < 0) fail(n, "has a negative size");
            b.addPoint(number(n, "x"), number(n, "y"));
            b.addPoint(number(n, "x") + w, number(n, "y") + h);
        } else if (tag == "circle" || tag == "ellipse") {
            double cx = number(n, "cx"), cy = number(n, "cy");
            double rx = tag == "circle" ? number(n, "r") : number(n, "rx");
            double ry = tag == "circle" ? rx : number(n, "ry");
            b.addPoint(cx - rx, cy - ry);
            b.addPoint(cx + rx, cy + ry);
        } else if (tag == "line") {
            b.addPoint(number(n, "x1"), number(n, "y1"));
            b.addPoint(number(n, "x2"), number(n, "y2"));
        } else if (tag == "polyline" || tag == "polygon") {
            auto p = SvgGeometry::pointsBox(n.attribute("points").value());
            if (!p) fail(n, "has malformed points");
            b = *p;
        } else if (tag == "path") {
            auto p = SvgGeometry::pathBox(n.attribute("d").value());
            if (!p) fail(n, "has malformed path data");
            b = *p;
        } else if (tag == "text") {
            // Without data-width and data-height the size is an estimate: 0.6 of the text size per
            // byte of the first text node, and 1.2 of it in height. "Start" at size 20 with its
            // baseline at y = 100 gives a box 60 wide and 24 high, from y = 82 to 106.
            double size = textSize(n);
            double x = number(n, "x"), y = number(n, "y");
            double w = n.attribute("data-width") ? number(n, "data-width")
                                                 : size * 0.6 * std::string(n.child_value()).size();
            double h = n.attribute("data-height") ? number(n, "data-height") : size * 1.2;
            // x, y is the baseline's start; the box starts one ascent above it.
            b.addPoint(x, y - size * 0.9);
            b.addPoint(x + w, y - size * 0.9 + h);
        } else if (tag == "use") {
            std::string href =
                n.attribute("href") ? n.attribute("href").value() : n.attribute("xlink:href").value();
            if (href.size() > 1 && href[0] == '#') {
                pugi::xml_node target = byId(href.substr(1));
                if (target && target != n) {
                    // The target's own transform applies first, then the x and y of the <use>. A
                    // 10 pixel wide rect at 0 with translate(5,0), used at x = 20, therefore spans
                    // 25 to 35. The transform of the <use> itself is left to the caller, as for
                    // every element.
                    ClipBox inner = SvgGeometry::transformBox(box(target, depth + 1), transformOf(target));
                    Matrix shift;
                    shift.tx = number(n, "x"), shift.ty = number(n, "y");
                    b = SvgGeometry::transformBox(inner, shift);
                }
            }
        } else if (isContainer(tag) || tag == "svg") {
            // Each child's box is brought into this group's coordinates by the child's transform
            // before it is merged. Visibility is not looked at, so hidden children enlarge the box
            // too.
            for (auto c : n.children()) {
                if (c.type() != pugi::node_element || isNonRendering(c.name())) continue;
                b.addBox(SvgGeometry::transformBox(box(c, depth + 1), transformOf(c)));
            }
        }
        return b;
    }

    // An empty <g data-clip="X"> takes X's art from the library, copied into this document; the
    // elements X draws count against the clip's budget (drawn) before they are copied.
    void expandReference(pugi::xml_node n, double& drawn) {
        // A group that already has content keeps it, and its data-clip then serves only as a class
        // name.
        if (std::strcmp(n.name(), "g") != 0 || !n.attribute("data-clip") || n.first_child()) return;
        std::string cls = n.attribute("data-clip").value();
        std::shared_ptr<const ClipData> ref;
        try {
            // A failure in the library is reported again against the referring element, with the
            // inner message kept, so the error shows which file asked for the clip.
            ref = ArtLibrary::load(cls);
        } catch (const ClipError& e) {
            fail(n, "names a clip that cannot be read (" + std::string(e.what()) + ")");
        }
        // The budget is shared by all references of the document and tested before copying, so the
        // document cannot grow far beyond it.
        drawn += ref->_drawn;
        if (drawn > MOST_DRAWN)
            fail(n, "takes the art of other clips over and over: the clip would draw more than " +
                        std::to_string(int(MOST_DRAWN)) + " elements");
        // Only the child elements are copied, each with its whole subtree; the attributes of the
        // referenced root stay behind.
        for (auto c : ref->node().children())
            if (c.type() == pugi::node_element) n.append_copy(c);
    }

    // Visits what read() and walk() visit, element for element.
    void expandIn(pugi::xml_node n, double& drawn, int depth) {
        if (isNonRendering(n.name())) return;
        if (depth > MAX_DEPTH) fail(n, "is nested too deeply");
        if (isClipChild(n)) {
            expandReference(n, drawn);
            // Runs after the copy, so references inside the pasted art are visited as well. Only
            // groups are entered, because makeChild reads content for no other element.
            if (std::strcmp(n.name(), "g") == 0) expandReferences(n, drawn);
            return;
        }
        if (!isContainer(n.name())) return;
        for (auto c : n.children())
            if (c.type() == pugi::node_element) expandIn(c, drawn, depth + 1);
    }

public:
    // Copies the art of every library reference that reading the clip at node reaches, before
    // anything is measured: ids are then found and boxes measured once, over the whole
    // document, and reading stays linear in the size of what the clip draws.
    void expandReferences(pugi::xml_node node, double& drawn) {
        for (auto c : node.children())
            if (c.type() == pugi::node_element) expandIn(c, drawn, 0);
    }

private:
    // Builds the full description of one child from its attributes, the matrix walk gathered and
    // the box of its geometry.
    ClipChild makeChild(pugi::xml_node n, const Matrix& m, bool visible, int frame) {
        ClipChild c;
        c.name = n.attribute("data-name").value();
        c.clip = n.attribute("data-clip").value();
        c.kind = n.attribute("data-kind").value();
        c.element = n.name();
        for (auto at : n.attributes()) {
            const char* name = at.name();
            // The last test skips an attribute called just "data-p-", which would give an empty
            // key.
            if (std::strncmp(name, "data-p-", 7) == 0 && name[7]) c.params[name + 7] = at.value();
        }
        c.matrix = m;
        c.visible = visible;
        c.frame = frame;
        // scaleX is the length of the transformed x axis, and dividing the determinant by it gives
        // a scaleY that carries the mirroring. For a = -1, d = 1 and b = c = 0 this yields scaleX
        // 1, scaleY -1 and a rotation of 180 degrees. If the x axis collapses to nothing, the
        // length of the y axis is used, which avoids dividing by zero.
        c.scaleX = std::hypot(m.a, m.b);
        double det = m.a * m.d - m.b * m.c;
        c.scaleY = c.scaleX == 0 ? std::hypot(m.c, m.d) : det / c.scaleX;
        c.rotation = std::atan2(m.b, m.a) * 180 / PI;
        c.box = box(n);
        // With nothing to measure, the position falls back to where the matrix puts the local
        // origin, and the size stays 0.
        if (!c.box.empty) {
            c.width = c.box.width * std::fabs(c.scaleX);
            c.height = c.box.height * std::fabs(c.scaleY);
            SvgGeometry::apply(m, c.box.x + c.box.width / 2, c.box.y + c.box.height / 2, c.x, c.y);
            c.bounds = SvgGeometry::transformBox(c.box, m);
        } else {
            c.x = m.tx, c.y = m.ty;
        }
        if (c.element == "text") {
            // Joins the element's own text with the first text node of each child element, in
            // document order and with no separator. Text nested deeper is left out.
            for (auto t : n.children())
                if (t.type() == pugi::node_pcdata || t.type() == pugi::node_cdata)
                    c.text += t.value();
                else if (t.type() == pugi::node_element)
                    c.text += t.child_value();
            c.font = n.attribute("data-font") ? n.attribute("data-font").value() : "Regular";
            c.fontSize = textSize(n);
            std::string fill = styleValue(n, "fill");
            c.color = parseColor(fill);
        }
        // The content is read from a fresh identity matrix, so its children are placed in the
        // group's own coordinates, before c.matrix. Its class name is data-clip, or data-name when
        // that is empty.
        if (c.element == "g") c.content = read(n, c.clip.empty() ? c.name : c.clip);
        return c;
    }
};

ClipData::ClipData() = default;
ClipData::~ClipData() = default;

pugi::xml_node ClipData::node() const {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(_node));
}

// Numbers outside the range are pulled to the nearest frame: with three frames, 0 gives the first
// and 7 the third. This relies on read having made at least one frame.
const std::vector<ClipChild>& ClipData::childrenOfFrame(int n) const {
    n = std::clamp(n, 1, int(frames.size()));
    return frames[n - 1].children;
}

// The first child with the name wins. The pointer refers into this clip's own list, so it must not
// be used after the clip is gone; null means no such child.
const ClipChild* ClipData::getChildByName(const std::string& name, int n) const {
    for (const auto& c : childrenOfFrame(n))
        if (c.name == name) return &c;
    return nullptr;
}

// A bounds child shared by all frames is preferred over one found only in frame 1; later frames
// are not searched. One that measures empty counts as missing.
std::optional<ClipBox> ClipData::boundsRect() const {
    const ClipChild* b = nullptr;
    for (const auto& c : children)
        if (c.name == "e_bounds") {
            b = &c;
            break;
        }
    if (!b) b = getChildByName("e_bounds", 1);
    if (!b || b->bounds.empty) return std::nullopt;
    return b->bounds;
}

std::shared_ptr<ClipData> ClipData::parse(const std::string& svgText, const std::string& file,
                                          const std::string& className) {
    auto doc = std::make_shared<pugi::xml_document>();
    pugi::xml_parse_result r = doc->load_buffer(svgText.data(), svgText.size());
    if (!r)
        throw ClipError(file, std::string("is not well-formed XML: ") + r.description() + " at byte " +
                                  std::to_string(r.offset));
    pugi::xml_node root = doc->document_element();
    if (std::strcmp(root.name(), "svg") != 0)
        throw ClipError(file, "the root element is <" + std::string(root.name()) + ">, not <svg>");
    // Every walk over the document (reading, measuring, rendering) is safe from here on.
    if (pugi::xml_node deep = tooDeep(root))
        throw ClipError(file, describe(deep) + " is nested too deeply (more than " +
                                  std::to_string(MAX_DEPTH) + " levels)");
    auto overBudget = [&] {
        return ClipError(file, "uses its elements over and over: it would draw more than " +
                                   std::to_string(int(MOST_DRAWN)) + " elements");
    };
    // Counted before any library clip is loaded, so a document that is over the limit by itself is
    // refused early.
    double drawn = DrawnCount(root).total();
    if (drawn > MOST_DRAWN) throw overBudget();
    ClipReader reader(doc, file);
    // If expansion added nothing, the first count still holds and the second pass is skipped.
    const double before = drawn;
    reader.expandReferences(root, drawn);
    // Copied art may be used again by reference: the whole count once more, over the copies.
    if (drawn != before && (drawn = DrawnCount(root).total()) > MOST_DRAWN) throw overBudget();
    auto clip = reader.read(root, className);
    clip->_drawn = drawn;
    return clip;
}

// An empty file is not caught here: it yields empty text, which parse then refuses.
std::shared_ptr<ClipData> ClipData::load(const std::string& path, const std::string& className) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ClipError(path, "cannot be opened");
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) throw ClipError(path, "cannot be read");
    return parse(ss.str(), path, className);
}

} // namespace rt
