#pragma once
// Colour multipliers and offsets, the tint and fade of sprites and tiles.
#include <cstdint>

namespace rt {

// Applied to straight (un-premultiplied) channels: value * multiplier + offset,
// clamped to 0..255. Offsets are in channel units (-255..255).
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    bool isIdentity() const;

    // The tint of a sprite or tile: each channel multiplied by its part of colour 0xRRGGBB, alpha by alpha.
    static ColorTransform tint(uint32_t rgb, double alpha);
};

} // namespace rt
