#pragma once
// One arrow of the stage map's path, from a stage to the next: a frame of DecArrow_mc, lit
// (opacity 1) when the next stage is open, dim (0.5) otherwise. It never takes the pointer.
#include "game/gui/BasicElement.h"

#include <cstdint>
#include <memory>

namespace rt {
class MovieClip;
}

class LevelArrow : public BasicElement {
public:
    static constexpr const char* ART = "DecArrow_mc";
    // Frames of the arrow clip. LEFT is drawn pointing right on screen: it joins stages of a
    // row that runs from left to right; RIGHT serves the rows that run back.
    static constexpr int UP = 1;
    static constexpr int LEFT = 2;
    static constexpr int DOWN = 3;
    static constexpr int RIGHT = 4;

    explicit LevelArrow(int frame);
    ~LevelArrow() override;

    int32_t tag = 0; // the stage the arrow leads from

    // Only while hidden: fades in to the opacity of its lit state, then the callback.
    void show(Callback callback = nullptr) override;
    // Only while shown: fades out, then the callback.
    void hide(Callback callback = nullptr) override;
    void free() override;

    bool enable() const { return _enable; }
    // Stores the flag and sets the opacity at once.
    void setEnable(bool v);

    rt::MovieClip* sprite() const { return _sprite.get(); }

private:
    std::unique_ptr<rt::MovieClip> _sprite;
    bool _enable = false;
};
