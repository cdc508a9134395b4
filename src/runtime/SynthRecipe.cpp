#include "runtime/SynthRecipe.h"

#include <cmath>

namespace rt {

namespace {
void number(const nlohmann::json& r, const char* key, double& field, double lo, double hi,
            std::vector<std::string>* problems) {
    if (!r.contains(key)) return;
    const auto& v = r[key];
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < lo || v.get<double>() > hi) {
        if (problems)
            problems->push_back(std::string("\"") + key + "\" must be a number from " + std::to_string(lo) +
                                " to " + std::to_string(hi));
        return;
    }
    field = v.get<double>();
}
} // namespace

SynthRecipe SynthRecipe::fromJson(const nlohmann::json& r, std::vector<std::string>* problems) {
    SynthRecipe s;
    if (!r.is_object()) {
        if (problems) problems->push_back("a recipe must be a record");
        return s;
    }
    if (r.contains("wave")) {
        static const std::pair<const char*, Wave> names[] = {{"sine", Wave::Sine},
                                                             {"square", Wave::Square},
                                                             {"saw", Wave::Saw},
                                                             {"triangle", Wave::Triangle},
                                                             {"noise", Wave::Noise}};
        bool found = false;
        const std::string given = r["wave"].is_string() ? r["wave"].get<std::string>() : "";
        for (auto& [name, wave] : names)
            if (given == name) {
                s.wave = wave;
                found = true;
            }
        if (!found && problems) problems->push_back("unknown \"wave\": " + r["wave"].dump());
    }
    number(r, "duration", s.duration, 0, 60, problems);
    number(r, "frequency", s.frequency, 1, 20000, problems);
    number(r, "frequencyEnd", s.frequencyEnd, 0, 20000, problems);
    number(r, "duty", s.duty, 0.01, 0.99, problems);
    number(r, "noise", s.noise, 0, 1, problems);
    number(r, "attack", s.attack, 0, 60, problems);
    number(r, "decay", s.decay, 0, 60, problems);
    number(r, "sustain", s.sustain, 0, 1, problems);
    number(r, "release", s.release, 0, 60, problems);
    number(r, "lowPass", s.lowPass, 0, 20000, problems);
    number(r, "highPass", s.highPass, 0, 20000, problems);
    number(r, "resonance", s.resonance, 0.1, 20, problems);
    number(r, "volume", s.volume, 0, 1, problems);
    double seed = s.seed;
    number(r, "seed", seed, 0, 4294967295.0, problems);
    s.seed = static_cast<uint32_t>(seed);
    return s;
}

} // namespace rt
