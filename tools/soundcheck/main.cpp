// soundcheck: renders the game's sounds (by id) and music tracks (by key) as the game plays
// them, and measures them, since a level is easier to trust than an ear.
//   soundcheck [--wav DIR] [--png DIR] [--table FILE] [--gains] [--assets DIR] [ID|KEY ...]
// Without names it takes the whole catalogue. For each it prints the length, sample peak,
// RMS, clipped samples and integrated loudness (EBU R128); tracks also their tempo.
//   --wav DIR    writes NAME.wav for each
//   --png DIR    writes a spectrogram NAME.png for each sound and sheets of 16 (sheet-N.png,
//                with sheets.txt naming what is where)
//   --table FILE writes the measurements as a Markdown table
//   --gains      measures the tracks without their gains and writes assets/music/levels.json,
//                the gain of each track that brings it to the music's one loudness
#include "game/core/Media.h"

#include "runtime/Bitmap.h"
#include "runtime/Loudness.h"
#include "runtime/MidiScore.h"
#include "runtime/Mixer.h"
#include "runtime/MusicTrack.h"
#include "runtime/Paths.h"
#include "runtime/SoundChannel.h"
#include "runtime/Synth.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The loudness every track is brought to, at full channel volume (the game plays music at 0.6).
constexpr double MUSIC_TARGET_LUFS = -23;

std::optional<rt::Sound> renderSound(const std::string& recipe) {
    std::ifstream in(Media::recipePath(recipe));
    if (!in) return std::nullopt;
    try {
        return rt::Synth::render(rt::SynthRecipe::fromJson(nlohmann::json::parse(in)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The whole track as the mixer hears it at volume 1.
rt::Sound renderTrack(const rt::MusicTrack& track) {
    rt::Mixer mixer(rt::Mixer::Output::Headless);
    auto ch = track.play(mixer, 0, 1);
    const size_t frames = static_cast<size_t>(track.lengthMs() * rt::Mixer::RATE / 1000) + 1;
    std::vector<int16_t> out(frames * 2);
    mixer.render(out.data(), frames);
    return rt::Sound(std::move(out), 2, rt::Mixer::RATE);
}

double dbLabel(double v) { return v <= -199 ? -INFINITY : v; }

// Colour for a level from -90 dB (black) to 0 dB (white), through blue, red and yellow.
uint32_t heat(double db) {
    const double t = std::clamp((db + 90) / 90, 0.0, 1.0);
    const double r = std::clamp(t * 3 - 1, 0.0, 1.0), g = std::clamp(t * 3 - 2, 0.0, 1.0);
    const double b = t < 0.33 ? t * 3 : std::clamp(2 - t * 3, 0.0, 1.0) + std::clamp(t * 3 - 2, 0.0, 1.0);
    auto c = [](double x) { return static_cast<uint32_t>(std::lround(std::clamp(x, 0.0, 1.0) * 255)); };
    return 0xff000000u | (c(r) << 16) | (c(g) << 8) | c(b);
}

// Time across, frequency up (50 Hz to 20 kHz on a log scale).
rt::Bitmap spectrogram(const rt::Sound& s, int width = 256, int height = 128) {
    rt::Bitmap bmp(width, height, 0xff000000u);
    const auto& v = s.samples();
    const int ch = s.channels();
    const size_t frames = s.frames();
    constexpr int N = 1024;
    std::vector<double> window(N);
    for (int i = 0; i < N; i++)
        window[i] = 0.5 - 0.5 * std::cos(2 * M_PI * i / (N - 1));
    std::vector<double> seg(N);
    // The analysis frequencies' cosines and sines, once for the picture.
    std::vector<double> cosT(size_t(height) * N), sinT(size_t(height) * N);
    for (int y = 0; y < height; y++) {
        const double f = 50 * std::pow(400.0, double(y) / (height - 1));
        const double w = 2 * M_PI * f / s.sampleRate();
        for (int i = 0; i < N; i++) {
            cosT[size_t(y) * N + i] = std::cos(w * i);
            sinT[size_t(y) * N + i] = std::sin(w * i);
        }
    }
    for (int x = 0; x < width; x++) {
        const size_t centre = frames * static_cast<size_t>(x) / static_cast<size_t>(width);
        for (int i = 0; i < N; i++) {
            const long at = static_cast<long>(centre) + i - N / 2;
            double val = 0;
            if (at >= 0 && static_cast<size_t>(at) < frames) val = v[static_cast<size_t>(at) * ch] / 32768.0;
            seg[i] = val * window[i];
        }
        for (int y = 0; y < height; y++) {
            const double* c = &cosT[size_t(y) * N];
            const double* sn = &sinT[size_t(y) * N];
            double re = 0, im = 0;
            for (int i = 0; i < N; i++) {
                re += seg[i] * c[i];
                im -= seg[i] * sn[i];
            }
            const double mag = std::sqrt(re * re + im * im) / (N / 4);
            bmp.setPixel(x, height - 1 - y, heat(20 * std::log10(std::max(mag, 1e-9))));
        }
    }
    return bmp;
}

struct Row {
    std::string name, kind;
    rt::Loudness::Levels l;
    double tempo = 0;
};

} // namespace

int main(int argc, char** argv) {
    std::string wavDir, pngDir, table;
    bool gains = false;
    std::vector<std::string> names;
    for (int i = 1; i < argc; i++) {
        const std::string a = argv[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--wav")
            wavDir = next();
        else if (a == "--png")
            pngDir = next();
        else if (a == "--table")
            table = next();
        else if (a == "--gains")
            gains = true;
        else if (a == "--assets")
            rt::setAssetsDir(next());
        else if (a.rfind("--", 0) == 0) {
            std::fprintf(stderr, "usage: soundcheck [--wav DIR] [--png DIR] [--table FILE] [--gains] [--assets DIR] "
                                 "[ID|KEY ...]\n");
            return 2;
        } else
            names.push_back(a);
    }
    std::map<std::string, std::string> recipeOf;
    for (const auto& e : Media::SOUNDS)
        recipeOf[e.id] = e.recipe;
    const std::set<std::string> keys(Media::MUSIC.begin(), Media::MUSIC.end());
    if (names.empty()) {
        for (const auto& e : Media::SOUNDS)
            names.push_back(e.id);
        for (const char* k : Media::MUSIC)
            names.push_back(k);
    }
    for (const auto& d : {wavDir, pngDir})
        if (!d.empty()) std::filesystem::create_directories(d);

    std::map<std::string, double> trackGains = Media::musicGains();

    std::vector<Row> rows;
    std::vector<std::pair<std::string, rt::Bitmap>> pictures;
    int status = 0;
    for (const auto& name : names) {
        Row row{name, "", {}, 0};
        rt::Sound heard;
        if (recipeOf.count(name)) {
            row.kind = "sound";
            auto s = renderSound(recipeOf[name]);
            if (!s) {
                std::fprintf(stderr, "%s: the recipe %s cannot be read\n", name.c_str(),
                             Media::recipePath(recipeOf[name]).c_str());
                status = 1;
                continue;
            }
            heard = *s;
        } else if (keys.count(name)) {
            row.kind = "music";
            std::string error;
            auto track = rt::MusicTrack::loadMidi(Media::musicPath(name), &error);
            if (!track) {
                std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
                status = 1;
                continue;
            }
            if (!gains && trackGains.count(name)) track->setGainDb(trackGains[name]);
            row.tempo = track->score()->tempo();
            heard = renderTrack(*track);
        } else {
            std::fprintf(stderr, "%s: neither a sound id nor a music key\n", name.c_str());
            status = 1;
            continue;
        }
        row.l = rt::Loudness::measure(heard);
        std::printf("%-22s %-5s %7.2f s  peak %6.1f dBFS  rms %6.1f dBFS  loudness %6.1f LUFS%s%s\n", name.c_str(),
                    row.kind.c_str(), row.l.seconds, dbLabel(row.l.peakDb), dbLabel(row.l.rmsDb), dbLabel(row.l.lufs),
                    row.tempo > 0 ? ("  tempo " + std::to_string(static_cast<int>(std::lround(row.tempo)))).c_str() : "",
                    row.l.clipped ? "  CLIPPED" : "");
        if (!wavDir.empty()) heard.saveWav((std::filesystem::path(wavDir) / (name + ".wav")).string());
        if (!pngDir.empty() && row.kind == "sound") {
            auto bmp = spectrogram(heard);
            bmp.savePng((std::filesystem::path(pngDir) / (name + ".png")).string());
            pictures.emplace_back(name, std::move(bmp));
        }
        rows.push_back(row);
    }

    if (!pictures.empty()) {
        // Sheets of 4 by 4, a thin grey line between the pictures.
        std::ofstream index(std::filesystem::path(pngDir) / "sheets.txt");
        for (size_t s = 0; s * 16 < pictures.size(); s++) {
            rt::Bitmap sheet(4 * 258, 4 * 130, 0xff808080u);
            index << "sheet-" << s + 1 << ".png (rows left to right, top to bottom):";
            for (size_t k = 0; k < 16 && s * 16 + k < pictures.size(); k++) {
                const auto& [n, b] = pictures[s * 16 + k];
                index << " " << n;
                const int ox = static_cast<int>(k % 4) * 258 + 1, oy = static_cast<int>(k / 4) * 130 + 1;
                for (int y = 0; y < b.height(); y++)
                    for (int x = 0; x < b.width(); x++)
                        sheet.setPixel(ox + x, oy + y, b.row(y)[x]);
            }
            index << "\n";
            sheet.savePng((std::filesystem::path(pngDir) / ("sheet-" + std::to_string(s + 1) + ".png")).string());
        }
    }

    if (gains) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& r : rows)
            if (r.kind == "music" && r.l.lufs > -199)
                out[r.name] = std::round((MUSIC_TARGET_LUFS - r.l.lufs) * 100) / 100;
        std::ofstream f(rt::assetsDir() + "music/levels.json");
        f << out.dump(2) << "\n";
        std::printf("wrote %smusic/levels.json\n", rt::assetsDir().c_str());
    }

    if (!table.empty()) {
        std::ofstream f(table);
        f << "# Sound and music levels\n\n"
             "Measured by `build/tools/soundcheck/soundcheck --table docs/sound-levels.md` from the assets: "
             "each sound as rendered from its recipe, each track whole through the synthesiser at full channel "
             "volume with its gain (the game plays music at 0.6 of that). Peak and RMS in dBFS, loudness "
             "integrated over the whole (EBU R128; \"-\" where a sound is shorter than the 400 ms gate).\n\n";
        f << "| name | kind | length s | peak dBFS | RMS dBFS | loudness LUFS | tempo |\n|---|---|---|---|---|---|---|\n";
        char buf[256];
        for (const auto& r : rows) {
            std::snprintf(buf, sizeof buf, "| %s | %s | %.2f | %.1f | %.1f | %s | %s |\n", r.name.c_str(),
                          r.kind.c_str(), r.l.seconds, r.l.peakDb, r.l.rmsDb,
                          r.l.lufs > -199 ? (std::to_string(std::lround(r.l.lufs * 10) / 10.0).substr(0, 5)).c_str()
                                          : "-",
                          r.tempo > 0 ? std::to_string(static_cast<int>(std::lround(r.tempo))).c_str() : "");
            f << buf;
        }
    }
    return status;
}
