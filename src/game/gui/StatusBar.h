#pragma once
// A frame-numbered bar clip of the heads-up display: frame 1 empty, the last frame full. The
// bar shows a value against a maximum at once, or glides to it: each frame the glide keeps
// 90 % of its distance to the end frame and shows the nearest whole frame, ending when that
// is the end frame. Frames outside the clip are never shown: values above the maximum show a
// full bar, values at or below 0 an empty one.
#include "runtime/DisplayObject.h"

#include <cstdint>
#include <memory>

namespace rt {
class MovieClip;
}
class VorTaskManager;

class StatusBar : public rt::DisplayObject {
public:
    static constexpr uint32_t RED = 1;        // BarRed_mc
    static constexpr uint32_t ORANGE = 2;     // BarOrange_mc
    static constexpr uint32_t BLUE = 3;       // BarBlue_mc
    static constexpr uint32_t RED_BIG = 4;    // BarRedBig_mc
    static constexpr uint32_t ORANGE_BIG = 5; // BarOrangeBig_mc

    // The clip of the kind (RED for an unknown kind), at frame 1.
    explicit StatusBar(uint32_t kind);
    ~StatusBar() override;

    // Shows the frame of the value at once and stops a glide.
    void rapidUpdate(double value, double max);
    // Glides from the frame shown now to the frame of the value, replacing a running glide.
    void smoothUpdate(double value, double max);

    // The frame for the value: ceil(value / max x (frames - 1)) + 1, within 1 and frames
    // (an empty bar for a maximum that is not above 0).
    int frameFor(double value, double max) const;
    int frame() const;
    int totalFrames() const;
    bool gliding() const;
    rt::MovieClip* clip() const { return _clip.get(); }

    static const char* artOf(uint32_t kind);

private:
    bool glide();

    std::unique_ptr<rt::MovieClip> _clip;
    int _endFrame = 1;
    double _curFrame = 1;
    std::unique_ptr<VorTaskManager> _tm;
};
