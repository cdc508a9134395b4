#pragma once
// One static picture of level art, copied into the screen buffer at its position
// shifted by the scroll (times its scroll factor), without scaling or smoothing,
// with an optional tint (colour multipliers and opacity).
#include "runtime/Bitmap.h"
#include "runtime/ColorTransform.h"
#include "vorrel/VorObject.h"

#include <cstdint>
#include <memory>
#include <optional>

class VorTile : public VorObject {
public:
    explicit VorTile(double x = 0, double y = 0, double width = 0, double height = 0);

    // Takes the bitmap as the image; the copy rectangle becomes (0, 0, width, height).
    virtual void setPixels(std::unique_ptr<rt::Bitmap> bitmap);
    const rt::Bitmap* pixels() const { return _pixels.get(); }
    // The tinted copy, present only while a tint is in force.
    const rt::Bitmap* framePixels() const { return _framePixels.get(); }

    // Opacity of the tint, 0..1 (clamped).
    double alpha() const { return _alpha; }
    void setAlpha(double value);
    // Tint colour 0xRRGGBB (the low 24 bits are kept).
    uint32_t color() const { return _color; }
    void setColor(uint32_t value);
    const std::optional<rt::ColorTransform>& colorTransform() const { return _colorTransform; }

    void render() override;
    // x = floor(x + roundingError) + floor(scroll x * scroll factor x), y likewise.
    VorPoint getScreenPosition(VorPoint* out = nullptr) override;

protected:
    virtual void resetHelpers();
    virtual void renderSprite();
    virtual void calcFrame();

    std::unique_ptr<rt::Bitmap> _pixels;
    std::unique_ptr<rt::Bitmap> _framePixels;
    double _alpha = 1;
    uint32_t _color = 0xFFFFFF;
    std::optional<rt::ColorTransform> _colorTransform;
    rt::IntRect _copyRect;
};
