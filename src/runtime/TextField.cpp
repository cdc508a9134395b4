/*
 * Draws multi-line text into one cached bitmap and composites it through the display tree's draw
 * call. The setters store a changed value and raise _dirty; picture() does the work at the next
 * draw or measurement that needs it, rendering each line with TextRenderer and stacking the
 * results. The cache members are mutable, so const measuring methods can trigger that rebuild too.
 * The box fields are applied afterwards, so changing them needs no rebuild.
 */
#include "runtime/TextField.h"

#include "runtime/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rt {

namespace {
// Splits at '\n' and drops '\r', so "a\r\n\nb" gives "a", "" and "b". The result has at least one
// entry, even for empty text, and a trailing newline adds an empty last line that counts towards
// the height.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == '\n')
            out.emplace_back();
        else if (c != '\r')
            out.back() += c;
    }
    return out;
}

bool isTranslation(const Matrix& m) {
    return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1;
}
} // namespace

TextField::TextField() = default;

void TextField::setText(const std::string& text) {
    if (text == _text) return;
    _text = text;
    _dirty = true;
}

void TextField::setFont(FontFace face) {
    if (face == _font) return;
    _font = face;
    _dirty = true;
}

void TextField::setSize(int size) {
    size = std::clamp(size, 1, 512);
    if (size == _size) return;
    _size = size;
    _dirty = true;
}

void TextField::setTextColor(uint32_t rgb) {
    rgb &= 0xFFFFFF;
    if (rgb == _color) return;
    _color = rgb;
    _dirty = true;
}

// The returned reference is the cache itself: the first call after a change overwrites that
// bitmap.
const Bitmap& TextField::picture() const {
    if (!_dirty) return _picture;
    _dirty = false;
    TextRenderer r(_font, _size);
    auto parts = lines(_text);
    int w = 0, lh = r.lineHeight();
    std::vector<Bitmap> drawn;
    for (const auto& l : parts) {
        drawn.push_back(r.render(l, _color));
        w = std::max(w, drawn.back().width());
    }
    if (w == 0) {
        _picture = Bitmap();
        return _picture;
    }
    _picture = Bitmap(w, lh * int(parts.size()));
    for (size_t i = 0; i < drawn.size(); ++i)
        if (!drawn[i].empty()) _picture.copyPixels(drawn[i], drawn[i].rect(), 0, int(i) * lh, false);
    return _picture;
}

int TextField::textWidth() const {
    // A pixel font measures its characters only, not the gutters of its picture.
    if (_font == FontFace::Main || _font == FontFace::Second) {
        TextRenderer r(_font, _size);
        int w = 0;
        for (const auto& l : lines(_text))
            w = std::max(w, r.textWidth(l));
        return w;
    }
    return picture().width();
}
int TextField::textHeight() const {
    return picture().height();
}

ClipBox TextField::localBounds() const {
    ClipBox b;
    // Each axis falls back on its own: a box of 80 by 0 over text of 50 by 14 gives bounds of 80
    // by 14.
    double w = boxWidth > 0 ? boxWidth : textWidth(), h = boxHeight > 0 ? boxHeight : textHeight();
    if (w <= 0 || h <= 0) return b;
    b.addPoint(0, 0);
    b.addPoint(w, h);
    return b;
}

bool TextField::hitTestLocal(double localX, double localY) const {
    ClipBox b = localBounds();
    return !b.empty && localX >= b.x && localY >= b.y && localX < b.right() && localY < b.bottom();
}

void TextField::draw(Bitmap& target, const Matrix& matrix, double alpha, BlendMode blend) {
    const Bitmap& p = picture();
    if (p.empty()) return;
    // A fixed box cuts the text off at its edges.
    Bitmap cut;
    const Bitmap* src = &p;
    if ((boxWidth > 0 && boxWidth < p.width()) || (boxHeight > 0 && boxHeight < p.height())) {
        // Rounded up so that a fractional box keeps its partly covered last pixel: 40.2 cuts at 41
        // columns.
        int w = boxWidth > 0 ? std::min(p.width(), int(std::ceil(boxWidth))) : p.width();
        int h = boxHeight > 0 ? std::min(p.height(), int(std::ceil(boxHeight))) : p.height();
        cut = Bitmap(w, h);
        cut.copyPixels(p, {0, 0, w, h}, 0, 0, false);
        src = &cut;
    }
    ColorTransform ct;
    ct.alphaMultiplier = alpha;
    target.draw(*src, matrix, alpha < 1 ? &ct : nullptr, blend, nullptr, !isTranslation(matrix));
}

} // namespace rt
