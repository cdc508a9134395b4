// synthwav: renders sound recipes to WAV files and prints their levels, to listen to a
// recipe and to check that it is neither silent nor clipping.
//   synthwav RECIPE.json OUT.wav
// RECIPE.json holds one recipe record, or a record of named recipes; with several, OUT.wav
// names a folder and each sound is written as NAME.wav inside it.
#include "runtime/Synth.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

int renderOne(const std::string& name, const nlohmann::json& record, const std::string& out) {
    std::vector<std::string> problems;
    const auto recipe = rt::SynthRecipe::fromJson(record, &problems);
    for (const auto& p : problems)
        std::fprintf(stderr, "%s: %s\n", name.c_str(), p.c_str());
    const rt::Sound sound = rt::Synth::render(recipe);
    if (!sound.saveWav(out)) {
        std::fprintf(stderr, "%s: cannot write %s\n", name.c_str(), out.c_str());
        return 1;
    }
    double peak = 0, sum = 0;
    size_t clipped = 0;
    for (int16_t s : sound.samples()) {
        peak = std::max(peak, std::abs(double(s)));
        sum += double(s) * s;
        if (s >= 32767 || s <= -32767) clipped++;
    }
    const auto db = [](double v) { return 20 * std::log10(std::max(v, 1e-9) / 32768.0); };
    const double rms = std::sqrt(sum / std::max<size_t>(1, sound.samples().size()));
    std::printf("%-24s %6.3f s  peak %6.1f dBFS  rms %6.1f dBFS%s  %s\n", name.c_str(),
                sound.lengthMs() / 1000, db(peak), db(rms),
                clipped ? "  CLIPPED" : (db(rms) < -40 ? "  NEARLY SILENT" : ""), out.c_str());
    return problems.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: synthwav RECIPE.json OUT.wav|OUT_FOLDER\n");
        return 2;
    }
    nlohmann::json doc;
    try {
        std::ifstream in(argv[1]);
        if (!in) throw std::runtime_error("cannot read the file");
        doc = nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
        return 1;
    }
    if (!doc.is_object()) {
        std::fprintf(stderr, "%s: a recipe or a record of recipes is needed\n", argv[1]);
        return 1;
    }
    // A record whose values are all records is a set of named recipes.
    bool several = !doc.empty();
    for (auto& [k, v] : doc.items())
        several = several && v.is_object();
    if (!several) return renderOne(argv[1], doc, argv[2]);
    std::filesystem::create_directories(argv[2]);
    int status = 0;
    for (auto& [k, v] : doc.items())
        status |= renderOne(k, v, (std::filesystem::path(argv[2]) / (k + ".wav")).string());
    return status;
}
