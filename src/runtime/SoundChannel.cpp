/*
 * Controls one playing sound or stream. Its state is guarded by the lock of the shared mixer core,
 * which every method here except the constructors takes, getters included. A channel holds either
 * a Sound with a position and repeats, or an AudioStream that keeps its own position.
 */
#include "runtime/SoundChannel.h"

#include "runtime/MixerCore.h"

#include <algorithm>

namespace rt {

namespace {
// NaN counts as the lower end, so that a bad computation upstream is silence, not noise.
float clampOr(double v, double lo, double hi) {
    return static_cast<float>(v >= lo ? std::min(v, hi) : lo);
}
} // namespace

SoundChannel::SoundChannel(std::shared_ptr<MixerCore> core, Sound sound, uint64_t start, int repeats,
                           double volume, double pan)
    : _core(std::move(core)), _sound(std::move(sound)), _start(start), _pos(start),
      _repeatsLeft(std::max(1, repeats)), _volume(clampOr(volume, 0, 1)), _pan(clampOr(pan, -1, 1)) {}

SoundChannel::SoundChannel(std::shared_ptr<MixerCore> core, std::shared_ptr<AudioStream> stream, double volume)
    : _core(std::move(core)), _stream(std::move(stream)), _volume(clampOr(volume, 0, 1)) {}

double SoundChannel::volume() const {
    std::lock_guard g(_core->lock);
    return _volume;
}

void SoundChannel::setVolume(double volume) {
    std::lock_guard g(_core->lock);
    _volume = clampOr(volume, 0, 1);
}

double SoundChannel::pan() const {
    std::lock_guard g(_core->lock);
    return _pan;
}

void SoundChannel::setPan(double pan) {
    std::lock_guard g(_core->lock);
    _pan = clampOr(pan, -1, 1);
}

// _pos counts frames in units of 1/2^32, so 22050 * 2^32 at 44100 Hz is 500 ms.
double SoundChannel::position() const {
    std::lock_guard g(_core->lock);
    if (_stream) return _stream->positionMs();
    return static_cast<double>(_pos) / 4294967296.0 * 1000.0 / _sound.sampleRate();
}

// A second call returns early, so the stream is stopped from here only once. Erasing the channel
// drops the core's pointer to it while the lock is held, so the caller must keep a pointer of its
// own during the call.
void SoundChannel::stop() {
    std::lock_guard g(_core->lock);
    if (_stopped) return;
    _stopped = true;
    if (_stream) _stream->stop();
    auto& a = _core->active;
    a.erase(std::remove_if(a.begin(), a.end(), [this](const auto& c) { return c.get() == this; }), a.end());
}

bool SoundChannel::playing() const {
    std::lock_guard g(_core->lock);
    return !_stopped && !_ended;
}

} // namespace rt
