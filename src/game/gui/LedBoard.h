#pragma once
// A board of square LEDs made from an art clip, one LED a pixel: white pixels give none,
// black ones sparkle (light up, then fade out) and every other colour gives a steady LED.
// The LEDs light up one by one at random and go out the same way, on the display runtime's
// own frame event; eventComplete is sent when a show or hide has finished.
#include "runtime/DisplayObject.h"
#include "runtime/DisplayRef.h"
#include "vorrel/utils/VorEvent.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rt {
class Bitmap;
class Shape;
} // namespace rt

class LedBoard : public rt::DisplayObject {
public:
    static constexpr int ANIM_NONE = 0;
    static constexpr int ANIM_SHOW = 1;
    static constexpr int ANIM_HIDE = 2;
    static constexpr uint32_t WHITE = 0xFFFFFF;
    static constexpr uint32_t BLACK = 0x000000;

    struct Led {
        uint32_t color = WHITE;
        bool visible = false; // lit
        double alpha = 0;
        double speed = 1;
        double delay = 0;
    };

    LedBoard();
    ~LedBoard() override;

    // Draws the clip at 1:1 over opaque white and makes one LED of each pixel.
    void makeFromClip(rt::DisplayObject& clip);
    // The same from a bitmap already drawn (colours read without their opacity).
    void makeFromBitmap(const rt::Bitmap& bitmap);

    void setCellSize(int v) { _cellSize = v; }
    void setCellInterval(int v) { _cellInterval = v; }
    int boardWidth() const { return (_cellSize + _cellInterval) * _width; }
    int boardHeight() const { return (_cellSize + _cellInterval) * _height; }

    // Only when made and not shown.
    void show();
    // Only when made and shown; stops a show still running.
    void hide();
    // One frame of the running animation (the frame event calls it).
    void update();

    VorEvent eventComplete;

    const std::vector<Led>& leds() const { return _leds; }
    int anim() const { return _anim; }
    bool isAnimated() const { return _isAnimated; }
    bool isVisible() const { return _isVisible; }
    rt::Shape* layer() const { return _layer.get(); }

private:
    bool stepShow();
    bool stepHide();
    void render();
    void start(int anim);
    void stop();

    std::vector<Led> _leds;
    int _width = 0, _height = 0;
    int _cellSize = 3, _cellInterval = 1;
    uint32_t _color = 0x8AE4AD;
    int _anim = ANIM_NONE;
    bool _isAnimated = false, _isCreated = false, _isVisible = false;
    std::unique_ptr<rt::Shape> _layer;
    int _frameId = 0, _addedId = 0;
    rt::DisplayRef _frameStage;
};
