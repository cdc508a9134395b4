#pragma once
// A sprite frame prepared for the fast alpha copy into the screen buffer.
#include "runtime/Bitmap.h"

#include <cstdint>
#include <vector>

namespace rt {

// Per row, the runs of opaque and translucent pixels (fully transparent ones
// are left out), so a copy skips the empty pixels, moves opaque ones with
// memcpy and blends only the rest. Gives exactly the pixels of
// Bitmap::copyPixels with mergeAlpha.
class RunBitmap {
public:
    RunBitmap() = default;
    explicit RunBitmap(const Bitmap& src);
    explicit RunBitmap(Bitmap&& src);

    const Bitmap& bitmap() const { return _bitmap; }
    int width() const { return _bitmap.width(); }
    int height() const { return _bitmap.height(); }
    // Number of opaque and translucent runs, for tests and statistics.
    size_t runCount() const { return _runs.size(); }

    // The smallest rectangle holding every pixel that is not transparent (empty
    // for a transparent picture), for the turned draw of the same bitmap.
    const IntRect& contentRect() const { return _content; }

    // Blends the whole source over dst with its top-left at (dx, dy), clipped.
    void copyTo(Bitmap& dst, int dx, int dy) const;

private:
    void build();

    struct Run {
        uint32_t start, length;
        uint32_t kind; // 1 opaque, 2 translucent
    };
    Bitmap _bitmap;
    std::vector<uint32_t> _rowFirst; // index of each row's first run; one extra at the end
    std::vector<Run> _runs;
    IntRect _content;
};

} // namespace rt
