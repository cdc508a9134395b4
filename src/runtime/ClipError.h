#pragma once
#include <stdexcept>
#include <string>

namespace rt {

// Bad clip data: a missing, unreadable or malformed SVG. The message names the file and what is
// wrong ("assets/art/Crate_mc.svg: frame 3 follows frame 1").
class ClipError : public std::runtime_error {
public:
    ClipError(const std::string& file, const std::string& what)
        : std::runtime_error(file + ": " + what), _file(file) {}
    const std::string& file() const { return _file; }

private:
    std::string _file;
};

} // namespace rt
