#include "vorrel/debug/VorDebugFont.h"

#include "runtime/Bitmap.h"
#include "runtime/TextRenderer.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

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

} // namespace

bool VorDebugFont::available() {
    return renderer().lineHeight() > 0;
}

int VorDebugFont::lineHeight() {
    int h = renderer().lineHeight();
    return h > 0 ? h : PIXEL_SIZE + 2;
}

int VorDebugFont::textWidth(const std::string& text) {
    if (text.empty()) return 0;
    int w = renderer().textWidth(text);
    // Without a font the layout still needs widths: a monospaced estimate.
    return w > 0 ? w : int(text.size()) * (PIXEL_SIZE * 6 / 10);
}

void VorDebugFont::drawText(rt::Bitmap& target, int x, int y, const std::string& text, uint32_t rgb,
                            int clipTop, int clipBottom) {
    if (text.empty()) return;
    const rt::Bitmap& b = rendered(text, rgb);
    if (b.empty()) return;
    // Rows outside the band are cut off (the console's log shows only in its band).
    int top = std::max(0, clipTop - y);
    int bottom = std::min(b.height(), clipBottom - y);
    if (bottom <= top) return;
    target.copyPixels(b, {0, top, b.width(), bottom - top}, x, y + top, true);
}
