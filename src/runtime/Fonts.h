#pragma once
#include <cstddef>

namespace rt {

// Main and Second are the game's pixel fonts (PixelFont); the others are embedded TrueType files.
enum class FontFace { Regular, Bold, Mono, Main, Second };

// The bytes of one embedded TrueType file; they live for the whole run.
struct FontData {
    const unsigned char* data;
    size_t size;
};

FontData embeddedFont(FontFace face);

} // namespace rt
