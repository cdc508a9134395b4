/*
 * Turns single lines of UTF-8 text into premultiplied bitmaps and measures them. Each call
 * branches on the face: Main and Second go to a temporary PixelFont, the others to an SDL_ttf font
 * that font() opens on first use and keeps in a static map. When such a font cannot be opened,
 * callers get 0 or an empty bitmap instead of an exception.
 */
#include "runtime/TextRenderer.h"

#include "runtime/Log.h"
#include "runtime/PixelFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <utility>

namespace rt {

namespace {
// Fonts stay open for the whole run: a few faces and sizes are used, over and over.
TTF_Font* font(FontFace face, int size) {
    // A font that failed to open is stored as null too, so its error is logged once and not on
    // every draw. A failed TTF_Init is not stored: later calls try it again, while the flag below
    // keeps the log to one message.
    static std::map<std::pair<int, int>, TTF_Font*> open;
    static bool failed = false;
    size = std::clamp(size, 1, 512);
    auto key = std::make_pair(int(face), size);
    if (auto it = open.find(key); it != open.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        if (!failed) log(std::string("Text cannot be drawn: ") + TTF_GetError(), LogKind::ERROR);
        failed = true;
        return nullptr;
    }
    FontData data = embeddedFont(face);
    // The stream reads the embedded bytes in place, so they must outlive the font. The 1 passed to
    // TTF_OpenFontRW makes SDL_ttf close the stream, also when opening fails.
    SDL_RWops* rw = SDL_RWFromConstMem(data.data, int(data.size));
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    if (!f) log(std::string("The embedded font cannot be opened: ") + TTF_GetError(), LogKind::ERROR);
    open[key] = f;
    return f;
}
} // namespace

TextRenderer::TextRenderer(FontFace face, int size) : _face(face), _size(size) {}

namespace {
bool isPixel(FontFace f) {
    return f == FontFace::Main || f == FontFace::Second;
}
} // namespace

// Case matters: "Bold" matches, while "bold" and "Main" fall through to Regular.
FontFace TextRenderer::faceByName(const std::string& name) {
    if (name == "main") return FontFace::Main;
    if (name == "second") return FontFace::Second;
    if (name == "Bold") return FontFace::Bold;
    if (name == "Mono") return FontFace::Mono;
    return FontFace::Regular;
}

int TextRenderer::lineHeight() const {
    if (isPixel(_face)) return PixelFont(_size, _face == FontFace::Second).lineHeight();
    TTF_Font* f = font(_face, _size);
    return f ? TTF_FontLineSkip(f) : 0;
}

int TextRenderer::textWidth(const std::string& utf8) const {
    if (isPixel(_face)) return PixelFont(_size, _face == FontFace::Second).textWidth(utf8);
    TTF_Font* f = font(_face, _size);
    int w = 0, h = 0;
    if (!f || utf8.empty() || TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

Bitmap TextRenderer::render(const std::string& utf8, uint32_t rgb) const {
    if (isPixel(_face)) return PixelFont(_size, _face == FontFace::Second).render(utf8, rgb);
    TTF_Font* f = font(_face, _size);
    if (!f || utf8.empty()) return Bitmap();
    SDL_Color c{Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), c);
    if (!s) return Bitmap();
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!argb) return Bitmap();
    Bitmap out(argb->w, argb->h);
    SDL_LockSurface(argb);
    // SDL_ttf gives straight alpha: premultiply once, here.
    for (int y = 0; y < argb->h; ++y) {
        // Rows are stepped by pitch, in bytes, since a surface row may be padded beyond its width.
        const Uint32* src =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        Pixel* dst = out.row(y);
        for (int x = 0; x < argb->w; ++x)
            dst[x] = premultiply(src[x]);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return out;
}

} // namespace rt
