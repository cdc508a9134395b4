#pragma once
#include "vorrel/utils/VorValue.h"

#include <cstdint>
#include <optional>
#include <string>

// The placement record of one object of a level layout: filed per storage
// cell by the level builder and turned into an object when the cell is built.
class VorData {
public:
    double x = 0, y = 0;           // pixels; the level builder stores the centre
    double width = 0, height = 0;  // pixels
    double scaleX = 0, scaleY = 0; // signs: -1, 0 or 1
    double rotation = 0;           // degrees
    uint32_t kind = 0;
    uint32_t variety = 0;
    std::optional<std::string> alias;
    VorValue userData; // the component's parameters, or none
    int32_t tag = 0;

    VorData(double x = 0, double y = 0, double width = 0, double height = 0, double rotation = 0)
        : x(x), y(y), width(width), height(height), rotation(rotation) {}

    void copy(const VorData& other) { *this = other; }
    VorData duplicate() const { return *this; }
    void setPosition(double nx, double ny) {
        x = nx;
        y = ny;
    }
    void setSize(double w, double h) {
        width = w;
        height = h;
    }
    // Each sign clamped to -1 .. 1.
    void setScale(int32_t sx, int32_t sy) {
        scaleX = sx < -1 ? -1 : (sx > 1 ? 1 : sx);
        scaleY = sy < -1 ? -1 : (sy > 1 ? 1 : sy);
    }
};
