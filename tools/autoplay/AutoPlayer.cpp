#include "autoplay/AutoPlayer.h"

#include "game/Haldrun2.h"
#include "game/core/G.h"
#include "game/core/Game.h"
#include "game/core/PlayerController.h"
#include "game/core/SaveData.h"
#include "game/core/Tracker.h"
#include "game/core/Universe.h"
#include "game/objects/BasicEnemy.h"
#include "game/objects/BasicWeapon.h"
#include "game/objects/Player.h"
#include "game/objects/PlayerWheel.h"
#include "runtime/App.h"
#include "runtime/ArtLibrary.h"
#include "runtime/InputEvent.h"
#include "runtime/Paths.h"
#include "runtime/Stage.h"
#include "vorrel/VorG.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace {

constexpr uint32_t FRAME_MS = 28;
constexpr double NEAR_X = 10;      // a walk ends this close to its x
constexpr double SIGHT_X = 380;    // creatures farther than this from the hero are not fought
constexpr double SIGHT_Y = 200;
constexpr int STUCK_FRAMES = 12;   // frames without progress before a walk jumps

int64_t stat(int32_t index) { return G::statistic ? G::statistic->getStat(index) : 0; }

} // namespace

std::string AutoReport::text() const {
    std::ostringstream o;
    o << "last way point " << lastPoint << ", steps " << stepsDone;
    if (!stoppedAt.empty()) o << ", stopped at " << stoppedAt;
    o << ", frames " << frames << ", kills " << kills << ", coins " << coins << ", deaths " << deaths
      << (levelCompleted ? ", level completed" : ", level not completed")
      << (nextLevelStored ? ", next level's record stored" : "");
    return o.str();
}

AutoPlayer::AutoPlayer(const std::string& assetsDir, const std::string& storeDir) {
    rt::setAssetsDir(assetsDir);
    if (!storeDir.empty()) rt::setStoreDir(storeDir);
    rt::AppOptions o;
    o.headless = true;
    _app = std::make_unique<rt::App>(o);
    _app->stage().setFrameRate(35);
}

AutoPlayer::~AutoPlayer() {
    if (_game) _app->stage().removeChild(_game.get());
    _game.reset();
    _app.reset();
    // The game's registries, so that another run can start in this process.
    G::reset();
    VorG::reset();
    rt::ArtLibrary::clearCache();
}

void AutoPlayer::frame() {
    _app->runFrames(1, FRAME_MS);
    ++_frames;
    if (onFrame) onFrame(_frames);
}

bool AutoPlayer::frameUntil(const std::function<bool()>& done, int limit) {
    for (int n = 0; n < limit; ++n) {
        if (stopAtFrame > 0 && _frames >= stopAtFrame) return false;
        if (done()) return true;
        frame();
    }
    return done();
}

bool AutoPlayer::start(const Route& route) {
    _game = std::make_unique<Haldrun2>();
    _app->stage().addChild(_game.get());
    if (!frameUntil([&] { return _game->started() && G::game; }, MAX_BOOT_FRAMES)) return false;
    G::game->nextLevel(route.level, route.respawn);
    const bool playing = frameUntil(
        [] { return G::universe && G::universe->isStarted() && G::universe->level && G::player && G::player->exists; },
        MAX_BOOT_FRAMES);
    _frames = 0;
    return playing;
}

void AutoPlayer::key(const std::string& letter, bool down) {
    int32_t code = letter == "SPACE" ? ' ' : std::tolower(static_cast<unsigned char>(letter[0]));
    _app->postEvent(down ? rt::InputEvent::keyDown(code) : rt::InputEvent::keyUp(code));
}

void AutoPlayer::tap(const std::string& letter) {
    key(letter, true);
    frame();
    key(letter, false);
    frame();
}

void AutoPlayer::hold(int dir) {
    if (dir == _held) return;
    const PlayerController* c = G::controls;
    if (_held) key(_held < 0 ? c->keyLeft : c->keyRight, false);
    if (dir) key(dir < 0 ? c->keyLeft : c->keyRight, true);
    _held = dir;
}

bool AutoPlayer::grounded() const {
    return G::player && G::player->wheel && G::player->wheel->numContacts > 0;
}

BasicObject* AutoPlayer::nearestEnemy() const {
    Player* p = G::player;
    if (!p || !G::universe) return nullptr;
    BasicObject* best = nullptr;
    double bestD = 1e9;
    for (VorGroup* g : {&G::universe->objectsGroup, &G::universe->sortedGroup})
        for (VorObject* o : g->members) {
            auto* e = dynamic_cast<BasicEnemy*>(o);
            if (!e || !e->exists || e->dead) continue;
            const double dx = e->x - p->x, dy = e->y - p->y;
            if (std::abs(dx) > SIGHT_X || std::abs(dy) > SIGHT_Y) continue;
            const double d = std::hypot(dx, dy);
            if (d < bestD) {
                bestD = d;
                best = e;
            }
        }
    return best;
}

bool AutoPlayer::fight() {
    Player* p = G::player;
    BasicObject* e = nearestEnemy();
    if (p && p->weapon() && !p->isMelee() && p->weapon()->charger == 0 && !p->isReloading() &&
        p->weapon()->supply > 0)
        tap(G::controls->keyReloadWeapon);
    if (!e) {
        if (_firing) _app->postEvent(rt::InputEvent::mouseUp(400, 300));
        _firing = false;
        return false;
    }
    // Stage pixels of the creature's middle: world position plus the scroll.
    const double sx = e->x + VorG::scroll.x, sy = e->y - 6 + VorG::scroll.y;
    _app->postEvent(rt::InputEvent::mouseMove(sx, sy));
    if (!_firing) _app->postEvent(rt::InputEvent::mouseDown(sx, sy));
    _firing = true;
    return true;
}

bool AutoPlayer::stepDone(const RouteStep& s) {
    Player* p = G::player;
    const PlayerController* c = G::controls;
    if (s.verb == "point") {
        _report.lastPoint = s.name;
        if (verbose) std::printf("autoplay: %s at frame %d (%.0f, %.0f)\n", s.name.c_str(), _frames, p->x, p->y);
        return true;
    }
    if (s.verb == "use" || s.verb == "reload" || s.verb == "switch" || s.verb == "aidkit") {
        tap(s.verb == "use" ? c->keyAction
            : s.verb == "reload" ? c->keyReloadWeapon
            : s.verb == "switch" ? c->keyNextWeapon
                                 : c->keyUseAidkit);
        return true;
    }
    if (s.verb == "clear") {
        // Fights until no creature has been in sight for a second.
        int quiet = 0;
        return frameUntil([&] {
            const bool seen = fight();
            quiet = seen ? 0 : quiet + 1;
            // Keeps his distance from a creature that comes close, firing as he goes.
            BasicObject* e = seen ? nearestEnemy() : nullptr;
            hold(e && std::abs(e->x - G::player->x) < 150 ? (e->x > G::player->x ? -1 : 1) : 0);
            return quiet > 35;
        });
    }
    if (s.verb == "waitexit") {
        hold(0);
        // The world's completed mark lasts only until its next update hands the level change
        // to the game, inside one frame; the game's level alias stays changed.
        const std::string level = G::game ? G::game->levelAlias : "";
        return frameUntil([&] {
            fight();
            if (G::game && G::game->levelAlias != level) _report.levelCompleted = true;
            return G::universe->isLevelCompleted() || _report.levelCompleted;
        }, s.hasX ? int(s.x * 35) : MAX_STEP_FRAMES);
    }
    if (s.verb == "waitx") {
        return frameUntil([&] {
            fight();
            return G::player && std::abs(G::player->x - s.x) < NEAR_X * 3;
        });
    }
    if (s.verb == "waity") {
        return frameUntil([&] {
            fight();
            return G::player && std::abs(G::player->y - s.x) < NEAR_X * 3;
        });
    }
    if (s.verb == "jump") {
        if (!frameUntil([&] { return grounded(); }, 35 * 3)) return false;
        const int dir = s.hasX ? (s.x > p->x ? 1 : -1) : 0;
        hold(dir);
        key(c->keyUp, true);
        // Up in the air, then down on the ground again.
        const bool up = frameUntil([&] { return !grounded(); }, 35);
        key(c->keyUp, false);
        const bool landed = up && frameUntil([&] {
            if (s.hasX && std::abs(G::player->x - s.x) < NEAR_X) hold(0);
            return grounded();
        }, 35 * 4);
        hold(0);
        return landed;
    }
    if (s.verb == "walk") {
        double bestDist = std::abs(p->x - s.x);
        int still = 0, jumps = 0;
        const bool ok = frameUntil([&] {
            Player* h = G::player;
            if (!h || h->dead || !h->exists) return false;
            const double d = std::abs(h->x - s.x);
            if (d < NEAR_X) return true;
            fight();
            hold(s.x > h->x ? 1 : -1);
            if (d < bestDist - 1) {
                bestDist = d;
                still = 0;
            } else if (++still > STUCK_FRAMES && grounded() && jumps < 20) {
                // Something stops him: a step or a low crate; a jump takes him over.
                // Back off a little, then a running jump.
                const int fwd = s.x > h->x ? 1 : -1;
                hold(-fwd);
                for (int k = 0; k < 10; ++k)
                    frame();
                hold(fwd);
                for (int k = 0; k < 6; ++k)
                    frame();
                key(c->keyUp, true);
                for (int k = 0; k < 10 && grounded(); ++k)
                    frame();
                // Up through the air, still pushing forward.
                for (int k = 0; k < 12 && !grounded(); ++k)
                    frame();
                key(c->keyUp, false);
                still = 0;
                ++jumps;
            }
            return false;
        });
        hold(0);
        return ok;
    }
    return false;
}

AutoReport AutoPlayer::play(const Route& route) {
    _report = AutoReport{};
    const int64_t kills0 = stat(Tracker::KILLS), deaths0 = stat(Tracker::DEATHS);
    const int32_t coins0 = G::numCoins;
    for (const RouteStep& s : route.steps) {
        bool done = false;
        // A death sends him back to the last checkpoint: the space bar respawns him and the
        // step is tried again, three times at most.
        for (int tries = 0; tries < 3 && !done; ++tries) {
            done = G::player && stepDone(s);
            if (done) break;
            if (G::player && G::player->dead) {
                hold(0);
                frameUntil([] { return G::player && G::player->dead; }, 35 * 3);
                frameUntil([&] {
                    if (G::player && !G::player->dead && G::player->exists) return true;
                    tap("SPACE");
                    return false;
                }, 35 * 20);
            } else {
                break;
            }
        }
        if (G::universe->isLevelCompleted()) _report.levelCompleted = true;
        if (stopAtFrame > 0 && _frames >= stopAtFrame) break;
        if (!done) {
            std::ostringstream where;
            where << "line " << s.line << " (" << s.verb;
            if (s.hasX) where << ' ' << s.x;
            where << ')';
            if (G::player) where << " with the hero at (" << int(G::player->x) << ", " << int(G::player->y) << ")";
            _report.stoppedAt = where.str();
            break;
        }
        ++_report.stepsDone;
    }
    hold(0);
    if (_firing) _app->postEvent(rt::InputEvent::mouseUp(400, 300));
    _report.frames = _frames;
    _report.kills = stat(Tracker::KILLS) - kills0;
    _report.deaths = stat(Tracker::DEATHS) - deaths0;
    _report.coins = G::numCoins - coins0;
    if (G::universe && G::universe->isLevelCompleted()) _report.levelCompleted = true;
    if (_report.levelCompleted && G::game && G::saveData) {
        // The flow loads the next level and writes its record as it starts.
        const std::string key = SaveData::levelKey(G::game->getLevelIndex(route.level) + 1);
        _report.nextLevelStored =
            frameUntil([&] { return !G::saveData->cookie.read(key).is_null(); }, 35 * 30);
    }
    return _report;
}
