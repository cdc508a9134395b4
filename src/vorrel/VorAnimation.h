#pragma once
// The frames of one clip rendered into bitmaps. Copies share the frame lists, so any number of
// sprites may show one animation without more memory.
#include "vorrel/VorRect.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rt {
class Bitmap;
class ClipData;
class RunBitmap;
struct IntRect;
} // namespace rt

class VorAnimation : public VorRect {
public:
    using Frames = std::vector<std::shared_ptr<const rt::Bitmap>>;

    // Margin of the trimmed rendering in pixels, and its double.
    static constexpr int32_t INDENT_FOR_FILTER = 64;
    static constexpr int32_t INDENT_FOR_FILTER2 = 128;
    static std::shared_ptr<rt::Bitmap> _scratch; // none at first
    static int32_t _scratchSize;                 // 256 at first

    // x, y: top-left of every frame relative to the registration point; width, height: the
    // frame size (all whole numbers after rendering).
    uint32_t totalFrames = 0;
    // Frame i + 1 at index i. The lists are shared by every copy of the animation.
    std::shared_ptr<Frames> frames = std::make_shared<Frames>();
    std::shared_ptr<std::vector<int32_t>> framesX = std::make_shared<std::vector<int32_t>>();
    std::shared_ptr<std::vector<int32_t>> framesY = std::make_shared<std::vector<int32_t>>();

    VorAnimation() = default;

    // Frame index prepared for the plain alpha copy, built on first use and shared by every copy
    // of the animation; none when there is no such frame. Game thread only.
    const rt::RunBitmap* runFrame(size_t index);

    // A new animation sharing the other's lists; given none, an empty animation.
    static std::shared_ptr<VorAnimation> makeCopyFrom(const VorAnimation* other);
    static std::shared_ptr<VorAnimation> makeCopyFrom(const std::shared_ptr<VorAnimation>& other) {
        return makeCopyFrom(other.get());
    }
    static void disposeScratch();

    // Empties the frame list, which every copy shares.
    void free();
    // Trimmed rendering: each frame cut to its own ink, its top-left in framesX and framesY.
    void createBmpFramesFromMC(const rt::ClipData& clip);
    // Every frame at the clip's rectangle ("e_bounds", else frame 1's shapes), rounded up.
    void buildCacheFromClip(const rt::ClipData& clip);
    // That rectangle: x, y, width and height each rounded up (ceil).
    static rt::IntRect renderRect(const rt::ClipData& clip);

private:
    struct RunFrame {
        std::shared_ptr<const rt::Bitmap> source; // the frame the runs were made from
        std::shared_ptr<const rt::RunBitmap> runs;
    };
    std::shared_ptr<std::vector<RunFrame>> _runFrames = std::make_shared<std::vector<RunFrame>>();
};
