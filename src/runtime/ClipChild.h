#pragma once
#include "runtime/Bitmap.h"
#include "runtime/ClipBox.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace rt {

class ClipData;

// One child of a clip (an element with data-clip, data-kind or data-name), in the clip's
// coordinates: pixels, y down, degrees clockwise.
struct ClipChild {
    std::string name;                          // data-name, "" when absent
    std::string clip;                          // data-clip: the class of a nested clip, "" when absent
    std::string kind;                          // data-kind: the editor component, "" when absent
    std::string element;                       // the SVG element ("g", "rect", "text", ...)
    std::map<std::string, std::string> params; // data-p-NAME by NAME

    Matrix matrix;                 // the element's transform to clip coordinates
    double x = 0, y = 0;           // centre of the box after the transform
    double width = 0, height = 0;  // box size times the absolute scale (rotation taken out)
    double rotation = 0;           // degrees
    double scaleX = 1, scaleY = 1; // scaleY is negative for a mirrored matrix
    ClipBox box;                   // the element's own box, before its transform
    ClipBox bounds;                // the axis-aligned box after the transform
    bool visible = true;
    int frame = 0; // 0 outside the frame groups, else the frame number

    // Text fields (<text>): the text, data-font, data-size and the fill colour (0xRRGGBB).
    std::string text, font;
    double fontSize = 0;
    uint32_t color = 0;

    // The art and children of a group child, as a clip of its own (with its own frames);
    // none for a plain shape.
    std::shared_ptr<const ClipData> content;

    std::optional<std::string> param(const std::string& key) const {
        auto it = params.find(key);
        if (it == params.end()) return std::nullopt;
        return it->second;
    }
};

} // namespace rt
