/*
 * Turns a JSON record into a SynthRecipe and works out how long the described sound lasts. Reading
 * starts from a recipe full of defaults and overwrites a field only once its value passes the
 * checks, so bad input still leaves a usable recipe. Complaints collect in one optional list,
 * passed down through the helpers. The top level and each layer share the same voice reader, while
 * settings of the whole sound are read at the top level alone.
 */
#include "runtime/SynthRecipe.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
// Both bounds are allowed values. On a missing or refused value the field is left untouched, so
// whatever the caller put there acts as the default.
void number(const nlohmann::json& r, const char* key, double& field, double lo, double hi,
            std::vector<std::string>* problems, const std::string& where) {
    // Must come first: reading an absent key through a const json object is undefined behaviour.
    if (!r.contains(key)) return;
    const auto& v = r[key];
    // The type test guards the conversions after it, which throw on a non-number. NaN needs its
    // own test because it compares false against both bounds.
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < lo || v.get<double>() > hi) {
        if (problems)
            problems->push_back(where + "\"" + key + "\" must be a number from " + std::to_string(lo) +
                                " to " + std::to_string(hi));
        return;
    }
    field = v.get<double>();
}

void voice(const nlohmann::json& r, SynthRecipe& s, std::vector<std::string>* problems,
           const std::string& where) {
    if (r.contains("wave")) {
        static const std::pair<const char*, SynthRecipe::Wave> names[] = {
            {"sine", SynthRecipe::Wave::Sine},
            {"square", SynthRecipe::Wave::Square},
            {"saw", SynthRecipe::Wave::Saw},
            {"triangle", SynthRecipe::Wave::Triangle},
            {"noise", SynthRecipe::Wave::Noise}};
        bool found = false;
        const std::string given = r["wave"].is_string() ? r["wave"].get<std::string>() : "";
        for (auto& [name, wave] : names)
            if (given == name) {
                s.wave = wave;
                found = true;
            }
        // A list or record is named by its type: written out it could be any size or depth.
        const auto& w = r["wave"];
        if (!found && problems)
            problems->push_back(
                where + "unknown \"wave\": " + (w.is_structured() ? std::string(w.type_name()) : w.dump()));
    }
    number(r, "duration", s.duration, 0, 60, problems, where);
    number(r, "frequency", s.frequency, 1, 20000, problems, where);
    number(r, "frequencyEnd", s.frequencyEnd, 0, 20000, problems, where);
    number(r, "sweep", s.sweep, 0, 60, problems, where);
    number(r, "duty", s.duty, 0.01, 0.99, problems, where);
    number(r, "noise", s.noise, 0, 1, problems, where);
    number(r, "attack", s.attack, 0, 60, problems, where);
    number(r, "decay", s.decay, 0, 60, problems, where);
    number(r, "sustain", s.sustain, 0, 1, problems, where);
    number(r, "release", s.release, 0, 60, problems, where);
    number(r, "curve", s.curve, 0.1, 10, problems, where);
    number(r, "lowPass", s.lowPass, 0, 20000, problems, where);
    number(r, "lowPassEnd", s.lowPassEnd, 0, 20000, problems, where);
    number(r, "highPass", s.highPass, 0, 20000, problems, where);
    number(r, "bandPass", s.bandPass, 0, 20000, problems, where);
    number(r, "bandPassEnd", s.bandPassEnd, 0, 20000, problems, where);
    // Kept above zero because the filter design divides by it.
    number(r, "resonance", s.resonance, 0.1, 20, problems, where);
    number(r, "fmRatio", s.fmRatio, 0, 20, problems, where);
    number(r, "fmDepth", s.fmDepth, 0, 50, problems, where);
    // The default of -1 lies outside this range, so keeping fmDepth throughout is had by leaving
    // the field out; writing -1 is reported.
    number(r, "fmDepthEnd", s.fmDepthEnd, 0, 50, problems, where);
    number(r, "vibratoRate", s.vibratoRate, 0, 100, problems, where);
    number(r, "vibratoDepth", s.vibratoDepth, 0, 24, problems, where);
    number(r, "tremoloRate", s.tremoloRate, 0, 200, problems, where);
    number(r, "tremoloDepth", s.tremoloDepth, 0, 1, problems, where);
    number(r, "drive", s.drive, 0, 1, problems, where);
    number(r, "crush", s.crush, 1, 64, problems, where);
    number(r, "offset", s.offset, 0, 60, problems, where);
    number(r, "gain", s.gain, 0, 4, problems, where);
    // Goes through a double because number() writes doubles. A fraction is cut off: 2.9 plays
    // twice.
    double repeat = s.repeat;
    number(r, "repeat", repeat, 1, 64, problems, where);
    s.repeat = static_cast<int>(repeat);
    number(r, "every", s.every, 0, 10, problems, where);
    number(r, "detune", s.detune, -24, 24, problems, where);
    // A double holds every 32-bit integer exactly, and the range keeps the cast back defined.
    double seed = s.seed;
    number(r, "seed", seed, 0, 4294967295.0, problems, where);
    s.seed = static_cast<uint32_t>(seed);
}
} // namespace

SynthRecipe SynthRecipe::fromJson(const nlohmann::json& r, std::vector<std::string>* problems) {
    SynthRecipe s;
    if (!r.is_object()) {
        if (problems) problems->push_back("a recipe must be a record");
        return s;
    }
    voice(r, s, problems, "");
    number(r, "volume", s.volume, 0, 1, problems, "");
    number(r, "reverb", s.reverb, 0, 1, problems, "");
    // The comb gain in addReverb divides by this time, hence a lower bound above zero.
    number(r, "reverbTime", s.reverbTime, 0.01, 10, problems, "");
    number(r, "limit", s.limit, 0.05, 1, problems, "");
    if (r.contains("loop")) {
        if (r["loop"].is_boolean())
            s.loop = r["loop"].get<bool>();
        else if (problems)
            problems->push_back("\"loop\" must be true or false");
    }
    if (r.contains("layers")) {
        const auto& layers = r["layers"];
        if (!layers.is_array()) {
            if (problems) problems->push_back("\"layers\" must be a list of records");
        } else {
            for (size_t i = 0; i < layers.size(); i++) {
                // Counts from 1 and includes refused entries, so the number matches the place in
                // the list.
                const std::string where = "layer " + std::to_string(i + 1) + ": ";
                if (!layers[i].is_object()) {
                    if (problems) problems->push_back(where + "must be a record");
                    // If no entry survives, layers stays empty and the recipe plays as its own
                    // single voice.
                    continue;
                }
                // Starts from the defaults, inheriting nothing from the outer voice or earlier
                // layers.
                SynthRecipe layer;
                voice(layers[i], layer, problems, where);
                s.layers.push_back(std::move(layer));
            }
        }
    }
    return s;
}

// A single voice gives its bare duration, since Synth::render adds the reverberation time itself.
double SynthRecipe::length() const {
    if (layers.empty()) return std::max(0.0, duration);
    double end = 0;
    // The last repeat starts repeat - 1 steps after the offset: offset 0.5, repeat 3, every 0.1
    // and duration 0.3 end at 0.5 + 0.2 + 0.3 = 1.0.
    for (const auto& l : layers)
        end = std::max(end, l.offset + (std::max(1, l.repeat) - 1) * l.every + l.duration);
    return end > 0 ? end + (reverb > 0 ? reverbTime : 0) : 0;
}

} // namespace rt
