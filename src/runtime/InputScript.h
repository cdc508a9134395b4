#pragma once
// Input at given frames for scripted runs (--input FILE): one event a line,
//
//   FRAME key down NAME      a key goes down (NAME as SDL names keys: A, Space, Escape, Left, ...)
//   FRAME key up NAME
//   FRAME move X Y           the pointer moves to stage pixel (X, Y)
//   FRAME down X Y           the button goes down there (after a move to it)
//   FRAME up X Y             the button goes up there
//   FRAME click X Y          move, down and up in one frame
//   FRAME wheel N            N notches, > 0 up
//
// FRAME counts the frames of the run from 1; an event is handled just before its frame.
// Blank lines and text after '#' are ignored. Lines may come in any order; events of one
// frame keep their order in the file.
#include "runtime/InputEvent.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rt {

class InputScript {
public:
    struct Entry {
        int64_t frame;
        InputEvent event;
    };

    // Throws std::invalid_argument naming the line for a line it cannot read.
    static InputScript parse(const std::string& text);
    // Reads and parses a file; throws std::invalid_argument when it cannot be read.
    static InputScript load(const std::string& path);

    const std::vector<Entry>& entries() const { return _entries; }
    bool empty() const { return _entries.empty(); }
    // The events of one frame, in file order.
    std::vector<InputEvent> at(int64_t frame) const;

private:
    std::vector<Entry> _entries; // sorted by frame, stable
};

} // namespace rt
