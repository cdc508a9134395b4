#pragma once
// A score read from a Standard MIDI File (format 0 or 1): its channel messages in time order,
// with their times in seconds from the tempo map.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class MidiScore {
public:
    struct Event {
        double time;   // seconds from the start
        uint8_t status; // 0x80 to 0xEF: the kind in the high four bits, the channel in the low four
        uint8_t data1, data2;
    };

    // None, and the reason in error, when the bytes are not a MIDI file this reader understands.
    static std::shared_ptr<const MidiScore> parse(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
    static std::shared_ptr<const MidiScore> load(const std::string& path, std::string* error = nullptr);

    const std::vector<Event>& events() const { return _events; }
    // The end of the longest track (its end-of-track mark), in seconds.
    double length() const { return _length; }
    // The first tempo of the file, in quarter notes a minute (120 when it names none).
    double tempo() const { return _tempo; }

private:
    std::vector<Event> _events;
    double _length = 0;
    double _tempo = 120;
};

} // namespace rt
