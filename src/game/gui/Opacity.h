#pragma once
// Opacity as the display keeps it: in steps of 1/256, rounded down when stored. Fades that
// multiply an opacity each frame end when it falls below one step.
#include <cmath>

class Opacity {
public:
    Opacity() = delete;

    static constexpr double STEP = 1.0 / 256;

    // The value rounded down to a whole step, within 0 and 1.
    static double stored(double alpha) {
        if (!(alpha > 0)) return 0;
        if (alpha >= 1) return 1;
        return std::floor(alpha * 256) / 256;
    }
};
