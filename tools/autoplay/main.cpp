// autoplay_run: plays a route headless and prints how far it got. Exits 0 when every step of
// the route was played (and, with --complete, the level completed). With --least POINT a run
// that stops after reaching that way point exits 77 (a test skipped: the route is blocked
// further on), one that stops before it exits 1 (a regression).
//   autoplay_run ROUTE [--store DIR] [--assets DIR] [--complete] [--least POINT] [--trace]
//   [--screenshot PNG]  the picture where the run stopped
//   [--shots DIR EVERY] a picture every EVERY frames of play, DIR/frame-NNNNN.png
//   [--window]          the game in a window (on a display such as Xvfb); --shots then takes
//                       the display's own picture (ImageMagick's import -window root)
//   [--seed N]          the seed of the game's random choices (1 by default): the same seed
//                       plays the same game, frame for frame
//   [--trajectory FILE] a line a frame of play: the frame, the hero's (or his truck's) place
//                       and the hash of the world's state (where two runs part)
#include "autoplay/AutoPlayer.h"
#include "autoplay/Route.h"
#include "runtime/App.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The display's picture by ImageMagick's import, started without a shell.
bool grabDisplay(const std::string& path) {
    std::string program = "import", window = "-window", root = "root", file = path;
    char* args[] = {program.data(), window.data(), root.data(), file.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "import", nullptr, nullptr, args, environ) != 0) return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: autoplay_run ROUTE [--store DIR] [--assets DIR] [--complete] [--least POINT] [--trace] "
                             "[--seed N] [--trajectory FILE]\n");
        return 2;
    }
    std::string routePath = argv[1], store = "/tmp/autoplay_store", assets = HALDRUN2_SOURCE_ASSETS;
    std::string least, shot, shotsDir, trajectory;
    int shotsEvery = 0;
    uint32_t seed = 1;
    bool complete = false, trace = false, windowed = false;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--store" && i + 1 < argc) store = argv[++i];
        else if (a == "--assets" && i + 1 < argc) assets = argv[++i];
        else if (a == "--complete") complete = true;
        else if (a == "--trace") trace = true;
        else if (a == "--window") windowed = true;
        else if (a == "--screenshot" && i + 1 < argc) shot = argv[++i];
        else if (a == "--least" && i + 1 < argc) least = argv[++i];
        else if (a == "--seed" && i + 1 < argc) seed = uint32_t(std::strtoul(argv[++i], nullptr, 10));
        else if (a == "--trajectory" && i + 1 < argc) trajectory = argv[++i];
        else if (a == "--shots" && i + 2 < argc) {
            shotsDir = argv[++i];
            shotsEvery = std::atoi(argv[++i]);
        }
    }
    try {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (!windowed) setenv("SDL_VIDEODRIVER", "dummy", 0);
        std::filesystem::remove_all(store);
        std::filesystem::create_directories(store);
        const Route route = Route::load(routePath);
        AutoPlayer player(assets, store, windowed);
        player.verbose = trace;
        player.seed = seed;
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> log(nullptr, std::fclose);
        if (!trajectory.empty()) {
            log.reset(std::fopen(trajectory.c_str(), "w"));
            if (!log) {
                std::fprintf(stderr, "autoplay: cannot write %s\n", trajectory.c_str());
                return 2;
            }
        }
        if (log || (!shotsDir.empty() && shotsEvery > 0)) {
            if (shotsEvery > 0) std::filesystem::create_directories(shotsDir);
            player.onFrame = [&](int frame) {
                if (log) {
                    const VorPoint at = AutoPlayer::place();
                    std::fprintf(log.get(), "%d %.3f %.3f %016llx\n", frame, at.x, at.y,
                                 static_cast<unsigned long long>(AutoPlayer::stateHash()));
                }
                if (shotsEvery <= 0 || frame % shotsEvery) return;
                char name[32];
                std::snprintf(name, sizeof name, "/frame-%05d.png", frame);
                const std::string path = shotsDir + name;
                if (!windowed) {
                    player.app().screenshot(path);
                } else if (!grabDisplay(path)) {
                    std::fprintf(stderr, "autoplay: import -window root %s failed\n", path.c_str());
                }
            };
        }
        if (!player.start(route)) {
            std::fprintf(stderr, "autoplay: the level %s never came to play\n", route.level.c_str());
            return 1;
        }
        const AutoReport r = player.play(route);
        std::printf("autoplay: %s\n", r.text().c_str());
        if (!shot.empty()) player.app().screenshot(shot);
        if (r.stoppedAt.empty() && (!complete || (r.levelCompleted && (r.nextLevelStored || r.gameCompleted)))) return 0;
        if (!least.empty()) {
            // The way points in route order: the last one reached must not come before the
            // one the run has to reach.
            int reached = -1, needed = -1, n = 0;
            for (const RouteStep& s : route.steps) {
                if (s.verb != "point") continue;
                if (s.name == r.lastPoint) reached = n;
                if (s.name == least) needed = n;
                ++n;
            }
            if (needed < 0 || reached < needed) {
                std::fprintf(stderr, "autoplay: did not reach the way point %s: a regression\n", least.c_str());
                return 1;
            }
            std::printf("autoplay: blocked after %s (%s); the rest of the route is not played yet\n",
                        r.lastPoint.c_str(), r.stoppedAt.empty() ? "the level did not complete" : r.stoppedAt.c_str());
            return 77;
        }
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "autoplay: %s\n", e.what());
        return 1;
    }
}
