// The mixer as the game loads it: 24 sound effects from the catalogue and one music track
// rendered through the synthesiser, against the music alone and the effects alone, all in
// one run. "core_share_%" is the processor time of every thread (the mixer's and the
// synthesiser's) per second of audio, as a share of one core; "start_us" is how long the
// game thread spends starting the track.
#include "game/core/Media.h"

#include "runtime/Mixer.h"
#include "runtime/MusicTrack.h"
#include "runtime/Paths.h"
#include "runtime/SoundChannel.h"
#include "runtime/Synth.h"
#include "runtime/SynthRecipe.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>
#include <fstream>
#include <memory>
#include <vector>

namespace {

double processCpuSeconds() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

struct Catalogue {
    std::vector<rt::Sound> effects;
    std::optional<rt::MusicTrack> track;
    Catalogue() {
        rt::setAssetsDir(HALDRUN2_ASSETS_DIR);
        // 24 different effects: every fifth of the catalogue.
        for (size_t i = 0; i < Media::SOUNDS.size() && effects.size() < 24; i += 5) {
            std::ifstream in(Media::recipePath(Media::SOUNDS[i].recipe));
            effects.push_back(rt::Synth::render(rt::SynthRecipe::fromJson(nlohmann::json::parse(in))));
        }
        track = rt::MusicTrack::loadMidi(Media::musicPath("action_music2"));
        if (track) {
            const auto gains = Media::musicGains();
            if (auto g = gains.find("action_music2"); g != gains.end()) track->setGainDb(g->second);
        }
        // The sound font loaded before the first measurement, as the game does at start.
        rt::MusicTrack::prepare();
        if (track) {
            rt::Mixer m(rt::Mixer::Output::Headless);
            auto ch = track->play(m, 0, 0.6);
            std::vector<int16_t> out(2048);
            m.render(out.data(), 1024);
            ch->stop();
        }
    }
};

const Catalogue& catalogue() {
    static Catalogue c;
    return c;
}

void mix(benchmark::State& state, bool withEffects, bool withMusic) {
    const auto& c = catalogue();
    if (withMusic && !c.track) {
        state.SkipWithError("no music track");
        return;
    }
    constexpr size_t BLOCK = 1024;
    constexpr double SECONDS = 10;
    const size_t blocks = static_cast<size_t>(SECONDS * rt::Mixer::RATE / BLOCK);
    std::vector<int16_t> out(BLOCK * 2);
    double cpu = 0, start = 0;
    for (auto _ : state) {
        const double begin = processCpuSeconds();
        rt::Mixer m(rt::Mixer::Output::Headless);
        std::vector<std::shared_ptr<rt::SoundChannel>> channels;
        if (withEffects)
            for (size_t i = 0; i < 24; i++)
                channels.push_back(m.play(c.effects[i], 0, 1000, 0.5, (double(i % 9) - 4) / 4.0));
        std::shared_ptr<rt::SoundChannel> music;
        if (withMusic) {
            const auto t0 = std::chrono::steady_clock::now();
            music = c.track->play(m, c.track->lengthMs() / 3, 0.6);
            start += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        }
        for (size_t b = 0; b < blocks; b++) {
            // The game moves positional sounds every frame, about every second block.
            if (b % 2 == 0)
                for (size_t i = 0; i < channels.size(); i++)
                    channels[i]->setVolume(0.3 + 0.01 * ((b + i) % 50));
            m.render(out.data(), BLOCK);
            benchmark::DoNotOptimize(out.data());
        }
        if (music) music->stop();
        cpu += processCpuSeconds() - begin;
        if (m.playingCount() != channels.size()) state.SkipWithError("a channel stopped early");
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["core_share_%"] = cpu / n / SECONDS * 100.0;
    if (withMusic) state.counters["start_us"] = start / n * 1e6;
}

} // namespace

BENCHMARK_CAPTURE(mix, effects_24, true, false)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(mix, music_alone, false, true)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(mix, effects_24_and_music, true, true)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

BENCHMARK_MAIN();
