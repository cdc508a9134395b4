#pragma once
// A sound held in memory as signed 16-bit PCM, mono or interleaved stereo.
// Copies are cheap: they share the samples, which never change once made.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class Sound {
public:
    Sound() = default;
    // channels: 1 or 2 (interleaved left, right); sampleRate in frames per second.
    Sound(std::vector<int16_t> samples, int channels, int sampleRate);

    // Reads a WAV file of any format SDL reads and converts it to 16-bit PCM (more than two
    // channels become stereo); none when the file is missing or unreadable, with the reason in
    // error when one is given.
    static std::optional<Sound> loadWav(const std::string& path, std::string* error = nullptr);
    // Writes a 16-bit PCM WAV file; false when it cannot be written.
    bool saveWav(const std::string& path) const;

    int channels() const { return _channels; }
    int sampleRate() const { return _sampleRate; }
    size_t frames() const { return _samples ? _samples->size() / static_cast<size_t>(_channels) : 0; }
    double lengthMs() const { return _sampleRate > 0 ? frames() * 1000.0 / _sampleRate : 0; }
    bool empty() const { return frames() == 0; }
    // Interleaved samples, channels() per frame; empty when there are none.
    const std::vector<int16_t>& samples() const;

private:
    std::shared_ptr<const std::vector<int16_t>> _samples;
    int _channels = 1;
    int _sampleRate = 44100;
};

} // namespace rt
