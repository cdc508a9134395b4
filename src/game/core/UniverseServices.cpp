// The world services of Universe: explosions, streaks and their combo texts, the alert
// count, the hero's controls, the respawn spirit, the making of the hero, the level record
// and the world's console commands.
//
// Streak times are readings of the world clock `elapsedTime` (seconds of play); the streaks
// are not reset by clear, so a streak may span a level change.
#include "game/core/Universe.h"

#include "game/core/AchiController.h"
#include "game/core/G.h"
#include "game/core/PlayerController.h"
#include "game/core/SaveData.h"
#include "game/core/Tracker.h"
#include "game/effects/EffectSpirit.h"
#include "game/gui/GameGui.h"
#include "game/gui/GuiButton.h"
#include "game/gui/Shutter.h"
#include "game/helpers/InstanceCount.h"
#include "game/invisible/PlayerRespawn.h"
#include "game/levels/LevelBase.h"
#include "game/objects/BasicEnemy.h"
#include "game/objects/BasicObject.h"
#include "game/objects/BulletRocket.h"
#include "game/objects/Player.h"
#include "game/objects/PlayerPart.h"
#include "game/objects/ThingAmmo.h"
#include "game/objects/ThingWeapon.h"
#include "runtime/DisplayObject.h"
#include "runtime/MovieClip.h"
#include "vorrel/VorG.h"
#include "vorrel/VorRect.h"
#include "vorrel/debug/VorConsole.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/utils/VorKeyboard.h"
#include "vorrel/utils/VorMouse.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <optional>
#include <typeinfo>

namespace {

constexpr size_t EXPLOSION_SHAPES = 30; // a blast reaches the first 30 shapes found
constexpr double HEADSHOT_STREAK = 1.5; // seconds between headshots of one streak
constexpr double KILL_STREAK = 1;       // seconds between kills of one streak
constexpr double EXPLOSION_KILLS = 0.3; // kills this soon after a blast count as its kills
constexpr double EXPLOSION_STREAK = 3;  // seconds between blasts of one streak
constexpr double RESPAWN_POPUP_DELAY = 2;
constexpr double ALERT_COUNT_INTERVAL = 0.5;
constexpr int32_t EXPLOSION_KILLS_KEY = 5; // from this many kills of one blast the key is submitted
constexpr const char* EXPLOSION_KEY = "asxvkimryb";
constexpr double SPIRIT_HEADING = 45;
constexpr double GUN_DROP_HEIGHT = 50; // pixels above the player object
constexpr int GUN_AMMO_BOXES = 4;

constexpr int CONSOLE_ERROR = VorConsole::ERROR;
constexpr int CONSOLE_DATA = VorConsole::DATA;

void showMotivator(const std::string& id) {
    if (G::gameGui) G::gameGui->showMotivator(id);
}

// The console's text form of an object: "[object " and its class name "]".
std::string textForm(const VorObject& object) {
    int status = 0;
    // The demangled name is a malloc buffer, hence std::free as the deleter. When the status
    // reports a failure, the raw typeid name is printed instead.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status), std::free);
    return std::string("[object ") + (status == 0 && name ? name.get() : typeid(object).name()) + "]";
}

// Accepts the text only when all of it is one decimal number that fits 64 bits: "12" gives 12 and
// "-3" gives -3, while "", "12a", "+5" and " 5" give no value.
std::optional<int64_t> wholeNumber(const std::string& text) {
    int64_t v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return v;
}

// Whether the display object under the last press is one of the display's own buttons, or
// lies inside one.
bool pressedOnDisplayButton(const rt::DisplayObject* target) {
    const auto& names = GameGui::DISABLE_FIERING;
    auto listed = [&](const rt::MovieClip* clip) {
        return clip && std::find(names.begin(), names.end(), clip->className()) != names.end();
    };
    // Climbs from the innermost object to the root, since the target may be a picture deep inside
    // a button. A null target skips the loop and counts as no button.
    for (const rt::DisplayObject* o = target; o; o = o->parent()) {
        if (listed(dynamic_cast<const rt::MovieClip*>(o))) return true;
        // The display's buttons take the press themselves, above their picture.
        if (auto* button = dynamic_cast<const GuiButton*>(o); button && listed(button->sprite())) return true;
    }
    return false;
}

// The stats command hands these names to InstanceCount::getStat one by one and prints in this
// order, so a class left out of the tables is not reported.
const char* const STATS_OBJECTS[] = {"ActionMarker",
                                     "BackDoor",
                                     "Bag",
                                     "Barrel",
                                     "BarrelPart",
                                     "BoxBig",
                                     "BoxBigPart",
                                     "BoxSmall",
                                     "BoxSmallPart",
                                     "Bridge",
                                     "Button",
                                     "ButtonKey",
                                     "Car",
                                     "Cart",
                                     "CartPart",
                                     "Chest",
                                     "DoorDouble",
                                     "DoorPart",
                                     "Gear",
                                     "Ground",
                                     "HulkPart",
                                     "OpeningPlatform",
                                     "Player",
                                     "PlayerPart",
                                     "PlayerWheel",
                                     "Rock",
                                     "RockPart",
                                     "Rope",
                                     "ShopStorage",
                                     "ShopStoragePart",
                                     "ShopTerminal",
                                     "SpiderPart",
                                     "StaticFog",
                                     "StaticLight",
                                     "StaticObject",
                                     "ThingAmmo",
                                     "ThingCoin",
                                     "ThingColorKey",
                                     "ThingWeapon",
                                     "TransportWheel",
                                     "Velevator",
                                     "VPulloutPlatform",
                                     "WireConnection",
                                     "Wood",
                                     "WoodPart",
                                     "ZombieBomb",
                                     "ZombieBombPart",
                                     "ZombiePart"};
const char* const STATS_ENEMIES[] = {
    "EnemyZombie",     "EnemyZombieBomb", "EnemyHulk",         "EnemySpider",   "EnemySpiderShooter",
    "EnemySpiderMini", "EnemyRobot",      "EnemyRobotShooter", "EnemySkeleton", "EnemyMutant",
    "EnemyWheel",      "EnemyFina",       "EnemyBarnacle",     "EnemyBiobot"};
const char* const STATS_EFFECTS[] = {"EffectAnimParticle"};

} // namespace

// Measures the hits, lets each target react, then starts the quake and counts the blast for the
// streak. A null source hits nothing, yet the quake and the count still happen.
void Universe::makeExplosion(double radius, double force, double quakePower, BasicObject* source) {
    uint32_t launcher = 0;
    if (auto* rocket = dynamic_cast<BulletRocket*>(source)) launcher = rocket->launchedBy;
    const bool byHero = launcher == BulletRocket::LAUNCHED_BY_HERO;

    // Every shape is measured before any object hears of the blast: an object's own
    // handling may remove bodies (and so shapes) that come later in the list.
    std::vector<BasicObject::BlastHit> hits;
    if (source) hits = BasicObject::blastHits(*source, radius, force, EXPLOSION_SHAPES, source, int32_t(launcher));
    // explode comes first and its result decides the rest: on true no push is applied here, on
    // false the plain impulse is. hasBody is asked after it, because explode may have removed the
    // body the impulse needs.
    for (const BasicObject::BlastHit& hit : hits)
        if (!hit.target->explode(source, hit.push, hit.point, byHero) && hit.target->hasBody())
            hit.target->applyImpulse(hit.push, &hit.point);

    earthquake->make(quakePower);
    motiExplosion();
}

// Counts every headshot for the streak, but credits the statistic and the achievement only when
// byPlayer is set.
void Universe::motiHeadshot(bool byPlayer) {
    if (byPlayer) {
        if (G::statistic) G::statistic->track(Tracker::HEADSHOTS);
        if (G::achievements) G::achievements->updateAchievement(AchiController::HEAD_HUNTER);
    }
    // The gap is taken from the previous headshot, not from the first. Headshots at 10, 11 and
    // 12.5 make a triple, as gaps of 1 and 1.5 do not exceed the limit; one at 14.1 starts again
    // at one. From the fifth on the count rises without a text.
    if (elapsedTime - _headshotDelay > HEADSHOT_STREAK) _headshotNum = 0;
    _headshotDelay = elapsedTime;
    ++_headshotNum;
    static const char* const TEXTS[] = {"moti_headshot", "moti_double_headshot", "moti_triple_headshot",
                                        "moti_multi_headshot"};
    if (_headshotNum >= 1 && _headshotNum <= 4) showMotivator(TEXTS[_headshotNum - 1]);
}

// Credits the hero's weapon, then counts the kill toward the latest blast and toward the kill
// streak. The last two take every kill, whoever made it.
void Universe::motiKill(bool byPlayer) {
    auto* hero = dynamic_cast<Player*>(player);
    if (byPlayer && hero) {
        if (hero->isMelee() && G::achievements)
            G::achievements->updateAchievement(AchiController::COLD_STEEL);
        const int32_t slot = hero->weaponIndex;
        if (slot >= 0 && size_t(slot) < hero->weaponList.size() && hero->weaponList[size_t(slot)] &&
            G::statistic)
            G::statistic->trackWeapon(hero->weaponList[size_t(slot)]->kind);
    }

    // _bombermanDelay is the clock reading of the latest blast, not a length of time. After a
    // blast at 20, kills at 20.1 and 20.2 raise the count, and the fifth and each later one inside
    // the window submits the key; a kill at 20.5 sets the count to zero.
    if (elapsedTime - _bombermanDelay <= EXPLOSION_KILLS) {
        ++achiExplosion;
        if (achiExplosion >= EXPLOSION_KILLS_KEY) G::sendToTulvex(EXPLOSION_KEY);
    } else {
        achiExplosion = 0;
    }

    // Gaps run from kill to kill: kills at 5, 5.8 and 6.6 reach three, although the last is 1.6
    // seconds after the first. A single kill shows nothing, so the second takes TEXTS[0] and the
    // fifth TEXTS[3].
    if (elapsedTime - _killDelay > KILL_STREAK) _killNum = 0;
    _killDelay = elapsedTime;
    ++_killNum;
    static const char* const TEXTS[] = {"moti_double_kill", "moti_triple_kill", "moti_multi_kill",
                                        "moti_mega_kill"};
    if (_killNum >= 2 && _killNum <= 5) showMotivator(TEXTS[_killNum - 2]);
}

void Universe::motiExplosion() {
    // A chain of blasts restarts the count of one blast's kills.
    if (elapsedTime - _bombermanDelay <= EXPLOSION_KILLS) achiExplosion = 0;
    // Must follow the test above, which needs the time of the blast before this one. motiKill
    // measures its window from this reading.
    _bombermanDelay = elapsedTime;

    // Blasts at 30 and 32 make a pair and show the text. Any blast up to 35 then falls into the
    // else branch below and is not counted, and one at 36 is the first of a new pair.
    if (elapsedTime - _explosionDelay > EXPLOSION_STREAK) _explosionNum = 0;
    ++_explosionNum;
    if (elapsedTime - _awesomeDelay > EXPLOSION_STREAK) {
        if (_explosionNum == 2) {
            // With a shutter of any kind but BASIC the pair is spent without a text. _awesomeDelay
            // is left alone, so no quiet period starts and the next pair can show.
            const bool letterbox =
                G::gameGui && G::gameGui->shutter && G::gameGui->shutter->kind != Shutter::BASIC;
            if (!letterbox) {
                showMotivator("moti_awesome_action");
                _awesomeDelay = elapsedTime;
            }
            _explosionNum = 0;
        }
    } else {
        _explosionNum = 0;
    }
    _explosionDelay = elapsedTime;
}

void Universe::motiCrazySelfKill() {
    showMotivator("moti_crazy_self_kill");
}

void Universe::motiRespawn() {
    // A spirit already on its way (the space bar went down between the fatal blow and the
    // death) has made the offer: a popup now would stay on screen after the hero is back.
    if (isCutScene || _isSpirit) return;
    // The pause goes in first so that the popup waits behind it. makeRespawnSpirit clears _tm,
    // which calls the offer off if a spirit starts during the wait.
    _tm->addPause(RESPAWN_POPUP_DELAY);
    _tm->addInstantTask([] {
        if (G::gameGui) G::gameGui->showPopupRespawn();
    });
}

// Makes the hero the world's player and the camera's target. Lowering _isSpirit at the end lets
// makeRespawnSpirit run again after the next death. If make gives null, player becomes null and
// the health and equipment steps are skipped, but the rest still runs.
void Universe::createPlayer(int32_t x, int32_t y) {
    Player* hero = Player::make(x, y);
    player = hero;
    camera->setMode(Camera::MODE_HERO);
    camera->setTarget(hero);
    if (hero) {
        hero->restoreHealth();
        hero->updateEquipment();
    }
    killPlayerParts();
    if (G::gameGui) G::gameGui->show();
    _isSpirit = false;
}

void Universe::makeSave() {
    // `player` is the hero in the world, while G::player is the data that gets written. Without a
    // hero who exists, this call leaves the save data untouched.
    if (!player || !player->exists || !G::player || !level || !G::saveData) return;
    G::saveData->write(*G::player, level->levelIndex);
}

// A false isCanLoadSave holds for one call: that call skips the reading and raises the flag again
// for the next. Levels 1 and 3 never read the save here.
void Universe::loadSave() {
    if (player && player->exists && isCanLoadSave && level && level->levelIndex != 1 &&
        level->levelIndex != 3 && G::saveData)
        G::saveData->read(G::player, level->levelIndex);
    isCanLoadSave = true;
}

void Universe::updateEnemiesOnAlert() {
    // Calls inside the interval return early and leave the last count in place, so enemiesOnAlert
    // may lag the world by about half a second.
    if (elapsedTime - _enemiesTime <= ALERT_COUNT_INTERVAL) return;
    int32_t count = 0;
    for (VorObject* m : objectsGroup.members)
        if (auto* enemy = dynamic_cast<BasicEnemy*>(m); enemy && enemy->exists && enemy->isAlert()) ++count;
    enemiesOnAlert = count;
    _enemiesTime = elapsedTime;
}

// Turns keys and mouse into the hero's movement and attack flags. While the hero is not controlled
// the flags are not touched, so values set elsewhere stay.
void Universe::updateControls() {
    if (!player || !player->isControlled) return;
    const PlayerController* c = G::controls;
    // Letter and arrow are alternatives, so without a controls object the arrows still steer.
    // Without a keyboard every direction reads as released.
    auto held = [this](const std::string* letter, const char* arrow) {
        if (!_keys) return false;
        // A letter that is no control key (the keys before the preferences are read) is
        // not asked for.
        return (letter && PlayerController::isKey(*letter) && _keys->isDown(*letter)) || _keys->isDown(arrow);
    };
    player->isUp = held(c ? &c->keyUp : nullptr, "UP");
    player->isRight = held(c ? &c->keyRight : nullptr, "RIGHT");
    player->isDown = held(c ? &c->keyDown : nullptr, "DOWN");
    player->isLeft = held(c ? &c->keyLeft : nullptr, "LEFT");
    player->isAttack = _mouse && _mouse->isDown() && !pressedOnDisplayButton(_mouse->target);
}

// Sends a spirit toward the level's respawn point and lets the camera follow it. Every check comes
// before the first change to the world's state, so a refused call leaves the camera, _tm and the
// popup as they were and can be repeated.
void Universe::makeRespawnSpirit() {
    GameGui* gui = G::gameGui;
    if (_isSpirit || !gui || !gui->allowShowGui || isCutScene) return;
    if (VorG::console && VorG::console->isVisible()) return;
    if (!player || !player->dead) return;

    // Read before the camera is given to the spirit below. Starting at the camera's target keeps
    // the view from jumping; the hero's position serves when nothing is followed.
    const VorSprite* followed = camera->getTarget();
    const VorPoint start = followed ? VorPoint(followed->x, followed->y) : VorPoint(player->x, player->y);
    PlayerRespawn* respawn = level ? objects->getRespawn(level->respawnAlias) : nullptr;
    if (!respawn) return;
    const VorPoint point = respawn->getRespawnPoint();

    EffectSpirit* spirit = EffectSpirit::make(start.x, start.y, SPIRIT_HEADING);
    if (!spirit) return;
    spirit->setTarget(int32_t(point.x), int32_t(point.y));
    camera->setTarget(spirit);

    _isSpirit = true;
    // Drops a popup still waiting from motiRespawn, while hidePopupRespawn below deals with one
    // already shown. clear names no task, so whatever else waits in _tm goes too.
    _tm->clear();
    gui->hidePopupRespawn();
}

// Flags the parts instead of killing them here, so the member list is not altered while it is
// walked.
void Universe::killPlayerParts() {
    for (VorObject* m : objectsGroup.members)
        if (auto* part = dynamic_cast<PlayerPart*>(m)) part->autoKill = true;
}

void Universe::registerCommands() {
    VorConsole* console = VorG::console;
    if (!console) return;
    // Each command runs only while the world that registered it lives.
    auto registerCommand = [console, life = std::weak_ptr<char>(_commandsLife)](
                               const std::string& name, VorConsole::Command command,
                               const std::string& hint = "") {
        console->registerCommand(
            name,
            [life, command](const std::vector<std::string>& args) {
                // The commands capture `this`, which dangles once the world is gone. The weak
                // pointer expires with _commandsLife, and from then on a typed command does
                // nothing.
                if (!life.expired()) command(args);
            },
            hint);
    };

    registerCommand(
        "action",
        [this](const std::vector<std::string>& args) {
            if (args.empty()) {
                VorG::log("Need alias of the object.", CONSOLE_ERROR);
                return;
            }
            objects->callAction(args[0], {}, "console");
        },
        "[object alias] - call action of the object.");

    // The layers by the names the commands take; "all" walks every layer but the hero's.
    auto layersNamed = [this](const std::string& name) {
        // An unknown name gives an empty list, which listMembers reports as a group without
        // objects. The pointers lead to the world's own groups, so they hold only while it lives.
        std::vector<VorGroup*> list;
        if (name == "bgObjectsGroup")
            list = {&bgObjectsGroup};
        else if (name == "objectsGroup")
            list = {&objectsGroup};
        else if (name == "playerGroup")
            list = {&playerGroup};
        else if (name == "sortedGroup")
            list = {&sortedGroup};
        else if (name == "fgObjectsGroup")
            list = {&fgObjectsGroup};
        else if (name == "effectsGroup")
            list = {&effectsGroup};
        else if (name == "frontEffectsGroup")
            list = {&frontEffectsGroup};
        else if (name == "all")
            list = {&bgObjectsGroup, &objectsGroup, &sortedGroup,
                    &fgObjectsGroup, &effectsGroup, &frontEffectsGroup};
        return list;
    };
    // Serves two commands through one flag: "living" lists the members whose exists flag is set,
    // "existing" lists those whose flag is down and adds their tag.
    auto listMembers = [layersNamed](const std::vector<std::string>& args, bool living) {
        if (args.empty()) {
            VorG::log("Need group name.", CONSOLE_ERROR);
            return;
        }
        const bool all = args[0] == "all";
        int listed = 0;
        for (VorGroup* g : layersNamed(args[0]))
            for (VorObject* m : g->members) {
                if (!m || m->exists != living) continue;
                // Only "living all" is limited to the screen; a named layer lists its living
                // members wherever they are.
                if (living && all && !m->onScreen()) continue;
                VorG::log(living ? textForm(*m) : textForm(*m) + " (" + std::to_string(m->tag) + ")",
                          CONSOLE_DATA);
                ++listed;
            }
        if (listed == 0) VorG::log("No objects in the group.", CONSOLE_DATA);
    };
    registerCommand(
        "living", [listMembers](const std::vector<std::string>& args) { listMembers(args, true); },
        "[group name] - show list of living objects in specified group.");
    registerCommand(
        "existing", [listMembers](const std::vector<std::string>& args) { listMembers(args, false); },
        "[group name] - show list of the existing objects in the specified group.");

    registerCommand(
        "objects",
        [this](const std::vector<std::string>&) {
            for (const std::string& line : objects->getObjectList())
                VorG::log(line, CONSOLE_DATA);
        },
        "- shows registered objects in ObjectController.");

    registerCommand("stats", [](const std::vector<std::string>&) {
        const std::string rule(21, '-');
        auto section = [&rule](const char* title, const auto& names, bool first) {
            if (!first) VorG::log("", CONSOLE_DATA);
            VorG::log(title, CONSOLE_DATA);
            VorG::log(rule, CONSOLE_DATA);
            for (const char* name : names)
                VorG::log(InstanceCount::getStat(name), CONSOLE_DATA);
        };
        section("Objects", STATS_OBJECTS, true);
        section("Enemies", STATS_ENEMIES, false);
        section("Effects", STATS_EFFECTS, false);
    });

    // With the argument 3 this drops weapon 3 and four ammo boxes of kind 103, all at one spot
    // above the hero.
    registerCommand("gun", [this](const std::vector<std::string>& args) {
        if (args.empty()) {
            VorG::log("Needs arguments.", CONSOLE_ERROR);
            return;
        }
        const std::optional<int64_t> kind = wholeNumber(args[0]);
        // The range check must precede the unsigned casts: a negative kind would turn into a huge
        // one. Bad input is ignored without a message.
        if (!player || !kind || *kind < 0 || *kind > 1000) return;
        const double x = player->x, y = player->y - GUN_DROP_HEIGHT;
        ThingWeapon::make(uint32_t(*kind), x, y, 0, VorPoint());
        for (int i = 0; i < GUN_AMMO_BOXES; ++i)
            ThingAmmo::make(uint32_t(*kind + 100), x, y, 0, VorPoint());
    });

    // The clamp works in 64 bits before the narrowing cast, so a huge number ends at LEVEL_COUNT
    // instead of wrapping, and 0 becomes 1. Text that is no whole number changes nothing.
    registerCommand("completed", [](const std::vector<std::string>& args) {
        if (args.empty() || !G::saveData) return;
        // Kept within the stage map's levels, so that the next save stays readable.
        if (const std::optional<int64_t> n = wholeNumber(args[0]))
            G::saveData->availableLevels = int32_t(std::clamp<int64_t>(*n, 1, SaveData::LEVEL_COUNT));
    });
}
