#include "autoplay/AutoPlayer.h"

#include "game/Haldrun2.h"
#include "game/core/EnemySettings.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Game.h"
#include "game/core/PlayerController.h"
#include "game/core/SaveData.h"
#include "game/core/Tracker.h"
#include "game/core/Universe.h"
#include "game/helpers/ShopData.h"
#include "game/controllers/ObjectController.h"
#include "game/gui/AnimatedButton.h"
#include "game/gui/CongratsMenu.h"
#include "game/objects/BasicEnemy.h"
#include "game/objects/Barrel.h"
#include "game/objects/BasicWeapon.h"
#include "game/objects/EnemyRobobotBoss.h"
#include "game/objects/EnemySpiderBoss.h"
#include "game/objects/EnemyWolfBoss.h"
#include "game/objects/EnemyZombieBomb.h"
#include "game/objects/Ground.h"
#include "game/objects/ItemContainer.h"
#include "game/objects/PartOf.h"
#include "game/objects/Player.h"
#include "game/objects/PlayerWheel.h"
#include "game/objects/ThingAmmo.h"
#include "game/objects/ThingStuff.h"
#include "game/objects/ThingWeapon.h"
#include "game/objects/Truck.h"
#include "game/levels/LevelBase.h"
#include "game/controllers/ThingController.h"
#include "game/objects/Wall.h"
#include "runtime/App.h"
#include "runtime/ArtLibrary.h"
#include "runtime/ClipData.h"
#include "runtime/InputEvent.h"
#include "runtime/Paths.h"
#include "runtime/Random.h"
#include "runtime/RunOptions.h"
#include "runtime/Stage.h"
#include "vorrel/VorG.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorRayHit.h"

#include "VorMathTestHook.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>

#include <pugixml.hpp>

namespace {

constexpr uint32_t FRAME_MS = 28;
constexpr double NEAR_X = 10;      // a walk ends this close to its x
constexpr double SIGHT_X = 380;    // creatures farther than this from the hero are not fought
constexpr double SIGHT_Y = 200;
constexpr double FIRE_X = 260;     // he holds his fire at creatures farther than this
constexpr double HEAD_AIM_X = 200; // nearer than this he aims at the head
constexpr double EYE_Y = 12;       // his eyes (and gun) above his position
constexpr int STUCK_FRAMES = 12;   // frames without progress before a walk jumps
constexpr double ENGAGE_X = 260;   // a creature this close ahead on his floor stops a walk
constexpr double ENGAGE_Y = 90;
constexpr double KEEP_AWAY_X = 150; // he backs off from a creature closer than this
constexpr double BOMB_AWAY_X = 240; // and from a bomb zombie closer than this
constexpr double UNDER_X = 48;      // a creature this near him sideways counts as under him
constexpr double BARREL_NEAR = 170; // he does not fire through a barrel nearer than this
constexpr int MAX_ENGAGE_FRAMES = 35 * 15;
constexpr double LOSE_X = 50;      // how near he goes to the creature he loses to
constexpr double STEP_X = 3;       // a step ends this close to its x
constexpr int MAX_NUDGES = 40;
constexpr int MAX_TAP_FRAMES = 10;
constexpr int SWITCH_FRAMES = 35;  // frames between two weapon switches of his
constexpr int SETTLE_FRAMES = 70;  // frames he waits at most to come to rest
constexpr int MAX_USE_FIGHT_FRAMES = 35 * 10; // frames he fights at most before a use
constexpr double MELEE_X = 55;     // with the wrench he swings at a creature this close
constexpr double MELEE_STAND_X = 30; // and walks up to it until this close
constexpr double FEET_Y = 30;      // his feet below his position
constexpr double GATHER_X = 240;   // he fetches pick-ups this far along his floor
constexpr double GATHER_UP = 20, GATHER_DOWN = 50; // a pick-up on his floor lies this far above or below him
constexpr double GATHER_NEAR_X = 6;
constexpr int MAX_GATHER_FRAMES = 35 * 4;
constexpr int MAX_GATHERED = 8;     // pick-ups fetched at one time
constexpr double DRIVE_NEAR_X = 24;  // a drive ends this close to its x
constexpr double DRIVE_REST = 20;    // and slower than this (px/s)
constexpr double BRAKE_S = 1.2;      // he brakes this many seconds of speed before the x
constexpr double CREEP = 40;         // inside that, he drives on no faster than this (px/s)
constexpr double STUCK_PROGRESS = 8; // less than this forward in DRIVE_STUCK_FRAMES: stuck (px)
constexpr int DRIVE_STUCK_FRAMES = 50; // frames without progress before he backs up
constexpr int REVERSE_FRAMES = 35;   // and how long he backs up
constexpr double TILT_LIMIT = 25;    // degrees past which he tilts the truck back
constexpr double DRIVE_PX_PER_S = 40; // a drive's budget: a second for every 40 px, over a step's
constexpr int MAX_LEAVE_FRAMES = 35 * 6;

// A layout file played as a level of its own: one clip at 0, the grid from its size.
class LayoutLevel : public LevelBase {
public:
    explicit LayoutLevel(std::shared_ptr<const rt::ClipData> clip) {
        const pugi::xml_node root = clip->node();
        _gridSize.setPoint(std::ceil(root.attribute("width").as_double() / TILE_SIZE),
                           std::ceil(root.attribute("height").as_double() / TILE_SIZE));
        addForeground(std::move(clip), 0);
    }
};

// Whether the group is one of those that fight the hero's side (not the companion, the
// bystanders and the characters who only walk and talk).
bool hostile(uint32_t group) {
    const std::vector<uint32_t>* foes = EnemySettings::enemiesFor(Kind::GROUP_PLAYER);
    return foes && std::find(foes->begin(), foes->end(), group) != foes->end();
}

// The kinds of gun a pick-up may be (the sword, the wrenches, the spade and the pick are not).
bool firearm(uint32_t kind) {
    return (kind >= ShopData::WEAPON_WALTHER_P99 && kind <= ShopData::WEAPON_RPG7) || kind == ShopData::WEAPON_SHOTGUN ||
           kind == ShopData::WEAPON_MACHINE_GUN;
}

int64_t stat(int32_t index) { return G::statistic ? G::statistic->getStat(index) : 0; }

// FNV-1a over the bytes of each value mixed in.
struct Fnv {
    uint64_t h = 1469598103934665603ull;
    template <class T> void mix(const T& v) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));
        for (unsigned char b : bytes)
            h = (h ^ b) * 1099511628211ull;
    }
};

} // namespace

std::string AutoReport::text() const {
    std::ostringstream o;
    o << "last way point " << lastPoint << ", steps " << stepsDone;
    if (!stoppedAt.empty()) o << ", stopped at " << stoppedAt;
    o << ", frames " << frames << ", kills " << kills << " (head shots " << headshots << "), shots " << shots
      << ", coins " << coins << ", deaths " << deaths
      << (levelCompleted ? ", level completed" : ", level not completed")
      << (nextLevelStored ? ", next level's record stored" : "") << (gameCompleted ? ", the game completed" : "");
    return o.str();
}

AutoPlayer::AutoPlayer(const std::string& assetsDir, const std::string& storeDir, bool windowed)
    : _windowed(windowed) {
    rt::setAssetsDir(assetsDir);
    if (!storeDir.empty()) rt::setStoreDir(storeDir);
    rt::AppOptions o;
    o.headless = !windowed;
    if (windowed) {
        // The window's loop runs on the player's clock: a frame comes when he moves it on.
        o.ticks = [this] { return _clock; };
        o.sleep = [this](uint32_t ms) { _clock += ms; };
    }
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

uint64_t AutoPlayer::stateHash() {
    Fnv f;
    f.mix(VorMathTestHook::state());
    f.mix(VorG::scroll.x);
    f.mix(VorG::scroll.y);
    if (Universe* w = G::universe) {
        for (VorGroup* g : {&w->bgObjectsGroup, &w->playerGroup, &w->objectsGroup, &w->sortedGroup,
                            &w->fgObjectsGroup, &w->effectsGroup, &w->frontEffectsGroup}) {
            f.mix(g->members.size());
            for (const VorObject* o : g->members) {
                if (!o || !o->exists) continue;
                f.mix(o->x);
                f.mix(o->y);
            }
        }
    }
    if (const Player* p = G::player) {
        f.mix(p->health);
        f.mix(p->dead);
    }
    return f.h;
}

void AutoPlayer::boot() {
    // Nothing of an earlier run in this process may choose for this one.
    rt::seedRandom(seed);
    VorMathTestHook::unseed();
    _game = std::make_unique<Haldrun2>();
    _app->stage().addChild(_game.get());
}

void AutoPlayer::frame() {
    // In a scene he reads each line for a while and presses a key for the next, as a person
    // does (the scene ignores his controls).
    // He holds the key down for a few frames, as a finger does: a scene waiting for any key
    // takes one held, not one pressed and let go within the frame.
    if (_readingKey > 0) {
        if (--_readingKey == 0) key("SPACE", false);
    } else if (G::universe && G::universe->isCutScene && _frames % READ_FRAMES == 0) {
        key("SPACE", true);
        _readingKey = KEY_HOLD_FRAMES;
    }
    if (_windowed) {
        _clock += FRAME_MS;
        rt::RunOptions one;
        one.frames = 1;
        _app->run(one);
    } else {
        _app->runFrames(1, FRAME_MS);
    }
    ++_frames;
    noteCompletion();
    if (onFrame) onFrame(_frames);
}

void AutoPlayer::noteCompletion() {
    // The world's mark lasts only until its next update, which may come in the same frame as
    // the exit's curtain closing; the screen flow keeps the level it was asked for.
    if (_report.levelCompleted || _level.empty()) return;
    if ((G::universe && G::universe->isLevelCompleted()) || (G::game && G::game->levelAlias != _level))
        _report.levelCompleted = true;
    // The last level's way out ("complete") loads no level: the screen flow opens the
    // congratulations screen instead.
    if (G::game && dynamic_cast<CongratsMenu*>(G::game->currentScreen))
        _report.levelCompleted = _report.gameCompleted = true;
}

bool AutoPlayer::frameUntil(const std::function<bool()>& done, int limit) {
    // The frames of a scene, which he only reads, do not count against the step's budget (up
    // to a budget of their own: a scene that never closes must not hold the run forever).
    int scene = 0;
    for (int n = 0; n < limit;) {
        if (stopAtFrame > 0 && _frames >= stopAtFrame) return false;
        if (done()) return true;
        // The level ended under the step (an exit or a scene took him on): the route is over.
        if (_playing && _report.levelCompleted) return false;
        // He died: the step is tried again from his checkpoint.
        // (The hero left in a vehicle is out of the world, not dead.)
        if (_abortOnDeath && G::player && G::player->dead && !driven()) return false;
        if (G::universe && G::universe->isCutScene && scene < MAX_SCENE_FRAMES)
            ++scene;
        else
            ++n;
        frame();
    }
    return done();
}

bool AutoPlayer::start(const Route& route) {
    boot();
    if (!frameUntil([&] { return _game->started() && G::game; }, MAX_BOOT_FRAMES)) return false;
    if (!route.layout.empty()) {
        // A test road: its layout as a level of its own, by the alias "layout" (number 0, which
        // no level of the game has).
        auto file = std::filesystem::path(route.layout);
        std::shared_ptr<const rt::ClipData> clip = rt::ClipData::load(route.layout, file.stem().string());
        Game::levelClasses()["AutoplayLayout"] = [clip] { return std::make_unique<LayoutLevel>(clip); };
        if (G::game->getLevelIndex(route.level) < 0) G::game->addLevel(route.level, "AutoplayLayout", 0);
    }
    G::game->nextLevel(route.level, route.respawn);
    _level = route.level;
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

VorPoint AutoPlayer::aimPoint(BasicObject* e) {
    // Near, the creature's head, where it has one a shot can reach (a head shot fells a giant
    // at once); farther, where the spread of the shots misses the small head, its middle.
    auto* c = dynamic_cast<BasicEnemy*>(e);
    Player* p = G::player;
    if (c && c->headTrigger && c->headTrigger->exists && (!p || std::abs(e->x - p->x) < HEAD_AIM_X))
        return VorPoint(c->headTrigger->x, c->headTrigger->y);
    return VorPoint(e->x, e->y - 6);
}

bool AutoPlayer::inSight(BasicObject* e) {
    // Walls and floors hide what lies behind them; planks, crates and bodies do not.
    Player* p = G::player;
    if (!p || !VorG::physics) return true;
    VorRayHit hit;
    if (!VorG::physics->rayCast(VorPoint(p->x, p->y - EYE_Y), aimPoint(e), &hit)) return true;
    return !dynamic_cast<Ground*>(hit.body) && !dynamic_cast<Wall*>(hit.body);
}

BasicObject* AutoPlayer::nearestEnemy() const {
    Player* p = G::player;
    if (!p || !G::universe) return nullptr;
    BasicObject* best = nullptr;
    double bestD = 1e9;
    for (VorGroup* g : {&G::universe->objectsGroup, &G::universe->sortedGroup})
        for (VorObject* o : g->members) {
            auto* e = dynamic_cast<BasicEnemy*>(o);
            if (!e || !e->exists || e->dead || !hostile(e->group)) continue;
            const double dx = e->x - p->x, dy = e->y - p->y;
            if (std::abs(dx) > SIGHT_X || std::abs(dy) > SIGHT_Y) continue;
            const double d = std::hypot(dx, dy);
            if (d < bestD && inSight(e)) {
                bestD = d;
                best = e;
            }
        }
    return best;
}

BasicObject* AutoPlayer::liveBoss() {
    if (!G::universe) return nullptr;
    for (VorGroup* g : {&G::universe->objectsGroup, &G::universe->sortedGroup})
        for (VorObject* o : g->members) {
            auto* e = dynamic_cast<BasicEnemy*>(o);
            if (e && e->exists && !e->dead &&
                (dynamic_cast<EnemyRobobotBoss*>(e) || dynamic_cast<EnemyWolfBoss*>(e) ||
                 dynamic_cast<EnemySpiderBoss*>(e)))
                return e;
        }
    return nullptr;
}

bool AutoPlayer::fight() {
    Player* p = G::player;
    BasicObject* e = nearestEnemy();
    if (p && p->weapon() && !p->isMelee() && p->weapon()->charger == 0 && !p->isReloading() &&
        p->weapon()->supply > 0)
        tap(G::controls->keyReloadWeapon);
    // A gun with rounds rather than a wrench or an empty gun: the next weapon, as often as the
    // weapon bar lets him switch.
    if (p && p->weapon() && (p->isMelee() || (p->weapon()->charger == 0 && p->weapon()->supply == 0)) &&
        _frames - _switchFrame > SWITCH_FRAMES) {
        bool loaded = false;
        for (const auto& w : p->weaponList)
            loaded = loaded || (w && !w->melee && w->charger + w->supply > 0);
        if (loaded) {
            tap(G::controls->keyNextWeapon);
            _switchFrame = _frames;
        }
    }
    // A press the hero did not take (made during a scene, or on a button of the display) is
    // let go, so that the next one counts.
    if (_firing && p && p->isControlled && !p->isAttack) {
        _app->postEvent(rt::InputEvent::mouseUp(400, 300));
        _firing = false;
    }
    if (!e) {
        if (_firing) _app->postEvent(rt::InputEvent::mouseUp(400, 300));
        _firing = false;
        return false;
    }
    // Stage pixels: world position plus the scroll.
    const VorPoint aim = aimPoint(e);
    const double sx = aim.x + VorG::scroll.x, sy = aim.y + VorG::scroll.y;
    _app->postEvent(rt::InputEvent::mouseMove(sx, sy));
    // Farther off the spread wastes rounds: he aims and holds his fire until it comes nearer;
    // with only the wrench he swings when it is within reach.
    // A bomb zombie is fired at as soon as it is in sight: its blast reaches far.
    const bool bomb = dynamic_cast<EnemyZombieBomb*>(e) != nullptr;
    const bool fire = !p || (meleeOnly() ? std::hypot(e->x - p->x, e->y - p->y) < MELEE_X
                                         : std::abs(e->x - p->x) < (bomb ? SIGHT_X : FIRE_X) && !barrelInTheWay(aim));
    if (fire && !_firing) _app->postEvent(rt::InputEvent::mouseDown(sx, sy));
    if (!fire && _firing) _app->postEvent(rt::InputEvent::mouseUp(sx, sy));
    _firing = fire;
    return fire;
}

bool AutoPlayer::stepDone(const RouteStep& s) {
    _givenUp.clear();
    Player* p = G::player;
    const PlayerController* c = G::controls;
    if (s.verb == "point") {
        _report.lastPoint = s.name;
        if (verbose) {
            std::ostringstream rounds;
            for (const auto& w : p->weaponList)
                if (w && !w->melee) rounds << ' ' << w->charger << '+' << w->supply;
            const std::string r = rounds.str();
            const VorPoint at = place();
            std::printf("autoplay: %s at frame %d (%.0f, %.0f)%s, health %.2f, rounds%s\n", s.name.c_str(), _frames, at.x,
                        at.y, driven() ? " driving" : "", p->health, r.empty() ? " none" : r.c_str());
        }
        return true;
    }
    if (s.verb == "board") return board();
    if (s.verb == "drive") return drive(s.x);
    if (s.verb == "leave") return leave();
    if (s.verb == "use") {
        // A creature close by is dealt with first (he stands where he is and fires), then he
        // comes to a stop, as a person does: a press made while still sliding past misses what
        // is only just in reach.
        hold(0);
        frameUntil([&] { return !fight(); }, MAX_USE_FIGHT_FRAMES);
        settle();
        p = G::player;
        if (!p) return false;
    }
    if (s.verb == "step") {
        // Short taps of the walking keys until he stands within a few pixels of x: longer
        // while a tap does not move him, shorter when one carries him past.
        int length = 1;
        double lastD = 0;
        for (int n = 0; n < MAX_NUDGES; ++n) {
            settle();
            Player* h = G::player;
            if (!h || h->dead) return false;
            const double d = s.x - h->x;
            if (std::abs(d) <= STEP_X) return true;
            if (n > 0 && d * lastD < 0) length = std::max(1, length - 1);
            else if (n > 0 && std::abs(lastD) - std::abs(d) < std::abs(d) / 2)
                length = std::min(MAX_TAP_FRAMES, length + 1);
            lastD = d;
            hold(d > 0 ? 1 : -1);
            for (int k = 0; k < length; ++k)
                frame();
            hold(0);
        }
        return false;
    }
    if (s.verb == "use" && verbose && G::universe && G::universe->objects) {
        // What the action key reaches from here, in the order the registry asks them.
        std::string reached;
        for (IActiveObject* m : G::universe->objects->members) {
            if (!m || m->getActionDistance() < 0) continue;
            const VorPoint q = m->getActionPoint();
            if (std::hypot(q.x - p->x, q.y - p->y) <= m->getActionDistance()) reached += " \"" + m->alias() + "\"";
        }
        std::printf("autoplay: use at (%.0f, %.0f) reaches%s\n", p->x, p->y, reached.empty() ? " nothing" : reached.c_str());
    }
    if (s.verb == "use" && firstInReach<ItemContainer, ThingWeapon>()) {
        // A chest's goods, or the rounds lying by the gun he takes.
        tap(c->keyAction);
        for (int k = 0; k < 35 * 2; ++k)
            frame();
        return gather();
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
            // Keeps his distance from a creature that comes close, firing as he goes (with the
            // wrench he goes up to it instead).
            BasicObject* e = seen ? nearestEnemy() : nullptr;
            move(e ? keepDistance(e) : 0);
            return quiet > 35;
        }) && gather();
    }
    if (s.verb == "boss") {
        // Fights the level's boss until it has fallen. A boss walks off and comes back, so a
        // quiet second does not end this fight as it ends a clear: while nothing is in his
        // range he goes after it, but no farther than x0..x1 (a ditch, a gate beyond). A boss
        // not built yet (its cells wait for him) he goes to meet, towards x1; one that is not
        // there when he reaches x1 has fallen before.
        const bool fell = frameUntil([&] {
            Player* h = G::player;
            if (!h || h->dead || !h->exists) return false;
            BasicObject* b = liveBoss();
            if (b) _bossSeen = true;
            if (!b && (_bossSeen || std::abs(h->x - s.x2) <= NEAR_X)) return true;
            if ((G::universe && G::universe->isCutScene) || !h->isControlled) {
                hold(0);
                return false;
            }
            const bool seen = fight();
            BasicObject* e = seen ? nearestEnemy() : nullptr;
            if (!e && !nearestEnemy())
                if (ItemContainer* box = containerInReach(); box && !_tried.count(box)) {
                    // The checkpoint's chest as he comes back from a death: his rounds.
                    open(box);
                    return false;
                }
            int dir = e ? keepDistance(e) : 0;
            if (!e) {
                const double tx = b ? std::clamp(b->x, s.x, s.x2) : s.x2;
                dir = std::abs(tx - h->x) > NEAR_X ? (tx > h->x ? 1 : -1) : 0;
            }
            move(dir);
            return false;
        }, MAX_BOSS_FRAMES);
        if (fell && verbose) std::printf("autoplay: the boss fell at frame %d\n", _frames);
        return fell && gather();
    }
    if (s.verb == "lose") {
        // Gives the fight up: no fire; he walks up to the nearest creature and stands by it
        // until it has killed him; then the space bar brings him back at his checkpoint.
        if (_firing) _app->postEvent(rt::InputEvent::mouseUp(400, 300));
        _firing = false;
        double lastX = G::player ? G::player->x : 0;
        int still = 0;
        const bool died = frameUntil([&] {
            Player* h = G::player;
            if (!h || h->dead) return true;
            BasicObject* e = nearestEnemy();
            const bool far = e && std::abs(e->x - h->x) > LOSE_X;
            hold(far ? (e->x > h->x ? 1 : -1) : 0);
            // Something low between them (a fallen plank): he hops over it.
            still = far && std::abs(h->x - lastX) < 0.5 ? still + 1 : 0;
            lastX = h->x;
            key(G::controls->keyUp, still > STUCK_FRAMES && grounded());
            return false;
        });
        key(G::controls->keyUp, false);
        hold(0);
        return died && respawn();
    }
    if (s.verb == "waitexit") {
        hold(0);
        // noteCompletion() sees the level change after every frame.
        return frameUntil([&] {
            fight();
            return _report.levelCompleted;
        }, s.hasX ? int(s.x * 35) : MAX_STEP_FRAMES);
    }
    if (s.verb == "waitscene") {
        // Something else starts the scene (a character's work, a timer): he holds his ground
        // and fights until one has begun and closed again.
        hold(0);
        bool begun = false;
        return frameUntil([&] {
            fight();
            const bool now = G::universe && G::universe->isCutScene;
            begun = begun || now;
            return begun && !now;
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
        const double fromY = G::player->y;
        double top = fromY;
        const bool landed = up && frameUntil([&] {
            if (s.hasX && std::abs(G::player->x - s.x) < NEAR_X) hold(0);
            top = std::min(top, G::player->y);
            return grounded();
        }, 35 * 4);
        if (verbose) std::printf("autoplay: the jump rose %.0f px\n", fromY - top);
        hold(0);
        return landed;
    }
    if (s.verb == "walk") {
        double bestDist = std::abs(p->x - s.x);
        int still = 0, jumps = 0, engaged = 0;
        bool fought = false;
        const bool ok = frameUntil([&] {
            Player* h = G::player;
            if (!h || h->dead || !h->exists) return false;
            const double d = std::abs(h->x - s.x);
            if (d < NEAR_X) return true;
            if ((G::universe && G::universe->isCutScene) || !h->isControlled) {
                // A scene has him: he is not stuck, he waits for it to give him back.
                hold(0);
                still = 0;
                return false;
            }
            fight();
            const int fwd = s.x > h->x ? 1 : -1;
            // A creature ahead on his own floor, or one right under him (in a pit he is crossing):
            // he stands and fires (backing off when it comes close, from one under him the way
            // he came) until it is down, then walks on; after a while he walks on regardless.
            BasicObject* e = nearestEnemy();
            const bool under = e && std::abs(e->x - h->x) < UNDER_X;
            if (e && ((e->x - h->x) * fwd > 0 || under) &&
                std::abs(e->x - h->x) < (dynamic_cast<EnemyZombieBomb*>(e) ? SIGHT_X : ENGAGE_X) &&
                std::abs(e->y - h->y) < ENGAGE_Y && engaged < MAX_ENGAGE_FRAMES) {
                move(under ? -fwd : keepDistance(e));
                ++engaged;
                still = 0;
                fought = true;
                return false;
            }
            if (!e)
                if (ItemContainer* box = containerInReach(); box && !_tried.count(box)) {
                    // A chest or locker at his feet: he opens it on his way and takes its goods.
                    if (!open(box)) return false;
                    bestDist = std::abs(G::player->x - s.x);
                    still = 0;
                    return false;
                }
            if (fought && !e) {
                // The fight is over: what the fallen left lies about.
                fought = false;
                if (!gather()) return false;
                bestDist = std::abs(G::player->x - s.x);
                still = 0;
                return false;
            }
            hold(fwd);
            if (d < bestDist - 1) {
                bestDist = d;
                still = 0;
            } else if (++still > STUCK_FRAMES && grounded() && jumps < 20 && jumps % 3 == 2) {
                // A jump did not take him over: planks across the way; he shoots (or
                // swings) at them, straight ahead at his chest's height.
                hold(0);
                if (verbose) std::printf("autoplay: shoots ahead at frame %d (%.0f, %.0f)\n", _frames, h->x, h->y);
                const double ax = h->x + fwd * 60 + VorG::scroll.x, ay = h->y - EYE_Y + VorG::scroll.y;
                _app->postEvent(rt::InputEvent::mouseMove(ax, ay));
                if (_firing) _app->postEvent(rt::InputEvent::mouseUp(ax, ay));
                _app->postEvent(rt::InputEvent::mouseDown(ax, ay));
                for (int k = 0; k < 35; ++k)
                    frame();
                _app->postEvent(rt::InputEvent::mouseUp(ax, ay));
                _firing = false;
                still = 0;
                ++jumps;
            } else if (still > STUCK_FRAMES && grounded() && jumps < 20) {
                // Something stops him: a step or a low crate; a jump takes him over.
                // Back off a little, then a running jump.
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

Truck* AutoPlayer::driven() {
    auto* t = G::universe ? dynamic_cast<Truck*>(G::universe->player) : nullptr;
    return t && t->exists && t->isControlled ? t : nullptr;
}

VorPoint AutoPlayer::place() {
    if (Truck* t = driven()) return VorPoint(t->x, t->y);
    return G::player ? VorPoint(G::player->x, G::player->y) : VorPoint();
}

void AutoPlayer::pedal(int dir, int tilt) {
    const PlayerController* c = G::controls;
    if (dir != _pedal) {
        if (_pedal) key(_pedal > 0 ? c->keyUp : c->keyDown, false);
        if (dir) key(dir > 0 ? c->keyUp : c->keyDown, true);
        _pedal = dir;
    }
    if (tilt != _tilt) {
        if (_tilt) key(_tilt < 0 ? c->keyLeft : c->keyRight, false);
        if (tilt) key(tilt < 0 ? c->keyLeft : c->keyRight, true);
        _tilt = tilt;
    }
}

bool AutoPlayer::board() {
    // The nearest truck that may be used; he walks to below its door and presses the use key
    // there.
    Player* p = G::player;
    if (!p || !G::universe || !G::universe->objects) return false;
    Truck* best = nullptr;
    for (IActiveObject* m : G::universe->objects->members)
        if (auto* t = dynamic_cast<Truck*>(m); t && t->exists && t->canUse() &&
                                               (!best || std::abs(t->x - p->x) < std::abs(best->x - p->x)))
            best = t;
    if (!best) {
        if (verbose) std::printf("autoplay: board finds no truck that may be used\n");
        return false;
    }
    RouteStep to;
    to.verb = "walk";
    to.x = best->getActionPoint().x;
    to.hasX = true;
    if (std::abs(p->x - to.x) >= NEAR_X && !stepDone(to)) return false;
    to.verb = "step";
    if (!stepDone(to)) return false;
    // The door is above his reach from the ground: he jumps and presses the use key as he
    // comes within reach of it (three tries).
    const PlayerController* c = G::controls;
    for (int tries = 0; tries < 3 && !driven(); ++tries) {
        settle();
        if (!G::player || G::player->dead) return false;
        if (verbose) {
            const VorPoint d = best->getActionPoint();
            std::printf("autoplay: board from (%.0f, %.0f), the door at (%.0f, %.0f)\n", G::player->x, G::player->y, d.x, d.y);
        }
        key(c->keyUp, true);
        bool pressed = false, up = false;
        frameUntil([&] {
            Player* h = G::player;
            if (driven() == best) return true;
            if (!h || !h->exists) return false;
            const VorPoint d = best->getActionPoint();
            const double dist = std::hypot(d.x - h->x, d.y - h->y);
            if (!pressed && dist <= best->getActionDistance()) {
                tap(c->keyAction);
                pressed = true;
                return false;
            }
            if (verbose && !grounded() && h->velocity.y >= 0 && !up)
                std::printf("autoplay: board's jump tops at (%.0f, %.0f), %.0f px from the door\n", h->x, h->y, dist);
            up = up || (!grounded() && h->velocity.y >= 0);
            // Down again without reaching it.
            return up && grounded();
        }, 35 * 2);
        key(c->keyUp, false);
        frameUntil([&] { return driven() == best; }, 10);
    }
    return driven() == best;
}

bool AutoPlayer::drive(double tx) {
    Truck* t = driven();
    if (!t) return false;
    const int limit = MAX_STEP_FRAMES + int(std::abs(tx - t->x) / DRIVE_PX_PER_S * 35);
    int still = 0, reversing = 0, backups = 0, throttle = 0;
    double fromX = t->x;
    const bool ok = frameUntil([&] {
        if (driven() != t) return false;
        const double d = tx - t->x, vx = t->velocity.x;
        double a = std::fmod(t->angle, 360);
        if (a > 180) a -= 360;
        if (a < -180) a += 360;
        // Nose up past the limit: tilt it forward (clockwise); nose down: back.
        const int tilt = a < -TILT_LIMIT ? 1 : a > TILT_LIMIT ? -1 : 0;
        if (std::abs(d) < DRIVE_NEAR_X && std::abs(vx) < DRIVE_REST) {
            pedal(0, 0);
            return true;
        }
        if (reversing > 0) {
            // Stuck: backs up a little for another run at it.
            --reversing;
            pedal(-throttle, tilt);
            return false;
        }
        const int toward = d > 0 ? 1 : -1;
        // Near the x he brakes (the throttle the other way) while he comes on faster than he
        // could stop in BRAKE_S, else drives on towards it; inside DRIVE_NEAR_X he only
        // brakes.
        const double closing = vx * toward;
        const bool near = std::abs(d) < DRIVE_NEAR_X;
        const bool brake = closing > CREEP && std::abs(d) < closing * BRAKE_S;
        throttle = near ? (std::abs(vx) < DRIVE_REST ? 0 : vx > 0 ? -1 : 1) : brake ? -toward : toward;
        // The throttle on towards x and the truck no farther on after DRIVE_STUCK_FRAMES (it
        // stands, or its tyres rock it to and fro): something stops it.
        if (throttle != toward || still == 0) {
            still = throttle == toward ? 1 : 0;
            fromX = t->x;
        } else if (++still > DRIVE_STUCK_FRAMES && (t->x - fromX) * toward < STUCK_PROGRESS) {
            if (verbose) std::printf("autoplay: the truck is stuck at frame %d (%.0f, %.0f), backs up\n", _frames, t->x, t->y);
            still = 0;
            reversing = REVERSE_FRAMES;
            ++backups;
        } else if (still > DRIVE_STUCK_FRAMES) {
            still = 0;
        }
        pedal(throttle, tilt);
        return false;
    }, limit);
    pedal(0, 0);
    if (verbose)
        std::printf("autoplay: drive %s at frame %d (%.0f, %.0f), angle %.0f, %d backups\n", ok ? "done" : "stopped", _frames,
                    t->x, t->y, t->angle, backups);
    return ok;
}

bool AutoPlayer::leave() {
    Truck* t = driven();
    if (!t) return false;
    // To a stop first (the throttle against the way it rolls), then the use key, once the
    // truck lets him out.
    const bool stopped = frameUntil([&] {
        const double vx = t->velocity.x;
        pedal(std::abs(vx) > DRIVE_REST ? (vx > 0 ? -1 : 1) : 0, 0);
        return std::abs(vx) < DRIVE_REST && G::universe->elapsedTime - t->entryTime() > Truck::LEAVE_DELAY;
    }, MAX_LEAVE_FRAMES);
    pedal(0, 0);
    if (!stopped) return false;
    tap(G::controls->keyAction);
    const bool out = frameUntil([&] { return !driven() && G::player && G::player->exists; }, 35);
    if (verbose && G::player)
        std::printf("autoplay: leave %s at frame %d, the hero at (%.0f, %.0f)\n", out ? "done" : "refused", _frames,
                    G::player->x, G::player->y);
    return out;
}

bool AutoPlayer::barrelInTheWay(const VorPoint& aim) const {
    // A barrel close to him on the line of fire: its blast would take him too.
    Player* p = G::player;
    if (!p || !VorG::physics) return false;
    VorRayHit hit;
    if (!VorG::physics->rayCast(VorPoint(p->x, p->y - EYE_Y), aim, &hit)) return false;
    auto* b = dynamic_cast<Barrel*>(hit.body);
    return b && b->exists && std::hypot(b->x - p->x, b->y - p->y) < BARREL_NEAR;
}

bool AutoPlayer::meleeOnly() const {
    const Player* p = G::player;
    if (!p) return false;
    for (const auto& w : p->weaponList)
        if (w && !w->melee && w->charger + w->supply > 0) return false;
    return true;
}

int AutoPlayer::keepDistance(BasicObject* e) const {
    const Player* p = G::player;
    if (!p || !e) return 0;
    const double dx = e->x - p->x;
    const int toward = dx > 0 ? 1 : -1;
    // A bomb zombie is kept farther off, whatever he holds: its blast takes him too.
    const bool bomb = dynamic_cast<EnemyZombieBomb*>(e) != nullptr;
    if (meleeOnly() && !bomb) return std::abs(dx) > MELEE_STAND_X ? toward : 0;
    return std::abs(dx) < (bomb ? BOMB_AWAY_X : KEEP_AWAY_X) ? -toward : 0;
}

void AutoPlayer::move(int dir) {
    hold(dir);
    Player* h = G::player;
    // Something low in his way as he keeps his distance (a plank on the floor, a step): he
    // hops over it rather than stand there.
    _moveStill = dir && h && std::abs(h->x - _moveX) < 0.5 ? _moveStill + 1 : 0;
    if (h) _moveX = h->x;
    const bool hop = _moveStill > STUCK_FRAMES && grounded();
    if (hop != _hopping) key(G::controls->keyUp, hop);
    _hopping = hop;
    if (hop) _moveStill = 0;
}

BasicThing* AutoPlayer::nearestPickUp() const {
    Player* p = G::player;
    if (!p || !G::universe || !G::universe->things || !G::universe->objects || !VorG::physics) return nullptr;
    // Rounds for a gun he carries, aid kits and armour (taken by touch), and a gun he has not
    // got yet (taken with the action key).
    std::vector<BasicThing*> all;
    for (BasicThing* t : G::universe->things->members)
        if (auto* ammo = dynamic_cast<ThingAmmo*>(t); (ammo && p->isHaveWeapon(ammo->kind)) || dynamic_cast<ThingStuff*>(t))
            all.push_back(t);
    for (IActiveObject* m : G::universe->objects->members)
        if (auto* w = dynamic_cast<ThingWeapon*>(m); w && !w->isFake() && firearm(w->kind) && !p->isHaveWeapon(w->kind))
            all.push_back(w);
    BasicThing* best = nullptr;
    double bestD = 1e9;
    for (BasicThing* t : all) {
        if (!t->exists || _givenUp.count(t)) continue;
        const double dx = t->x - p->x, dy = t->y - p->y;
        if (std::abs(dx) > GATHER_X || dy < -GATHER_UP || dy > GATHER_DOWN || std::abs(dx) >= bestD) continue;
        // Still flying from its chest or its creature: later.
        const VorPoint v = t->getVelocity();
        if (std::hypot(v.x, v.y) > 30) continue;
        VorRayHit hit;
        if (VorG::physics->rayCast(VorPoint(p->x, p->y - EYE_Y), VorPoint(t->x, t->y - 2), &hit) &&
            (dynamic_cast<Ground*>(hit.body) || dynamic_cast<Wall*>(hit.body)))
            continue;
        // Floor all the way: no pit or shaft between them.
        bool floor = true;
        const double feet = p->y + FEET_Y;
        for (double x = p->x; floor && std::abs(x - p->x) < std::abs(dx); x += dx > 0 ? 16 : -16)
            floor = VorG::physics->rayCast(VorPoint(x, feet - 8), VorPoint(x, feet + 24), &hit);
        if (!floor) continue;
        bestD = std::abs(dx);
        best = t;
    }
    return best;
}

IActiveObject* AutoPlayer::firstInReach() const {
    Player* p = G::player;
    if (!p || !G::universe || !G::universe->objects) return nullptr;
    for (IActiveObject* m : G::universe->objects->members) {
        if (!m || m->getActionDistance() < 0) continue;
        const VorPoint q = m->getActionPoint();
        if (std::hypot(q.x - p->x, q.y - p->y) <= m->getActionDistance()) return m;
    }
    return nullptr;
}

ItemContainer* AutoPlayer::containerInReach() const {
    auto* c = dynamic_cast<ItemContainer*>(firstInReach());
    return c && c->exists && !c->isActivated() ? c : nullptr;
}

bool AutoPlayer::open(ItemContainer* c) {
    _tried.insert(c);
    settle();
    if (!G::player || G::player->dead) return false;
    // Standing, he may have slid past it, or another thing may come first under the key.
    if (containerInReach() != c) return true;
    tap(G::controls->keyAction);
    if (verbose)
        std::printf("autoplay: opened \"%s\" at (%.0f, %.0f)\n", c->alias().c_str(), G::player->x, G::player->y);
    frameUntil([&] { return c->isActivated() && !c->isDropping(); }, 35 * 4);
    // The last goods land.
    for (int k = 0; k < 20; ++k)
        frame();
    return gather();
}

bool AutoPlayer::gather() {
    for (int n = 0; n < MAX_GATHERED; ++n) {
        BasicThing* t = nearestPickUp();
        if (!t) break;
        int frames = 0, still = 0;
        double lastX = G::player->x;
        frameUntil([&] {
            Player* h = G::player;
            if (!h || h->dead || !t->exists || nearestEnemy()) return true;
            const double dx = t->x - h->x;
            // Within touch and not taken (it lies on a ledge above him), or something in the way.
            still = std::abs(h->x - lastX) < 0.3 ? still + 1 : 0;
            lastX = h->x;
            if (std::abs(dx) < GATHER_NEAR_X || still > STUCK_FRAMES || ++frames > MAX_GATHER_FRAMES) {
                hold(0);
                if (dynamic_cast<ThingWeapon*>(t)) {
                    settle();
                    if (firstInReach() == dynamic_cast<IActiveObject*>(t)) tap(G::controls->keyAction);
                }
                for (int k = 0; k < 10 && t->exists; ++k)
                    frame();
                if (t->exists) _givenUp.insert(t);
                return true;
            }
            hold(dx > 0 ? 1 : -1);
            return false;
        }, MAX_GATHER_FRAMES + 20);
        hold(0);
        if (!G::player || G::player->dead) return false;
        if (nearestEnemy()) break;
    }
    return true;
}

void AutoPlayer::settle() {
    // Still on both axes and on the ground: a walk that ended in a jump's arc has him come
    // down first (a press in the air misses a panel at his feet).
    hold(0);
    for (int k = 0; k < SETTLE_FRAMES && G::player; ++k) {
        const double lastX = G::player->x, lastY = G::player->y;
        frame();
        if (G::player && grounded() && std::abs(G::player->x - lastX) < 0.3 && std::abs(G::player->y - lastY) < 0.3)
            break;
    }
}

bool AutoPlayer::respawn() {
    hold(0);
    if (verbose && G::player) {
        BasicObject* e = nearestEnemy();
        std::string boss;
        if (BasicObject* b = liveBoss())
            boss = ", the boss at (" + std::to_string(int(b->x)) + ", " + std::to_string(int(b->y)) + ") with " +
                   std::to_string(int(std::lround(b->health))) + " health";
        std::printf("autoplay: died at frame %d (%.0f, %.0f)%s%s\n", _frames, G::player->x, G::player->y,
                    e ? (", a creature at (" + std::to_string(int(e->x)) + ", " + std::to_string(int(e->y)) + ")").c_str()
                      : "",
                    boss.c_str());
    }
    frameUntil([] { return G::player && G::player->dead; }, 35 * 3);
    return frameUntil([&] {
        if (G::player && !G::player->dead && G::player->exists) return true;
        tap("SPACE");
        return false;
    }, 35 * 20);
}

AutoReport AutoPlayer::play(const Route& route) {
    _report = AutoReport{};
    const int64_t kills0 = stat(Tracker::KILLS), deaths0 = stat(Tracker::DEATHS), shots0 = stat(Tracker::SHOTS),
                  heads0 = stat(Tracker::HEADSHOTS);
    const int32_t coins0 = G::numCoins;
    _playing = true;
    for (const RouteStep& s : route.steps) {
        if (_report.levelCompleted) break;
        bool done = false;
        // A death sends him back to the last checkpoint: the space bar respawns him and the
        // step is tried again,
        // three times at most (a boss fight, which the step sees through to the boss's fall,
        // as often as a person might: MAX_BOSS_TRIES).
        const int maxTries = s.verb == "boss" ? MAX_BOSS_TRIES : 3;
        _bossSeen = false;
        for (int tries = 0; tries < maxTries && !done; ++tries) {
            _abortOnDeath = s.verb != "lose";
            done = G::player && stepDone(s);
            _abortOnDeath = false;
            if (_hopping) key(G::controls->keyUp, false);
            _hopping = false;
            if (done) break;
            if (G::player && G::player->dead && !driven()) {
                respawn();
            } else {
                break;
            }
        }
        if (stopAtFrame > 0 && _frames >= stopAtFrame) break;
        if (!done && _report.levelCompleted) break;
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
    _playing = false;
    hold(0);
    pedal(0, 0);
    if (_firing) _app->postEvent(rt::InputEvent::mouseUp(400, 300));
    _report.frames = _frames;
    _report.kills = stat(Tracker::KILLS) - kills0;
    _report.deaths = stat(Tracker::DEATHS) - deaths0;
    _report.shots = stat(Tracker::SHOTS) - shots0;
    _report.headshots = stat(Tracker::HEADSHOTS) - heads0;
    _report.coins = G::numCoins - coins0;
    noteCompletion();
    if (_report.levelCompleted && !_report.gameCompleted && G::game && G::saveData) {
        // The flow loads the next level and writes its record as it starts.
        const std::string key = SaveData::levelKey(G::game->getLevelIndex(route.level) + 1);
        _report.nextLevelStored =
            frameUntil([&] { return !G::saveData->cookie.read(key).is_null(); }, 35 * 30);
    }
    return _report;
}

namespace {

// The first shown, enabled button of that art on the stage, or nullptr.
AnimatedButton* shownButton(rt::DisplayObject* o, const std::string& art) {
    if (!o || !o->visible || o->alpha <= 0) return nullptr;
    if (auto* b = dynamic_cast<AnimatedButton*>(o); b && b->art() == art && b->enable() && b->mouseEnabled && b->onClick && b->alpha > 0.9)
        return b;
    for (int i = 0; i < o->numChildren(); ++i)
        if (AnimatedButton* b = shownButton(o->getChildAt(i), art)) return b;
    return nullptr;
}

} // namespace

void AutoPlayer::clickOn(rt::DisplayObject* button) {
    // The pointer onto its middle, pressed and let go there.
    const rt::ClipBox box = button->getBounds();
    const rt::Point c = button->localToGlobal(rt::Point{box.x + box.width / 2, box.y + box.height / 2});
    _app->postEvent(rt::InputEvent::mouseMove(c.x, c.y));
    frame();
    _app->postEvent(rt::InputEvent::mouseDown(c.x, c.y));
    frame();
    _app->postEvent(rt::InputEvent::mouseUp(c.x, c.y));
    frame();
}

bool AutoPlayer::startNewGame() {
    boot();
    AnimatedButton* play = nullptr;
    if (!frameUntil([&] { return (play = shownButton(&_app->stage(), "BtnStart_mc")) != nullptr; }, MAX_BOOT_FRAMES))
        return false;
    clickOn(play);
    return frameUntil(
        [] { return G::universe && G::universe->isStarted() && G::universe->level && G::player && G::player->exists; },
        MAX_BOOT_FRAMES);
}

bool AutoPlayer::restartLevel() {
    hold(0);
    tap("p");
    AnimatedButton* restart = nullptr;
    if (!frameUntil([&] { return (restart = shownButton(&_app->stage(), "BtnRestart_mc")) != nullptr; }, 35 * 10))
        return false;
    clickOn(restart);
    // The old level is still in play for a few frames while the curtain closes.
    const std::string level = _level;
    bool left = false;
    const bool playing = frameUntil(
        [&] {
            if (!(G::universe && G::universe->isStarted())) left = true;
            return left && G::game && G::game->levelAlias == level && G::universe && G::universe->isStarted() &&
                   G::universe->level && G::player && G::player->exists;
        },
        MAX_BOOT_FRAMES);
    _frames = 0;
    return playing;
}

bool AutoPlayer::continueWith(const Route& route) {
    const bool playing = frameUntil(
        [&] {
            return G::game && G::game->levelAlias == route.level && G::universe && G::universe->isStarted() &&
                   G::universe->level && G::player && G::player->exists;
        },
        MAX_BOOT_FRAMES);
    if (!playing) return false;
    _level = route.level;
    _frames = 0;
    return true;
}
