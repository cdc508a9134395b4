#include "runtime/SoundChannel.h"

#include "runtime/MixerCore.h"

#include <algorithm>

namespace rt {

SoundChannel::SoundChannel(std::shared_ptr<MixerCore> core, Sound sound, uint64_t start, int repeats,
                           double volume, double pan)
    : _core(std::move(core)), _sound(std::move(sound)), _start(start), _pos(start),
      _repeatsLeft(std::max(1, repeats)), _volume(static_cast<float>(std::clamp(volume, 0.0, 1.0))),
      _pan(static_cast<float>(std::clamp(pan, -1.0, 1.0))) {}

double SoundChannel::volume() const {
    std::lock_guard g(_core->lock);
    return _volume;
}

void SoundChannel::setVolume(double volume) {
    std::lock_guard g(_core->lock);
    _volume = static_cast<float>(std::clamp(volume, 0.0, 1.0));
}

double SoundChannel::pan() const {
    std::lock_guard g(_core->lock);
    return _pan;
}

void SoundChannel::setPan(double pan) {
    std::lock_guard g(_core->lock);
    _pan = static_cast<float>(std::clamp(pan, -1.0, 1.0));
}

double SoundChannel::position() const {
    std::lock_guard g(_core->lock);
    return static_cast<double>(_pos) / 4294967296.0 * 1000.0 / _sound.sampleRate();
}

void SoundChannel::stop() {
    std::lock_guard g(_core->lock);
    if (_stopped) return;
    _stopped = true;
    auto& a = _core->active;
    a.erase(std::remove_if(a.begin(), a.end(), [this](const auto& c) { return c.get() == this; }), a.end());
}

bool SoundChannel::playing() const {
    std::lock_guard g(_core->lock);
    return !_stopped && !_ended;
}

} // namespace rt
