/*
 * Turns a clip into bitmaps and keeps them in lists that copies of the animation share, while
 * position and size are copied by value. Frames are made in one of two ways: buildCacheFromClip
 * draws them all at one common rectangle, and createBmpFramesFromMC draws each on a static scratch
 * bitmap and cuts it to its ink. runFrame later derives, on demand, a form for fast copying from a
 * finished frame. Because the scratch is static and unguarded, trimmed renderings must not run at
 * the same time.
 */
#include "vorrel/VorAnimation.h"

#include "runtime/Bitmap.h"
#include "runtime/ClipData.h"
#include "runtime/ClipRenderer.h"
#include "runtime/RunBitmap.h"
#include "vorrel/VorMath.h"

#include <algorithm>
#include <cmath>

std::shared_ptr<rt::Bitmap> VorAnimation::_scratch;
int32_t VorAnimation::_scratchSize = INDENT_FOR_FILTER2 + INDENT_FOR_FILTER2;

// Given null, the result has fresh lists of its own. Otherwise a later rebuild or free of either
// animation changes the frames of both, but the other's totalFrames and box stay as they were
// copied.
std::shared_ptr<VorAnimation> VorAnimation::makeCopyFrom(const VorAnimation* other) {
    auto copy = std::make_shared<VorAnimation>();
    if (!other) return copy;
    copy->frames = other->frames;
    copy->framesX = other->framesX;
    copy->framesY = other->framesY;
    copy->_runFrames = other->_runFrames;
    copy->x = other->x;
    copy->y = other->y;
    copy->width = other->width;
    copy->height = other->height;
    copy->totalFrames = other->totalFrames;
    return copy;
}

void VorAnimation::disposeScratch() {
    _scratch.reset();
}

// The run entries hold shared pointers to the bitmaps too, so both lists must be emptied before
// the pixels can be released. The offsets, totalFrames and the box are left alone.
void VorAnimation::free() {
    for (auto& f : *frames)
        f.reset();
    frames->clear();
    _runFrames->clear();
}

// The pointer returned is owned by the shared list: it holds until free() or until the entry is
// rebuilt for a replaced frame, so callers should not keep it.
const rt::RunBitmap* VorAnimation::runFrame(size_t index) {
    if (index >= frames->size() || !(*frames)[index]) return nullptr;
    if (_runFrames->size() != frames->size()) _runFrames->resize(frames->size());
    RunFrame& r = (*_runFrames)[index];
    // A frame replaced since (a reload of the clip) gets its runs anew.
    if (r.source != (*frames)[index] || !r.runs) {
        r.source = (*frames)[index];
        // The runs share the frame's pixels: a drawn frame costs no second copy of them.
        r.runs = std::make_shared<const rt::RunBitmap>(r.source);
    }
    return r.runs.get();
}

rt::IntRect VorAnimation::renderRect(const rt::ClipData& clip) {
    rt::ClipBox r = rt::ClipRenderer::clipRect(clip);
    // For example, x = -10.5 becomes -10 and a width of 20.2 becomes 21. A negative size is raised
    // to 0.
    return {VorMath::ceil(r.x), VorMath::ceil(r.y), std::max(0, VorMath::ceil(r.width)),
            std::max(0, VorMath::ceil(r.height))};
}

void VorAnimation::buildCacheFromClip(const rt::ClipData& clip) {
    totalFrames = clip.totalFrames();
    rt::IntRect rect = renderRect(clip);
    x = rect.x;
    y = rect.y;
    width = rect.width;
    height = rect.height;
    // Frames drawn alike share one bitmap.
    *frames = rt::ClipRenderer::renderShared(clip, rect);
}

// The lists are cleared in place, so copies see the new frames as well. A clip without frames
// leaves the box unchanged.
void VorAnimation::createBmpFramesFromMC(const rt::ClipData& clip) {
    totalFrames = clip.totalFrames();
    frames->clear();
    framesX->clear();
    framesY->clear();
    double maxW = -1, maxH = -1;
    for (uint32_t f = 1; f <= totalFrames; ++f) {
        rt::ClipBox ink = rt::ClipRenderer::inkRect(clip, int(f));
        double bw = (ink.empty ? 0 : ink.width) + INDENT_FOR_FILTER2;
        double bh = (ink.empty ? 0 : ink.height) + INDENT_FOR_FILTER2;
        // The scratch needs room for the ink plus 64 pixels of margin on each side: ink 200 wide
        // needs more than 328, so 256 doubles to 512. The grown size is kept for later frames and
        // clips, and the old bitmap is dropped so that the next line allocates the larger one.
        while (_scratchSize <= bw || _scratchSize <= bh) {
            _scratchSize *= 2;
            _scratch.reset();
        }
        if (!_scratch) _scratch = std::make_shared<rt::Bitmap>(_scratchSize, _scratchSize);
        _scratch->fill(0);
        // Clip position of the scratch's top-left pixel. Ink starting at -10.5 gives -11 - 64 =
        // -75; adding this to a scratch column gives the clip coordinate again.
        int left = int(std::floor(ink.empty ? 0 : ink.x)) - INDENT_FOR_FILTER;
        int top = int(std::floor(ink.empty ? 0 : ink.y)) - INDENT_FOR_FILTER;
        rt::Bitmap drawn =
            rt::ClipRenderer::renderFrame(clip, int(f), {left, top, _scratchSize, _scratchSize});
        _scratch->copyPixels(drawn, drawn.rect(), 0, 0, false);
        // The smallest rectangle holding ink, grown by one pixel on every side.
        int minX = _scratchSize, minY = _scratchSize, maxX = -1, maxY = -1;
        for (int py = 0; py < _scratchSize; ++py) {
            const rt::Pixel* row = _scratch->row(py);
            for (int px = 0; px < _scratchSize; ++px)
                if (row[px] >> 24) {
                    minX = std::min(minX, px), maxX = std::max(maxX, px);
                    minY = std::min(minY, py), maxY = std::max(maxY, py);
                }
        }
        rt::IntRect cut{0, 0, 0, 0};
        // Ink in columns 64 to 73 gives x = 63 and width 12, ten columns and one on each side. A
        // frame without ink keeps the 0 by 0 cut and still gets an entry, so that the three lists
        // stay in step.
        if (maxX >= 0) cut = {minX - 1, minY - 1, maxX - minX + 3, maxY - minY + 3};
        auto frame = std::make_shared<rt::Bitmap>(cut.width, cut.height);
        frame->copyPixels(*_scratch, cut, 0, 0, false);
        frames->push_back(frame);
        framesX->push_back(left + cut.x);
        framesY->push_back(top + cut.y);
        // The box takes x and width from the widest frame, y and height from the tallest, which
        // may be different frames; on a tie the first one counts. Starting from -1 lets even an
        // empty frame set them.
        if (cut.width > maxW) {
            maxW = cut.width;
            width = cut.width;
            x = left + cut.x;
        }
        if (cut.height > maxH) {
            maxH = cut.height;
            height = cut.height;
            y = top + cut.y;
        }
    }
}
