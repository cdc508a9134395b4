#pragma once
// A source of sound made while it plays (a score through the synthesiser), read by the mixer
// block by block. Internal to the runtime.
#include <cstddef>

namespace rt {

class AudioStream {
public:
    virtual ~AudioStream() = default;
    // Mixer side, with the mixer's lock held: copies up to `frames` frames of interleaved
    // stereo (-1 to 1) into out and returns how many. With wait it blocks until they are
    // made (a headless mixer hears every sample); without, it gives what is ready and never
    // blocks. Fewer frames than asked and finished() true: the stream has ended.
    virtual size_t read(float* out, size_t frames, bool wait) = 0;
    // True once every frame has been read.
    virtual bool finished() const = 0;
    // Milliseconds into the piece of the next frame to be read.
    virtual double positionMs() const = 0;
    // Stops making sound; the stream reads as finished from then on.
    virtual void stop() = 0;
};

} // namespace rt
