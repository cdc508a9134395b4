#pragma once
// A short description of a synthesised sound: a waveform (or pitched noise) swept in pitch,
// mixed with white noise, shaped by an attack-decay-sustain-release envelope and filtered.
// Times are seconds, frequencies hertz, levels 0 to 1.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace rt {

struct SynthRecipe {
    enum class Wave { Sine, Square, Saw, Triangle, Noise };

    Wave wave = Wave::Sine;
    double duration = 0.3;
    double frequency = 440;  // at the start; for Noise, how often the held value changes (x2)
    double frequencyEnd = 0; // at the end, swept exponentially; 0 keeps `frequency`
    double duty = 0.5;       // Square: the share of each period spent high
    double noise = 0;        // share of white noise mixed in
    double attack = 0.005, decay = 0.05, sustain = 0.7, release = 0.1;
    double lowPass = 0;  // cut-off; 0 is off
    double highPass = 0; // cut-off; 0 is off
    double resonance = 0.707;
    double volume = 0.7; // the peak level of the result
    uint32_t seed = 1;   // the noise is the same on every render

    // Reads a recipe record: the fields above by name, "wave" one of "sine", "square", "saw",
    // "triangle", "noise". Missing fields keep their defaults; a field of the wrong type or out
    // of range keeps its default and adds a line to problems.
    static SynthRecipe fromJson(const nlohmann::json& record, std::vector<std::string>* problems = nullptr);
};

} // namespace rt
