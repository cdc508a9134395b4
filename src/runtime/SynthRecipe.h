#pragma once
// A description of a synthesised sound. The simplest is one voice: a waveform (or pitched
// noise) swept in pitch, mixed with white noise, shaped by an attack-decay-sustain-release
// envelope and filtered. A fuller sound lists several such voices as "layers", each with its
// own start offset, level, envelope and pitch curve, band filter, frequency modulation and
// distortion, mixed and then given a short reverberation.
// Times are seconds, frequencies hertz, levels 0 to 1.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace rt {

struct SynthRecipe {
    enum class Wave { Sine, Square, Saw, Triangle, Noise };

    // One voice.
    Wave wave = Wave::Sine;
    double duration = 0.3;
    double frequency = 440;  // at the start; for Noise, how often the held value changes (x2)
    double frequencyEnd = 0; // at the end of the sweep, swept exponentially; 0 keeps `frequency`
    double sweep = 0;        // seconds the pitch takes to reach frequencyEnd; 0 the whole voice
    double duty = 0.5;       // Square: the share of each period spent high
    double noise = 0;        // share of white noise mixed in
    double attack = 0.005, decay = 0.05, sustain = 0.7, release = 0.1;
    double curve = 1;        // the envelope raised to this power: above 1 falls away faster
    double lowPass = 0;      // cut-off at the start; 0 is off
    double lowPassEnd = 0;   // cut-off at the end, swept exponentially; 0 keeps `lowPass`
    double highPass = 0;     // cut-off; 0 is off
    double bandPass = 0;     // centre of a band filter (its width from resonance); 0 is off
    double bandPassEnd = 0;  // the band's centre at the end, swept exponentially; 0 keeps `bandPass`
    double resonance = 0.707;
    double fmRatio = 0;      // a sine modulator at this multiple of the pitch; 0 is off
    double fmDepth = 0;      // modulation index at the start
    double fmDepthEnd = -1;  // at the end; below 0 keeps fmDepth
    double vibratoRate = 0, vibratoDepth = 0; // hertz; semitones
    double tremoloRate = 0, tremoloDepth = 0; // hertz; share of the level
    double drive = 0;        // soft-clipping distortion, 0 clean to 1 hard
    double crush = 1;        // holds each value for this many samples (a coarse, gritty sound)
    uint32_t seed = 1;       // the noise is the same on every render

    // As a layer of a fuller sound.
    double offset = 0; // seconds from the start of the sound
    double gain = 1;   // level against the other layers
    int repeat = 1;    // played this many times in a row...
    double every = 0.1;  // ...this many seconds apart...
    double detune = 0;   // ...each time this many semitones higher (lower when negative)

    // The whole sound.
    double volume = 0.7;       // the peak level of the result
    std::vector<SynthRecipe> layers; // when set, these are the voices and the voice above is unused
    double reverb = 0;         // share of reverberation mixed in
    double reverbTime = 0.3;   // seconds the reverberation takes to die away
    bool loop = false;         // played over and over: the end joins the start seamlessly
    double limit = 1;          // peaks held under this share of the loudest before the volume is set

    // Reads a recipe record: the fields above by name, "wave" one of "sine", "square", "saw",
    // "triangle", "noise", "layers" a list of voice records. Missing fields keep their
    // defaults; a field of the wrong type or out of range keeps its default and adds a line to
    // problems.
    static SynthRecipe fromJson(const nlohmann::json& record, std::vector<std::string>* problems = nullptr);
    // The length of the rendered sound in seconds: the voices' ends and the reverberation (the
    // synthesiser trims a tail that has died away sooner).
    double length() const;
};

} // namespace rt
