#pragma once
// One playback of a sound in the mixer. The game thread holds it; the mixer keeps it
// while it plays. Dropping the handle does not stop the sound.
#include "runtime/AudioStream.h"
#include "runtime/Sound.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace rt {

class MixerCore;

class SoundChannel {
public:
    // 0 (silent) to 1 (as recorded).
    double volume() const;
    void setVolume(double volume);
    // -1 full left, 0 centre, 1 full right: the far side is turned down linearly.
    double pan() const;
    void setPan(double pan);
    // Milliseconds into the sound of the current repeat.
    double position() const;
    // Stops at once; no end notice is raised for this channel afterwards, even one that was
    // already on its way.
    void stop();
    // True until it has played to its end or been stopped.
    bool playing() const;
    // Called on the game thread, by Mixer::pump, once, when the last repeat plays to its end.
    void setOnEnd(std::function<void()> handler) { _onEnd = std::move(handler); }

    SoundChannel(std::shared_ptr<MixerCore> core, Sound sound, uint64_t start, int repeats, double volume,
                 double pan);
    // A channel that plays a stream once, as it is made.
    SoundChannel(std::shared_ptr<MixerCore> core, std::shared_ptr<AudioStream> stream, double volume);

private:
    friend class MixerCore;
    friend class Mixer;

    std::shared_ptr<MixerCore> _core;
    std::function<void()> _onEnd; // game thread only
    // Guarded by the core's lock. Positions are frames of the sound in 32.32 fixed point.
    Sound _sound;
    std::shared_ptr<AudioStream> _stream; // instead of the sound, when set
    uint64_t _start = 0, _pos = 0;
    int _repeatsLeft = 1;
    float _volume = 1, _pan = 0;
    float _gainL = 0, _gainR = 0; // gains of the last mixed frame, so changes glide
    bool _started = false, _stopped = false, _ended = false;
};

} // namespace rt
