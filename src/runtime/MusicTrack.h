#pragma once
// A piece of music the mixer can play: samples held in memory, or a score read from a
// Standard MIDI File that is rendered through the General MIDI synthesiser as it plays
// (ahead of the mixer, on a thread of its own, so that starting a track never stalls a frame).
// Copies are cheap and share what they hold.
#include "runtime/Sound.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace rt {

class Mixer;
class MidiScore;
class SoundChannel;

class MusicTrack {
public:
    MusicTrack() = default;
    explicit MusicTrack(Sound sound);
    explicit MusicTrack(std::shared_ptr<const MidiScore> score);

    // Readies the synthesiser in the background (the sound font takes a moment to load), so
    // that the first score starts without a wait; scores play without it too.
    static void prepare();
    // Reads a Standard MIDI File; none (and the reason in error) when it cannot be read.
    static std::optional<MusicTrack> loadMidi(const std::string& path, std::string* error = nullptr);

    // The length of one play, in milliseconds (a score's includes the last notes' fading).
    double lengthMs() const;
    bool empty() const { return lengthMs() <= 0; }
    bool isScore() const { return static_cast<bool>(_score); }
    const std::shared_ptr<const MidiScore>& score() const { return _score; }
    // A score's level against the synthesiser's own, in decibels (so that every track plays
    // at one loudness); samples play as they are.
    void setGainDb(double db);
    double gain() const { return _gain; }

    // Starts one play from startMs at the volume on the mixer; its end notice comes from the
    // mixer like any channel's. A start at or past the end plays nothing and ends at once.
    std::shared_ptr<SoundChannel> play(Mixer& mixer, double startMs = 0, double volume = 1) const;

private:
    std::optional<Sound> _sound;
    std::shared_ptr<const MidiScore> _score;
    double _gain = 1;
};

} // namespace rt
