/*
 * Plays one sound on a mixer channel and, while it follows a target, refreshes volume and pan from
 * the target's position at every update. play() opens the channel and hooks its end to kill(),
 * which detaches the hooks and lets the player be used again. Pausing drops the channel and keeps
 * its position; unpausing opens a new one from there.
 */
#include "vorrel/VorSound.h"

#include "vorrel/VorSoundManager.h"

#include "runtime/Mixer.h"

#include <algorithm>

VorSound::VorSound(std::optional<rt::Sound> sound, VorObject* target, int repeats, double power)
    : _sound(std::move(sound)) {
    play(target, 0, repeats, power);
}

VorSound::~VorSound() {
    // The end handlers hold this player's address, so they go first; none may run once it is
    // destroyed.
    stopListening();
    if (_soundChannel) _soundChannel->stop();
}

void VorSound::stopListening() {
    for (auto& ch : _listening)
        ch->setOnEnd(nullptr);
    _listening.clear();
}

void VorSound::kill() {
    if (_soundChannel) {
        _soundChannel->stop();
        _soundChannel.reset();
    }
    // An older channel of this use may play on, but its end must not kill the player
    // once it has been reused.
    stopListening();
    _target = nullptr;
    VorObject::kill();
}

void VorSound::play(VorObject* target, double start, int repeats, double power) {
    _repeat = repeats;
    _power = power;
    // A plain pointer that update() reads, so the target must stay valid until kill() clears it.
    _target = target;
    if (!_target) {
        reset(0, 0);
        _soundTransform.volume = VorSoundManager::masterVolume;
    } else {
        reset(_target->x, _target->y);
        updateTransform();
    }
    if (!_sound) return;
    _soundChannel =
        rt::Mixer::current().play(*_sound, start, repeats, _soundTransform.volume, _soundTransform.pan);
    // A weak pointer, because a handler holding its own channel strongly would keep that channel
    // alive.
    std::weak_ptr<rt::SoundChannel> weak = _soundChannel;
    _soundChannel->setOnEnd([this, weak] {
        auto& l = _listening;
        auto ended = weak.lock();
        // Taken off the list first, so that kill() does not clear the handler that is just
        // running.
        l.erase(std::remove(l.begin(), l.end(), ended), l.end());
        kill();
    });
    _listening.push_back(_soundChannel);
}

void VorSound::updateTransform() {
    VorPoint p = getScreenPosition();
    const double dx = p.x - VorSoundManager::center.x, dy = p.y - VorSoundManager::center.y;
    const double dist = std::sqrt(dx * dx + dy * dy);
    // Falls evenly from the master volume at the centre to 0 at power times the radius. With
    // radius 800, power 1 and master 0.9, a target 200 pixels to the right gets volume 0.675 and
    // pan 0.5.
    const double v = VorSoundManager::masterVolume * (1 - dist / (_power * VorSoundManager::stageRadius));
    // NaN (power 0 at the very centre) counts as silence.
    _soundTransform.volume = v >= 0 ? std::min(v, 1.0) : 0;
    const double pan = dx / (VorSoundManager::stageRadius / 2);
    _soundTransform.pan = pan >= -1 ? std::min(pan, 1.0) : -1;
}

void VorSound::update() {
    if (_target && _soundChannel) {
        x = _target->x;
        y = _target->y;
        updateTransform();
        _soundChannel->setVolume(_soundTransform.volume);
        _soundChannel->setPan(_soundTransform.pan);
    }
    VorObject::update();
}

void VorSound::stop() {
    if (!_soundChannel) return;
    _soundChannel->stop();
    _soundChannel.reset();
}

void VorSound::pause() {
    if (_paused || !_soundChannel) return;
    _paused = true;
    // Read before stop(), which lets go of the channel.
    _pausePosition = _soundChannel->position();
    stop();
}

void VorSound::unpause() {
    if (!_paused) return;
    _paused = false;
    play(_target, _pausePosition, _repeat, _power);
}

void VorSound::setVolume(double v) {
    // A following sound is refused, since its next update would overwrite the volume.
    if (_target || !_soundChannel) return;
    _soundTransform.volume = v * VorSoundManager::masterVolume;
    _soundChannel->setVolume(_soundTransform.volume);
}
