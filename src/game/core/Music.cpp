/*
 * Plays one music track at a time and decides what follows it. Requests arrive through
 * nextTrack(), which fills a slot, or through update(), which looks for the action mode; both lead
 * to play(). While a track is sounding, play() only queues a fade-out on _tm and calls itself
 * again afterwards, when fadeOut() has cleared _playing. A track that runs out reaches
 * onTrackEnd(), which takes the next queued key or repeats the last one. The level of a fade lives
 * in _transform.volume, so a fade begun anew carries on from the current volume.
 */
#include "game/core/Music.h"

#include "game/core/G.h"
#include "game/core/Universe.h"

#include "vorrel/VorG.h"

#include "runtime/Mixer.h"
#include "runtime/SoundChannel.h"

#include <cmath>

namespace {
// Volumes are stepped by sums of fadeSpeed: compare with a little room so that 0.6 at
// 0.075 takes exactly eight steps down and 0 to 1 exactly fourteen steps up.
constexpr double EPS = 1e-9;
// Marks an empty slot or no chosen track; it must equal the initial values of _curKey and the
// slots in the header.
const std::string NONE = "none";
} // namespace

Music::Music(VorProcessor* processor) : _tm(false, processor) {}

Music::~Music() {
    // The queued tasks and the end callback capture this, so both are dropped before the members
    // go.
    _tm.clear();
    if (_channel) {
        _channel->setOnEnd(nullptr);
        _channel->stop();
    }
}

void Music::addSound(const std::string& key, const rt::MusicTrack& track) {
    _sounds[key] = track;
}

void Music::applyVolume() {
    if (_channel) _channel->setVolume(_transform.volume);
}

int32_t Music::channelPosition() const {
    if (!_channel) return 0;
    const double ms = _channel->position();
    // The finite check comes before the cast, because converting NaN or infinity to an integer is
    // undefined. 1234.9 gives 1234; a negative position gives 0.
    return std::isfinite(ms) && ms > 0 ? static_cast<int32_t>(std::floor(ms)) : 0;
}

void Music::play(const std::string& key, double position, double volume) {
    if (_playing && !_paused) {
        _tm.clear();
        _tm.addTask([this] { return fadeOut(); });
        // Captured by value: the caller's string, often a slot of this object, may have changed by
        // the time the fade is over.
        _tm.addInstantTask([this, key, position, volume] { play(key, position, volume); });
        return;
    }
    _curAction = key == _actionTrack;
    // Remembered even when nothing can be played, so that setEnable(true) has a key to start.
    _curKey = key;
    if (key == NONE || !_enable) return;
    auto it = _sounds.find(key);
    if (it == _sounds.end()) {
        VorG::log("Music::getSound() - WARNING: Sound \"" + key + "\" not found.", rt::LogKind::ERROR);
        return;
    }
    // Only one track is ever heard: a channel still going (a pause's fade cut short by a
    // resume) stops before the new one starts.
    if (_channel) {
        _channel->setOnEnd(nullptr);
        _channel->stop();
    }
    _transform.volume = volume;
    _channel = it->second.play(rt::Mixer::current(), position, _transform.volume);
    // A raw pointer used for comparison only; capturing the shared_ptr would make the channel's
    // own callback keep it alive.
    const rt::SoundChannel* started = _channel.get();
    _channel->setOnEnd([this, started] { onTrackEnd(started); });
    _playing = true;
    _paused = false;
}

bool Music::playQueued() {
    if (_mainTrack != NONE) {
        // The main slot is used once. It is copied and emptied before playing, so the same key is
        // not taken again when the track ends.
        const std::string key = _mainTrack;
        _mainTrack = NONE;
        play(key);
        return true;
    }
    // Both slots must be filled; with just one of them this returns false, and onTrackEnd()
    // repeats the current track.
    if (_actionTrack != NONE && _normalTrack != NONE) {
        play(isActionMode() ? _actionTrack : _normalTrack);
        return true;
    }
    return false;
}

void Music::nextTrack(const std::string& key, bool force, uint32_t slot) {
    if (!_enable) {
        _curKey = key;
        return;
    }
    switch (slot) {
    case MAIN:
        _mainTrack = key;
        // Holds update() back from switching to the action track until onTrackEnd() clears it.
        _curTransition = true;
        break;
    case NORMAL:
        _normalTrack = key;
        break;
    case ACTION:
        _actionTrack = key;
        break;
    default:
        break;
    }
    if (force || !_playing) playQueued();
}

void Music::clearQueue() {
    _mainTrack = NONE;
    _normalTrack = NONE;
    _actionTrack = NONE;
}

void Music::onTrackEnd(const rt::SoundChannel* ended) {
    // A late report from a channel that has since been replaced must not end the current track.
    if (!_channel || _channel.get() != ended) return;
    _channel->setOnEnd(nullptr);
    _curTransition = false;
    _curAction = false;
    // Cleared before the next play(), which would otherwise take the fade-out path for a track
    // that is already over.
    _playing = false;
    // Music never stops by itself: the last track repeats until something else is queued.
    if (!playQueued()) play(_curKey);
}

bool Music::fadeOut() {
    if (!_channel) return true;
    // From 0.6 at 0.075, seven calls lower the volume to 0.075; the eighth fails this test, sets 0
    // and stops the channel.
    if (_transform.volume - fadeSpeed > EPS) {
        _transform.volume -= fadeSpeed;
        applyVolume();
        return false;
    }
    _transform.volume = 0;
    applyVolume();
    _channel->stop();
    _playing = false;
    return true;
}

bool Music::fadeIn() {
    if (!_channel) return true;
    if (_transform.volume + fadeSpeed <= masterVolume + EPS) {
        _transform.volume += fadeSpeed;
        applyVolume();
        return false;
    }
    _transform.volume = masterVolume;
    applyVolume();
    return true;
}

void Music::update() {
    if (!_curTransition && !_curAction && _actionTrack != NONE && isActionMode()) play(_actionTrack);
}

bool Music::isActionMode() const {
    const int32_t alerted = alertCount ? alertCount() : (G::universe ? G::universe->enemiesOnAlert : 0);
    return alerted >= actionCondition;
}

void Music::pause(bool fade) {
    if (!_enable) return;
    if (fade) {
        fadeSpeed = 0.075;
        _tm.clear();
        _tm.addTask([this] { return fadeOut(); });
        _pauseStorePending = true;
        // Runs after fadeOut() has returned true, so the stored position includes the time spent
        // fading.
        _tm.addInstantTask([this] {
            _pauseStorePending = false;
            _lastPos = channelPosition();
        });
    } else if (_channel) {
        _channel->stop();
        _lastPos = channelPosition();
    }
    _playing = false;
    _paused = true;
}

void Music::resume(bool fade) {
    if (!_enable) return;
    // Resumed before a faded pause finished: the position is where the fade has got to.
    if (_pauseStorePending) {
        _pauseStorePending = false;
        _lastPos = channelPosition();
    }
    if (fade) {
        fadeSpeed = 0.075;
        // pause() cleared _playing, so this starts at once and silent. The clear must follow it to
        // remove what is left of the pause's fade-out, which would work against the fade-in.
        play(_curKey, _lastPos, 0);
        _tm.clear();
        _tm.addTask([this] { return fadeIn(); });
    } else {
        play(_curKey, 0, 0.6);
    }
    _lastPos = 0;
}

void Music::stop(bool fade, bool clear) {
    if (_playing) {
        if (fade) {
            _tm.clear();
            _tm.addTask([this] { return fadeOut(); });
        } else {
            // Stopped at once: nothing queued before (a fade towards another track) may
            // start music afterwards.
            _tm.clear();
            _pauseStorePending = false;
            if (_channel) _channel->stop();
            _playing = false;
        }
    }
    if (clear) clearQueue();
}

void Music::reset() {
    stop(false);
    _tm.clear();
    _pauseStorePending = false;
    _paused = false;
    _playing = false;
    _lastPos = 0;
}

void Music::setEnable(bool value) {
    if (value == _enable) return;
    if (value) {
        // Set before play(), which starts nothing while disabled.
        _enable = true;
        play(_curKey, 0, 0.6);
    } else {
        // Empties the slots too, so enabling again restarts _curKey alone, or the key nextTrack()
        // put there in the meantime.
        stop(false);
        _enable = false;
    }
}
