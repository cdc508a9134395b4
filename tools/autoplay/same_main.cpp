// autoplay_same: plays the first frames of a route twice in this process with the same seed,
// the second time on a machine made slow and busy (a sleep of a few milliseconds after every
// frame, and threads spinning on the other cores beside the game's own), and checks that both
// runs played the same game: the same world state, frame for frame. A third run with another
// seed must part from them (else the state it compares tells nothing). Exits 0 when the two
// runs agree, 1 with the first frame where they part.
//   autoplay_same ROUTE [--frames N] [--seed N] [--assets DIR] [--store DIR]
#include "autoplay/AutoPlayer.h"
#include "autoplay/Route.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Frame {
    uint64_t hash = 0;
    double x = 0, y = 0;
};

struct Played {
    std::vector<Frame> frames;
    std::string report;
    bool parted = false; // from the run it was played against
};

// Spins on a few threads while it lives: the game's threads (sound, art) then get the cores
// at other moments than in a run on an idle machine.
class Busy {
public:
    explicit Busy(unsigned threads) {
        for (unsigned i = 0; i < threads; ++i)
            _threads.emplace_back([this] {
                volatile uint64_t n = 0;
                while (!_stop)
                    n = n + 1;
            });
    }
    ~Busy() {
        _stop = true;
        for (auto& t : _threads)
            t.join();
    }

private:
    std::atomic<bool> _stop{false};
    std::vector<std::thread> _threads;
};

// Plays the route's first frames. Against another run's frames, it stops as soon as it parts
// from them.
Played play(const std::string& assets, const std::string& store, const Route& route, uint32_t seed, int frames,
            bool slow, const Played* against = nullptr) {
    std::filesystem::remove_all(store);
    std::filesystem::create_directories(store);
    Played out;
    std::minstd_rand delays(seed);
    AutoPlayer player(assets, store);
    player.seed = seed;
    player.onFrame = [&](int) {
        const VorPoint at = AutoPlayer::place();
        out.frames.push_back({AutoPlayer::stateHash(), at.x, at.y});
        if (slow) std::this_thread::sleep_for(std::chrono::microseconds(delays() % 4000));
        const size_t i = out.frames.size() - 1;
        if (against && !out.parted &&
            (i >= against->frames.size() || against->frames[i].hash != out.frames[i].hash)) {
            out.parted = true;
            player.stopAtFrame = std::max(1, player.frames());
        }
    };
    if (!player.start(route)) {
        out.report = "the level never came to play";
        return out;
    }
    if (out.parted) return out;
    player.stopAtFrame = frames;
    out.report = player.play(route).text();
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: autoplay_same ROUTE [--frames N] [--seed N] [--assets DIR] [--store DIR]\n");
        return 2;
    }
    std::string assets = HALDRUN2_SOURCE_ASSETS, store = "/tmp/autoplay_same_store";
    int frames = 1500;
    uint32_t seed = 1;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc) frames = std::max(1, std::atoi(argv[++i]));
        else if (a == "--seed" && i + 1 < argc) seed = uint32_t(std::strtoul(argv[++i], nullptr, 10));
        else if (a == "--assets" && i + 1 < argc) assets = argv[++i];
        else if (a == "--store" && i + 1 < argc) store = argv[++i];
    }
    try {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        const Route route = Route::load(argv[1]);
        const Played calm = play(assets, store, route, seed, frames, false);
        Played slow;
        {
            const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
            Busy busy(std::min(cores - 1, 4u));
            slow = play(assets, store, route, seed, frames, true);
        }
        const Played other = play(assets, store, route, seed + 1, frames, false, &calm);
        std::printf("autoplay_same: idle run: %s\n", calm.report.c_str());
        std::printf("autoplay_same: slow run: %s\n", slow.report.c_str());
        if (calm.frames.size() < 2) {
            std::fprintf(stderr, "autoplay_same: the idle run played no frames\n");
            return 1;
        }
        const size_t n = std::min(calm.frames.size(), slow.frames.size());
        for (size_t i = 0; i < n; ++i) {
            const Frame &a = calm.frames[i], &b = slow.frames[i];
            if (a.hash == b.hash) continue;
            std::fprintf(stderr,
                         "autoplay_same: the runs part at frame %zu: idle (%.3f, %.3f) %016llx, slow (%.3f, %.3f) "
                         "%016llx\n",
                         i + 1, a.x, a.y, static_cast<unsigned long long>(a.hash), b.x, b.y,
                         static_cast<unsigned long long>(b.hash));
            return 1;
        }
        if (calm.frames.size() != slow.frames.size() || calm.report != slow.report) {
            std::fprintf(stderr, "autoplay_same: the runs agree for %zu frames but end apart (%zu and %zu frames)\n", n,
                         calm.frames.size(), slow.frames.size());
            return 1;
        }
        if (!other.parted && other.frames.size() == calm.frames.size()) {
            std::fprintf(stderr, "autoplay_same: seed %u played the same game as seed %u: the state compared shows "
                                 "nothing of the game's choices\n",
                         seed + 1, seed);
            return 1;
        }
        std::printf("autoplay_same: the same game for %zu frames (last state %016llx); seed %u plays another from "
                    "frame %zu\n",
                    n, static_cast<unsigned long long>(calm.frames.back().hash), seed + 1, other.frames.size());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "autoplay_same: %s\n", e.what());
        return 1;
    }
}
