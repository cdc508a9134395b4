#pragma once
// The text fields of the GUI: one line in an embedded font ("main", "second" or "system"),
// floor(size * 1.5) pixels high, ignoring the pointer.
#include <cstdint>
#include <memory>
#include <string>

namespace rt {
class TextField;
}

class GuiFonts {
public:
    GuiFonts() = delete;

    static std::unique_ptr<rt::TextField> makeField(int size, uint32_t colour, const std::string& font);
};
