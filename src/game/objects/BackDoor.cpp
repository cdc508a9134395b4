/*
 * Runs a door from its first call to the hero's passage. action() starts it once: after the delay
 * open() plays the animation, whose end leads to activate(), and that queues the releases and the
 * marker, calls the target and then the callback. Once the door is open and enterable, calls go on
 * to enter(). The flags _isActivated, _isOpening and _isOpen hold the stage, while _tm carries the
 * timed steps, so clearing it drops those still waiting. make() has to come before addEnemy() and
 * setIsOpen(), because create() empties the enemy list and shuts the door.
 */
#include "game/objects/BackDoor.h"

#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/Camera.h"
#include "game/core/G.h"
#include "game/core/Game.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/Universe.h"
#include "game/gui/GameGui.h"
#include "game/gui/Shutter.h"
#include "game/helpers/InstanceCount.h"
#include "game/interfaces/ICreatureFactory.h"
#include "game/invisible/PlayerRespawn.h"
#include "game/levels/LevelBase.h"
#include "game/objects/BasicEnemy.h"
#include "game/objects/Player.h"
#include "vorrel/VorG.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorSprite.h"

BackDoor::BackDoor() {
    InstanceCount::constructed("BackDoor");
    tag = int32_t(Kind::BACK_DOOR);
    layer = Universe::LAYER_BG_OBJECTS;
    sortIndex = 0;
    _allowTrueBounds = true;
    addAnimFromCache(Art::BACK_DOOR1, BACK_DOOR1);
    addAnimFromCache(Art::BACK_DOOR2, BACK_DOOR2);
    switchAnimation(BACK_DOOR1);
    repeat = false;
    stop();
    _tm = std::make_unique<VorTaskManager>();
    _marker = std::make_unique<VorSprite>();
    _marker->addAnimFromCache(Art::MARKER_ENTER, "def", true);
    _marker->visible = false;
    // The flag lets only an animation started by open() activate the door. An ending that comes
    // after kill() or create() has lowered it does nothing.
    _onAnimComplete = eventAnimComplete.addListener([this](const VorEvent::Args&) {
        if (!_isOpening) return;
        _isOpening = false;
        activate();
    });
}

BackDoor::~BackDoor() = default;

std::string BackDoor::getStat() {
    return InstanceCount::getStat("BackDoor");
}

int32_t BackDoor::openFrame(const std::string& look) {
    return look == BACK_DOOR2 ? 44 : 49;
}

BackDoor* BackDoor::make(const std::string& look, double x, double y) {
    Universe* u = G::universe;
    BackDoor* d = nullptr;
    if (u) d = dynamic_cast<BackDoor*>(u->getAvailFrom(Universe::LAYER_BG_OBJECTS, int32_t(Kind::BACK_DOOR)));
    if (!d) d = own(u ? &u->bgObjectsGroup : nullptr, std::make_unique<BackDoor>());
    // Look and position are set before create(), which places the marker from x and y: a door at
    // (200, 300) gets its marker at (200, 245).
    d->setLook(look);
    d->setPosition(x, y);
    d->create();
    return d;
}

void BackDoor::setLook(const std::string& look) {
    // Any look other than BACK_DOOR2 falls back to BACK_DOOR1, so _look names one of the two
    // animations the constructor loaded.
    _look = look == BACK_DOOR2 ? BACK_DOOR2 : BACK_DOOR1;
    switchAnimation(_look);
    repeat = false;
    gotoAndStop(1);
}

void BackDoor::create() {
    _marker->visible = false;
    _marker->setPosition(x, y - 55);
    _marker->animSpeed = G::getAnimSpeed(0.5);
    _marker->play();
    // A pooled door may return with tasks, enemies or a callback from its earlier use; they must
    // not act in the new one.
    _tm->clear();
    _enemies.clear();
    _callback = nullptr;
    _isActivated = false;
    _isOpen = false;
    _isOpening = false;
    sortIndex = 0;
    BasicObject::create();
    Universe* u = _universe ? _universe : G::universe;
    // Its sort index never changes, so joining the layer once sorted it for good.
    if (u && u->objects) u->objects->add(this);
}

void BackDoor::unregister() {
    Universe* u = _universe ? _universe : G::universe;
    // The contains() test lets this run twice: activate() may already have taken the door out when
    // kill() comes here again.
    if (u && u->objects && u->objects->contains(this)) u->objects->remove(this);
}

void BackDoor::kill() {
    // Releases, the marker and a teleport still waiting belong to the level being left.
    _tm->clear();
    _isOpening = false;
    _callback = nullptr;
    unregister();
    BasicObject::kill();
}

void BackDoor::addEnemy(const std::string& kind, int32_t quantity) {
    if (kind == "none" || quantity <= 0) return;
    for (int32_t i = 0; i < quantity; ++i)
        _enemies.push_back(kind);
}

// Sets the state directly, releasing no enemy and calling no target. The first action() afterwards
// still reaches activate() through open(), just without the animation.
void BackDoor::setIsOpen(bool value) {
    _isOpen = value;
    if (value) {
        gotoAndStop(openFrame(_look));
        _marker->visible = canEnter;
    } else {
        gotoAndStop(1);
        _marker->visible = false;
    }
}

void BackDoor::update() {
    _marker->setPosition(x, y - 55);
    // The marker is in no layer of its own, so the door has to move, update and draw it.
    _marker->update();
    BasicObject::update();
}

void BackDoor::render() {
    // Drawn before the door's own sprite, so the marker lies beneath it.
    if (exists && visible && _marker->visible) _marker->render();
    BasicObject::render();
}

void BackDoor::action(Callback callback) {
    if (!exists) return;
    if (!_isActivated) {
        // Only the first call's callback is kept; later calls do not replace it.
        _callback = std::move(callback);
        if (delay > 0) {
            _tm->clear();
            _tm->addPause(delay);
            _tm->addInstantTask([this] { open(); });
        } else {
            open();
        }
        _isActivated = true;
    }
    // Also reached in the first call: a door that setIsOpen() opened beforehand can be entered at
    // once.
    if (_isOpen && canEnter) enter();
}

void BackDoor::open() {
    if (!_isOpen) {
        _isOpening = true;
        repeat = false;
        // The quick opening skips the first 24 frames, and only for the first look; the second
        // starts from frame 1 regardless.
        gotoAndPlay(quickAnim && _look == BACK_DOOR1 ? 25 : 1);
        if (VorG::sound)
            VorG::sound->play(_look == BACK_DOOR2 ? Media::ACTION_BACKDOOR2_OPEN : Media::ACTION_BACKDOOR1_OPEN, this);
    } else {
        activate();
    }
}

void BackDoor::activate() {
    // The pauses add up along the queue: with two enemies the releases come 0.2 and 0.4 s after
    // activation and the marker at 0.6 s.
    _tm->clear();
    for (const std::string& kind : _enemies) {
        _tm->addPause(RELEASE_INTERVAL);
        _tm->addInstantTask([this, kind] { release(kind); });
    }
    if (canEnter) {
        _tm->addPause(RELEASE_INTERVAL);
        _tm->addInstantTask([this] { _marker->visible = true; });
    } else {
        // A door nobody can enter needs no more calls, so it leaves the registry now. It still
        // exists, and its queued releases go on.
        unregister();
    }
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->objects) u->objects->callAction(targetAlias, {}, _alias);
    _isOpen = true;
    if (_callback) {
        // The callback is moved out before it runs, so one that calls this door again finds the
        // member empty and cannot be run twice.
        Callback cb = std::move(_callback);
        _callback = nullptr;
        cb();
    }
}

void BackDoor::release(const std::string& kind) {
    ICreatureFactory* f = ICreatureFactory::current;
    if (!f || !exists) return;
    // Facing values as the factory takes them; only the professor is sent out facing RIGHT. A kind
    // that matches no name below comes out as a plain zombie.
    constexpr int32_t LEFT = 1, RIGHT = -1;
    if (kind == "zombieBomb")
        f->makeZombieBomb(x, y, LEFT);
    else if (kind == "zombieArmor")
        f->makeZombie(x, y, LEFT, true);
    else if (kind == "zombieHulk")
        f->makeHulk(x, y, LEFT);
    else if (kind == "robotSpade")
        f->makeRobot(ICreatureFactory::ROBOT_SPADE, x, y + 10, LEFT);
    else if (kind == "robotPick")
        f->makeRobot(ICreatureFactory::ROBOT_PICK, x, y + 10, LEFT);
    else if (kind == "robotGun")
        f->makeRobotShooter(x, y + 10, LEFT);
    else if (kind == "skeletonBasic")
        f->makeSkeleton(ICreatureFactory::SKELETON_BASIC, x, y + 10, LEFT);
    else if (kind == "skeletonHelmet")
        f->makeSkeleton(ICreatureFactory::SKELETON_HELMET, x, y + 10, LEFT);
    else if (kind == "skeletonSheild")
        f->makeSkeleton(ICreatureFactory::SKELETON_SHEILD, x, y + 10, LEFT);
    else if (kind == "skeletonArmored")
        f->makeSkeleton(ICreatureFactory::SKELETON_ARMORED, x, y + 10, LEFT);
    else if (kind == "mutant")
        f->makeMutant(x, y + 10, LEFT);
    else if (kind == "professor")
        f->makeEvilProfessor(x, y + 1, RIGHT, "professor1", false, "script4");
    else
        f->makeZombie(x, y, LEFT, false);
}

// Level and respawn together change the level; a respawn alone teleports within this one; a level
// without a respawn does nothing.
void BackDoor::enter() {
    Universe* u = _universe ? _universe : G::universe;
    if (!u) return;
    Shutter* shutter = G::gameGui ? G::gameGui->shutter : nullptr;
    if (exitLevel != "null" && exitRespawn != "null") {
        u->takeControl();
        // The closure holds copies of the names, so it does not depend on the door when the
        // curtain runs it later.
        const std::string level = exitLevel, respawn = exitRespawn;
        auto next = [level, respawn] {
            if (G::game) G::game->nextLevel(level, respawn);
        };
        if (shutter)
            shutter->show(next);
        else
            next();
        // One passage is enough here: further calls must not ask for the level change again.
        canEnter = false;
    } else if (exitRespawn != "null") {
        if (u->level) u->level->respawnAlias = exitRespawn;
        PlayerRespawn* point = u->objects ? u->objects->getRespawn(exitRespawn) : nullptr;
        auto* hero = dynamic_cast<Player*>(u->player);
        if (!point || !hero) return;
        hero->setInvisible(true);
        u->takeControl();
        _teleportTarget = point->getRespawnPoint();
        if (shutter)
            shutter->show([this] { teleport(); });
        else
            teleport();
    }
}

void BackDoor::teleport() {
    _tm->clear();
    _tm->addPause(0.1);
    // The order matters: the hero moves first so that the camera resets to his new place, and he
    // is shown again only after the curtain has been told to open.
    _tm->addInstantTask([this] {
        Universe* u = _universe ? _universe : G::universe;
        auto* hero = u ? dynamic_cast<Player*>(u->player) : nullptr;
        if (!hero) return;
        hero->teleport(_teleportTarget.x, _teleportTarget.y);
        if (u->camera) u->camera->reset();
        u->giveControl();
        if (G::gameGui && G::gameGui->shutter) G::gameGui->shutter->hide();
        hero->setInvisible(false);
    });
}
