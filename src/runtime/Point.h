#pragma once

namespace rt {

// A position in pixels.
struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

} // namespace rt
