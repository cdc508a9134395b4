/*
 * Shows control hints as a picture with key caps laid over it, and fades both together. The make
 * method sets opacity, kind and position before create, because create builds the caps from all
 * three. Triggers reach a hint through the object registry, which it joins when setAlias gives it
 * a real name and leaves in kill. Fades are tasks on the hint's own queue, and the caps are its
 * own sprites, which it updates and draws itself.
 */
#include "game/objects/Tutorial.h"

#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/PlayerController.h"
#include "game/core/Text.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "vorrel/VorSprite.h"

#include <algorithm>
#include <utility>

namespace {

struct HintArt {
    const char* name;
    const char* art;
};

// The name is the kind given to make and also the animation name, so a new kind needs a row here
// for its picture and, if it shows keys, a branch in makeKeys.
constexpr HintArt HINTS[] = {
    {Tutorial::ACTION_ELEVATOR, Art::TUTORIAL_ACTION_ELEVATOR},
    {Tutorial::ACTION_KEY, Art::TUTORIAL_ACTION_KEY},
    {Tutorial::ACTION_SHOP, Art::TUTORIAL_ACTION_SHOP},
    {Tutorial::ACTION_WEAPON, Art::TUTORIAL_ACTION_WEAPON},
    {Tutorial::EXPLORE_WORLD, Art::TUTORIAL_EXPLORE_WORLD},
    {Tutorial::HERO_CONTROLS, Art::TUTORIAL_HERO_CONTROLS},
    {Tutorial::MOUSE_CONTROLS, Art::TUTORIAL_MOUSE_CONTROLS},
    {Tutorial::CAR_CONTROLS, Art::TUTORIAL_CAR_CONTROLS},
    {Tutorial::RELOAD_WEAPON, Art::TUTORIAL_RELOAD_WEAPON},
    {Tutorial::SWITCH_WEAPON, Art::TUTORIAL_SWITCH_WEAPON},
    {Tutorial::USE_AIDKIT, Art::TUTORIAL_USE_AIDKIT},
    {Tutorial::HELP_FRIEND, Art::TUTORIAL_HELP_FRIEND},
};

} // namespace

Tutorial::Tutorial() {
    InstanceCount::constructed("Tutorial");
    tag = int32_t(Kind::BACK_DOOR);
    layer = Universe::LAYER_FRONT_EFFECTS;
    for (const HintArt& h : HINTS)
        addAnimFromCache(h.art, h.name);
    _tm = std::make_unique<VorTaskManager>();
}

// Defined here because the vector of unique pointers needs the complete VorSprite to destroy it,
// and the header only declares that class.
Tutorial::~Tutorial() = default;

std::string Tutorial::getStat() {
    return InstanceCount::getStat("Tutorial");
}

Tutorial* Tutorial::make(const std::string& kind, double x, double y, bool isVisible) {
    Universe* u = G::universe;
    // A hint of a cleared level (or of a cell built again) is made again from a dead one of
    // the layer: hints are made each time their cell is built, and the layer owns every hint it
    // ever held, so new ones every time would pile up for the whole run.
    Tutorial* t = recycleIn<Tutorial>(u ? &u->frontEffectsGroup : nullptr);
    t->setIsVisible(isVisible);
    t->switchAnimation(kind);
    t->setPosition(x, y);
    t->create();
    return t;
}

void Tutorial::setIsVisible(bool value) {
    _isVisible = value;
    setAllAlpha(value ? 1 : 0);
}

void Tutorial::setAllAlpha(double value) {
    setAlpha(value);
    for (auto& k : _keys)
        if (k) k->setAlpha(value);
}

void Tutorial::addKey(const std::string& letter, double dx, double dy) {
    auto cap = std::make_unique<VorSprite>();
    cap->addAnimFromCache(Art::TUTORIAL_KEY, "def", true);
    // The place is worked out once from the hint's position, so a cap does not follow a hint that
    // is moved later.
    cap->setPosition(x + dx, y + dy);
    cap->visible = true;
    // The key index counts from zero and the frames from one.
    cap->gotoAndStop(PlayerController::getKeyIndex(letter) + 1);
    _keys.push_back(std::move(cap));
}

void Tutorial::makeKeys() {
    _keys.clear();
    PlayerController* c = G::controls;
    if (!c) return;
    // The current animation tells the kind, so switchAnimation must have run. Kinds without a
    // branch, such as EXPLORE_WORLD and MOUSE_CONTROLS, get no caps.
    const std::string& kind = currentAnimationName();
    if (kind == ACTION_ELEVATOR || kind == ACTION_KEY || kind == ACTION_SHOP || kind == ACTION_WEAPON ||
        kind == HELP_FRIEND) {
        addKey(c->keyAction, 0, 0);
    } else if (kind == HERO_CONTROLS || kind == CAR_CONTROLS) {
        // Laid out like arrow keys: up at the hint's position, the other three 26 px lower and 28
        // px apart.
        addKey(c->keyUp, 0, 0);
        addKey(c->keyLeft, -28, 26);
        addKey(c->keyDown, 0, 26);
        addKey(c->keyRight, 28, 26);
    } else if (kind == RELOAD_WEAPON) {
        addKey(c->keyReloadWeapon, 0, 0);
    } else if (kind == SWITCH_WEAPON) {
        addKey(c->keyNextWeapon, 0, 0);
    } else if (kind == USE_AIDKIT) {
        addKey(c->keyUseAidkit, 0, 0);
    }
}

void Tutorial::create() {
    makeKeys();
    gotoAndStop(Text::getTutorialFrame(G::lang));
    // New caps take over the hint's opacity; without this a hidden hint would show its keys.
    for (auto& k : _keys)
        k->setAlpha(alpha());
    BasicObject::create();
}

void Tutorial::setAlias(const std::string& value) {
    _alias = value;
    // A later alias changes only the name. The flag is set only once a registry was there, so a
    // call made without one can be repeated.
    if (value == "null" || _isRegistered) return;
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->objects) {
        u->objects->add(this);
        _isRegistered = true;
    }
}

void Tutorial::fadeTo(double target) {
    const double step = target > 0 ? 0.1 : -0.1;
    // The task runs again until it returns true, moving a tenth each time: from 0 to 1 takes ten
    // runs. It reads the present opacity on each run, so it goes on from wherever the hint stands.
    _tm->addTask([this, step, target] {
        double a = std::clamp(alpha() + step, 0.0, 1.0);
        // Ten steps of a tenth reach the end exactly, whatever the rounding.
        const bool done = step > 0 ? a >= target - 1e-9 : a <= target + 1e-9;
        // Snaps to the target so that rounding leaves no trace of a hidden hint.
        if (done) a = target;
        setAllAlpha(a);
        return done;
    });
}

void Tutorial::action(Callback callback) {
    (void)callback;
    if (!_isVisible) {
        fadeTo(1);
        // The flag flips when the fade is ordered, not when it ends, so a second action during a
        // fade asks for the opposite one.
        _isVisible = true;
    } else {
        fadeTo(0);
        _isVisible = false;
    }
}

void Tutorial::update() {
    BasicObject::update();
    for (auto& k : _keys)
        if (k) k->update();
}

void Tutorial::render() {
    BasicObject::render();
    if (!exists || !visible) return;
    // Drawn after the picture so that the caps lie on top of it.
    for (auto& k : _keys)
        if (k) k->render();
}

void Tutorial::kill() {
    // Waiting fades hold a pointer to this hint and would go on changing its opacity after its
    // death or in its next use.
    _tm->clear();
    Universe* u = _universe ? _universe : G::universe;
    if (_isRegistered && u && u->objects) u->objects->remove(this);
    // Lets setAlias register the hint again when it is reused.
    _isRegistered = false;
    for (auto& k : _keys)
        if (k) k->free();
    _keys.clear();
    BasicObject::kill();
}
