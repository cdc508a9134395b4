// Composing a frame of alpha sprites: the run copy of the framework's sprites
// against SDL's own alpha blit, measured in the same run. SDL blends straight
// alpha and we blend premultiplied; the work per pixel is alike, so only the
// timing is compared.
#include "runtime/Bitmap.h"
#include "runtime/RunBitmap.h"
#include "TurnedDrawPrevious.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr int kScreenW = 800, kScreenH = 600, kSprite = 64, kCount = 300, kFrames = 8;

// A sprite frame as the art gives them: a transparent margin, an opaque body
// with a soft (antialiased) edge about two pixels wide, and a translucent glow.
rt::Bitmap makeSprite(std::mt19937& rng, int variant) {
    rt::Bitmap b(kSprite, kSprite);
    std::uniform_int_distribution<int> byte(0, 255);
    double r = 18 + variant * 1.5, cx = 32 + (variant % 3) - 1, cy = 32;
    for (int y = 0; y < kSprite; ++y)
        for (int x = 0; x < kSprite; ++x) {
            double dx = (x + 0.5 - cx) / (variant % 2 ? 1.0 : 1.4), dy = y + 0.5 - cy;
            double d = std::sqrt(dx * dx + dy * dy);
            int a;
            if (d < r - 2)
                a = 255;
            else if (d < r)
                a = int(255 * (r - d) / 2);
            else if (variant % 4 == 0 && d < r + 6)
                a = int(60 * (r + 6 - d) / 6); // glow
            else
                a = 0;
            uint32_t c = (uint32_t(a) << 24) | (uint32_t(byte(rng)) << 16) | (uint32_t(byte(rng)) << 8) |
                         uint32_t(byte(rng));
            b.setPixel(x, y, rt::premultiply(c));
        }
    return b;
}

struct Scene {
    std::vector<rt::Bitmap> frames;
    std::vector<rt::RunBitmap> runs;
    std::vector<SDL_Surface*> surfaces;
    struct Place {
        int x, y, frame;
    };
    std::vector<Place> places;
    rt::Bitmap screen{kScreenW, kScreenH, 0xFF203040};
    SDL_Surface* sdlScreen = nullptr;

    Scene() {
        std::mt19937 rng(42);
        for (int i = 0; i < kFrames; ++i) {
            frames.push_back(makeSprite(rng, i));
            runs.emplace_back(frames.back());
            SDL_Surface* s =
                SDL_CreateRGBSurfaceWithFormat(0, kSprite, kSprite, 32, SDL_PIXELFORMAT_ARGB8888);
            const rt::Bitmap& f = frames.back();
            for (int y = 0; y < kSprite; ++y) {
                auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
                for (int x = 0; x < kSprite; ++x)
                    row[x] = rt::unpremultiply(f.getPixel(x, y));
            }
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
            surfaces.push_back(s);
        }
        // Spread over the screen and a little beyond, so some are clipped.
        std::uniform_int_distribution<int> px(-32, kScreenW - 32), py(-32, kScreenH - 32), pf(0, kFrames - 1);
        for (int i = 0; i < kCount; ++i)
            places.push_back({px(rng), py(rng), pf(rng)});
        sdlScreen = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(sdlScreen, nullptr, 0xFF203040);
    }
    ~Scene() {
        for (auto* s : surfaces)
            SDL_FreeSurface(s);
        SDL_FreeSurface(sdlScreen);
    }

    void composeRuns() {
        for (const auto& p : places)
            runs[size_t(p.frame)].copyTo(screen, p.x, p.y);
    }
    void composeCopyPixels() {
        for (const auto& p : places) {
            const rt::Bitmap& f = frames[size_t(p.frame)];
            screen.copyPixels(f, f.rect(), p.x, p.y, true);
        }
    }
    void composeSdl() {
        for (const auto& p : places) {
            SDL_Rect to{p.x, p.y, kSprite, kSprite};
            SDL_BlitSurface(surfaces[size_t(p.frame)], nullptr, sdlScreen, &to);
        }
    }
    rt::Matrix turned(size_t i) const {
        const auto& p = places[i];
        rt::Matrix m;
        m.translate(-32, -32);
        m.rotate(0.1 + 0.02 * double(i));
        m.translate(p.x + 32, p.y + 32);
        return m;
    }
    // As a sprite draws itself turned: the frame with the content rectangle of its runs.
    void composeTurned(bool smoothing) {
        for (size_t i = 0; i < places.size(); ++i) {
            size_t f = size_t(places[i].frame);
            screen.draw(frames[f], turned(i), nullptr, rt::BlendMode::Normal, nullptr, smoothing,
                        &runs[f].contentRect());
        }
    }
    // Without the content rectangle: every pixel of the frame is sampled.
    void composeTurnedWhole(bool smoothing) {
        for (size_t i = 0; i < places.size(); ++i)
            screen.draw(frames[size_t(places[i].frame)], turned(i), nullptr, rt::BlendMode::Normal, nullptr,
                        smoothing);
    }
    // The same frames drawn as before (sample a row, then blend it).
    void composeTurnedPlain(bool smoothing) {
        for (size_t i = 0; i < places.size(); ++i)
            previous::draw(screen, frames[size_t(places[i].frame)], turned(i), smoothing);
    }
};

Scene& scene() {
    static Scene s;
    return s;
}

void BM_RunBitmapCopyTo(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        s.composeRuns();
        benchmark::DoNotOptimize(s.screen.pixels());
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_RunBitmapCopyTo)->Unit(benchmark::kMicrosecond);

void BM_CopyPixelsMerge(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        s.composeCopyPixels();
        benchmark::DoNotOptimize(s.screen.pixels());
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_CopyPixelsMerge)->Unit(benchmark::kMicrosecond);

void BM_SdlBlitSurface(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        s.composeSdl();
        benchmark::DoNotOptimize(s.sdlScreen->pixels);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_SdlBlitSurface)->Unit(benchmark::kMicrosecond);

void BM_DrawTurned(benchmark::State& state) {
    Scene& s = scene();
    bool smoothing = state.range(0) != 0;
    for (auto _ : state) {
        s.composeTurned(smoothing);
        benchmark::DoNotOptimize(s.screen.pixels());
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_DrawTurned)->Arg(0)->Arg(1)->ArgName("smoothing")->Unit(benchmark::kMicrosecond);

// The turned draw against the previous one, frame by frame in turn so
// that the load of a shared machine falls on both alike.
void BM_DrawTurnedRatio(benchmark::State& state) {
    Scene& s = scene();
    bool smoothing = state.range(0) != 0;
    using Clock = std::chrono::steady_clock;
    double fused = 0, whole = 0, plain = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        s.composeTurned(smoothing);
        auto t1 = Clock::now();
        s.composeTurnedWhole(smoothing);
        auto t2 = Clock::now();
        s.composeTurnedPlain(smoothing);
        auto t3 = Clock::now();
        benchmark::DoNotOptimize(s.screen.pixels());
        fused += std::chrono::duration<double, std::milli>(t1 - t0).count();
        whole += std::chrono::duration<double, std::milli>(t2 - t1).count();
        plain += std::chrono::duration<double, std::milli>(t3 - t2).count();
    }
    double n = double(state.iterations());
    state.counters["draw_ms"] = fused / n;
    state.counters["whole_ms"] = whole / n;
    state.counters["plain_ms"] = plain / n;
    state.counters["speedup"] = fused > 0 ? plain / fused : 0;
}
BENCHMARK(BM_DrawTurnedRatio)->Arg(0)->Arg(1)->ArgName("smoothing")->Unit(benchmark::kMicrosecond);

// Tinting and fading a sprite's frame, as a sprite does when its colour or
// opacity changes: one 64x64 frame per item.
void BM_ColorTransformFrame(benchmark::State& state) {
    Scene& s = scene();
    rt::ColorTransform ct;
    ct.redMultiplier = 0.8;
    ct.greenMultiplier = 0.5;
    ct.alphaMultiplier = 0.7;
    rt::Bitmap frame;
    size_t i = 0;
    for (auto _ : state) {
        frame = s.frames[i++ % s.frames.size()];
        frame.colorTransform(frame.rect(), ct);
        benchmark::DoNotOptimize(frame.pixels());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ColorTransformFrame)->Unit(benchmark::kMicrosecond);

// Both composers frame by frame in turn, so that the load of a shared machine
// falls on both alike; reports the time of each and SDL's time over ours.
void BM_FrameRatio(benchmark::State& state) {
    Scene& s = scene();
    using Clock = std::chrono::steady_clock;
    double ours = 0, sdl = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        s.composeRuns();
        auto t1 = Clock::now();
        s.composeSdl();
        auto t2 = Clock::now();
        benchmark::DoNotOptimize(s.screen.pixels());
        benchmark::DoNotOptimize(s.sdlScreen->pixels);
        ours += std::chrono::duration<double, std::milli>(t1 - t0).count();
        sdl += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    double n = double(state.iterations());
    state.counters["runs_ms"] = ours / n;
    state.counters["sdl_ms"] = sdl / n;
    state.counters["speedup"] = ours > 0 ? sdl / ours : 0;
}
BENCHMARK(BM_FrameRatio)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
