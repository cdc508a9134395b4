#include "vorrel/debug/VorDebugFont.h"

#include "runtime/Bitmap.h"

#if __has_include("runtime/TextRenderer.h")
#include "runtime/TextRenderer.h"
#define VOR_HAS_TEXT 1
#endif

#include <algorithm>
#include <map>
#include <utility>

namespace {

#ifdef VOR_HAS_TEXT
const rt::TextRenderer& renderer() {
    static const rt::TextRenderer r(rt::FontFace::Mono, VorDebugFont::PIXEL_SIZE);
    return r;
}

// Rendered lines by text and colour. The overlay shows a few dozen lines at a
// time; the cache is dropped whole when it grows past that many times over.
const rt::Bitmap& rendered(const std::string& text, uint32_t rgb) {
    static std::map<std::pair<std::string, uint32_t>, rt::Bitmap> cache;
    auto key = std::make_pair(text, rgb);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    if (cache.size() > 1024) cache.clear();
    return cache.emplace(std::move(key), renderer().render(text, rgb)).first->second;
}
#endif

} // namespace

bool VorDebugFont::available() {
#ifdef VOR_HAS_TEXT
    return renderer().lineHeight() > 0;
#else
    return false;
#endif
}

int VorDebugFont::lineHeight() {
#ifdef VOR_HAS_TEXT
    int h = renderer().lineHeight();
    return h > 0 ? h : PIXEL_SIZE + 2;
#else
    return PIXEL_SIZE + 2;
#endif
}

int VorDebugFont::textWidth(const std::string& text) {
#ifdef VOR_HAS_TEXT
    return renderer().textWidth(text);
#else
    return int(text.size()) * (PIXEL_SIZE * 6 / 10);
#endif
}

void VorDebugFont::drawText(rt::Bitmap& target, int x, int y, const std::string& text, uint32_t rgb,
                            int clipTop, int clipBottom) {
#ifdef VOR_HAS_TEXT
    if (text.empty()) return;
    const rt::Bitmap& b = rendered(text, rgb);
    if (b.empty()) return;
    // Rows outside the band are cut off (the console's log shows only in its band).
    int top = std::max(0, clipTop - y);
    int bottom = std::min(b.height(), clipBottom - y);
    if (bottom <= top) return;
    target.copyPixels(b, {0, top, b.width(), bottom - top}, x, y + top, true);
#else
    (void)target, (void)x, (void)y, (void)text, (void)rgb, (void)clipTop, (void)clipBottom;
#endif
}
