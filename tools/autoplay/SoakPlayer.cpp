/*
 * Plays the game at random for a long time in a headless App and checks that it holds: no
 * exception, no slow frame, no memory growth, no screen it cannot leave. run() boots to the main
 * menu, then visits the levels round after round; each visit waits for play, measures memory and
 * lets act() pick random deeds. Input goes in as posted events and each step passes through
 * frame(), which times it and tests the limits. The first failure is kept in the report, and the
 * loops stop on it or when the time is up. The measuring functions stand alone and use Linux and
 * glibc facilities.
 */
#include "autoplay/SoakPlayer.h"

#include "VorMathTestHook.h"
#include "game/Haldrun2.h"
#include "game/core/G.h"
#include "game/core/Game.h"
#include "game/core/PlayerController.h"
#include "game/core/Tracker.h"
#include "game/core/Universe.h"
#include "game/gui/AchiMenu.h"
#include "game/gui/AnimatedButton.h"
#include "game/gui/CongratsMenu.h"
#include "game/gui/GameOverMenu.h"
#include "game/gui/GraphicButton.h"
#include "game/gui/LevelMenu.h"
#include "game/gui/LoadingMenu.h"
#include "game/gui/MainMenu.h"
#include "game/gui/PauseMenu.h"
#include "game/gui/ShopCart.h"
#include "game/interfaces/IShopOverlay.h"
#include "game/levels/LevelBase.h"
#include "game/objects/BasicEnemy.h"
#include "game/objects/Player.h"
#include "game/objects/PlayerWheel.h"
#include "runtime/App.h"
#include "runtime/Bitmap.h"
#include "runtime/ArtLibrary.h"
#include "runtime/DisplayObject.h"
#include "runtime/InputEvent.h"
#include "runtime/Paths.h"
#include "runtime/Random.h"
#include "runtime/Stage.h"
#include "vorrel/VorAnimCache.h"
#include "vorrel/VorAnimation.h"
#include "vorrel/VorG.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <typeinfo>

#include <malloc.h>
#include <unistd.h>

namespace {

// The step handed to the App for each frame. At the 35 frames a second set in the constructor a
// frame is 1000 / 35 = 28.57 ms, of which this is the whole part.
constexpr uint32_t FRAME_MS = 28;
constexpr int32_t KEY_ESCAPE = 27;
constexpr int32_t KEY_SPACE = ' ';
constexpr int32_t KEY_P = 'p';
constexpr double SIGHT_X = 380, SIGHT_Y = 200; // creatures farther off are not aimed at
constexpr int MAX_LOAD_FRAMES = 35 * 120;      // a level not playing after this is stuck
constexpr int MAX_OFF_PLAY_FRAMES = 35 * 180;  // nor may the game stay off play this long

// Uses the steady clock, so a change of the system's time cannot distort a frame's length or the
// run's budget.
double nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

int64_t stat(int32_t index) { return G::statistic ? G::statistic->getStat(index) : 0; }

// Turns a control's name into a key code: "SPACE" is the one name read whole, otherwise the first
// character counts in lower case, so "W" gives 'w'. An empty name gives 0, which key() ignores.
// The cast matters because tolower is undefined for negative char values.
int32_t codeOf(const std::string& control) {
    if (control == "SPACE") return KEY_SPACE;
    return control.empty() ? 0 : std::tolower(static_cast<unsigned char>(control[0]));
}

// An object's own flags are not enough: a button inside a hidden or fully transparent menu is
// still marked visible itself, so each parent up the chain is tested as well.
bool shownOnStage(const rt::DisplayObject* o) {
    for (; o; o = o->parent())
        if (!o->visible || o->alpha <= 0) return false;
    return true;
}

// Visits a parent before its children and skips the whole branch below an invisible object. The
// callers only note what they find and click after the walk, because a change to the children
// during it would shift the indexes.
template <class F> void walkTree(rt::DisplayObject* o, const F& f) {
    if (!o || !o->visible) return;
    f(o);
    for (int i = 0; i < o->numChildren(); ++i)
        walkTree(o->getChildAt(i), f);
}

// Picks the creature with the smallest straight distance among those inside the sight box. One at
// dx 300, dy 150 is in, at a distance of 335; one at dx 10, dy 210 is out, though it is nearer.
// Walls are not considered. Returns nullptr when there is no hero, no world or no creature in the
// box.
BasicEnemy* nearestEnemy() {
    Player* p = G::player;
    if (!p || !G::universe) return nullptr;
    BasicEnemy* best = nullptr;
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

} // namespace

// Measures the animation cache. frames counts every entry, empty ones too, while bitmaps and mb
// count each distinct bitmap once at 4 bytes a pixel. Three frames sharing one 100 x 50 bitmap
// give 3 frames, 1 bitmap and 20000 bytes. Without a cache all three results are 0.
void frameBitmaps(double& mb, int& frames, int& bitmaps) {
    mb = 0;
    frames = bitmaps = 0;
    VorAnimCache* cache = VorG::animationCache;
    if (!cache) return;
    // Frames that are alike share one bitmap: each counted once.
    std::set<const rt::Bitmap*> seen;
    double bytes = 0;
    for (const std::string& k : cache->_cachedAnimations.keys()) {
        const auto anim = cache->_cachedAnimations.getValue(k).shared<VorAnimation>();
        if (!anim || !anim->frames) continue;
        for (const auto& f : *anim->frames) {
            ++frames;
            if (f && seen.insert(f.get()).second) bytes += double(f->width()) * f->height() * 4;
        }
    }
    bitmaps = int(seen.size());
    mb = bytes / (1024.0 * 1024.0);
}

// The second number in statm is the resident size in pages, so it is multiplied by the page size:
// 25600 pages of 4096 bytes are 100 MB. Returns 0 when it cannot be read.
double residentMb() {
    std::ifstream in("/proc/self/statm");
    long size = 0, resident = 0;
    if (!(in >> size >> resident)) return 0;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double peakResidentMb() {
    std::ifstream in("/proc/self/status");
    // The kernel gives VmHWM, the peak resident size, in kB. atof skips the blanks after the 6
    // characters of the label and stops at the unit, so dividing by 1024 gives MB.
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

#if defined(__SANITIZE_ADDRESS__)
// With AddressSanitizer its own allocator replaces glibc's and mallinfo2 would not see the game's
// blocks, so the count comes from the sanitizer's runtime.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
bool sanitized() { return true; }
double heapMb() { return double(__sanitizer_get_current_allocated_bytes()) / (1024.0 * 1024.0); }
#else
bool sanitized() { return false; }
double heapMb() {
    const struct mallinfo2 m = mallinfo2();
    // Large blocks are mapped on their own and are missing from uordblks, so hblkhd is added to
    // get all that is allocated.
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}
#endif

// Compares each level's loads with a baseline of the same level, since levels differ in size. With
// 3 levels and 50 MB allowed, the loads A, B, C only warm the caches; the next A at 100 MB becomes
// A's baseline, and a later A at 151 MB is reported while one at 150 is not. Returns "" when
// nothing grew too much, otherwise a line about the first load that did.
std::string memoryGrowth(const std::vector<SoakLoad>& loads, size_t levelCount, double growthMb, bool byHeap) {
    const auto mb = [byHeap](const SoakLoad& l) { return byHeap ? l.heapMb : l.rssMb; };
    std::set<std::string> seen;
    std::map<std::string, const SoakLoad*> baseline;
    bool warm = false;
    for (const SoakLoad& l : loads) {
        if (!warm) {
            // Loads count as warm-up until every level has been seen once. The load that completes
            // the set is skipped as well, because it still fills caches for the first time.
            seen.insert(l.level);
            warm = seen.size() >= levelCount;
            continue;
        }
        auto it = baseline.find(l.level);
        if (it == baseline.end()) {
            // The pointer leads into loads, which stays unchanged during the call. The baseline is
            // not moved later, so slow growth adds up against it instead of hiding in small steps
            // between neighbouring loads.
            baseline[l.level] = &l;
            continue;
        }
        if (mb(l) > mb(*it->second) + growthMb) {
            char line[256];
            std::snprintf(line, sizeof line,
                          "%s grew between loads of %s: %.0f MB at its load %d (frame %lld), "
                          "%.0f MB at its load %d (frame %lld)",
                          byHeap ? "the memory the allocator holds" : "resident memory", l.level.c_str(), mb(l),
                          l.visit, static_cast<long long>(l.frame), mb(*it->second), it->second->visit,
                          static_cast<long long>(it->second->frame));
            return line;
        }
    }
    return "";
}

// Builds the report in lines that start with "soak:", ending with the verdict: "held" when no
// failure was noted, otherwise the failure's text.
std::string SoakReport::text() const {
    std::ostringstream o;
    char buf[160];
    o << "soak: frames " << frames << ", level loads " << levelLoads << ", levels";
    for (const std::string& l : levels)
        o << ' ' << l;
    o << "\nsoak: restarts " << restarts << ", pauses " << pauses << ", main menus " << mainMenus << ", deaths "
      << deaths << ", respawns " << respawns << ", kills " << kills << ", shots " << shots << '\n';
    std::snprintf(buf, sizeof buf,
                  "soak: resident memory at the main menu %.0f MB (the catalogue's frame bitmaps %.1f MB: %d frames "
                  "in %d bitmaps), peak %.0f MB\n",
                  mainMenuRssMb, catalogueMb, catalogueFrames, catalogueBitmaps, peakRssMb);
    o << buf;
    std::snprintf(buf, sizeof buf, "soak: slowest frame %.1f ms at frame %lld (%s), slowest level load frame %.1f ms\n",
                  slowestFrameMs, static_cast<long long>(slowestFrameAt), slowestFrameWhat.c_str(), slowestLoadMs);
    o << buf;
    // Memory per load of each level, in order of the levels' first loads.
    std::vector<std::string> order;
    // A linear search keeps the levels in the order they were first loaded; a set would sort them
    // by name.
    for (const SoakLoad& l : loads)
        if (std::find(order.begin(), order.end(), l.level) == order.end()) order.push_back(l.level);
    for (const std::string& level : order) {
        o << "soak: " << level << " resident MB by load:";
        for (const SoakLoad& l : loads)
            if (l.level == level) {
                std::snprintf(buf, sizeof buf, " %.0f", l.rssMb);
                o << buf;
            }
        o << "; allocated MB:";
        for (const SoakLoad& l : loads)
            if (l.level == level) {
                std::snprintf(buf, sizeof buf, " %.0f", l.heapMb);
                o << buf;
            }
        o << '\n';
    }
    o << (failure.empty() ? "soak: held" : "soak: FAILED: " + failure);
    return o.str();
}

// Seeds the three random sources from one number, so that a run can be repeated: the player's own
// choices, the game's generator and the runtime's. The game's seed is multiplied by an odd number,
// which modulo 2^32 cannot turn a nonzero 32-bit seed into 0, and seed 0 itself becomes 1. The
// folders are set before the App and the game are made.
SoakPlayer::SoakPlayer(const std::string& assetsDir, const std::string& storeDir, const SoakOptions& options)
    : _o(options), _rng(options.seed) {
    rt::setAssetsDir(assetsDir);
    if (!storeDir.empty()) rt::setStoreDir(storeDir);
    // The game's own choices (creatures' pauses, effects) from the same seed: a state of 0
    // would stay 0. The runtime's generator (the earthquake's directions) too.
    VorMathTestHook::seed(options.seed ? options.seed * 2654435761u : 1u);
    rt::seedRandom(options.seed);
    rt::AppOptions o;
    o.headless = true;
    _app = std::make_unique<rt::App>(o);
    _app->stage().setFrameRate(35);
}

// The stage was given a bare pointer to the game, so the game is taken off it before it is
// destroyed, and it goes before the App. The globals outlive this object and are reset last, or
// their state would carry over to the next player in the process.
SoakPlayer::~SoakPlayer() {
    if (_game) _app->stage().removeChild(_game.get());
    _game.reset();
    _app.reset();
    G::reset();
    VorG::reset();
    rt::ArtLibrary::clearCache();
}

// Both ends are included, so rand(0, 99) has 100 outcomes; lo must not be above hi. The standard
// leaves the distribution's algorithm open, so a seed repeats its choices only with the same
// standard library.
int SoakPlayer::rand(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(_rng); }

bool SoakPlayer::chance(double p) { return std::uniform_real_distribution<double>(0, 1)(_rng) < p; }

// Keeps only the first reason, since later ones are often its consequences. It does not stop
// anything itself: the loops see that failure is no longer empty and end.
void SoakPlayer::fail(const std::string& why) {
    if (_report.failure.empty()) _report.failure = why + " (frame " + std::to_string(_report.frames) + ")";
}

// A frame budget above 0 takes the place of the seconds. Seconds count only once run() has set
// _startMs at the main menu, while the frame count includes the start-up.
bool SoakPlayer::timeUp() const {
    if (_o.frames > 0) return _report.frames >= _o.frames;
    return _startMs > 0 && nowMs() - _startMs >= _o.seconds * 1000;
}

// Sorts the game's state into one case; the first test that fits wins, so the order matters. The
// shop is asked before the screens, and a scene before a death, so a hero who is dead during a
// scene reports Scene. Past the Boot test G::game is known to be set, and callers that act on a
// menu rely on that.
SoakPlayer::Where SoakPlayer::where() const {
    if (!_game || !_game->started() || !G::game) return Where::Boot;
    if (IShopOverlay::instance() && IShopOverlay::instance()->isVisible()) return Where::Shop;
    BasicMenu* s = G::game->currentScreen;
    if (dynamic_cast<PauseMenu*>(s)) return Where::Pause;
    if (dynamic_cast<MainMenu*>(s) || dynamic_cast<LevelMenu*>(s)) return Where::Menu;
    if (dynamic_cast<LoadingMenu*>(s)) return Where::Loading;
    if (dynamic_cast<GameOverMenu*>(s) || dynamic_cast<CongratsMenu*>(s) || dynamic_cast<AchiMenu*>(s))
        return Where::Other;
    if (!G::universe || !G::universe->level) return Where::Loading;
    if (G::universe->isCutScene) return Where::Scene;
    if (G::player && G::player->dead) return Where::Dead;
    if (G::universe->isStarted() && G::player && G::player->exists && G::player->isControlled) return Where::Play;
    return Where::Other;
}

const char* SoakPlayer::name(Where w) {
    switch (w) {
    case Where::Boot: return "boot";
    case Where::Menu: return "menu";
    case Where::Loading: return "loading";
    case Where::Play: return "play";
    case Where::Dead: return "dead";
    case Where::Pause: return "pause";
    case Where::Scene: return "scene";
    case Where::Shop: return "shop";
    case Where::Other: return "other screen";
    }
    return "?";
}

// Runs one frame, times it and checks it. False means stop, because of a failure or because the
// time is up; the frame has been run in either case. Callers that must let go of a key therefore
// go on to post the key-up after a false.
bool SoakPlayer::frame() {
    const Where before = where();
    const void* level = G::game ? static_cast<const void*>(G::game->level()) : nullptr;
    const double t0 = nowMs();
    try {
        _app->runFrames(1, FRAME_MS);
    } catch (const std::exception& e) {
        // The frame count has not gone up yet at this point, so an exception in the 101st frame is
        // reported as frame 100, the last one completed.
        fail(std::string("an exception reached the frame loop: ") + e.what());
        return false;
    } catch (...) {
        fail("an exception of no known type reached the frame loop");
        return false;
    }
    const double ms = nowMs() - t0;
    ++_report.frames;
    const Where after = where();
    if (_o.verbose && after != before)
        std::printf("soak: frame %lld: %s -> %s in %s\n", static_cast<long long>(_report.frames), name(before),
                    name(after), G::game ? G::game->levelAlias.c_str() : "?");
    const void* levelAfter = G::game ? static_cast<const void*>(G::game->level()) : nullptr;
    // A frame that builds a level (a load or a restart) is not held to the frame limit.
    const bool loading = before == Where::Boot || before == Where::Loading || after == Where::Loading ||
                         level != levelAfter || level != _lastLevel;
    // Kept for the next frame, so that a level swapped between two frames also counts as loading.
    // visit() compares with it too, to tell the old level from the new one.
    _lastLevel = levelAfter;
    if (loading) {
        // Load frames are only recorded, with no limit on them: with a limit of 50 ms, a frame of
        // 400 ms fails in play but passes here.
        _report.slowestLoadMs = std::max(_report.slowestLoadMs, ms);
    } else {
        if (ms > _report.slowestFrameMs) {
            _report.slowestFrameMs = ms;
            _report.slowestFrameAt = _report.frames;
            _report.slowestFrameWhat = std::string(name(after)) + " in " + (G::game ? G::game->levelAlias : "?");
        }
        if (ms > _o.maxFrameMs) {
            char line[160];
            std::snprintf(line, sizeof line, "a frame took %.1f ms (%s in %s), over the limit of %.0f ms", ms,
                          name(after), G::game ? G::game->levelAlias.c_str() : "?", _o.maxFrameMs);
            fail(line);
        }
    }
    return _report.failure.empty() && !timeUp();
}

// Stops at the first frame that returns false, so fewer than n may run. For n = 0 it returns true
// without looking at failure or time.
bool SoakPlayer::frames(int n) {
    for (int i = 0; i < n; ++i)
        if (!frame()) return false;
    return true;
}

void SoakPlayer::key(int32_t code, bool down) {
    if (code) _app->postEvent(down ? rt::InputEvent::keyDown(code) : rt::InputEvent::keyUp(code));
}

// The press and the release get a frame each, so that the game runs once with the key down. The
// results are ignored so that the release is posted even when the first frame says stop; callers
// notice at their next check.
void SoakPlayer::tap(int32_t code) {
    key(code, true);
    frame();
    key(code, false);
    frame();
}

void SoakPlayer::letter(const std::string& control, bool down) { key(codeOf(control), down); }

// Posts events only on a change, and lets go of the old key before pressing the new one, so left
// and right are not down together. _held must match the keys really down, so walking keys should
// be pressed only through here.
void SoakPlayer::hold(int dir) {
    if (dir == _held || !G::controls) return;
    if (_held) letter(_held < 0 ? G::controls->keyLeft : G::controls->keyRight, false);
    if (dir) letter(dir < 0 ? G::controls->keyLeft : G::controls->keyRight, true);
    _held = dir;
}

// Lets go of the walking key and the fire button, the two kinds of input that stay down between
// calls. Other keys are released by the method that pressed them. It posts events without running
// a frame.
void SoakPlayer::release() {
    hold(0);
    if (_firing) _app->postEvent(rt::InputEvent::mouseUp(400, 300));
    _firing = false;
}

rt::DisplayObject* SoakPlayer::findButton(const std::string& art) const {
    rt::DisplayObject* found = nullptr;
    walkTree(&_app->stage(), [&](rt::DisplayObject* o) {
        if (found) return;
        auto* b = dynamic_cast<AnimatedButton*>(o);
        // A button counts only once it would take a click: enabled, with a handler, and nearly
        // opaque, so one still fading in is left for a later frame. The first match in tree order
        // is kept.
        if (b && b->art() == art && b->enable() && b->mouseEnabled && b->onClick && b->alpha > 0.9 && shownOnStage(b)) found = b;
    });
    return found;
}

bool SoakPlayer::clickObject(rt::DisplayObject* o) {
    if (!o) return false;
    // The bounds are in the object's own coordinates, whose origin need not be its corner: x = -40
    // with a width of 100 has its middle at 10. That point is then turned into stage coordinates
    // for the pointer.
    const rt::ClipBox box = o->getBounds();
    const rt::Point c = o->localToGlobal(rt::Point{box.x + box.width / 2, box.y + box.height / 2});
    if (_o.verbose) {
        auto* b = dynamic_cast<AnimatedButton*>(o);
        rt::DisplayObject* t = _app->stage().hitTarget(c.x, c.y);
        std::printf("soak: frame %lld, %s: clicks %s at (%.0f, %.0f), the pointer's target %s %s\n",
                    static_cast<long long>(_report.frames), name(where()), b ? b->art().c_str() : "a button", c.x, c.y,
                    t ? typeid(*t).name() : "none", t && o->contains(t) ? "(the button's)" : "(not the button's)");
    }
    // Move, press and release get a frame each, as from a real pointer. The object is not touched
    // from here on, because the click may make the game remove it.
    _app->postEvent(rt::InputEvent::mouseMove(c.x, c.y));
    frame();
    _app->postEvent(rt::InputEvent::mouseDown(c.x, c.y));
    frame();
    _app->postEvent(rt::InputEvent::mouseUp(c.x, c.y));
    return frame();
}

// Looks for the button once a frame, for at most wait frames; a wait of 0 does not look at all.
// Once clicked, it returns true even if the time ran out during the click, and false only if a
// failure was noted, so callers can count the click as made.
bool SoakPlayer::click(const std::string& art, int wait) {
    for (int i = 0; i < wait; ++i) {
        if (rt::DisplayObject* b = findButton(art)) return clickObject(b) || _report.failure.empty();
        if (!frame()) return false;
    }
    return false;
}

// The limit counts rounds of handleOther(), not frames, and one round in a scene or menu can take
// dozens of frames. Running out of time gives false without a failure; only using up the rounds is
// reported as one.
bool SoakPlayer::untilPlaying(int limit) {
    for (int i = 0; i < limit; ++i) {
        if (where() == Where::Play) return true;
        if (!handleOther()) return false;
    }
    if (timeUp()) return false;
    if (where() == Where::Play) return true;
    fail(std::string("the game did not come back to play, it stayed on ") + name(where()) + " in " +
         (G::game ? G::game->levelAlias : "?"));
    return false;
}

bool SoakPlayer::handleOther() {
    // What a person presses off play: through scenes and after deaths the space bar, on the
    // screens their way back to play.
    release();
    // Each case runs at least one frame, so a caller looping on this always moves the game on.
    // Input is released first, so that a held walking key or fire button does not reach a menu or
    // scene.
    switch (where()) {
    case Where::Boot:
    case Where::Loading:
    case Where::Play:
        return frame();
    case Where::Scene:
        // A key held for a few frames: a scene waits for a key that is pressed, not a tap.
        if (!frames(rand(35, 90))) return false;
        key(KEY_SPACE, true);
        frames(rand(3, 8));
        key(KEY_SPACE, false);
        return _report.failure.empty();
    case Where::Dead: {
        if (!frames(rand(10, 60))) return false;
        key(KEY_SPACE, true);
        frames(rand(3, 8));
        key(KEY_SPACE, false);
        // Counted only when the press brought him back. If he is still dead, the next round comes
        // here and tries again.
        if (G::player && !G::player->dead) ++_report.respawns;
        return _report.failure.empty();
    }
    case Where::Shop: {
        if (!frames(rand(20, 120))) return false;
        ShopCart* cart = nullptr;
        walkTree(&_app->stage(), [&](rt::DisplayObject* o) {
            if (!cart) cart = dynamic_cast<ShopCart*>(o);
        });
        if (!cart) return frame();
        if (chance(0.3) && cart->btnBuy() && shownOnStage(cart->btnBuy())) clickObject(cart->btnBuy());
        // Asked again because the click on Buy ran frames, in which the shop may have closed.
        if (where() == Where::Shop && cart->btnClose() && shownOnStage(cart->btnClose())) clickObject(cart->btnClose());
        return frames(rand(10, 40));
    }
    case Where::Pause:
        return click("BtnResume_mc") ? frames(rand(20, 40)) : frame();
    case Where::Menu: {
        // A click, then a while to see what it does (the menu waits before it changes).
        if (dynamic_cast<MainMenu*>(G::game->currentScreen)) return click("BtnStart_mc") ? frames(rand(35, 70)) : frame();
        // The stage map: one of the stages open, at random.
        std::vector<rt::DisplayObject*> stages;
        walkTree(&_app->stage(), [&](rt::DisplayObject* o) {
            auto* b = dynamic_cast<AnimatedButton*>(o);
            if (b && (b->art() == "BtnStage_mc" || b->art() == "BtnStageTrophy_mc") && b->enable() && b->mouseEnabled && b->onClick &&
                b->alpha > 0.9 && shownOnStage(b))
                stages.push_back(b);
        });
        if (stages.empty()) return frame();
        // rand() includes its upper end, hence size - 1; the empty list was dealt with above, as
        // it would give a range of 0 to -1.
        clickObject(stages[size_t(rand(0, int(stages.size()) - 1))]);
        return frames(rand(35, 70));
    }
    case Where::Other:
        // Restart is preferred to the main menu when both are shown, as it leads back to play
        // sooner. The button was found just now, so one look is enough for click().
        if (findButton("BtnRestart_mc")) return click("BtnRestart_mc", 1) ? frames(rand(35, 70)) : frame();
        if (findButton("BtnMainMenu_mc")) return click("BtnMainMenu_mc", 1) ? frames(rand(35, 70)) : frame();
        return frame();
    }
    return frame();
}

// Records the memory of a level that has just come into play and fails the run when it grew. It
// must be called once for each load to be compared, since a load's number is 1 plus the earlier
// records of the same level.
void SoakPlayer::noteLoad(const std::string& level) {
    // Once the level has played a second, with the allocator's free pages handed back, so that
    // what is measured is what the game holds.
    frames(35);
    const double untrimmed = residentMb();
    malloc_trim(0);
    SoakLoad l;
    l.level = level;
    l.frame = _report.frames;
    int n = 1;
    for (const SoakLoad& e : _report.loads)
        n += e.level == level;
    l.visit = n;
    l.rssMb = residentMb();
    l.heapMb = heapMb();
    _report.loads.push_back(l);
    ++_report.levelLoads;
    if (_o.verbose) {
        double mb = 0;
        int frames = 0, bitmaps = 0;
        frameBitmaps(mb, frames, bitmaps);
        std::printf("soak: %s load %d at frame %lld: %.0f MB (%.0f MB before the allocator's trim), frame bitmaps "
                    "%.1f MB (%d frames)\n",
                    level.c_str(), l.visit, static_cast<long long>(l.frame), l.rssMb, untrimmed, mb, frames);
    }
    // The new record is already in the list, so growth is reported at the very load that shows it.
    // With the sanitizer the allocated bytes are compared, because freed blocks kept in its
    // quarantine would make the resident size grow without a leak.
    const std::string grown = memoryGrowth(_report.loads, _report.levels.size(), _o.growthMb, sanitized());
    if (!grown.empty()) fail(grown);
}

// One visit: back to play, ask for the level, wait for it, measure it, play it. False means that
// the round should end, because of a failure or because the time is up.
bool SoakPlayer::visit(const std::string& level) {
    // The way back to play (a scene, a death, the pause screen) can use up the time: no level is
    // loaded after it, nor measured without being played.
    if (!untilPlaying(MAX_OFF_PLAY_FRAMES) || timeUp()) return false;
    release();
    // The request does not replace the level at once. When the alias already matches, the state
    // can still be Play in the old level, and untilPlaying() would return immediately; the loop
    // below first waits for that level to go, so that the new one is measured.
    G::game->nextLevel(level, "null");
    // The flow's curtain and the loading screen: the old level still plays for a few frames.
    for (int i = 0; i < MAX_LOAD_FRAMES && G::game->levelAlias == level && where() == Where::Play &&
                    G::game->level() == _lastLevel && G::universe->isStarted();
         ++i)
        if (!frame()) return false;
    if (!untilPlaying(MAX_LOAD_FRAMES)) return false;
    noteLoad(G::game->levelAlias);
    // Half to one and a half times the set length: visitFrames = 1000 gives 500 to 1500 frames.
    const int n = rand(_o.visitFrames / 2, _o.visitFrames * 3 / 2);
    return playFor(n);
}

// Plays for about n frames. An action runs to its own end, so the count may pass n. Time spent off
// play counts toward n as well.
bool SoakPlayer::playFor(int n) {
    const int64_t end = _report.frames + n;
    int offPlay = 0;
    while (_report.frames < end && _report.failure.empty() && !timeUp()) {
        if (where() == Where::Play) {
            offPlay = 0;
            act();
        } else {
            const int64_t f0 = _report.frames;
            handleOther();
            // Adds up only one unbroken stay off play, since a return to play sets it to 0. The
            // limit of 35 * 180 = 6300 frames is the 3 minutes named in the failure.
            offPlay += int(_report.frames - f0);
            if (offPlay > MAX_OFF_PLAY_FRAMES)
                fail(std::string("the game stayed off play for 3 minutes, on ") + name(where()) + " in " +
                     (G::game ? G::game->levelAlias : "?"));
        }
    }
    release();
    return _report.failure.empty() && !timeUp();
}

// Does one random deed. Each threshold is the sum of the weights so far: walking takes 0 to 37, so
// 38 in 100, firing 38 to 51, so 14, and the main menu just 89, so 1. The last 10 stand still. A
// new deed must shift all the thresholds after it.
bool SoakPlayer::act() {
    // Weights of what he does next, out of 100.
    const int r = rand(0, 99);
    const PlayerController* c = G::controls;
    if (r < 38) return walk();
    if (r < 52) return fireBurst();
    if (r < 58) {
        // The jump key is held for a varying number of frames, so that presses of different
        // lengths are tried.
        letter(c->keyUp, true);
        frames(rand(3, 12));
        letter(c->keyUp, false);
        return frame();
    }
    if (r < 63) {
        tap(codeOf(c->keyNextWeapon));
        return frames(rand(5, 30));
    }
    if (r < 71) {
        // He stops walking first, so that he is not carried past what the action key would work.
        hold(0);
        frames(rand(5, 20));
        tap(codeOf(c->keyAction));
        return frames(rand(10, 60));
    }
    if (r < 75) {
        tap(codeOf(c->keyReloadWeapon));
        return frames(rand(5, 30));
    }
    if (r < 77) {
        tap(codeOf(c->keyUseAidkit));
        return frame();
    }
    if (r < 81) return reckless();
    if (r < 87) return pauseAndResume();
    if (r < 89) return restart();
    if (r < 90) return viaMainMenu();
    hold(0);
    return frames(rand(10, 70));
}

// Walks one way for 15 to 140 frames while aiming, firing and jumping on the way. The loop is left
// with break, not return, so that the jump key, the walking key and the fire button are let go
// however it ends.
bool SoakPlayer::walk() {
    const int dir = chance(0.5) ? 1 : -1;
    const int n = rand(15, 140);
    const PlayerController* c = G::controls;
    hold(dir);
    int jumpLeft = 0;
    for (int i = 0; i < n && where() == Where::Play; ++i) {
        // He fights what comes into sight on the way, most of the time.
        BasicEnemy* e = nearestEnemy();
        if (e && G::player) {
            // A place in the world plus the scroll is a place on the screen: x = 1200 with a
            // scroll of -900 is 300. The aim is 8 px above the creature's y, and is renewed each
            // frame because both move.
            const double sx = e->x + VorG::scroll.x, sy = e->y - 8 + VorG::scroll.y;
            _app->postEvent(rt::InputEvent::mouseMove(sx, sy));
            // The chance is drawn every frame within 280 px, so he lets go of the button about
            // once in 33 frames and then presses it again, which breaks long fire into bursts.
            const bool fire = std::abs(e->x - G::player->x) < 280 && chance(0.97);
            if (fire && !_firing) _app->postEvent(rt::InputEvent::mouseDown(sx, sy));
            if (!fire && _firing) _app->postEvent(rt::InputEvent::mouseUp(sx, sy));
            _firing = fire;
        } else if (_firing) {
            _app->postEvent(rt::InputEvent::mouseUp(400, 300));
            _firing = false;
        }
        if (jumpLeft == 0 && chance(1.0 / 40)) {
            letter(c->keyUp, true);
            // Counts the frames the key stays down: with 3 it is pressed now, the count falls to 2
            // and 1 on the next two passes, and on the third it reaches 0 and the key goes up. The
            // key is thus down for 3 frames.
            jumpLeft = rand(3, 12);
        } else if (jumpLeft > 0 && --jumpLeft == 0) {
            letter(c->keyUp, false);
        }
        if (!frame()) break;
    }
    if (jumpLeft > 0) letter(c->keyUp, false);
    release();
    return _report.failure.empty();
}

// Fires 3 to 45 frames from where he stands: at the nearest creature 7 times in 10 if there is
// one, otherwise at a random point.
bool SoakPlayer::fireBurst() {
    // At what is near, or anywhere on the screen.
    BasicEnemy* e = nearestEnemy();
    double sx = rand(20, 780), sy = rand(20, 580);
    if (e && chance(0.7)) {
        sx = e->x + VorG::scroll.x;
        sy = e->y - 8 + VorG::scroll.y;
    }
    _app->postEvent(rt::InputEvent::mouseMove(sx, sy));
    _app->postEvent(rt::InputEvent::mouseDown(sx, sy));
    _firing = true;
    const int n = rand(3, 45);
    for (int i = 0; i < n && where() == Where::Play; ++i) {
        // The offsets add up in sx and sy, so the aim wanders during the burst instead of shaking
        // around one point.
        if (chance(0.2)) _app->postEvent(rt::InputEvent::mouseMove(sx += rand(-20, 20), sy += rand(-15, 15)));
        if (!frame()) break;
    }
    release();
    return _report.failure.empty();
}

bool SoakPlayer::reckless() {
    // Walks up to the nearest creature without firing and stands by it a while: deaths.
    release();
    const int n = rand(35 * 3, 35 * 12);
    for (int i = 0; i < n && where() == Where::Play; ++i) {
        BasicEnemy* e = nearestEnemy();
        // Beyond 40 px he walks toward the creature, nearer he stands still: with the creature at
        // x = 500 he walks right from 430 and stops once past 460. The nearest one is picked anew
        // each frame, and with none in sight he stands.
        hold(e && G::player && std::abs(e->x - G::player->x) > 40 ? (e->x > G::player->x ? 1 : -1) : 0);
        if (!frame()) break;
    }
    release();
    return _report.failure.empty();
}

bool SoakPlayer::pauseAndResume() {
    release();
    tap(chance(0.5) ? KEY_P : KEY_ESCAPE);
    if (!findButton("BtnResume_mc") && !click("BtnResume_mc", 0)) {
        // The screen builds its buttons one a step.
        for (int i = 0; i < 35 * 5 && !findButton("BtnResume_mc"); ++i)
            if (!frame()) return false;
    }
    // A scene or a death may have come in between, so a pause that did not open is no failure; the
    // main loop deals with whatever is on screen.
    if (where() != Where::Pause) return _report.failure.empty();
    ++_report.pauses;
    if (!frames(rand(5, 80))) return false;
    // The three ways are equally likely: the button, P, or one of Escape and the space bar, which
    // therefore get 1 in 6 each.
    const int how = rand(0, 2);
    if (how == 0) {
        click("BtnResume_mc");
    } else {
        // Holding P, Escape or the space bar resumes too.
        const int32_t k = how == 1 ? KEY_P : (chance(0.5) ? KEY_ESCAPE : KEY_SPACE);
        key(k, true);
        frames(rand(3, 10));
        key(k, false);
    }
    return untilPlaying(35 * 20);
}

bool SoakPlayer::restart() {
    release();
    tap(KEY_P);
    // If the button does not come, the restart is dropped without a failure, and playFor() finds
    // the way back to play. A restart is not recorded through noteLoad(), so it plays no part in
    // the memory comparison.
    if (!click("BtnRestart_mc")) return _report.failure.empty();
    ++_report.restarts;
    return untilPlaying(MAX_LOAD_FRAMES);
}

bool SoakPlayer::viaMainMenu() {
    release();
    tap(KEY_ESCAPE);
    // Goes through the pause screen and its confirmation. A missing button ends the attempt
    // without a failure, as in restart().
    if (!click("BtnMainMenu_mc")) return _report.failure.empty();
    if (!click("BtnYes_mc")) return _report.failure.empty();
    ++_report.mainMenus;
    for (int i = 0; i < 35 * 20 && !findButton("BtnStart_mc"); ++i)
        if (!frame()) return false;
    if (!frames(rand(10, 100))) return false;
    if (!click("BtnStart_mc")) return _report.failure.empty();
    // A player with a save comes to the stage map and picks a stage.
    if (!untilPlaying(MAX_LOAD_FRAMES)) return false;
    // The stage was picked at random on the map, so the alias is read from the game. This load is
    // recorded like a visit's and counts in the growth check.
    noteLoad(G::game->levelAlias);
    return _report.failure.empty();
}

// Boots the game, collects the levels that can be played and plays until a failure or the end of
// the budget. _report.levels has to be filled before the first noteLoad(), because its size tells
// memoryGrowth() when the warm-up is over.
SoakReport SoakPlayer::run() {
    _report = SoakReport{};
    _game = std::make_unique<Haldrun2>();
    _app->stage().addChild(_game.get());
    // Start-up: the main menu with its Play button.
    for (int i = 0; i < 3000 && !findButton("BtnStart_mc"); ++i)
        if (!frame()) break;
    if (!findButton("BtnStart_mc")) {
        fail("the main menu never showed its Play button");
        return _report;
    }
    frames(35);
    if (_o.verbose) std::printf("soak: resident memory at the main menu before the allocator's trim %.0f MB\n", residentMb());
    // The same trim as in noteLoad(), so that this figure can be compared with the levels'.
    malloc_trim(0);
    _report.mainMenuRssMb = residentMb();
    frameBitmaps(_report.catalogueMb, _report.catalogueFrames, _report.catalogueBitmaps);
    // The levels that have a layout, in their order.
    std::vector<std::string> levels;
    for (const Game::LevelRecord& r : G::game->levels())
        if (Game::levelClasses().count(r.className) &&
            (std::filesystem::exists(std::filesystem::path(rt::assetsDir()) / "layouts" / (r.className + "_mc.svg")) ||
             // a level of three sections: its first section's clip
             std::filesystem::exists(std::filesystem::path(rt::assetsDir()) / "layouts" / (r.className + "a_mc.svg"))))
            levels.push_back(r.alias);
    _report.levels = levels;
    if (levels.empty()) {
        fail("no level has a layout");
        return _report;
    }
    // The counters may not start at 0, so their values are kept here and subtracted at the end,
    // leaving only what this run added.
    const int64_t kills0 = stat(Tracker::KILLS), deaths0 = stat(Tracker::DEATHS), shots0 = stat(Tracker::SHOTS);
    // The budget in seconds starts here, so a slow start-up does not shorten the play.
    _startMs = nowMs();
    // A new player: Play from the main menu opens the first level.
    if (click("BtnStart_mc") && untilPlaying(MAX_LOAD_FRAMES)) {
        noteLoad(G::game->levelAlias);
        playFor(rand(_o.visitFrames / 2, _o.visitFrames * 3 / 2));
    }
    // Then round after round of every level, each round in an order of its own.
    while (_report.failure.empty() && !timeUp()) {
        std::vector<std::string> round = levels;
        // Shuffling a full copy brings each level once a round, in changing neighbourhoods, so a
        // level is not always loaded after the same one. A plain random pick could leave some
        // level out for long and delay the end of the warm-up.
        std::shuffle(round.begin(), round.end(), _rng);
        for (const std::string& level : round)
            if (timeUp() || !visit(level)) break;
    }
    release();
    _report.kills = int(stat(Tracker::KILLS) - kills0);
    _report.deaths = int(stat(Tracker::DEATHS) - deaths0);
    _report.shots = int(stat(Tracker::SHOTS) - shots0);
    // This is the peak of the whole process, start-up included, and can be above every figure
    // measured at a load.
    _report.peakRssMb = peakResidentMb();
    // Taken after a failed run too, so the picture shows the screen on which it stopped.
    if (!_o.screenshot.empty()) _app->screenshot(_o.screenshot);
    return _report;
}
