#pragma once
// Renders clip frames into bitmaps with librsvg and cairo: the plain markup the art generator
// writes straight with cairo (rt::ClipPainter), anything else with librsvg. Every call makes its
// own painter or librsvg handle, so calls on several threads at once are safe (never shared).
#include "runtime/Bitmap.h"
#include "runtime/ClipBox.h"
#include "runtime/ClipData.h"

#include <memory>
#include <string>
#include <vector>

namespace rt {

class ClipRenderer {
public:
    ClipRenderer() = delete;

    // Which clip children a rendering draws: All; None (only the art: no named instance, nested
    // clip, component, marker or text field, as for level art); Picture (the display tree's
    // picture of a clip: group children and text fields are objects of their own and left out,
    // components too; named shapes stay). withChildren true is All, false is None.
    enum class Children { All, None, Picture };

    // Raised whenever a change makes the same clip render other pixels: rendered frames kept
    // from an earlier version are then drawn afresh.
    static constexpr int REVISION = 1;

    // The clip's rectangle: the "e_bounds" child's box when there is one, else frame 1's
    // shapes without strokes (empty for a clip that draws nothing). In clip coordinates.
    static ClipBox clipRect(const ClipData& clip);
    // The box of what frame n draws, strokes included (empty when it draws nothing).
    static ClipBox inkRect(const ClipData& clip, int frame);
    // Every frame, each a bitmap of the rectangle: clip point (x, y) lands on pixel
    // (x - rect.x, y - rect.y); what lies outside is cut off. "e_bounds" is never drawn, and
    // nested clips show the same frame number (their last frame when they have fewer).
    // first and count pick a run of frames (count 0: up to the last); a handle is made for
    // the run only, so several threads may share one clip's frames.
    static std::vector<Bitmap> renderFrames(const ClipData& clip, const IntRect& rect,
                                            bool withChildren = true, int first = 1, int count = 0) {
        return renderFrames(clip, rect, withChildren ? Children::All : Children::None, first, count);
    }
    static std::vector<Bitmap> renderFrames(const ClipData& clip, const IntRect& rect, Children children,
                                            int first = 1, int count = 0);
    // For each frame, the index (0-based) of the first frame drawn exactly alike: frames whose
    // markup is the same, in a clip without nested animations, give the same picture.
    static std::vector<int> sameFrames(const ClipData& clip);
    // Every frame with children, each distinct picture drawn once: frames drawn alike share one
    // bitmap. The bitmaps equal those of renderFrames.
    static std::vector<std::shared_ptr<const Bitmap>> renderShared(const ClipData& clip, const IntRect& rect);
    // One frame (1 .. totalFrames, clamped).
    static Bitmap renderFrame(const ClipData& clip, int frame, const IntRect& rect,
                              bool withChildren = true) {
        return renderFrame(clip, frame, rect, withChildren ? Children::All : Children::None);
    }
    static Bitmap renderFrame(const ClipData& clip, int frame, const IntRect& rect, Children children);

    // One frame (clamped) of a clip, read once and cut into parts of one rectangle: each part
    // holds the pixels that renderFrame over the whole rectangle holds there (a level's art cut
    // into tiles). Plain markup is drawn in strips as wide as the rectangle, one for the rows of
    // each part (the last strip is kept for the next part of the same rows), so the whole
    // rectangle is never cleared, drawn or held at once; anything else is drawn whole, once, for
    // the first part.
    class Cutter {
    public:
        Cutter(std::shared_ptr<const ClipData> clip, int frame, const IntRect& whole, Children children);
        ~Cutter();
        Cutter(const Cutter&) = delete;
        Cutter& operator=(const Cutter&) = delete;
        // The part (in clip pixels), transparent where it lies outside the whole rectangle.
        Bitmap cut(const IntRect& part);

    private:
        struct Impl;
        std::unique_ptr<Impl> _impl;
    };

    // The SVG text rendered for frames first .. last of a clip: one group per frame, id "__hfN".
    // With a view rectangle the document's viewBox is that rectangle (for drawing it 1:1).
    static std::string frameDocument(const ClipData& clip, Children children, int first = 1, int last = 0,
                                     const IntRect* view = nullptr);
};

} // namespace rt
