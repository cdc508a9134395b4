/*
 * Plays music from either source through one call: samples go to the mixer as a sound, a score
 * through a MidiStream made for that play, so plays share the score but not a position.
 */
#include "runtime/MusicTrack.h"

#include "runtime/MidiScore.h"
#include "runtime/MidiStream.h"
#include "runtime/Mixer.h"

#include <cmath>

namespace rt {

MusicTrack::MusicTrack(Sound sound) : _sound(std::move(sound)) {}

MusicTrack::MusicTrack(std::shared_ptr<const MidiScore> score) : _score(std::move(score)) {}

std::optional<MusicTrack> MusicTrack::loadMidi(const std::string& path, std::string* error) {
    auto score = MidiScore::load(path, error);
    if (!score) return std::nullopt;
    if (score->length() <= 0) {
        if (error) *error = "the score is empty";
        return std::nullopt;
    }
    return MusicTrack(std::move(score));
}

void MusicTrack::prepare() {
    MidiStream::prepare(Mixer::RATE);
}

double MusicTrack::lengthMs() const {
    if (_score) return _score->length() * 1000;
    return _sound ? _sound->lengthMs() : 0;
}

void MusicTrack::setGainDb(double db) {
    // Decibels to an amplitude factor: 20 gives 10, -40 gives 0.01, and a value that is not finite
    // gives 1.
    _gain = std::isfinite(db) ? std::pow(10.0, std::clamp(db, -40.0, 20.0) / 20) : 1;
}

std::shared_ptr<SoundChannel> MusicTrack::play(Mixer& mixer, double startMs, double volume) const {
    // The stream takes the gain now; a later setGainDb() affects only later plays.
    if (_score)
        return mixer.playStream(std::make_shared<MidiStream>(_score, startMs, mixer.sampleRate(),
                                                             static_cast<float>(_gain)),
                                volume);
    return mixer.play(_sound ? *_sound : Sound(), startMs, 1, volume);
}

} // namespace rt
