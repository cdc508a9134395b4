/*
 * Builds the level's logic objects from layout data. One group of builders receives the level and
 * a component instance; the other, for built cells, finds the level through the running world and
 * returns null. In both, the level's keep takes ownership first, and the raw pointer is then used
 * to copy the alias and settings. Where a builder registers the object itself, it does so after
 * the settings, because from then on the world can reach it.
 */
#include "game/invisible/LogicComponents.h"

#include "game/core/Universe.h"
#include "game/effects/DynamicFireEffect.h"
#include "game/effects/Insects.h"
#include "game/effects/StaticEffect.h"
#include "game/invisible/ActionArea.h"
#include "game/invisible/ActionChain.h"
#include "game/invisible/ActionTrigger.h"
#include "game/invisible/EnemyRespawnPoint.h"
#include "game/invisible/ExitTrigger.h"
#include "game/invisible/LockTrigger.h"
#include "game/invisible/PlayerRespawn.h"
#include "game/invisible/PlayerRespawnPoint.h"
#include "game/invisible/SensorJump.h"
#include "game/invisible/SensorMusic.h"
#include "game/invisible/SensorTrigger.h"
#include "game/invisible/StaticTask.h"
#include "game/invisible/SupplyPoint.h"
#include "game/invisible/TeleportTrigger.h"
#include "game/levels/LevelBase.h"
#include "vorrel/helpers/VorData.h"
#include "vorrel/utils/VorCollection.h"

#include <memory>
#include <string>

namespace {
// The layout's alias, when the instance has one; otherwise the class keeps its own.
void aliasFrom(InvisibleObject& o, const ComponentInstance& c) {
    // Without a text alias the one set by the constructor stays, such as
    // "unknownEnemyRespawnPoint" for an enemy spawn point.
    const VorValue v = c.value("alias");
    if (v.isText()) o.setAlias(v.text());
}
// Added to the registry by the reader itself, not through create().
void aliasFrom(InvisibleObject& o, const VorCollection& p) {
    const VorValue v = p.getValue("alias");
    if (v.isText()) o.setAlias(v.text());
}
// The level that keeps what a built cell makes.
LevelBase* runningLevel() {
    // Null without a world or a level, in which case the cell builders make nothing.
    Universe* u = Universe::instance();
    return u ? u->level : nullptr;
}
// Unlike InvisibleObject::create, this does not test whether the object is already registered, so
// it must be called once per object.
void addDirectly(InvisibleObject& o) {
    if (Universe* u = Universe::instance(); u && u->objects) u->objects->add(&o);
}
} // namespace

void LogicComponents::respawn(LevelBase& level, const ComponentInstance& c) {
    auto* r = level.keep(std::make_unique<PlayerRespawn>(c.x, c.y));
    aliasFrom(*r, c);
    r->targetAlias = c.text("targetAlias");
    r->impulse.setPoint(c.number("impulseX"), c.number("impulseY"));
}

void LogicComponents::respawnPoint(LevelBase& level, const ComponentInstance& c) {
    // Only the position is read; an alias in the layout has no effect here.
    level.keep(std::make_unique<PlayerRespawnPoint>(c.x, c.y));
}

void LogicComponents::enemyRespawn(LevelBase& level, const ComponentInstance& c) {
    // The constructor has already registered the point under its default alias, so no create
    // follows and the alias is replaced afterwards.
    auto* p = level.keep(std::make_unique<EnemyRespawnPoint>(c.x, c.y));
    aliasFrom(*p, c);
    p->interval = c.number("interval");
    p->kind = c.text("kind");
    // The conversion drops the fraction: 2.9 gives 2 creatures.
    p->quantity = int32_t(c.number("quantity"));
    p->enableAlert = c.flag("enableAlert");
    p->dir = int32_t(c.number("dir"));
}

void LogicComponents::supply(LevelBase& level, const ComponentInstance& c) {
    aliasFrom(*level.keep(std::make_unique<SupplyPoint>(c.x, c.y)), c);
}

void LogicComponents::creator(LevelBase& level, const ComponentInstance& c) {
    // The maker has to be in place before a creator area attaches its pending actions. Installing
    // it with each creator covers that, since repeated calls return early.
    ActionTrigger::installMaker();
    auto* a = level.keep(std::make_unique<ActionArea>(c.x, c.y, c.width, c.height));
    a->variety = ActionArea::CREATOR;
    aliasFrom(*a, c);
    a->setLockCells(c.flag("lockCells"));
    // Creators bypass create while destructors go through it, so code put in a create override of
    // the area would run for destructors alone.
    addDirectly(*a);
}

void LogicComponents::destructor(LevelBase& level, const ComponentInstance& c) {
    auto* a = level.keep(std::make_unique<ActionArea>(c.x, c.y, c.width, c.height));
    a->variety = ActionArea::DESTRUCTOR;
    aliasFrom(*a, c);
    a->create();
}

void LogicComponents::exit(LevelBase& level, const ComponentInstance& c) {
    // The size has to be right here, because the corners are computed once in the constructor.
    // With a width of 0 no point lies strictly inside, and the hero could not set off the exit.
    auto* e = level.keep(std::make_unique<ExitTrigger>(c.x, c.y, c.width, c.height));
    aliasFrom(*e, c);
    e->levelAlias = c.text("levelAlias");
    e->respawnAlias = c.text("respawnAlias");
    e->useKeyObject = c.flag("useKeyObject");
    // Without useKeyObject this alias is stored but never looked up by the exit.
    e->keyObjectAlias = c.text("keyObjectAlias");
    e->create();
}

void LogicComponents::lock(LevelBase& level, const ComponentInstance& c) {
    auto* l = level.keep(std::make_unique<LockTrigger>(c.x, c.y, c.width, c.height));
    aliasFrom(*l, c);
    // Sets the starting state only; the god mode of rocks is not touched until the first call.
    l->locked = c.flag("locked");
    l->create();
}

void LogicComponents::trigger(LevelBase& level, const ComponentInstance& c) {
    auto* t = level.keep(std::make_unique<SensorTrigger>(c.x, c.y, c.width, c.height));
    aliasFrom(*t, c);
    t->setDelay(c.number("delay"));
    t->targetAlias = c.text("targetAlias");
    t->targetArea = c.text("targetArea");
    t->targetTrigger = c.text("targetTrigger");
    t->targetRespawn = c.text("targetRespawn");
    t->targetSpecialAbility = c.text("targetSpecialAbility");
    t->targetNPC = c.text("targetNPC");
    t->npcNextPoint = c.text("npcNextPoint");
    t->checkAchievement = c.flag("checkAchievement");
    t->active = c.flag("active");
    t->once = c.flag("once");
    // The word is turned into a reaction kind here, and one that is not recognised means the hero
    // only.
    t->reactionFor(c.text("reactionFor"));
    t->deathly = c.flag("deathly");
    t->disableAttack = c.flag("disableAttack");
    // Registered last, so neither an update nor a call by alias can meet a half-configured
    // trigger.
    t->create();
}

void LogicComponents::music(LevelBase& level, const ComponentInstance& c) {
    auto* m = level.keep(std::make_unique<SensorMusic>(c.x, c.y, c.width, c.height));
    aliasFrom(*m, c);
    m->forceSwitch = c.flag("forceSwitch");
    m->transition = c.text("transition");
    m->actionCondition = int32_t(c.number("actionCondition"));
    m->actionTrack = c.text("actionTrack");
    m->normalTrack = c.text("normalTrack");
    m->fadeSpeed = c.number("fadeSpeed");
    m->create();
}

void LogicComponents::actionChain(LevelBase& level, const ComponentInstance& c) {
    auto* a = level.keep(std::make_unique<ActionChain>(c.x, c.y));
    aliasFrom(*a, c);
    a->delay = c.number("delay");
    // Only the name is copied and nothing is looked up, so the target may be built after the
    // chain.
    a->targetAlias = c.text("targetAlias");
    a->makeEffect = c.text("makeEffect");
    a->create();
}

void LogicComponents::taskManager(LevelBase& level, const ComponentInstance& c) {
    auto* t = level.keep(std::make_unique<StaticTask>(c.x, c.y, c.width, c.height));
    aliasFrom(*t, c);
    t->cycle = c.flag("cycle");
    // Slots are numbered from 1: the first pass reads "targetAlias1" with "delay1", the last
    // "targetAlias4" with "delay4". addTask is called for all four, whether or not the layout
    // fills them.
    for (int i = 1; i <= 4; ++i)
        t->addTask(c.text("targetAlias" + std::to_string(i)), c.number("delay" + std::to_string(i)));
    // Enabled after the tasks are added, so the switch acts on a complete list.
    t->setEnable(c.flag("enable"));
    addDirectly(*t);
}

void LogicComponents::jumpArea(LevelBase& level, const ComponentInstance& c) {
    auto* j = level.keep(std::make_unique<SensorJump>(c.x, c.y, c.width, c.height));
    aliasFrom(*j, c);
    // Assigned as a plain number, so a fraction in the layout is not cut off by a conversion in
    // this builder.
    j->delay = c.number("delay");
    addDirectly(*j);
}

void LogicComponents::teleport(LevelBase& level, const ComponentInstance& c) {
    auto* t = level.keep(std::make_unique<TeleportTrigger>(c.x, c.y, c.width, c.height));
    aliasFrom(*t, c);
    // The direction is handed on as the layout's word; this builder does not check it.
    t->activeDir = c.text("activeDir");
    // Level pixels: the section offset is not added.
    t->targetPoint(c.text("targetPoint"));
    t->active = c.flag("active");
    t->once = c.flag("once");
    t->reactionFor(c.text("reactionFor"));
    t->create();
}

// Returns null on success as well, because the level keeps the result and there is no BasicObject
// to hand over. A caller cannot read failure from it.
BasicObject* LogicComponents::insects(const VorData& r, const VorCollection& p) {
    LevelBase* level = runningLevel();
    if (!level) return nullptr;
    auto* i = level->keep(std::make_unique<Insects>(r.x, r.y, r.width, r.height));
    aliasFrom(*i, p);
    i->color = p.getValue("color").text("pink");
    // A missing count gives 1, and a fraction is dropped, so 3.7 gives 3.
    i->count = int32_t(p.getValue("count").number(1));
    i->create();
    return nullptr;
}

BasicObject* LogicComponents::staticEffect(const VorData& r, const VorCollection& p) {
    LevelBase* level = runningLevel();
    if (!level) return nullptr;
    auto* e = level->keep(std::make_unique<StaticEffect>(r.x, r.y, r.width, r.height));
    // Numbers missing from the cell's properties become 0, which leaves velocities, drag and
    // interval at zero.
    auto num = [&p](const char* key) { return p.getValue(key).number(0); };
    aliasFrom(*e, p);
    // Runs while variety, interval and velocities still hold their defaults, so code in setEnabled
    // must not depend on the layout's values.
    e->setEnabled(p.getValue("enabled").boolean(false));
    e->variety = p.getValue("variety").text();
    e->interval = num("interval");
    e->cycle = p.getValue("cycle").boolean(false);
    e->lowerVelocity.setPoint(num("lowerVelocityX"), num("lowerVelocityY"));
    e->upperVelocity.setPoint(num("upperVelocityX"), num("upperVelocityY"));
    e->drag.setPoint(num("dragX"), num("dragY"));
    e->lowerAngularVelocity = num("lowerAngularVelocity");
    e->upperAngularVelocity = num("upperAngularVelocity");
    e->angularDrag = num("angularDrag");
    // The fallback is the word "none", as in the action trigger's default, rather than an empty
    // text.
    e->sound = p.getValue("sound").text("none");
    e->create();
    return nullptr;
}

BasicObject* LogicComponents::fireEffect(const VorData& r, const VorCollection& p) {
    LevelBase* level = runningLevel();
    if (!level) return nullptr;
    // The constructor registers it under a fresh "staticFire" alias; no create().
    auto* f = level->keep(std::make_unique<DynamicFireEffect>(r.x, r.y, r.width, r.height));
    // The effect is already registered, so this renames it in place; without a text alias it keeps
    // the generated one.
    aliasFrom(*f, p);
    f->kind = DynamicFireEffect::kindOf(p.getValue("variety").text());
    f->setEnabled(p.getValue("enabled").boolean(false));
    // A missing lifeTime becomes -1, not 0, so it stays distinct from a stated 0.
    f->timeLife = p.getValue("lifeTime").number(-1);
    return nullptr;
}
