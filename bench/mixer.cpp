// Mixing cost: 32 channels playing at once, ten seconds of audio rendered in device-sized
// blocks. "core_share_%" is the share of one core the mixer takes in real time.
#include "runtime/Mixer.h"
#include "runtime/Synth.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

double threadCpuSeconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

void mix32(benchmark::State& state, int soundRate, int stereo) {
    rt::SynthRecipe r;
    r.wave = rt::SynthRecipe::Wave::Saw;
    r.duration = 1.5;
    r.noise = 0.2;
    r.lowPass = 3000;
    rt::Sound mono = rt::Synth::render(r, soundRate);
    rt::Sound sound = mono;
    if (stereo) {
        std::vector<int16_t> s;
        for (int16_t v : mono.samples())
            s.insert(s.end(), {v, static_cast<int16_t>(-v)});
        sound = rt::Sound(std::move(s), 2, soundRate);
    }
    constexpr size_t BLOCK = 1024;
    const size_t blocks = 10 * rt::Mixer::RATE / BLOCK;
    std::vector<int16_t> out(BLOCK * 2);
    double cpu = 0;
    for (auto _ : state) {
        const double begin = threadCpuSeconds();
        rt::Mixer m(rt::Mixer::Output::Headless);
        std::vector<std::shared_ptr<rt::SoundChannel>> channels;
        for (int i = 0; i < 32; i++)
            channels.push_back(m.play(sound, i * 37.0, 100, 0.5, (i % 9 - 4) / 4.0));
        for (size_t b = 0; b < blocks; b++) {
            // The game moves positional sounds every frame, about every second block.
            if (b % 2 == 0)
                for (size_t i = 0; i < channels.size(); i++)
                    channels[i]->setVolume(0.3 + 0.01 * ((b + i) % 50));
            m.render(out.data(), BLOCK);
            benchmark::DoNotOptimize(out.data());
        }
        cpu += threadCpuSeconds() - begin;
        if (m.playingCount() != 32) state.SkipWithError("a channel stopped early");
    }
    // CPU seconds per ten seconds of audio, as a percentage of one core.
    state.counters["core_share_%"] = cpu / static_cast<double>(state.iterations()) / 10.0 * 100.0;
}

} // namespace

BENCHMARK_CAPTURE(mix32, mono_native_rate, rt::Mixer::RATE, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(mix32, stereo_native_rate, rt::Mixer::RATE, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(mix32, mono_resampled_22050, 22050, 0)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
