#pragma once
// A sprite frame prepared for the fast alpha copy into the screen buffer.
#include "runtime/Bitmap.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rt {

// Per row, the runs of opaque and translucent pixels (fully transparent ones
// are left out), so a copy skips the empty pixels, moves opaque ones with
// memcpy and blends only the rest. Gives exactly the pixels of
// Bitmap::copyPixels with mergeAlpha.
class RunBitmap {
public:
    RunBitmap() = default;
    // The runs of a copy of the picture.
    explicit RunBitmap(const Bitmap& src);
    explicit RunBitmap(Bitmap&& src);
    // The runs of the picture itself, shared and never copied (a cached frame's runs take no
    // second copy of its pixels); the picture must not change while the runs are in use.
    explicit RunBitmap(std::shared_ptr<const Bitmap> src);

    const Bitmap& bitmap() const { return _bitmap ? *_bitmap : empty(); }
    int width() const { return bitmap().width(); }
    int height() const { return bitmap().height(); }
    // Number of opaque and translucent runs, for tests and statistics.
    size_t runCount() const { return _runs.size(); }

    // The smallest rectangle holding every pixel that is not transparent (empty
    // for a transparent picture), for the turned draw of the same bitmap.
    const IntRect& contentRect() const { return _content; }

    // Blends the whole source over dst with its top-left at (dx, dy), clipped.
    void copyTo(Bitmap& dst, int dx, int dy) const;

private:
    void build();
    static const Bitmap& empty();

    struct Run {
        uint32_t start, length;
        uint32_t kind; // 1 opaque, 2 translucent
    };
    std::shared_ptr<const Bitmap> _bitmap;
    std::vector<uint32_t> _rowFirst; // index of each row's first run; one extra at the end
    std::vector<Run> _runs;
    IntRect _content;
};

} // namespace rt
