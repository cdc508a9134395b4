#include "runtime/ClipRenderer.h"

#include "runtime/ClipPainter.h"
#include "runtime/Log.h"

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>

namespace rt {

namespace {

bool isFrameGroup(pugi::xml_node n) {
    return n.type() == pugi::node_element && std::strcmp(n.name(), "g") == 0 && n.attribute("data-frame");
}
bool isClipChild(pugi::xml_node n) {
    return n.attribute("data-clip") || n.attribute("data-kind") || n.attribute("data-name");
}
bool isDefinitions(pugi::xml_node n) {
    static const char* list[] = {"defs", "linearGradient", "radialGradient", "pattern", "clipPath",
                                 "mask", "filter",         "marker",         "symbol",  "style"};
    const char* name = n.name();
    // Every frame's every element is asked: most are paths, groups and uses.
    if (*name == 'p' && name[1] == 'a' && name[2] == 't' && name[3] == 'h' && !name[4]) return false;
    if (*name == 'g' && !name[1]) return false;
    return std::any_of(std::begin(list), std::end(list), [&](const char* s) { return std::strcmp(name, s) == 0; });
}
bool isContainer(pugi::xml_node n) {
    return std::strcmp(n.name(), "g") == 0 || std::strcmp(n.name(), "a") == 0 ||
           std::strcmp(n.name(), "switch") == 0;
}

// A property as the element states it: its style declaration, else its presentation attribute.
std::string ownProperty(pugi::xml_node n, const char* name) {
    std::string style = n.attribute("style").value();
    size_t pos = 0;
    const size_t len = std::strlen(name);
    while (pos < style.size()) {
        size_t end = style.find(';', pos);
        if (end == std::string::npos) end = style.size();
        size_t colon = style.find(':', pos);
        if (colon < end) {
            size_t a = style.find_first_not_of(" \t\r\n", pos);
            size_t b = style.find_last_not_of(" \t\r\n", colon - 1);
            if (a != std::string::npos && b != std::string::npos && b + 1 - a == len &&
                style.compare(a, len, name) == 0) {
                size_t v = style.find_first_not_of(" \t\r\n", colon + 1);
                size_t w = style.find_last_not_of(" \t\r\n", end - 1);
                return v == std::string::npos || v > w ? "" : style.substr(v, w + 1 - v);
            }
        }
        pos = end + 1;
    }
    return n.attribute(name).value();
}

// An inherited property: the element's, else the nearest ancestor's; empty when none says.
std::string inherited(pugi::xml_node n, const char* name) {
    for (; n && n.type() == pugi::node_element; n = n.parent()) {
        std::string v = ownProperty(n, name);
        if (!v.empty() && v != "inherit") return v;
    }
    return "";
}

std::optional<double> unitNumber(const std::string& text, double fallback) {
    if (text.empty()) return fallback;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    while (end && (*end == ' ' || *end == '\t'))
        ++end;
    if (end == text.c_str() || *end != '\0' || !std::isfinite(v)) return std::nullopt;
    return std::clamp(v, 0.0, 1.0);
}

bool isPlainShape(pugi::xml_node n) {
    static const char* list[] = {"rect", "circle", "ellipse", "line", "polyline", "polygon", "path"};
    return std::any_of(std::begin(list), std::end(list),
                       [&](const char* s) { return std::strcmp(n.name(), s) == 0; });
}

// librsvg draws an element with opacity apart, on a surface as large as the whole frame: for a
// level picture of a few hundred such shapes that is most of the time spent. A plain shape that
// paints only its fill or only its stroke looks the same with the opacity folded into
// fill-opacity and stroke-opacity, which it draws directly. Anything else (both painted, markers,
// filters, masks, style sheets, a style of its own naming an opacity) keeps its opacity.
void foldOpacity(pugi::xml_node src, pugi::xml_node out) {
    if (!src.attribute("opacity") || std::strstr(src.attribute("style").value(), "opacity")) return;
    if (!isPlainShape(src) || src.find_child([](pugi::xml_node c) { return c.type() == pugi::node_element; }))
        return;
    std::optional<double> alpha = unitNumber(src.attribute("opacity").value(), 1);
    if (!alpha) return;
    for (const char* p : {"filter", "mask"})
        if (std::string v = ownProperty(src, p); !v.empty() && v != "none") return;
    for (const char* p : {"marker", "marker-start", "marker-mid", "marker-end"})
        if (std::string v = inherited(src, p); !v.empty() && v != "none") return;
    std::string fill = inherited(src, "fill"), stroke = inherited(src, "stroke");
    const bool fills = std::strcmp(src.name(), "line") != 0 && fill != "none";
    const bool strokes = !stroke.empty() && stroke != "none";
    if (fills && strokes) return;
    std::optional<double> fillOpacity = unitNumber(inherited(src, "fill-opacity"), 1);
    std::optional<double> strokeOpacity = unitNumber(inherited(src, "stroke-opacity"), 1);
    if (!fillOpacity || !strokeOpacity) return;
    out.remove_attribute("opacity");
    out.remove_attribute("fill-opacity");
    out.remove_attribute("stroke-opacity");
    out.append_attribute("fill-opacity") = *fillOpacity * *alpha;
    out.append_attribute("stroke-opacity") = *strokeOpacity * *alpha;
}

bool hasStyleSheet(const pugi::xml_document& doc) {
    return bool(doc.find_node([](pugi::xml_node n) { return std::strcmp(n.name(), "style") == 0; }));
}

int frameCount(pugi::xml_node n) {
    int count = 0;
    for (auto c : n.children())
        if (isFrameGroup(c)) ++count;
    return count;
}

// Copies the content of one frame. inScope: the element still belongs to the clip itself (it is
// not inside one of its children), so `children` decides whether a child is copied.
// Editor metadata (Inkscape's layer marks and views: inkscape:, sodipodi: and any other prefix)
// draws nothing, and the frame document declares no namespace but SVG's and xlink's: it is left
// out. Only xlink: and xml: keep their meaning.
bool editorOnly(const char* name) {
    const char* colon = std::strchr(name, ':');
    return colon && std::strncmp(name, "xlink:", 6) != 0 && std::strncmp(name, "xml:", 4) != 0;
}

void copyNode(pugi::xml_node src, pugi::xml_node dst, int frame, bool inScope,
              ClipRenderer::Children children, bool fold) {
    if (src.type() != pugi::node_element) {
        dst.append_copy(src);
        return;
    }
    if (editorOnly(src.name())) return;
    if (std::strcmp(src.attribute("data-name").value(), "e_bounds") == 0) return;
    bool child = isClipChild(src);
    if (inScope && child && children != ClipRenderer::Children::All) {
        if (children == ClipRenderer::Children::None) return;
        // The display tree's picture keeps named shapes; groups and text fields are objects of
        // their own, components are never art.
        bool object = std::strcmp(src.name(), "g") == 0 || std::strcmp(src.name(), "text") == 0;
        if (object || src.attribute("data-kind") || src.attribute("data-clip")) return;
    }
    pugi::xml_node out = dst.append_child(src.name());
    for (auto a : src.attributes())
        if (std::strncmp(a.name(), "data-", 5) != 0 && !editorOnly(a.name()))
            out.append_attribute(a.name()) = a.value();
    if (fold) foldOpacity(src, out);
    // A text field shows in the face and size the display tree gives it (the embedded fonts are
    // the system's DejaVu faces).
    if (std::strcmp(src.name(), "text") == 0 && child) {
        std::string face = src.attribute("data-font").value();
        out.remove_attribute("font-family");
        out.append_attribute("font-family") = face == "Mono" ? "DejaVu Sans Mono" : "DejaVu Sans";
        if (face == "Bold") {
            out.remove_attribute("font-weight");
            out.append_attribute("font-weight") = "bold";
        }
        if (auto size = src.attribute("data-size")) {
            out.remove_attribute("font-size");
            out.append_attribute("font-size") = size.value();
        }
    }
    // Content shown in several frames repeats its ids; references then find the first copy,
    // which is the same drawing.
    bool nested = child && frameCount(src) > 0;
    int nestedFrames = nested ? frameCount(src) : 0;
    int shown = std::min(frame, nestedFrames);
    int index = 0;
    for (auto c : src.children()) {
        if (isFrameGroup(c)) {
            ++index;
            if (!nested || index != shown) continue;
        }
        if (isDefinitions(c)) continue;
        copyNode(c, out, frame, inScope && !child && isContainer(src), children, fold);
    }
}

void collectDefinitions(pugi::xml_node n, pugi::xml_node defs) {
    for (auto c : n.children()) {
        if (c.type() != pugi::node_element) continue;
        if (isDefinitions(c))
            defs.append_copy(c);
        else
            collectDefinitions(c, defs);
    }
}

struct Handle {
    RsvgHandle* h = nullptr;
    ~Handle() {
        if (h) g_object_unref(h);
    }
};

// The frame document, and whether librsvg draws some element of it apart; or the painter that
// draws it straight.
struct FrameDocument {
    std::unique_ptr<pugi::xml_document> doc;
    bool drawnApart = false;
    std::unique_ptr<ClipPainter> painter;
    std::string text() const;
};
// With tryPainter, a document the painter draws straight comes with the painter and without the
// view and the look for elements drawn apart, which only librsvg needs (the painter takes no
// element that librsvg would draw apart).
FrameDocument makeDocument(const ClipData& clip, ClipRenderer::Children children, int first, int last,
                           const IntRect* view, bool viewOnlyWhenApart, bool tryPainter = false);

bool open(Handle& handle, bool& framed, const ClipData& clip, const FrameDocument& doc, bool withView) {
    framed = withView && doc.drawnApart;
    const std::string text = doc.text();
    GError* err = nullptr;
    handle.h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &err);
    if (!handle.h) {
        log(clip.file + ": librsvg cannot read the clip (" + (err ? err->message : "unknown error") + ")",
            LogKind::ERROR);
        if (err) g_error_free(err);
        return false;
    }
    rsvg_handle_set_dpi(handle.h, 96);
    return true;
}

// For measuring, user space maps 1:1 onto cairo's: the document is 1 by 1 with viewBox 0 0 1 1.
const RsvgRectangle unitViewport{0, 0, 1, 1};

// For drawing an element that librsvg draws apart (group opacity, a filter, a mask), the
// document's viewBox is the frame rectangle and so is the viewport: still 1:1, and the element
// gets a surface as large as the frame, so it is drawn whole. That surface costs a frame's worth
// of pixels per element, so a frame without such elements is drawn through the unit viewport.
void renderInto(RsvgHandle* h, bool framed, int frame, const IntRect& rect, Bitmap& bmp,
                const std::string& file) {
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bmp.pixels()),
                                            CAIRO_FORMAT_ARGB32, bmp.width(), bmp.height(), bmp.width() * 4);
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, -rect.x, -rect.y);
    std::string id = "#__hf" + std::to_string(frame);
    GError* err = nullptr;
    const RsvgRectangle viewport{double(rect.x), double(rect.y), double(rect.width), double(rect.height)};
    if (!rsvg_handle_render_layer(h, cr, id.c_str(), framed ? &viewport : &unitViewport, &err)) {
        log(file + ": frame " + std::to_string(frame) + " cannot be rendered (" +
                (err ? err->message : "unknown error") + ")",
            LogKind::ERROR);
        if (err) g_error_free(err);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
}

void paintInto(const ClipPainter& painter, int frame, const IntRect& rect, Bitmap& bmp) {
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bmp.pixels()),
                                            CAIRO_FORMAT_ARGB32, bmp.width(), bmp.height(), bmp.width() * 4);
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, -rect.x, -rect.y);
    painter.paint(cr, "__hf" + std::to_string(frame));
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
}

} // namespace

namespace {

// What makes librsvg draw an element on a surface of its own.
bool drawnApart(pugi::xml_node n) {
    for (const char* p : {"filter", "mask", "clip-path", "mix-blend-mode", "isolation"})
        if (std::string v = ownProperty(n, p); !v.empty() && v != "none" && v != "normal" && v != "auto")
            return true;
    std::string opacity = ownProperty(n, "opacity");
    return !opacity.empty() && unitNumber(opacity, 1).value_or(0) < 1;
}

FrameDocument makeDocument(const ClipData& clip, ClipRenderer::Children children, int first, int last,
                           const IntRect* view, bool viewOnlyWhenApart, bool tryPainter) {
    pugi::xml_node node = clip.node();
    FrameDocument result;
    result.doc = std::make_unique<pugi::xml_document>();
    pugi::xml_document& out = *result.doc;
    pugi::xml_node svg = out.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    // No editor namespace is declared: copyNode leaves out what is prefixed with one (Inkscape's
    // layer marks), so that the frame of a layout stays plain markup.
    svg.append_attribute("overflow") = "visible";
    pugi::xml_node defs = svg.append_child("defs");
    collectDefinitions(clip.document().document_element(), defs);
    int frames = std::max(1, frameCount(node));
    if (last <= 0 || last > frames) last = frames;
    // Style sheets could paint what the attributes do not tell: opacity is then left alone.
    const bool fold = !hasStyleSheet(clip.document());
    for (int f = std::max(1, first); f <= last; ++f) {
        pugi::xml_node g = svg.append_child("g");
        g.append_attribute("id") = ("__hf" + std::to_string(f)).c_str();
        int index = 0;
        for (auto c : node.children()) {
            if (c.type() != pugi::node_element || isDefinitions(c)) continue;
            if (isFrameGroup(c) && ++index != f) continue;
            copyNode(c, g, f, true, children, fold);
        }
    }
    if (tryPainter) {
        result.painter = std::make_unique<ClipPainter>(svg);
        if (result.painter->plain()) return result;
        result.painter.reset();
    }
    result.drawnApart = bool(svg.find_node([](pugi::xml_node n) { return drawnApart(n); }));
    // The root's size and viewBox go before its overflow, where a reader of the text looks first.
    if (view && !view->empty() && (result.drawnApart || !viewOnlyWhenApart)) {
        svg.insert_attribute_before("width", svg.attribute("overflow")) = view->width;
        svg.insert_attribute_before("height", svg.attribute("overflow")) = view->height;
        svg.insert_attribute_before("viewBox", svg.attribute("overflow")) =
            (std::to_string(view->x) + " " + std::to_string(view->y) + " " + std::to_string(view->width) +
             " " + std::to_string(view->height))
                .c_str();
    } else {
        svg.insert_attribute_before("width", svg.attribute("overflow")) = "1";
        svg.insert_attribute_before("height", svg.attribute("overflow")) = "1";
        svg.insert_attribute_before("viewBox", svg.attribute("overflow")) = "0 0 1 1";
    }
    return result;
}

std::string FrameDocument::text() const {
    std::ostringstream ss;
    doc->save(ss, "", pugi::format_raw | pugi::format_no_declaration);
    return ss.str();
}

} // namespace

std::string ClipRenderer::frameDocument(const ClipData& clip, Children children, int first, int last,
                                        const IntRect* view) {
    return makeDocument(clip, children, first, last, view, false).text();
}

namespace {
ClipBox geometry(const ClipData& clip, int frame, bool withStrokes) {
    ClipBox box;
    Handle handle;
    frame = std::clamp(frame, 1, int(clip.totalFrames()));
    bool framed = false;
    if (!open(handle, framed, clip, makeDocument(clip, ClipRenderer::Children::All, frame, frame, nullptr, true),
              false))
        return box;
    RsvgRectangle ink, logical;
    GError* err = nullptr;
    std::string id = "#__hf" + std::to_string(frame);
    if (rsvg_handle_get_geometry_for_layer(handle.h, id.c_str(), &unitViewport, &ink, &logical, &err)) {
        const RsvgRectangle& r = withStrokes ? ink : logical;
        if (r.width > 0 || r.height > 0) {
            box.addPoint(r.x, r.y);
            box.addPoint(r.x + r.width, r.y + r.height);
        }
    } else if (err) {
        g_error_free(err);
    }
    return box;
}
} // namespace

namespace {
// A clip whose rectangle lies this far out is broken data: it would only make whole-number
// conversions overflow and bitmaps that cannot be allocated.
constexpr double FARTHEST = 1e6;
// The largest bitmap a clip frame may take (a 3072 by 1792 level picture is 5.5 million pixels).
constexpr int64_t MOST_PIXELS = 64ll << 20;

bool sane(const ClipBox& b) {
    for (double v : {b.x, b.y, b.width, b.height})
        if (!std::isfinite(v) || std::fabs(v) > FARTHEST) return false;
    return true;
}

bool allocatable(const ClipData& clip, const IntRect& rect) {
    if (rect.empty()) return true;
    if (int64_t(rect.width) * int64_t(rect.height) <= MOST_PIXELS) return true;
    log(clip.file + ": the frame rectangle of " + std::to_string(rect.width) + " x " +
            std::to_string(rect.height) + " pixels is too large to render",
        LogKind::ERROR);
    return false;
}
} // namespace

ClipBox ClipRenderer::clipRect(const ClipData& clip) {
    ClipBox b = clip.boundsRect() ? *clip.boundsRect() : geometry(clip, 1, false);
    if (b.empty || sane(b)) return b;
    log(clip.file + ": the clip's rectangle lies out of range", LogKind::ERROR);
    return ClipBox();
}

ClipBox ClipRenderer::inkRect(const ClipData& clip, int frame) {
    ClipBox b = geometry(clip, frame, true);
    return sane(b) ? b : ClipBox();
}

std::vector<Bitmap> ClipRenderer::renderFrames(const ClipData& clip, const IntRect& rect, Children children,
                                               int first, int count) {
    std::vector<Bitmap> frames;
    first = std::max(1, first);
    int last = count <= 0 ? int(clip.totalFrames()) : std::min(int(clip.totalFrames()), first + count - 1);
    bool fits = allocatable(clip, rect);
    bool drawn = fits && !rect.empty() && first <= last;
    std::optional<FrameDocument> doc;
    // The plain markup the art generator writes is drawn straight; anything else by librsvg.
    if (drawn) doc = makeDocument(clip, children, first, last, &rect, true, true);
    const ClipPainter* painter = doc ? doc->painter.get() : nullptr;
    Handle handle;
    bool framed = false;
    bool ok = drawn && (painter || open(handle, framed, clip, *doc, true));
    for (int f = first; f <= last; ++f) {
        Bitmap bmp(fits ? std::max(0, rect.width) : 0, fits ? std::max(0, rect.height) : 0);
        if (painter)
            paintInto(*painter, f, rect, bmp);
        else if (ok)
            renderInto(handle.h, framed, f, rect, bmp, clip.file);
        frames.push_back(std::move(bmp));
    }
    return frames;
}

namespace {
// Whether some clip nested in the node changes with the frame (it has frames of its own, or it
// takes its art from the library).
bool nestsAnimation(pugi::xml_node n) {
    for (auto c : n.children()) {
        if (c.type() != pugi::node_element) continue;
        if (c.attribute("data-clip") && (frameCount(c) > 0 || !c.first_child())) return true;
        if (nestsAnimation(c)) return true;
    }
    return false;
}

struct TextWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};
} // namespace

std::vector<int> ClipRenderer::sameFrames(const ClipData& clip) {
    int total = std::max(1, int(clip.totalFrames()));
    std::vector<int> out(static_cast<size_t>(total));
    for (int f = 0; f < total; ++f)
        out[size_t(f)] = f;
    pugi::xml_node node = clip.node();
    if (frameCount(node) != total || nestsAnimation(node)) return out;
    std::map<std::string, int> seen;
    int index = 0;
    for (auto c : node.children()) {
        if (!isFrameGroup(c)) continue;
        // The frame's own attributes but its number, and everything it holds.
        TextWriter w;
        for (auto a : c.attributes())
            if (std::strcmp(a.name(), "id") != 0 && std::strcmp(a.name(), "data-frame") != 0)
                w.text += std::string(a.name()) + "=" + a.value() + ";";
        w.text += "|";
        for (auto k : c.children())
            k.print(w, "", pugi::format_raw);
        auto [it, fresh] = seen.emplace(std::move(w.text), index);
        out[size_t(index)] = it->second;
        ++index;
    }
    return out;
}

std::vector<std::shared_ptr<const Bitmap>> ClipRenderer::renderShared(const ClipData& clip,
                                                                      const IntRect& rect) {
    std::vector<int> same = sameFrames(clip);
    int total = int(same.size());
    std::vector<std::shared_ptr<const Bitmap>> out(static_cast<size_t>(total));
    // Plain markup: one document and painter for the distinct frames.
    if (!rect.empty() && allocatable(clip, rect)) {
        FrameDocument doc = makeDocument(clip, Children::All, 1, total, &rect, true, true);
        if (const ClipPainter* painter = doc.painter.get()) {
            // The distinct frames drawn in one run, which works out the coverage of their still
            // parts once.
            std::vector<std::string> ids;
            std::vector<cairo_surface_t*> surfaces;
            for (int f = 0; f < total; ++f) {
                if (same[size_t(f)] != f) {
                    out[size_t(f)] = out[size_t(same[size_t(f)])];
                    continue;
                }
                auto bmp = std::make_shared<Bitmap>(rect.width, rect.height);
                ids.push_back("__hf" + std::to_string(f + 1));
                surfaces.push_back(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bmp->pixels()),
                                                                       CAIRO_FORMAT_ARGB32, bmp->width(),
                                                                       bmp->height(), bmp->width() * 4));
                out[size_t(f)] = std::move(bmp);
            }
            cairo_matrix_t matrix;
            cairo_matrix_init_identity(&matrix);
            cairo_matrix_translate(&matrix, -rect.x, -rect.y);
            painter->paintEach(ids, surfaces, matrix);
            for (cairo_surface_t* s : surfaces)
                cairo_surface_destroy(s);
            return out;
        }
    }
    // Runs of consecutive distinct frames share one document.
    for (int f = 0; f < total;) {
        if (same[size_t(f)] != f) {
            out[size_t(f)] = out[size_t(same[size_t(f)])];
            ++f;
            continue;
        }
        int end = f;
        while (end + 1 < total && same[size_t(end + 1)] == end + 1)
            ++end;
        auto run = renderFrames(clip, rect, Children::All, f + 1, end - f + 1);
        for (int k = f; k <= end; ++k)
            out[size_t(k)] = std::make_shared<const Bitmap>(std::move(run[size_t(k - f)]));
        f = end + 1;
    }
    return out;
}

Bitmap ClipRenderer::renderFrame(const ClipData& clip, int frame, const IntRect& rect, Children children) {
    frame = std::clamp(frame, 1, int(clip.totalFrames()));
    if (!allocatable(clip, rect)) return Bitmap();
    if (rect.empty()) return Bitmap(std::max(0, rect.width), std::max(0, rect.height));
    return std::move(renderFrames(clip, rect, children, frame, 1).front());
}

struct ClipRenderer::Cutter::Impl {
    std::shared_ptr<const ClipData> keep;
    const ClipData& clip;
    int frame;
    IntRect whole;
    FrameDocument doc;
    bool drawn = false; // anything else: the whole rendering is made
    Bitmap art;         // the whole rendering, or the last strip
    int stripTop = 0;   // the strip's rows, in clip pixels
    int stripRows = -1;

    Impl(std::shared_ptr<const ClipData> c, int f, const IntRect& w, Children children)
        : keep(std::move(c)), clip(*keep), frame(std::clamp(f, 1, int(clip.totalFrames()))), whole(w) {
        if (!whole.empty()) doc = makeDocument(clip, children, frame, frame, &whole, true, true);
    }
};

ClipRenderer::Cutter::Cutter(std::shared_ptr<const ClipData> clip, int frame, const IntRect& whole,
                             Children children)
    : _impl(std::make_unique<Impl>(std::move(clip), frame, whole, children)) {}

ClipRenderer::Cutter::~Cutter() = default;

Bitmap ClipRenderer::Cutter::cut(const IntRect& part) {
    Impl& m = *_impl;
    if (part.empty() || m.whole.empty()) return Bitmap(std::max(0, part.width), std::max(0, part.height));
    const ClipPainter* painter = m.doc.painter.get();
    if (!painter) {
        if (!m.drawn) {
            m.drawn = true;
            if (allocatable(m.clip, m.whole)) {
                m.art = Bitmap(m.whole.width, m.whole.height);
                Handle handle;
                bool framed = false;
                if (open(handle, framed, m.clip, m.doc, true))
                    renderInto(handle.h, framed, m.frame, m.whole, m.art, m.clip.file);
            }
        }
        return Bitmap::cut(m.art, {part.x - m.whole.x, part.y - m.whole.y, part.width, part.height});
    }
    // The part's rows of the whole rectangle, as wide as it: the same pixels as the whole
    // rendering (cairo's result depends on how far a surface reaches left and right, not on
    // which rows it holds).
    const int64_t top = std::max<int64_t>(part.y, m.whole.y);
    const int64_t bottom = std::min<int64_t>(int64_t(part.y) + part.height, int64_t(m.whole.y) + m.whole.height);
    if (bottom <= top) return Bitmap(part.width, part.height);
    if (top != m.stripTop || bottom - top != m.stripRows) {
        const IntRect strip{m.whole.x, int(top), m.whole.width, int(bottom - top)};
        m.stripTop = int(top);
        m.stripRows = int(bottom - top);
        if (!allocatable(m.clip, strip)) {
            m.art = Bitmap();
        } else {
            if (m.art.width() == strip.width && m.art.height() == strip.height)
                m.art.fill(0); // the strip before, cleared rather than made anew
            else
                m.art = Bitmap(strip.width, strip.height);
            paintInto(*painter, m.frame, strip, m.art);
        }
    }
    return Bitmap::cut(m.art, {part.x - m.whole.x, part.y - m.stripTop, part.width, part.height});
}

} // namespace rt
