// autoplay_campaign: a new player's whole game, headless. A fresh store, Play on the main
// menu, then each level as the game's own exits bring it, played by the automated player along
// ROUTES/levelNN.route (the route from the level's start to its exit). Prints a row per level
// (frames, deaths, kills, coins, the trophy, the achievements earned by then) and the stored
// records afterwards. Exits 0 only when every level was finished; a level without a route, or
// one whose run stops short of its exit, ends the campaign there (exit 1), and the last line
// says how far it got. The last level ends the game: its run must end on the congratulations
// screen. With --tries N, a level whose run stops short is restarted from the pause menu, as a
// player would, up to N runs in all (each try gets its own row); with --last N the campaign ends
// after level N and passes when levels 1 to N were finished.
//   autoplay_campaign ROUTES [--store DIR] [--assets DIR] [--tries N] [--last N] [--seed N] [--trace]
// --seed N: the seed of the game's random choices (1 by default); the same seed plays the same
// campaign.
#include "autoplay/AutoPlayer.h"
#include "autoplay/Route.h"
#include "game/core/AchiController.h"
#include "game/core/G.h"
#include "game/core/Game.h"
#include "game/core/SaveData.h"
#include "game/core/Tracker.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

namespace {

int earned() {
    int n = 0;
    for (int32_t id = 0; G::achievements && id < AchiController::COUNT; ++id)
        n += G::achievements->isEarned(id);
    return n;
}

int64_t stat(int32_t index) { return G::statistic ? G::statistic->getStat(index) : 0; }

void printStore() {
    if (!G::saveData) return;
    std::printf("campaign: stored records\n");
    std::vector<std::string> keys = {"levels"};
    for (int32_t n = 1; n <= SaveData::LEVEL_COUNT; ++n)
        keys.push_back(SaveData::levelKey(n));
    keys.insert(keys.end(), {"stats", "achi25"});
    for (const std::string& k : keys) {
        const auto v = G::saveData->cookie.read(k);
        if (!v.is_null()) std::printf("  %s %s\n", k.c_str(), v.dump().c_str());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: autoplay_campaign ROUTES [--store DIR] [--assets DIR] [--tries N] [--last N] [--seed N] [--trace]\n");
        return 2;
    }
    const std::filesystem::path routes = argv[1];
    std::string store = "/tmp/autoplay_campaign_store", assets = HALDRUN2_SOURCE_ASSETS;
    bool trace = false;
    int tries = 1;
    uint32_t seed = 1;
    int32_t last = SaveData::LEVEL_COUNT;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--store" && i + 1 < argc) store = argv[++i];
        else if (a == "--assets" && i + 1 < argc) assets = argv[++i];
        else if (a == "--trace") trace = true;
        else if (a == "--seed" && i + 1 < argc) seed = uint32_t(std::strtoul(argv[++i], nullptr, 10));
        else if (a == "--tries" && i + 1 < argc) tries = std::max(1, std::atoi(argv[++i]));
        else if (a == "--last" && i + 1 < argc) last = std::clamp(std::atoi(argv[++i]), 1, SaveData::LEVEL_COUNT);
    }
    try {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        std::filesystem::remove_all(store);
        std::filesystem::create_directories(store);
        AutoPlayer player(assets, store);
        player.seed = seed;
        player.verbose = trace;
        if (!player.startNewGame()) {
            std::printf("campaign: Play on the main menu never brought the first level into play\n");
            return 1;
        }
        std::printf("campaign: %-8s %7s %6s %5s %5s %6s %12s\n", "level", "frames", "deaths", "kills", "coins",
                    "trophy", "achievements");
        int finished = 0;
        bool theEnd = false;
        const int32_t levels = last;
        for (int32_t n = 1; n <= levels; ++n) {
            char name[32];
            std::snprintf(name, sizeof name, "level%02d.route", n);
            const std::filesystem::path file = routes / name;
            const std::string alias = G::game ? G::game->getLevelAlias(n) : "";
            if (!std::filesystem::exists(file)) {
                std::printf("campaign: no route for %s (%s): the campaign stops there\n", alias.c_str(),
                            file.string().c_str());
                break;
            }
            const Route route = Route::load(file.string());
            if (route.level != alias) {
                std::printf("campaign: %s plays %s, not %s: the campaign stops there\n", name, route.level.c_str(),
                            alias.c_str());
                break;
            }
            if (!player.continueWith(route)) {
                std::printf("campaign: the game's exit did not bring %s into play (it is on %s)\n", alias.c_str(),
                            G::game ? G::game->levelAlias.c_str() : "?");
                break;
            }
            AutoReport r;
            for (int t = 1; t <= tries; ++t) {
                if (t > 1 && !player.restartLevel()) {
                    std::printf("campaign: %s: the pause menu's restart never brought the level back\n", alias.c_str());
                    break;
                }
                const int64_t deaths0 = stat(Tracker::DEATHS);
                r = player.play(route);
                const bool trophy = G::statistic && G::statistic->trophyList[size_t(n - 1)] != 0;
                std::printf("campaign: %-8s %7d %6lld %5lld %5lld %6s %12d%s\n", alias.c_str(), r.frames,
                            static_cast<long long>(stat(Tracker::DEATHS) - deaths0), static_cast<long long>(r.kills),
                            static_cast<long long>(r.coins), trophy ? "yes" : "no", earned(),
                            r.levelCompleted ? (t > 1 ? "  (a restart)" : "") : "  NOT FINISHED");
                if (r.levelCompleted) break;
                std::printf("campaign: %s stopped: %s\n", alias.c_str(), r.text().c_str());
            }
            if (!r.levelCompleted) break;
            ++finished;
            theEnd = r.gameCompleted;
        }
        printStore();
        const bool whole = levels == SaveData::LEVEL_COUNT;
        const bool done = finished == levels && (theEnd || !whole);
        std::printf("campaign: %d of %d levels finished%s\n", finished, levels,
                    !whole ? (done ? " (the campaign was to end there)" : "")
                    : done ? ", the game is finished: the congratulations screen is up"
                    : finished == levels ? ", but the congratulations screen never opened" : "");
        return done ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "campaign: %s\n", e.what());
        return 1;
    }
}
