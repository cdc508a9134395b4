/*
 * Carries out one layout action on a body or a joint. The maker given to the level turns a pending
 * action and its joint or body into a registered trigger that the level keeps. A call stamps the
 * world and then queues act behind the delay or runs it at once. act picks the target by kind,
 * plays the effect and the sound, applies the change, calls back and kills the trigger. The stamp
 * has to be taken before act, which gives up when the world's ID differs from it.
 */
#include "game/invisible/ActionTrigger.h"

#include "game/core/Universe.h"
#include "game/effects/EffectExplosion.h"
#include "game/levels/LevelBase.h"
#include "game/objects/BasicObject.h"
#include "game/objects/Rock.h"
#include "vorrel/VorG.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorTaskManager.h"
#include "vorrel/physics/VorBody.h"
#include "vorrel/physics/VorJoint.h"

#include <utility>

uint32_t ActionTrigger::kindOf(const std::string& word) {
    if (word == "destroyBody") return DESTROY_BODY;
    if (word == "destroyJoint") return DESTROY_JOINT;
    if (word == "destroyObject") return DESTROY_OBJECT;
    if (word == "dropRock") return BREAK_ROCK;
    return 0;
}

void ActionTrigger::installMaker() {
    if (LevelBase::actionTriggerMaker) return;
    LevelBase::actionTriggerMaker = [](const LevelBase::PendingAction& a, VorJoint* joint, BasicObject* body) {
        Universe* u = Universe::instance();
        if (!u || !u->level) return;
        ActionTrigger* t = u->level->keep(std::make_unique<ActionTrigger>(a.x, a.y));
        t->setAlias(a.alias);
        t->delay = a.delay;
        t->kind = a.kind;
        t->effect = a.effect;
        t->sound = a.sound;
        t->targetJoint = joint;
        t->targetBody = body;
        // Registration comes last, so the trigger enters the registry with its alias, kind and
        // targets already set.
        t->create();
    };
}

ActionTrigger::ActionTrigger(double px, double py)
    : InvisibleObject(px, py, SIZE, SIZE), _tm(std::make_unique<VorTaskManager>()) {}

ActionTrigger::~ActionTrigger() = default;

void ActionTrigger::action(Callback callback) {
    _callback = std::move(callback);
    stampUniverse();
    // With a delay of 2 the pause is queued ahead of act. With 0 or less, act has already run and
    // killed the trigger when this method returns.
    if (delay > 0) {
        _tm->addPause(delay);
        _tm->addInstantTask([this] { act(); });
    } else {
        act();
    }
}

void ActionTrigger::act() {
    if (!isSameUniverse()) return;
    VorObject* target = nullptr;
    switch (kind) {
    case DESTROY_BODY: target = targetBody; break;
    // A body of another class, or none, leaves the target null: effect, sound and change are
    // skipped, but the callback and the kill still follow.
    case DESTROY_OBJECT: target = dynamic_cast<BasicObject*>(targetBody); break;
    case BREAK_ROCK: target = dynamic_cast<Rock*>(targetBody); break;
    case DESTROY_JOINT: target = targetJoint; break;
    default: break;
    }
    if (target) {
        if (effect != "none") {
            // The effect name comes from the layout: an unknown one is reported, not thrown.
            if (EffectExplosion::info(effect)) {
                VorPoint start(0, 1);
                EffectExplosion::make(effect, target->x, target->y, 0, 1, &start);
            } else {
                VorG::log("ActionTrigger " + _alias + ": unknown effect \"" + effect + "\".", 2);
            }
        }
        if (sound != "none" && VorG::sound) VorG::sound->play(sound, target);
        switch (kind) {
        case DESTROY_BODY: targetBody->kill(); break;
        // The static casts here and for the rock rely on the dynamic casts of the first switch,
        // made for the same kind.
        case DESTROY_OBJECT: static_cast<BasicObject*>(target)->makeDeadBody(); break;
        case BREAK_ROCK: static_cast<Rock*>(target)->setCanMove(true); break;
        case DESTROY_JOINT:
            if (Universe* u = world(); u && u->joints) u->joints->kill(targetJoint);
            break;
        default: break;
        }
    }
    // The callback is moved out and the member emptied before it runs, so a callback that reaches
    // this trigger again does not find itself still stored.
    Callback done = std::move(_callback);
    _callback = nullptr;
    if (done) done();
    kill();
}

void ActionTrigger::kill() {
    // A queued act captures this trigger, so the queue is emptied before the trigger leaves the
    // registry.
    _tm->clear();
    InvisibleObject::kill();
}
