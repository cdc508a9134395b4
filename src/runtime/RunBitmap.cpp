/*
 * Splits each picture row into stretches of opaque and of translucent pixels once, at
 * construction, and uses them for every later copy. build() fills one flat run list, an index of
 * where each row starts in it, and the bounds of the visible pixels. copyTo() clips the picture
 * against the target, then walks only the runs of the rows left. The runs hold positions, not
 * colours, so the pixels are still read from the picture.
 */
#include "runtime/RunBitmap.h"

#include "runtime/PixelOps.h"

#include <algorithm>
#include <cstring>

namespace rt {

namespace {
// Translucent runs shorter than this are blended in place by copyTo(); longer ones go to
// blendRowOver.
constexpr uint32_t kShortRun = 8;
} // namespace

RunBitmap::RunBitmap(const Bitmap& src) : _bitmap(std::make_shared<const Bitmap>(src)) {
    build();
}

RunBitmap::RunBitmap(Bitmap&& src) : _bitmap(std::make_shared<const Bitmap>(std::move(src))) {
    build();
}

RunBitmap::RunBitmap(std::shared_ptr<const Bitmap> src) : _bitmap(std::move(src)) {
    build();
}

// bitmap() returns a reference, so a null _bitmap needs an object that outlives the call.
const Bitmap& RunBitmap::empty() {
    static const Bitmap none;
    return none;
}

void RunBitmap::build() {
    const Bitmap& pic = bitmap();
    int w = pic.width(), h = pic.height();
    // The extra entry lets the runs of row y be read as the range from entry y to entry y + 1, for
    // the last row too.
    _rowFirst.assign(size_t(h) + 1, 0);
    _runs.clear();
    for (int y = 0; y < h; ++y) {
        _rowFirst[size_t(y)] = uint32_t(_runs.size());
        const Pixel* p = pic.row(y);
        int x = 0;
        while (x < w) {
            uint32_t a = p[x] >> 24;
            if (a == 0) {
                ++x;
                continue;
            }
            // Alphas 0, 255, 255, 128, 0 give two runs: start 1, length 2, kind 1, then start 3,
            // length 1, kind 2.
            uint32_t kind = a == 255 ? 1 : 2;
            int start = x;
            while (x < w && (p[x] >> 24) != 0 && (((p[x] >> 24) == 255) == (kind == 1)))
                ++x;
            _runs.push_back({uint32_t(start), uint32_t(x - start), kind});
        }
    }
    _rowFirst[size_t(h)] = uint32_t(_runs.size());
    // These start values make a picture without runs fail the right > left test below and get an
    // empty rectangle. Runs are stored from left to right, so the first and last of a row give its
    // extent.
    int left = w, right = 0, top = h, bottom = 0;
    for (int y = 0; y < h; ++y) {
        uint32_t a = _rowFirst[size_t(y)], b = _rowFirst[size_t(y) + 1];
        if (a == b) continue;
        top = std::min(top, y);
        bottom = y + 1;
        left = std::min(left, int(_runs[a].start));
        right = std::max(right, int(_runs[b - 1].start + _runs[b - 1].length));
    }
    _content = right > left ? IntRect{left, top, right - left, bottom - top} : IntRect{};
}

void RunBitmap::copyTo(Bitmap& dst, int dx, int dy) const {
    const Bitmap& pic = bitmap();
    px::CopyArea c = px::clipCopy(pic.width(), pic.height(), pic.rect(), dst.rect(), dx, dy);
    if (c.empty()) return;
    // c.sx .. c.sx + c.w is the visible part of every source row; shift maps
    // source x to destination x.
    const uint32_t left = uint32_t(c.sx), right = uint32_t(c.sx + c.w);
    // A picture placed at dx = -3 has c.sx 3 and c.dx 0, so shift is -3 and source column 5 lands
    // in column 2.
    const int shift = c.dx - c.sx;
    for (int y = 0; y < c.h; ++y) {
        int sy = c.sy + y;
        const Pixel* s = pic.row(sy);
        Pixel* d = dst.row(c.dy + y);
        const Run* run = _runs.data() + _rowFirst[size_t(sy)];
        const Run* end = _runs.data() + _rowFirst[size_t(sy) + 1];
        for (; run != end; ++run) {
            uint32_t x0 = std::max(run->start, left), x1 = std::min(run->start + run->length, right);
            if (x0 >= x1) {
                // Runs are in order of start, so once one begins past the right edge no later one
                // can show; a run left of the clip is merely skipped.
                if (run->start >= right) break;
                continue;
            }
            Pixel* to = d + (int(x0) + shift);
            const Pixel* from = s + x0;
            uint32_t n = x1 - x0;
            if (run->kind == 1) {
                std::memcpy(to, from, size_t(n) * sizeof(Pixel));
            } else if (n < kShortRun) {
                // Antialiased edges are mostly one to three pixels: not worth a call.
                for (uint32_t i = 0; i < n; ++i)
                    to[i] = px::over(from[i], to[i]);
            } else {
                px::blendRowOver(to, from, int(n));
            }
        }
    }
}

} // namespace rt
