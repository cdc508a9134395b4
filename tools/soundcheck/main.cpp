// soundcheck: renders the game's sounds (by id) and music tracks (by key) as the game plays
// them, and measures them, since a level is easier to trust than an ear.
//   soundcheck [--wav DIR] [--png DIR] [--table FILE] [--gains] [--level] [--check] [--assets DIR]
//              [ID|KEY ...]
// Without names it takes the whole catalogue. For each it prints the length, sample peak,
// RMS, clipped samples, integrated and loudest momentary loudness (EBU R128), the offset from
// zero and the silence at the end; tracks also their tempo, sounds their family in the mix.
//   --wav DIR    writes NAME.wav for each
//   --png DIR    writes a spectrogram NAME.png for each sound and sheets of 16 (sheet-N.png,
//                with sheets.txt naming what is where)
//   --table FILE writes the measurements as a Markdown table
//   --gains      measures the tracks without their gains and writes assets/music/levels.json,
//                the gain of each track that brings it to the music's one loudness
//   --level      sets each sound's "volume" in its recipe so that its loudest moment meets its
//                family's target in assets/sounds/mix.json (the peak kept at -1 dBFS or under)
//   --check      measures the sounds against the mix's limits (mix.json): the loudness within
//                its family's reach of the target, nothing louder than the gunshots but the
//                families that say why, no offset, no silent tail, no clipping, loops without a
//                dip at the seam, no two sounds alike (the spectrogram correlation of two ids
//                that are not one recipe under mix.json's "alike"); names what breaks one and fails
#include "game/core/Media.h"

#include "runtime/Bitmap.h"
#include "runtime/Loudness.h"
#include "runtime/MidiScore.h"
#include "runtime/Mixer.h"
#include "runtime/MusicTrack.h"
#include "runtime/Paths.h"
#include "runtime/SoundChannel.h"
#include "runtime/SoundPrint.h"
#include "runtime/Synth.h"

#include <nlohmann/json.hpp>

#include <optional>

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

// The loudness every track is brought to, at full channel volume (the game plays music at 0.6),
// under the effects' (assets/sounds/mix.json) by about 6 LU.
constexpr double MUSIC_TARGET_LUFS = -28;

nlohmann::ordered_json readRecipe(const std::string& recipe) {
    std::ifstream in(Media::recipePath(recipe));
    if (!in) return nullptr;
    try {
        return nlohmann::ordered_json::parse(in);
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::optional<rt::Sound> renderSound(const nlohmann::ordered_json& doc) {
    if (!doc.is_object()) return std::nullopt;
    return rt::Synth::render(rt::SynthRecipe::fromJson(nlohmann::json(doc)));
}

// The mix: families of sounds, each with the loudness its sounds are brought to.
struct MixFamily {
    std::string name;
    double target = -20;       // the loudest momentary loudness of each member, LUFS
    std::string louder;        // why it may be louder than the gunshots; empty: it may not
    std::set<std::string> from; // recipe families it takes whole
    std::set<std::string> ids;  // and single sounds, whatever their recipe family
};

struct Mix {
    std::vector<MixFamily> families;
    double spread = 3;       // LU between the quietest and the loudest of a family
    std::string reference;   // the family nothing may be louder than
    double alike = 0.95;     // two sounds this close by spectrogram are heard as one
    std::string error;

    const MixFamily* of(const std::string& id, const std::string& recipeFamily) const {
        for (const auto& f : families)
            if (f.ids.count(id)) return &f;
        for (const auto& f : families)
            if (f.from.count(recipeFamily)) return &f;
        return nullptr;
    }
};

Mix loadMix() {
    Mix mix;
    std::ifstream in(rt::assetsDir() + "sounds/mix.json");
    if (!in) {
        mix.error = "cannot read " + rt::assetsDir() + "sounds/mix.json";
        return mix;
    }
    try {
        const auto doc = nlohmann::json::parse(in);
        mix.spread = doc.value("spread", 3.0);
        mix.reference = doc.value("reference", "");
        mix.alike = doc.value("alike", 0.95);
        for (const auto& f : doc.at("families")) {
            MixFamily m;
            m.name = f.at("name").get<std::string>();
            m.target = f.at("target").get<double>();
            m.louder = f.value("louder", "");
            for (const auto& x : f.value("from", nlohmann::json::array()))
                m.from.insert(x.get<std::string>());
            for (const auto& x : f.value("ids", nlohmann::json::array()))
                m.ids.insert(x.get<std::string>());
            mix.families.push_back(std::move(m));
        }
    } catch (const std::exception& e) {
        mix.error = std::string("sounds/mix.json: ") + e.what();
    }
    return mix;
}

// A loop played twice in a row: how far the 100 ms across the seam fall below the whole, in dB.
double seamDip(const rt::Sound& s) {
    const auto& v = s.samples();
    const size_t n = v.size(), w = std::min(n, static_cast<size_t>(s.sampleRate() / 20));
    if (n == 0 || w == 0) return 0;
    double all = 0, seam = 0;
    for (int16_t x : v)
        all += double(x) * x;
    for (size_t i = 0; i < w; i++) {
        seam += double(v[n - 1 - i]) * v[n - 1 - i];
        seam += double(v[i]) * v[i];
    }
    all /= double(n);
    seam /= double(2 * w);
    return all > 0 ? 10 * std::log10(all / std::max(seam, 1e-9)) : 0;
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
    std::string family; // in the mix
    bool loop = false;
    double seamDip = 0;
    std::string recipe;
    rt::SoundPrint print;
};

std::string fixed(double v, int decimals) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

} // namespace

int main(int argc, char** argv) {
    std::string wavDir, pngDir, table;
    bool gains = false, level = false, check = false;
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
        else if (a == "--level")
            level = true;
        else if (a == "--check")
            check = true;
        else if (a == "--assets")
            rt::setAssetsDir(next());
        else if (a.rfind("--", 0) == 0) {
            std::fprintf(stderr, "usage: soundcheck [--wav DIR] [--png DIR] [--table FILE] [--gains] [--level] "
                                 "[--check] [--assets DIR] [ID|KEY ...]\n");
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
        if (!check && !level)
            for (const char* k : Media::MUSIC)
                names.push_back(k);
    }
    const Mix mix = loadMix();
    if (!mix.error.empty() && (check || level)) {
        std::fprintf(stderr, "%s\n", mix.error.c_str());
        return 1;
    }
    for (const auto& d : {wavDir, pngDir})
        if (!d.empty()) std::filesystem::create_directories(d);

    std::map<std::string, double> trackGains = Media::musicGains();

    std::vector<Row> rows;
    std::vector<std::pair<std::string, rt::Bitmap>> pictures;
    int status = 0;
    for (const auto& name : names) {
        Row row{name, "", {}, 0, "", false, 0, "", {}};
        rt::Sound heard;
        if (recipeOf.count(name)) {
            row.kind = "sound";
            auto doc = readRecipe(recipeOf[name]);
            auto s = renderSound(doc);
            if (doc.is_object()) {
                row.loop = doc.value("loop", false);
                if (const auto* f = mix.of(name, doc.value("family", ""))) row.family = f->name;
            }
            if (s && level && !row.family.empty()) {
                // The volume scales the samples: move it by the distance to the target.
                const auto* f = mix.of(name, doc.value("family", ""));
                const auto m = rt::Loudness::measure(*s).momentaryMax;
                const double volume = doc.value("volume", 0.7);
                const double wanted = std::clamp(volume * std::pow(10.0, (f->target - m) / 20), 0.01, 0.89);
                if (m > -199 && std::abs(wanted - volume) > 0.0005) {
                    doc["volume"] = std::round(wanted * 1000) / 1000;
                    std::ofstream(Media::recipePath(recipeOf[name])) << doc.dump(2) << "\n";
                    s = renderSound(doc);
                }
            }
            if (!s) {
                std::fprintf(stderr, "%s: the recipe %s cannot be read\n", name.c_str(),
                             Media::recipePath(recipeOf[name]).c_str());
                status = 1;
                continue;
            }
            heard = *s;
            row.recipe = recipeOf[name];
            if (check) row.print = rt::SoundPrint(heard);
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
        if (row.loop) row.seamDip = seamDip(heard);
        std::printf("%-22s %-5s %7.2f s  peak %6.1f dBFS  rms %6.1f dBFS  loudness %6.1f LUFS  momentary %6.1f LUFS  "
                    "dc %5.2f %%  tail %4.2f s%s%s%s\n",
                    name.c_str(), row.kind.c_str(), row.l.seconds, dbLabel(row.l.peakDb), dbLabel(row.l.rmsDb),
                    dbLabel(row.l.lufs), dbLabel(row.l.momentaryMax), row.l.dc * 100, row.l.silentTail,
                    row.tempo > 0 ? ("  tempo " + std::to_string(static_cast<int>(std::lround(row.tempo)))).c_str() : "",
                    row.family.empty() ? "" : ("  " + row.family).c_str(), row.l.clipped ? "  CLIPPED" : "");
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
             "volume with its gain (the game plays music at 0.6 of that). Peak and RMS in dBFS; loudness "
             "integrated over the whole (EBU R128; \"-\" where a sound is shorter than the 400 ms gate) and the "
             "loudest 400 ms (momentary, what the mix is levelled by), a mono sound counted once; the offset "
             "from zero as a share of full scale; the silence after the last sample within 60 dB of the "
             "peak; the sound's family in the mix (docs/sound.md).\n\n";
        f << "| name | kind | length s | peak dBFS | RMS dBFS | loudness LUFS | momentary LUFS | DC % | tail s | family "
             "| tempo |\n|---|---|---|---|---|---|---|---|---|---|---|\n";
        for (const auto& r : rows)
            f << "| " << r.name << " | " << r.kind << " | " << fixed(r.l.seconds, 2) << " | " << fixed(r.l.peakDb, 1)
              << " | " << fixed(r.l.rmsDb, 1) << " | " << (r.l.lufs > -199 ? fixed(r.l.lufs, 1) : "-") << " | "
              << (r.l.momentaryMax > -199 ? fixed(r.l.momentaryMax, 1) : "-") << " | " << fixed(r.l.dc * 100, 2)
              << " | " << fixed(r.l.silentTail, 2) << " | " << r.family << " | "
              << (r.tempo > 0 ? std::to_string(static_cast<int>(std::lround(r.tempo))) : "") << " |\n";
    }

    if (check) {
        std::vector<std::string> faults;
        auto fault = [&](const std::string& name, const std::string& what) { faults.push_back(name + ": " + what); };
        double gunshots = -200;
        std::map<std::string, std::pair<double, double>> range; // family: quietest, loudest
        for (const auto& r : rows) {
            if (r.kind != "sound") continue;
            if (r.family == mix.reference) gunshots = std::max(gunshots, r.l.momentaryMax);
            if (r.family.empty()) continue;
            auto [it, fresh] = range.emplace(r.family, std::make_pair(r.l.momentaryMax, r.l.momentaryMax));
            it->second.first = std::min(it->second.first, r.l.momentaryMax);
            it->second.second = std::max(it->second.second, r.l.momentaryMax);
        }
        for (const auto& r : rows) {
            if (r.kind != "sound") continue;
            if (r.l.clipped) fault(r.name, std::to_string(r.l.clipped) + " clipped samples");
            if (r.l.dc >= 0.005) fault(r.name, "an offset of " + fixed(r.l.dc * 100, 2) + " % of full scale");
            if (r.l.silentTail > 0.15) fault(r.name, "ends in " + fixed(r.l.silentTail, 2) + " s of silence");
            if (r.loop && r.seamDip > 3) fault(r.name, "dips " + fixed(r.seamDip, 1) + " dB where the loop joins");
            if (r.family.empty()) {
                fault(r.name, "in no family of the mix");
                continue;
            }
            const MixFamily* f = nullptr;
            for (const auto& m : mix.families)
                if (m.name == r.family) f = &m;
            if (std::abs(r.l.momentaryMax - f->target) > mix.spread / 2)
                fault(r.name, fixed(r.l.momentaryMax, 1) + " LUFS, off its family's " + fixed(f->target, 1) +
                                  " (" + f->name + ")");
            if (f->louder.empty() && r.l.momentaryMax > gunshots + 0.05)
                fault(r.name, fixed(r.l.momentaryMax, 1) + " LUFS, louder than the gunshots (" + fixed(gunshots, 1) +
                                  ")");
        }
        for (const auto& [name, lr] : range)
            if (lr.second - lr.first > mix.spread + 1e-9)
                fault(name, "spread over " + fixed(lr.second - lr.first, 1) + " LU");
        // Every pair of sounds by spectrogram; one recipe under two ids is one sound on purpose.
        struct Pair {
            double r;
            std::string a, b;
        };
        std::vector<Pair> pairs;
        for (size_t i = 0; i < rows.size(); i++)
            for (size_t j = i + 1; j < rows.size(); j++)
                if (rows[i].kind == "sound" && rows[j].kind == "sound" && rows[i].recipe != rows[j].recipe)
                    pairs.push_back({rt::SoundPrint::similarity(rows[i].print, rows[j].print), rows[i].name,
                                     rows[j].name});
        std::sort(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) { return x.r > y.r; });
        for (const auto& p : pairs)
            if (p.r >= mix.alike)
                fault(p.a, "alike to " + p.b + " (" + fixed(p.r, 3) + " by spectrogram, at most " +
                               fixed(mix.alike, 2) + ")");
        std::printf("\n%-16s %8s %9s %9s %7s\n", "family", "target", "quietest", "loudest", "spread");
        for (const auto& m : mix.families)
            if (range.count(m.name))
                std::printf("%-16s %8.1f %9.1f %9.1f %7.1f\n", m.name.c_str(), m.target, range[m.name].first,
                            range[m.name].second, range[m.name].second - range[m.name].first);
        if (!pairs.empty()) {
            std::printf("\nclosest pairs by spectrogram:\n");
            for (size_t k = 0; k < std::min<size_t>(12, pairs.size()); k++)
                std::printf("  %.3f  %s  %s\n", pairs[k].r, pairs[k].a.c_str(), pairs[k].b.c_str());
        }
        for (const auto& f : faults)
            std::fprintf(stderr, "%s\n", f.c_str());
        if (!faults.empty()) {
            std::fprintf(stderr, "%zu faults in the mix\n", faults.size());
            status = 1;
        } else
            std::printf("the mix keeps its limits\n");
    }
    return status;
}
