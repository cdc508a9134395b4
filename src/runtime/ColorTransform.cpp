/*
 * Tests for the identity transform and builds tints that only multiply.
 */
#include "runtime/ColorTransform.h"

namespace rt {

bool ColorTransform::isIdentity() const {
    return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
           redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
}

ColorTransform ColorTransform::tint(uint32_t rgb, double alpha) {
    ColorTransform ct;
    // A channel of 0xFF gives exactly 1, so white at alpha 1 is an identity transform.
    ct.redMultiplier = double((rgb >> 16) & 0xFF) / 255;
    ct.greenMultiplier = double((rgb >> 8) & 0xFF) / 255;
    ct.blueMultiplier = double(rgb & 0xFF) / 255;
    ct.alphaMultiplier = alpha;
    return ct;
}

} // namespace rt
