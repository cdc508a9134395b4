#pragma once
// An object drawn from cached animation frames: plays them at a fractional speed, bakes its
// tint and opacity into its own copy of the frame, and copies that into the screen buffer (or
// draws it through a matrix when turned, scaled or blended).
#include "runtime/Bitmap.h"
#include "runtime/ColorTransform.h"
#include "runtime/Matrix.h"
#include "runtime/RunBitmap.h"
#include "vorrel/VorAnimation.h"
#include "vorrel/VorObject.h"
#include "vorrel/VorPolygon.h"
#include "vorrel/VorRect.h"
#include "vorrel/utils/VorEvent.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

class VorSprite : public VorObject {
public:
    std::optional<std::string> blend; // "overlay" for the overlay blend; set forces matrix drawing
    bool smoothing = false;           // of matrix drawing
    double currentFrame = 1;          // from 1, fractional while playing
    uint32_t totalFrames = 1;
    double animSpeed = 1; // frames advanced per update while playing
    bool reverse = false;
    bool repeat = true; // false: playback stops on the last frame

    std::shared_ptr<VorAnimation> _currentAnimation;
    std::string _currentAnimationName;
    bool _playing = false;
    std::shared_ptr<const rt::Bitmap> _pixels; // the current frame, shared with the animation
    std::shared_ptr<rt::Bitmap> _framePixels;  // own copy with the colour transform; what is drawn
    double _alpha = 1;
    uint32_t _color = 0xFFFFFF;
    std::optional<rt::ColorTransform> _colorTransform;
    bool _allowTrueBounds = false;
    double _oldWidth = 0, _oldHeight = 0, _oldAngle = 0;
    VorPoint _oldScale{0, 0};
    int32_t _oldFrame = 0;
    VorPoint offset;      // top-left of the frame relative to the position
    VorPoint scale{1, 1}; // negative x mirrors (facing)
    VorEvent eventAnimComplete;
    std::map<std::string, std::shared_ptr<VorAnimation>> _animations;
    rt::IntRect _flashRect, _flashRect2;
    VorRect _boundsRect; // relative to the position
    VorPolygon _rotatedRect;
    rt::Matrix _matrix;

    explicit VorSprite(double x = 0, double y = 0);

    void update() override;
    void render() override;
    // Paints the sprite's own copy of its picture until the next change of frame or colour.
    virtual void fill(uint32_t colour);
    // The picture becomes a bitmap of the size filled with the straight 0xAARRGGBB colour.
    virtual VorSprite* makeGraphic(int width, int height, uint32_t colour = 0xFFFFFFFF);
    virtual void addAnimation(std::shared_ptr<VorAnimation> animation, const std::string& name,
                              bool switchTo = false);
    virtual void addAnimFromCache(const std::string& key, const std::string& name, bool switchTo = false);
    virtual void switchAnimation(const std::string& name, bool force = false);
    virtual void play();
    virtual void stop();
    virtual void gotoAndStop(double frame);
    virtual void gotoAndPlay(double frame);
    virtual void playRandomFrame();
    virtual void nextFrame(bool useSpeed = false);
    virtual void prevFrame(bool useSpeed = false);
    virtual void resetHelpers();
    virtual void updateAnimation();
    virtual void gotoFrame(double frame);
    virtual void animComplete();
    virtual void renderSprite();
    VorPoint getScreenPosition(VorPoint* out = nullptr) override { return VorObject::getScreenPosition(out); }
    bool onScreen() override;
    virtual void calcFrame();
    virtual void updateBounds();

    const std::string& currentAnimationName() const { return _currentAnimationName; }
    double alpha() const { return _alpha; }
    void setAlpha(double value);
    bool playing() const { return _playing; }
    uint32_t color() const { return _color; }
    void setColor(uint32_t value);

private:
    void updateColorTransform();
    // The runs of the picture drawn now: the animation's shared ones for a plain frame, else our own.
    const rt::RunBitmap& frameRuns();
    rt::RunBitmap _runPixels; // _framePixels prepared for the plain copy
    bool _runDirty = true;
    // _framePixels holds the current frame unchanged (no colour transform, no fill), so the
    // animation's shared runs of that frame can be drawn instead of preparing our own.
    bool _framePlain = false;
};
