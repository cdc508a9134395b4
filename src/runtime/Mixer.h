#pragma once
// The sound mixer: any number of channels mixed into 16-bit stereo at RATE.
// With a device it plays on SDL's audio thread; without one (none found, or Headless)
// it keeps the channels' positions and end notices going so the game behaves the same,
// silently. Headless mixers advance only by render(), so tests can hear every sample.
#include "runtime/Sound.h"
#include "runtime/SoundChannel.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace rt {

class AudioStream;
class MixerCore;

class Mixer {
public:
    enum class Output { Device, Headless };
    static constexpr int RATE = 44100;

    explicit Mixer(Output output = Output::Device);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // The mixer the game plays through: the one given to setCurrent, else a device mixer
    // made on first use.
    static Mixer& current();
    // Tests and tools; null goes back to the device mixer.
    static void setCurrent(Mixer* mixer);

    // Starts a channel at startMs (milliseconds) that plays the sound `repeats` times in a
    // row, each time from startMs (0 or less plays once). A start at or past the end plays
    // nothing and raises the end notice at the next pump.
    std::shared_ptr<SoundChannel> play(const Sound& sound, double startMs = 0, int repeats = 1,
                                       double volume = 1, double pan = 0);
    // Starts a channel that plays the stream once, as it is made (music).
    std::shared_ptr<SoundChannel> playStream(std::shared_ptr<AudioStream> stream, double volume = 1);
    // Headless: mixes the next `frames` frames into out (interleaved stereo) and advances.
    // Also what the audio thread calls.
    void render(int16_t* out, size_t frames);
    // Game thread, once a frame: raises the end notices of channels that played to their end.
    // A silent mixer first advances its channels by the real time since the last pump.
    void pump();

    // True when nothing is heard: no device could be opened, or the mixer is headless.
    bool silent() const { return _device == 0; }
    size_t playingCount() const;
    int sampleRate() const { return RATE; }

private:
    static void audioCallback(void* self, uint8_t* stream, int bytes);

    std::shared_ptr<MixerCore> _core;
    std::vector<float> _acc;
    uint32_t _device = 0;
    bool _clocked = false; // silent device mixer: advances with the real clock
    bool _audioInit = false;
    std::chrono::steady_clock::time_point _lastPump;
    double _pendingFrames = 0;
};

} // namespace rt
