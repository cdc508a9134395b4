#pragma once
#include <cstddef>

namespace rt {

enum class FontFace { Regular, Bold, Mono };

// The bytes of one embedded TrueType file; they live for the whole run.
struct FontData {
    const unsigned char* data;
    size_t size;
};

FontData embeddedFont(FontFace face);

} // namespace rt
