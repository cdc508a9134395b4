#pragma once
// A score rendered through the General MIDI synthesiser on a thread of its own, a little
// ahead of the mixer. Internal to the runtime.
#include "runtime/AudioStream.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace rt {

class MidiScore;

class MidiStream : public AudioStream {
public:
    // The sound font every score plays with.
    static const char* soundFontPath();
    // Loads the synthesiser for the rate in the background, so that the first track starts at once.
    static void prepare(int sampleRate);

    // Starts rendering from startMs at once, in the background; gain scales what is made.
    MidiStream(std::shared_ptr<const MidiScore> score, double startMs, int sampleRate, float gain = 1);
    ~MidiStream() override;
    MidiStream(const MidiStream&) = delete;
    MidiStream& operator=(const MidiStream&) = delete;

    size_t read(float* out, size_t frames, bool wait) override;
    bool finished() const override;
    double positionMs() const override;
    void stop() override;

    // The frames of one play from startMs (the score's length, less the start).
    size_t totalFrames() const { return _total; }

private:
    void run();

    std::shared_ptr<const MidiScore> _score;
    const int _rate;
    const float _gain;
    const size_t _startFrame, _total;
    mutable std::mutex _lock;
    std::condition_variable _changed;
    std::vector<float> _ring; // interleaved stereo
    size_t _readPos = 0, _written = 0; // frames read and made since the start
    std::atomic<bool> _stopping{false};
    std::thread _worker;
};

} // namespace rt
