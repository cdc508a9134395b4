/*
 * Holds the vocabulary that turns a layout's named components into game objects, and the functions
 * that read their parameters. ComponentInstance wraps a clip child, moves it by the offset and
 * parses each parameter by its declared type. From there two paths part: scan and pending rows
 * hand the instance to a function working on the level, while stored rows have properties() pack
 * the values for a record, from which ofRecord() later finds the row and its maker builds the
 * object. The parameter names in a row and the keys its maker reads have to match.
 */
#include "game/levels/ComponentKinds.h"

#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "game/invisible/LogicComponents.h"
#include "game/invisible/Script.h"
#include "game/levels/LevelBase.h"
#include "game/levels/WorldComponents.h"
#include "game/objects/BackDoor.h"
#include "game/objects/Button.h"
#include "game/objects/OpeningPlatform.h"
#include "game/objects/StaticFog.h"
#include "game/objects/StaticLight.h"
#include "game/objects/WireConnection.h"
#include "game/objects/Barrel.h"
#include "game/objects/BoxBig.h"
#include "game/objects/BoxSmall.h"
#include "game/objects/Bridge.h"
#include "game/objects/CameraAnchor.h"
#include "game/objects/Car.h"
#include "game/objects/Cart.h"
#include "game/objects/Corpse.h"
#include "game/objects/DrillingRig.h"
#include "game/objects/BasicNpc.h"
#include "game/objects/EnemyBarnacle.h"
#include "game/objects/EnemyFina.h"
#include "game/objects/EnemyHulk.h"
#include "game/objects/EnemyMutant.h"
#include "game/objects/EnemyRobot.h"
#include "game/objects/EnemyRobotShooter.h"
#include "game/objects/EnemyBiobot.h"
#include "game/objects/EnemyWolfBoss.h"
#include "game/objects/EnemyDriver.h"
#include "game/objects/EnemyEvilProfessor.h"
#include "game/objects/EnemyMinner.h"
#include "game/objects/EnemyProfessor.h"
#include "game/objects/EnemyRobobotBoss.h"
#include "game/objects/EnemySkeleton.h"
#include "game/objects/EnemySpider.h"
#include "game/objects/EnemySpiderMini.h"
#include "game/objects/EnemySpiderBoss.h"
#include "game/objects/EnemySpiderShooter.h"
#include "game/objects/EnemyZombie.h"
#include "game/objects/EnemyZombieBomb.h"
#include "game/objects/FogOfWar.h"
#include "game/objects/Gear.h"
#include "game/objects/Ground.h"
#include "game/objects/Rock.h"
#include "game/objects/Rope.h"
#include "game/objects/Transporter.h"
#include "game/objects/WayPoint.h"
#include "game/objects/SoftWheel.h"
#include "game/objects/Truck.h"
#include "game/objects/SpaceShip.h"
#include "game/objects/TimeMachine.h"
#include "game/objects/TimeMachineCargo.h"
#include "game/objects/Trolley.h"
#include "game/objects/Trailer.h"
#include "game/objects/Wall.h"
#include "game/objects/Wood.h"
#include "runtime/ClipChild.h"
#include "runtime/Log.h"
#include "vorrel/VorG.h"
#include "vorrel/helpers/VorData.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {
// Short names for the types, so that a row can read {"delay", REAL, 0}. value() parses by this
// type: TEXT as it stands, FLAG from four spellings, INT and REAL through strtod.
constexpr ComponentParam::Type TEXT = ComponentParam::TEXT;
constexpr ComponentParam::Type FLAG = ComponentParam::FLAG;
constexpr ComponentParam::Type INT = ComponentParam::INT;
constexpr ComponentParam::Type REAL = ComponentParam::REAL;

// These three readers serve the record makers. For a declared parameter with a fallback,
// properties() has already put that fallback in the record, so the one passed here should equal
// it; the two are written separately and a change to one needs the other.
std::string text(const VorCollection& p, const std::string& key, const std::string& fallback = "") {
    return p.getValue(key).text(fallback);
}
double number(const VorCollection& p, const std::string& key, double fallback = 0) {
    return p.getValue(key).number(fallback);
}
bool flag(const VorCollection& p, const std::string& key, bool fallback = false) {
    return p.getValue(key).boolean(fallback);
}

// --- Named bodies (filed by the builder from their names) ---
BasicObject* makeWoodBody(const VorData& r, const VorCollection& p) {
    // The variety is read as a double and cast to the unsigned type the class takes; without the
    // property it is 0.
    return Wood::make(uint32_t(number(p, "variety")), r.x, r.y, r.rotation, flag(p, "weak"));
}
BasicObject* makeRockBody(const VorData& r, const VorCollection& p) {
    return Rock::make(uint32_t(number(p, "variety")), r.x, r.y, r.rotation);
}
BasicObject* makeBridgeBody(const VorData& r, const VorCollection& p) {
    return Bridge::make(uint32_t(number(p, "variety")), r.x, r.y, r.rotation);
}
BasicObject* makeCorpseBody(const VorData& r, const VorCollection& p) {
    return Corpse::make(uint32_t(number(p, "variety")), r.x, r.y, r.rotation);
}
BasicObject* makeGroundBody(const VorData& r, const VorCollection& p) {
    // Unlike the other named bodies, the ground takes the record's width and height, and it names
    // RECT as the variety when none is given.
    return Ground::make(uint32_t(number(p, "variety", Ground::RECT)), r.x, r.y, r.width, r.height,
                        r.rotation);
}

// --- World objects ---
BasicObject* makeBoxBig(const VorData& r, const VorCollection&) {
    return BoxBig::make(r.x, r.y, r.rotation);
}
// The layout's alias, facing and angle of a car are not applied: it stands level, facing right.
BasicObject* makeCar(const VorData& r, const VorCollection&) {
    return Car::make(r.x, r.y);
}
// The trolley is kept for the layout's joints; the rig is not. The rig's band is in level
// pixels as the layout gives it.
BasicObject* makeTrolley(const VorData& r, const VorCollection& p) {
    Trolley* t = Trolley::make(r.x, r.y, 1, r.rotation);
    t->setAlias(text(p, "alias"));
    // Both fallbacks repeat those of the Trolley_com row, so a trolley without settings runs with
    // the class's own maximum speed and torque.
    t->maxSpeed = number(p, "maxSpeed", Trolley::MAX_SPEED);
    t->maxTorque = number(p, "maxTorque", Trolley::MAX_TORQUE);
    return t;
}
BasicObject* makeDrillingRig(const VorData& r, const VorCollection& p) {
    DrillingRig* d = DrillingRig::make(r.x, r.y, 1, r.rotation);
    d->setAlias(text(p, "alias"));
    d->enableLimit = flag(p, "enableLimit");
    d->lowerLimit = number(p, "lowerLimit");
    d->upperLimit = number(p, "upperLimit");
    // The rig has been made by now; the null result tells the caller that there is no body to keep
    // for joints.
    return nullptr;
}
BasicObject* makeBoxSmall(const VorData& r, const VorCollection&) {
    return BoxSmall::make(r.x, r.y, r.rotation);
}
// Returns a maker with the variety built in, one for each barrel row. The closure keeps the
// pointer and not a copy of the text, so pass a string that lives as long as the table.
ComponentKind::Make makeBarrel(const char* variety) {
    return [variety](const VorData& r, const VorCollection& p) -> BasicObject* {
        Barrel* b = Barrel::make(variety, r.x, r.y, r.rotation);
        if (!b) return nullptr;
        // When the record has no alias key the call is skipped, so the alias set by the class
        // stands. Other makers below use the same test.
        if (p.containsKey("alias")) b->setAlias(text(p, "alias"));
        return b;
    };
}
BasicObject* makeRope(const VorData& r, const VorCollection& p) {
    // Only the exact wire word makes a wire: an unset or unknown variety falls to the rope. The
    // constant is passed on, not the layout's own text.
    return Rope::make(text(p, "variety", Rope::ROPE) == Rope::WIRE ? Rope::WIRE : Rope::ROPE, r.x, r.y,
                      r.rotation, number(p, "weight"));
}
BasicObject* makeGear(const VorData& r, const VorCollection& p) {
    const std::string v = text(p, "variety");
    // Turns the word into the class's number: "middle" gives 2, "small" gives 3, and anything
    // else, an empty text included, gives 1.
    const uint32_t variety = v == "middle" ? 2 : v == "small" ? 3 : 1;
    // The result of make() is not kept: the row has no joint rectangle, and the caller gets null.
    Gear::make(variety, r.x, r.y, number(p, "motorSpeed"), flag(p, "weakJoint"), flag(p, "rusty"));
    return nullptr;
}
BasicObject* makeFogOfWar(const VorData& r, const VorCollection& p) {
    FogOfWar* f = FogOfWar::make(r.x, r.y, r.width, r.height, r.rotation);
    // make() may give no object, and then there is nothing to set up. The normal end returns null
    // as well, so the caller cannot tell the two apart.
    if (!f) return nullptr;
    if (p.containsKey("alias")) f->setAlias(text(p, "alias"));
    f->delay = number(p, "delay");
    return nullptr;
}
BasicObject* makeWall(const VorData& r, const VorCollection& p) {
    Wall* w = Wall::make(r.x, r.y, r.width, r.height, r.rotation);
    if (!w) return nullptr;
    if (p.containsKey("alias")) w->setAlias(text(p, "alias"));
    // An unset target becomes the word "null", by which this vocabulary marks that nobody is
    // called.
    w->targetAlias = text(p, "targetAlias", "null");
    w->delay = number(p, "delay");
    w->setCreated(flag(p, "created"));
    w->once = flag(p, "once");
    return nullptr;
}
// --- Wagons: the cart keeps the instance's mirror, the trailer is always unmirrored ---
BasicObject* makeCart(const VorData& r, const VorCollection&) {
    // Only the sign of the scale is used: 0.5 and 1 both give 1, while -2 gives -1.
    Cart::make(r.x, r.y, r.rotation, r.scaleX < 0 ? -1 : 1);
    return nullptr;
}
BasicObject* makeTrailer(const VorData& r, const VorCollection&) {
    return Trailer::make(r.x, r.y, r.rotation, 1);
}
// --- The truck, always made level and unmirrored, and a free soft tyre ---
BasicObject* makeTruck(const VorData& r, const VorCollection& p) {
    // The truck is returned and its row asks for a joint rectangle, so layout joints can hold it;
    // the soft wheel below does neither.
    Truck* t = Truck::make(r.x, r.y);
    if (p.containsKey("alias")) t->setAlias(text(p, "alias"));
    // A layout that says nothing leaves the truck usable; the row's fallback is true as well.
    t->setCanUse(flag(p, "canUse", true));
    return t;
}
BasicObject* makeSoftWheel(const VorData& r, const VorCollection&) {
    SoftWheel::make(r.x, r.y);
    return nullptr;
}

// --- The time machine, its capsule and the spaceship ---
const std::vector<ComponentParam> TIME_MACHINE = {{"alias"},
                                                  {"activated", FLAG, false},
                                                  {"canEnter", FLAG, false},
                                                  {"levelAlias", TEXT, "null"},
                                                  {"respawnAlias", TEXT, "null"}};
BasicObject* makeTimeMachine(const VorData& r, const VorCollection& p) {
    // The activated flag goes into make() itself, while the other settings are applied to the
    // finished machine.
    TimeMachine* m = TimeMachine::make(flag(p, "activated"), r.x, r.y);
    if (p.containsKey("alias")) m->setAlias(text(p, "alias"));
    m->setCanEnter(flag(p, "canEnter"));
    m->levelAlias = text(p, "levelAlias", "null");
    m->respawnAlias = text(p, "respawnAlias", "null");
    return nullptr;
}
// A capsule placed damaged takes the damage as one blow, at once.
BasicObject* makeTimeMachineCargo(const VorData& r, const VorCollection& p) {
    TimeMachineCargo* c = TimeMachineCargo::make(r.x, r.y, r.rotation);
    if (p.containsKey("alias")) c->setAlias(text(p, "alias"));
    const double initialDamage = number(p, "initialDamage");
    // Zero or a negative amount gives no blow, so a capsule without the setting, whose fallback is
    // 0, takes none. The alias is set first, so anything the blow sets off already finds it.
    if (initialDamage > 0) c->blow(VorPoint(0, 0), VorPoint(0, 0), initialDamage);
    return c;
}
BasicObject* makeSpaceShip(const VorData& r, const VorCollection& p) {
    // The ship and its door share one class and differ by the variety passed. The ship is kept
    // from joints by the null result, while the door below is returned; the door comes from
    // bodyMaker(), not from a row.
    SpaceShip* s = SpaceShip::make(SpaceShip::SHIP, r.x, r.y, r.rotation);
    if (p.containsKey("alias")) s->setAlias(text(p, "alias"));
    return nullptr;
}
BasicObject* makeSpaceShipDoorBody(const VorData& r, const VorCollection&) {
    return SpaceShip::make(SpaceShip::DOOR, r.x, r.y, r.rotation);
}

void scanCameraAnchor(LevelBase&, const ComponentInstance& c) {
    CameraAnchor* a = CameraAnchor::make(c.x, c.y);
    // Reading the value first tells an unset alias from a given one: unset, it is an empty
    // VorValue, which is no text, and the anchor then keeps its own alias.
    if (a && c.value("alias").isText()) a->setAlias(c.text("alias"));
}

// A node of the characters' way graph, linked to its neighbours within the radius when the
// level's scan ends.
ComponentKind::Scan scanWayPoint(double linkRadius) {
    // The radius is the one difference between the two way point rows, 120 for WayPoint_com and 60
    // for WayPointSmall_com. It is captured when the table is built.
    return [linkRadius](LevelBase&, const ComponentInstance& c) {
        // The alias goes straight into make() instead of setAlias(), and is "null" when the layout
        // gives none, so there is no test for an unset one.
        WayPoint* w = WayPoint::make(c.text("alias"), c.x, c.y);
        if (!w) return;
        // The radius has to be set during the scan, because the linking at its end depends on it.
        w->linkRadius = linkRadius;
        w->applyLeftProp(c.text("toLeft"));
        w->applyRightProp(c.text("toRight"));
        w->actionAlias = c.text("actionAlias");
        w->attackAlias = c.text("attackAlias");
        w->holdTime = c.number("holdTime");
        w->nextWayPoint = c.text("nextWayPoint");
    };
}
// Both way point rows share this list. Each name must match a key read in scanWayPoint(), and an
// instance without toLeft or toRight passes an empty text to the two apply calls.
const std::vector<ComponentParam> WAY_POINT = {
    {"alias", TEXT, "null"},       {"toLeft", TEXT, ""},        {"toRight", TEXT, ""},
    {"actionAlias", TEXT, "null"}, {"attackAlias", TEXT, "null"}, {"holdTime", REAL, 0},
    {"nextWayPoint", TEXT, "null"}};

BasicObject* makeTransporter(const VorData& r, const VorCollection& p) {
    Transporter* t = Transporter::make(r.x, r.y, r.width, r.height, r.rotation);
    if (!t) return nullptr;
    // The extra isText() test skips an alias property that exists but holds no text, which would
    // otherwise be set as an empty alias.
    if (p.containsKey("alias") && p.getValue("alias").isText()) t->setAlias(text(p, "alias"));
    t->targetAlias = text(p, "targetAlias", "null");
    t->delay = number(p, "delay");
    t->enabled = flag(p, "enabled");
    // The two parts of the movement are read as separate properties, each 0 when unset, so giving
    // one alone sets a movement along one axis.
    t->setMovement(number(p, "movementX"), number(p, "movementY"));
    return nullptr;
}

// --- Level logic ---
void scanScript(LevelBase& level, const ComponentInstance& c) {
    // keep() takes the ownership and gives back a plain pointer for the setup; the level holds the
    // script until it is cleared.
    Script* s = level.keep(std::make_unique<Script>(c.x, c.y, c.width, c.height));
    if (c.value("alias").isText()) s->setAlias(c.text("alias"));
    s->scriptName = c.text("scriptName");
    // Comes last: create() registers the script, so its alias and scene name have to be in place
    // by then.
    s->create();
}

// --- Creatures: made facing left at the record's centre, then the creator's fields ---
const std::vector<ComponentParam> CREATURE = {
    {"alias"}, {"enableLimit", FLAG, false}, {"lowerLimit", REAL, 0, true}, {"upperLimit", REAL, 0, true}};
// The true at the end marks a limit as shifted: value() adds the offset's x to it. With an offset
// of 1000 a lowerLimit of 200 becomes 1200, while an unset one stays at the bare fallback 0.
const std::vector<ComponentParam> MUTANT = {{"alias"},
                                            {"allowAttack", FLAG, true},
                                            {"attackDir", REAL, 1},
                                            {"enableLimit", FLAG, false},
                                            {"lowerLimit", REAL, 0, true},
                                            {"upperLimit", REAL, 0, true}};
// No limits here: makeFina() reads none, and a limit given in the layout would not reach the
// record.
const std::vector<ComponentParam> FINA = {
    {"alias"}, {"allowAttack", FLAG, true}, {"attackDir", REAL, 1}, {"showHealthBar", FLAG, true}};
// CREATURE with the attack direction added. Rows using it pair with makers that pass true to
// placeCreature().
const std::vector<ComponentParam> CREATURE_ATTACK = {{"alias"},
                                                     {"attackDir", REAL, 1},
                                                     {"enableLimit", FLAG, false},
                                                     {"lowerLimit", REAL, 0, true},
                                                     {"upperLimit", REAL, 0, true}};

// Shared last step of the simple creature makers. It accepts null, so a make() that gives no
// creature needs no test by the caller. Without withAttackDir the field keeps its class's value
// instead of being set to 1. The limits are written even when enableLimit is false.
void placeCreature(BasicEnemy* e, const VorCollection& p, bool withAttackDir) {
    if (!e) return;
    if (p.containsKey("alias")) e->setAlias(text(p, "alias"));
    if (withAttackDir) e->attackDir = number(p, "attackDir", 1);
    e->enableLimit = flag(p, "enableLimit");
    e->lowerLimit = number(p, "lowerLimit");
    e->upperLimit = number(p, "upperLimit");
}
// One maker for two rows: Zombie_com passes false and ZombieArmor_com true. The literal 1 is the
// facing, left, which has to be written out because the helmet follows it.
ComponentKind::Make makeZombie(bool helmet) {
    return [helmet](const VorData& r, const VorCollection& p) -> BasicObject* {
        placeCreature(EnemyZombie::make(r.x, r.y, 1, helmet), p, false);
        return nullptr;
    };
}
BasicObject* makeZombieBomb(const VorData& r, const VorCollection& p) {
    placeCreature(EnemyZombieBomb::make(r.x, r.y), p, false);
    return nullptr;
}
BasicObject* makeHulk(const VorData& r, const VorCollection& p) {
    // Hulk_com declares attackDir, so true is passed here; the zombie bomb's row has no such
    // parameter and gets false.
    placeCreature(EnemyHulk::make(r.x, r.y), p, true);
    return nullptr;
}
// Gives each skeleton row its own maker; the variety is captured by value, so it outlasts the
// building of the table.
ComponentKind::Make makeSkeleton(uint32_t variety) {
    return [variety](const VorData& r, const VorCollection& p) -> BasicObject* {
        placeCreature(EnemySkeleton::make(variety, r.x, r.y), p, true);
        return nullptr;
    };
}

BasicObject* makeSpider(const VorData& r, const VorCollection& p) {
    placeCreature(EnemySpider::make(r.x, r.y), p, true);
    return nullptr;
}
BasicObject* makeSpiderShooter(const VorData& r, const VorCollection& p) {
    // False although the plain spider passes true: this row uses CREATURE, which has no attackDir
    // to read.
    placeCreature(EnemySpiderShooter::make(r.x, r.y), p, false);
    return nullptr;
}
BasicObject* makeSpiderMini(const VorData& r, const VorCollection& p) {
    placeCreature(EnemySpiderMini::make(r.x, r.y), p, false);
    return nullptr;
}
// The spider boss: its alias, its three supply points in order (unset or "null" ones left
// out) and what its death calls.
const std::vector<ComponentParam> SPIDER_BOSS = {{"alias"},
                                                 {"supplyRespawn1", TEXT, "null"},
                                                 {"supplyRespawn2", TEXT, "null"},
                                                 {"supplyRespawn3", TEXT, "null"},
                                                 {"targetAlias", TEXT, "null"},
                                                 {"targetTrigger", TEXT, "null"}};
BasicObject* makeSpiderBoss(const VorData& r, const VorCollection& p) {
    EnemySpiderBoss* b = EnemySpiderBoss::make(r.x, r.y);
    if (p.containsKey("alias")) b->setAlias(text(p, "alias"));
    // The keys are visited in a fixed order so that the boss gets its points in the order of their
    // numbers. An unset one is passed on as "null", with no test here.
    for (const char* key : {"supplyRespawn1", "supplyRespawn2", "supplyRespawn3"})
        b->addSupplyRespawn(text(p, key, "null"));
    b->targetAlias = text(p, "targetAlias", "null");
    b->targetTrigger = text(p, "targetTrigger", "null");
    return nullptr;
}
// Fire is allowed unless the instance says otherwise.
BasicObject* makeMutant(const VorData& r, const VorCollection& p) {
    // Sets the same fields as placeCreature() does with its flag true, plus allowAttack, so a
    // change to the common fields has to be made in both places.
    EnemyMutant* m = EnemyMutant::make(r.x, r.y);
    if (p.containsKey("alias")) m->setAlias(text(p, "alias"));
    m->allowAttack = flag(p, "allowAttack", true);
    m->attackDir = number(p, "attackDir", 1);
    m->enableLimit = flag(p, "enableLimit");
    m->lowerLimit = number(p, "lowerLimit");
    m->upperLimit = number(p, "upperLimit");
    return nullptr;
}
// The companion: her layout parameters in this order after her make.
BasicObject* makeFina(const VorData& r, const VorCollection& p) {
    EnemyFina* f = EnemyFina::make(r.x, r.y);
    if (p.containsKey("alias")) f->setAlias(text(p, "alias"));
    f->allowAttack = flag(p, "allowAttack", true);
    f->attackDir = number(p, "attackDir", 1);
    // The bar is shown when the instance says nothing, as the row's fallback is true too.
    f->setShowHealthBar(flag(p, "showHealthBar", true));
    return nullptr;
}
// A walker of the variety, then its alias.
ComponentKind::Make makeNpc(uint32_t variety) {
    // FINA and DAD share this maker and differ by the variety alone. The instance's mirror is not
    // passed on to make().
    return [variety](const VorData& r, const VorCollection& p) -> BasicObject* {
        BasicNpc* n = BasicNpc::make(variety, r.x, r.y);
        if (p.containsKey("alias")) n->setAlias(text(p, "alias"));
        return nullptr;
    };
}
// Robots: the spade robot may always drop its tool and calls nobody; the pick robot reads
// both (true and "null" when unset).
const std::vector<ComponentParam> ROBOT_PICK = {{"alias"},
                                                {"attackDir", REAL, 1},
                                                {"enableLimit", FLAG, false},
                                                {"lowerLimit", REAL, 0, true},
                                                {"upperLimit", REAL, 0, true},
                                                {"allowDropWeapon", FLAG, true},
                                                {"targetAlias", TEXT, "null"}};
// Both robot rows go through here. The common fields are set for either by placeCreature(), and
// the two extra ones for the PICK variety alone, because the spade row's CREATURE_ATTACK list does
// not declare them.
ComponentKind::Make makeRobot(uint32_t variety) {
    return [variety](const VorData& r, const VorCollection& p) -> BasicObject* {
        EnemyRobot* robot = EnemyRobot::make(variety, r.x, r.y);
        placeCreature(robot, p, true);
        if (variety == EnemyRobot::PICK) {
            robot->allowDropWeapon = flag(p, "allowDropWeapon", true);
            robot->targetAlias = text(p, "targetAlias", "null");
        }
        return nullptr;
    };
}
// Bystanders face the instance's horizontal scale.
template <class T> BasicObject* makeBystander(const VorData& r, const VorCollection& p) {
    // One template serves the professor, the minner and the driver, since their make() functions
    // take the same arguments. A scale of -1.5 gives -1 and 0.8 gives 1; the size of the scale is
    // dropped.
    BasicEnemy* b = T::make(r.x, r.y, r.scaleX < 0 ? -1 : 1);
    if (b && p.containsKey("alias")) b->setAlias(text(p, "alias"));
    return nullptr;
}
const std::vector<ComponentParam> BYSTANDER = {{"alias"}};
// The biobots: the advanced one reads its direction from "attackDit".
const std::vector<ComponentParam> BIOBOT = {{"alias"}, {"allowAttack", FLAG, true}, {"attackDir", REAL, 1}};
// The odd key is part of the data: this list, the string given to makeBiobot() in the
// BiobotAdvanced_com row and the layout have to spell it alike, or the direction falls back to 1.
const std::vector<ComponentParam> BIOBOT_ADVANCED = {{"alias"}, {"allowAttack", FLAG, true}, {"attackDit", REAL, 1}};
// The key is kept as a pointer, which the table satisfies with string literals. Apart from the key
// the two biobots are made in the same way.
ComponentKind::Make makeBiobot(const char* dirKey) {
    return [dirKey](const VorData& r, const VorCollection& p) -> BasicObject* {
        EnemyBiobot* b = EnemyBiobot::make(r.x, r.y);
        if (p.containsKey("alias")) b->setAlias(text(p, "alias"));
        b->allowAttack = flag(p, "allowAttack", true);
        b->attackDir = number(p, dirKey, 1);
        return nullptr;
    };
}
// The armed professor faces right; fire is allowed unless the instance says otherwise.
const std::vector<ComponentParam> PROFESSOR_EVIL = {{"alias"}, {"attackDir", REAL, 1}, {"allowAttack", FLAG, true}};
BasicObject* makeEvilProfessor(const VorData& r, const VorCollection& p) {
    // The facing is passed as -1 whatever the instance's mirror. attackDir is a separate setting
    // and is 1 when unset.
    EnemyEvilProfessor* e = EnemyEvilProfessor::make(r.x, r.y, -1);
    if (p.containsKey("alias")) e->setAlias(text(p, "alias"));
    e->attackDir = number(p, "attackDir", 1);
    e->allowAttack = flag(p, "allowAttack", true);
    return nullptr;
}
// The robot boss faces right; its death target and two enemy respawn aliases call nobody when
// unset, and it shows the "BOSS" bar unless the instance says otherwise.
const std::vector<ComponentParam> ROBOBOT = {{"alias"},
                                             {"attackDir", REAL, 1},
                                             {"targetAlias", TEXT, "null"},
                                             {"enemyRespawn1", TEXT, "null"},
                                             {"enemyRespawn2", TEXT, "null"},
                                             {"showHealthBar", FLAG, true}};
BasicObject* makeRobobotBoss(const VorData& r, const VorCollection& p) {
    // Facing is fixed by the -1 and attackDir is read apart from it, so changing one does not turn
    // the other.
    EnemyRobobotBoss* b = EnemyRobobotBoss::make(r.x, r.y, -1);
    if (p.containsKey("alias")) b->setAlias(text(p, "alias"));
    b->attackDir = number(p, "attackDir", 1);
    b->targetAlias = text(p, "targetAlias", "null");
    b->enemyRespawn1 = text(p, "enemyRespawn1", "null");
    b->enemyRespawn2 = text(p, "enemyRespawn2", "null");
    b->setShowHealthBar(flag(p, "showHealthBar", true));
    return nullptr;
}
// The gun robot also takes the instance's attackDir (1 when unset).
BasicObject* makeRobotShooter(const VorData& r, const VorCollection& p) {
    // The row uses CREATURE_ATTACK, so placeCreature() finds each key it reads declared there.
    placeCreature(EnemyRobotShooter::make(r.x, r.y), p, true);
    return nullptr;
}
// The barnacle takes no parameter: an alias on its instance is never applied.
BasicObject* makeBarnacle(const VorData& r, const VorCollection&) {
    EnemyBarnacle::make(r.x, r.y);
    return nullptr;
}

// The wolf boss: always a new one facing left, then its alias, waking direction and the two
// aliases its death calls ("null" when unset).
const std::vector<ComponentParam> WOLF_BOSS = {
    {"alias"}, {"attackDir", REAL, 1}, {"targetAlias", TEXT, "null"}, {"targetTrigger", TEXT, "null"}};
// Sets no limits: the row does not declare them, so the boss is left with its class's values.
BasicObject* makeWolfBoss(const VorData& r, const VorCollection& p) {
    EnemyWolfBoss* w = EnemyWolfBoss::make(r.x, r.y);
    if (p.containsKey("alias")) w->setAlias(text(p, "alias"));
    w->attackDir = number(p, "attackDir", 1);
    w->targetAlias = text(p, "targetAlias", "null");
    w->targetTrigger = text(p, "targetTrigger", "null");
    return nullptr;
}

// --- Pending joints and actions ---
void scanJoint(LevelBase& level, const ComponentInstance& c) {
    const std::string v = c.text("variety");
    // Zero stands for "no match", which works as long as each of the level's joint constants is
    // non-zero.
    uint32_t kind = 0;
    if (v == "basic")
        kind = LevelBase::JOINT_BASIC;
    else if (v == "static")
        kind = LevelBase::JOINT_STATIC;
    else if (v == "strong")
        kind = LevelBase::JOINT_STRONG;
    else if (v == "weak")
        kind = LevelBase::JOINT_WEAK;
    else if (v == "superWeak")
        kind = LevelBase::JOINT_SUPER_WEAK;
    if (!kind) return; // another variety records nothing; the child is consumed all the same
    LevelBase::PendingJoint j;
    j.variety = kind;
    // The point is in level pixels: the instance has already added the offset to the child's
    // place.
    j.point.setPoint(c.x, c.y);
    j.effect = c.text("effect");
    j.sound = c.text("sound");
    level.addPendingJoint(j);
}
void scanAction(LevelBase& level, const ComponentInstance& c) {
    // An action word outside the four below is recorded all the same, with the kind that
    // PendingAction starts with; scanJoint() drops its unknown words instead.
    const std::string a = c.text("action");
    LevelBase::PendingAction p;
    if (a == "destroyBody")
        p.kind = LevelBase::ACTION_DESTROY_BODY;
    else if (a == "destroyJoint")
        p.kind = LevelBase::ACTION_DESTROY_JOINT;
    else if (a == "destroyObject")
        p.kind = LevelBase::ACTION_DESTROY_OBJECT;
    else if (a == "dropRock")
        p.kind = LevelBase::ACTION_BREAK_ROCK;
    // Both the alias and the place are recorded; no choice between them is made here.
    p.alias = c.text("alias");
    p.delay = c.number("delay");
    p.effect = c.text("effect");
    p.sound = c.text("sound");
    p.x = c.x;
    p.y = c.y;
    level.addPendingAction(p);
}
} // namespace

// The vocabulary in test order. A row: number, name, way, kind tag of the record, the
// parameters ({name, type = TEXT, fallback = unset, shifted = false}), joint rectangle,
// the scan maker (SCAN, PENDING), the record maker (STORED).
const std::vector<ComponentKind>& ComponentKinds::all() {
    // Built at the first call and constant from then on. The entries are filled by position: a
    // scan or pending row stops after its scan maker, while a stored row has to write nullptr in
    // that place to reach the record maker. The shared parameter lists are copied in, so they must
    // be initialised before the first call.
    static const std::vector<ComponentKind> kinds = {
        {1,
         "Respawn_com",
         ComponentKind::SCAN,
         0,
         {{"alias"}, {"targetAlias", TEXT, "null"}, {"impulseX", REAL, 0}, {"impulseY", REAL, 0}},
         false,
         LogicComponents::respawn},
        {2, "RespawnPoint_com", ComponentKind::SCAN, 0, {}, false, LogicComponents::respawnPoint},
        {3,
         "EnemyRespawn_com",
         ComponentKind::SCAN,
         0,
         {{"alias"},
          {"interval", REAL, 0},
          {"kind", TEXT, ""},
          {"quantity", INT, 0},
          {"enableAlert", FLAG, false},
          {"dir", INT, 1}},
         false,
         LogicComponents::enemyRespawn},
        {4, "Supply_com", ComponentKind::SCAN, 0, {{"alias"}}, false, LogicComponents::supply},
        {5, "BoxBig_com", ComponentKind::STORED, Kind::BOX_BIG, {}, true, nullptr, makeBoxBig},
        {6, "BoxSmall_com", ComponentKind::STORED, Kind::BOX_SMALL, {}, true, nullptr, makeBoxSmall},
        {7,
         "Barrel_com",
         ComponentKind::STORED,
         Kind::BARREL,
         {{"alias"}},
         true,
         nullptr,
         makeBarrel(Barrel::BASIC)},
        {8,
         "BarrelFuel_com",
         ComponentKind::STORED,
         Kind::BARREL,
         {{"alias"}, {"damage", REAL, 3}},
         true,
         nullptr,
         makeBarrel(Barrel::FUEL)},
        {9, "Bag_com", ComponentKind::STORED, Kind::BAG, {}, true, nullptr, WorldComponents::bag},
        {10,
         "Rope_com",
         ComponentKind::STORED,
         Kind::ROPE,
         {{"variety", TEXT, "rope"}, {"weight", REAL}, {"targetAlias"}},
         true,
         nullptr,
         makeRope},
        {11,
         "Gear_com",
         ComponentKind::STORED,
         Kind::GEAR,
         {{"variety"}, {"motorSpeed", REAL, 0}, {"weakJoint", FLAG, false}, {"rusty", FLAG, false}},
         false,
         nullptr,
         makeGear},
        {12, "Chest_com", ComponentKind::STORED, Kind::CHEST, WorldComponents::CHEST, false, nullptr, WorldComponents::chest},
        {13, "Locker_com", ComponentKind::STORED, Kind::LOCKER, WorldComponents::LOCKER, false, nullptr,
         WorldComponents::locker},
        {14, "ShopTerminal_com", ComponentKind::STORED, Kind::SHOP_TERMINAL, WorldComponents::SHOP_TERMINAL, false, nullptr,
         WorldComponents::shopTerminal},
        {15, "ShopStorage_com", ComponentKind::STORED, Kind::SHOP_STORAGE, WorldComponents::SHOP_STORAGE, false, nullptr,
         WorldComponents::shopStorage},
        {16, "BackDoor1_com", ComponentKind::STORED, Kind::BACK_DOOR, WorldComponents::BACK_DOOR, false, nullptr,
         WorldComponents::backDoor(BackDoor::BACK_DOOR1)},
        {17, "BackDoor2_com", ComponentKind::STORED, Kind::BACK_DOOR, WorldComponents::BACK_DOOR, false, nullptr,
         WorldComponents::backDoor(BackDoor::BACK_DOOR2)},
        {18, "Flasher_com", ComponentKind::STORED, Kind::FLASHER, WorldComponents::FLASHER, false, nullptr,
         WorldComponents::flasher},
        {19, "TimeMachine_com", ComponentKind::STORED, Kind::TIME_MACHINE, TIME_MACHINE, false, nullptr,
         makeTimeMachine},
        {20,
         "TimeMachineCargo_com",
         ComponentKind::STORED,
         Kind::TIME_MACHINE_CARGO,
         {{"alias"}, {"initialDamage", REAL, 0}},
         true,
         nullptr,
         makeTimeMachineCargo},
        {21, "ColorKey_com", ComponentKind::STORED, Kind::COLOR_KEY, WorldComponents::COLOR_KEY, true, nullptr,
         WorldComponents::colorKey},
        {22, "SomeWeapon_com", ComponentKind::STORED, Kind::WEAPON, WorldComponents::SOME_WEAPON, true, nullptr,
         WorldComponents::someWeapon},
        {23, "ActionMarker_com", ComponentKind::STORED, Kind::ACTION_MARKER, WorldComponents::ACTION_MARKER, false, nullptr,
         WorldComponents::actionMarker},
        {24, "WorkMarker_com", ComponentKind::STORED, Kind::WORK_MARKER, WorldComponents::WORK_MARKER, false, nullptr,
         WorldComponents::workMarker},
        {25, "Zombie_com", ComponentKind::STORED, Kind::ENEMY_ZOMBIE, CREATURE, false, nullptr, makeZombie(false)},
        {26, "ZombieBomb_com", ComponentKind::STORED, Kind::ENEMY_ZOMBIE_BOMB, CREATURE, false, nullptr, makeZombieBomb},
        {27, "Hulk_com", ComponentKind::STORED, Kind::ENEMY_HULK, CREATURE_ATTACK, false, nullptr, makeHulk},
        {28, "ZombieArmor_com", ComponentKind::STORED, Kind::ENEMY_ZOMBIE, CREATURE, false, nullptr, makeZombie(true)},
        {29, "Spider_com", ComponentKind::STORED, Kind::ENEMY_SPIDER, CREATURE_ATTACK, false, nullptr, makeSpider},
        {30,
         "SpiderShooter_com",
         ComponentKind::STORED,
         Kind::ENEMY_SPIDER_SHOOTER,
         CREATURE,
         false,
         nullptr,
         makeSpiderShooter},
        {31, "SpiderMini_com", ComponentKind::STORED, Kind::ENEMY_SPIDER_MINI, CREATURE, false, nullptr, makeSpiderMini},
        {32, "SpiderBoss_com", ComponentKind::STORED, Kind::ENEMY_SPIDER_BOSS, SPIDER_BOSS, false, nullptr,
         makeSpiderBoss},
        {33, "Professor_com", ComponentKind::STORED, Kind::ENEMY_PROFESSOR, BYSTANDER, false, nullptr,
         makeBystander<EnemyProfessor>},
        {34, "Minner_com", ComponentKind::STORED, Kind::ENEMY_MINNER, BYSTANDER, false, nullptr, makeBystander<EnemyMinner>},
        {35, "Driver_com", ComponentKind::STORED, Kind::ENEMY_DRIVER, BYSTANDER, false, nullptr, makeBystander<EnemyDriver>},
        {36, "RobotPick_com", ComponentKind::STORED, Kind::ENEMY_ROBOT, ROBOT_PICK, false, nullptr,
         makeRobot(EnemyRobot::PICK)},
        {37, "RobotSpade_com", ComponentKind::STORED, Kind::ENEMY_ROBOT, CREATURE_ATTACK, false, nullptr,
         makeRobot(EnemyRobot::SPADE)},
        {38, "RobotGun_com", ComponentKind::STORED, Kind::ENEMY_ROBOT_SHOOTER, CREATURE_ATTACK, false, nullptr,
         makeRobotShooter},
        {39, "SkeletonBasic_com", ComponentKind::STORED, Kind::ENEMY_SKELETON, CREATURE_ATTACK, false, nullptr,
         makeSkeleton(EnemySkeleton::BASIC)},
        {40, "SkeletonHelmet_com", ComponentKind::STORED, Kind::ENEMY_SKELETON, CREATURE_ATTACK, false, nullptr,
         makeSkeleton(EnemySkeleton::HELMET)},
        {41, "SkeletonSheild_com", ComponentKind::STORED, Kind::ENEMY_SKELETON, CREATURE_ATTACK, false, nullptr,
         makeSkeleton(EnemySkeleton::SHEILD)},
        {42, "SkeletonArmored_com", ComponentKind::STORED, Kind::ENEMY_SKELETON, CREATURE_ATTACK, false, nullptr,
         makeSkeleton(EnemySkeleton::ARMORED)},
        {43, "WolfBoss_com", ComponentKind::STORED, Kind::ENEMY_WOLF_BOSS, WOLF_BOSS, false, nullptr, makeWolfBoss},
        {44, "Mutant_com", ComponentKind::STORED, Kind::ENEMY_MUTANT, MUTANT, false, nullptr, makeMutant},
        {45, "Biobot_com", ComponentKind::STORED, Kind::ENEMY_BIOBOT, BIOBOT, false, nullptr, makeBiobot("attackDir")},
        {46, "Fina_com", ComponentKind::STORED, Kind::ENEMY_FINA, FINA, false, nullptr, makeFina},
        {47, "NpcFina_com", ComponentKind::STORED, Kind::BASIC_NPC, {{"alias"}}, false, nullptr,
         makeNpc(BasicNpc::FINA)},
        {48, "NpcDad_com", ComponentKind::STORED, Kind::BASIC_NPC, {{"alias"}}, false, nullptr,
         makeNpc(BasicNpc::DAD)},
        {49, "BiobotAdvanced_com", ComponentKind::STORED, Kind::ENEMY_BIOBOT, BIOBOT_ADVANCED, false, nullptr,
         makeBiobot("attackDit")},
        {50, "Robobot_com", ComponentKind::STORED, Kind::ENEMY_ROBOBOT_BOSS, ROBOBOT, false, nullptr, makeRobobotBoss},
        {51, "ProfessorEvil_com", ComponentKind::STORED, Kind::ENEMY_PROFESSOR_EVIL, PROFESSOR_EVIL, false, nullptr,
         makeEvilProfessor},
        {52, "Barnacle_com", ComponentKind::STORED, Kind::ENEMY_BARNACLE, {}, false, nullptr, makeBarnacle},
        {53, "GameTutorial_com", ComponentKind::STORED, Kind::TUTORIAL, WorldComponents::TUTORIAL, false, nullptr,
         WorldComponents::tutorial},
        {54, "WireOut_com", ComponentKind::STORED, Kind::WIRE_CONNECTION, WorldComponents::WIRE_OUT, true, nullptr,
         WorldComponents::wire(WireConnection::OUT)},
        {55, "WireIn_com", ComponentKind::STORED, Kind::WIRE_CONNECTION, WorldComponents::WIRE_IN, true, nullptr,
         WorldComponents::wire(WireConnection::IN)},
        {56, "DoorDouble_com", ComponentKind::STORED, Kind::DOOR_DOUBLE, WorldComponents::DOOR_DOUBLE, false, nullptr,
         WorldComponents::doorDouble},
        {57,
         "Creator_com",
         ComponentKind::SCAN,
         0,
         {{"alias"}, {"lockCells", FLAG, false}},
         false,
         LogicComponents::creator},
        {58, "Destructor_com", ComponentKind::SCAN, 0, {{"alias"}}, false, LogicComponents::destructor},
        {59,
         "Exit_com",
         ComponentKind::SCAN,
         0,
         {{"alias"},
          {"levelAlias", TEXT, "null"},
          {"respawnAlias", TEXT, "null"},
          {"useKeyObject", FLAG, false},
          {"keyObjectAlias", TEXT, "null"}},
         false,
         LogicComponents::exit},
        {60, "Lock_com", ComponentKind::SCAN, 0, {{"alias"}, {"locked", FLAG, false}}, false, LogicComponents::lock},
        {61,
         "Trigger_com",
         ComponentKind::SCAN,
         0,
         {{"alias"},
          {"delay", REAL, 0},
          {"targetAlias", TEXT, "null"},
          {"targetArea", TEXT, "null"},
          {"targetTrigger", TEXT, "null"},
          {"targetRespawn", TEXT, "null"},
          {"targetSpecialAbility", TEXT, "null"},
          {"targetNPC", TEXT, "null"},
          {"npcNextPoint", TEXT, "null"},
          {"checkAchievement", FLAG, false},
          {"active", FLAG, true},
          {"once", FLAG, true},
          {"reactionFor", TEXT, ""},
          {"deathly", FLAG, false},
          {"disableAttack", FLAG, false}},
         false,
         LogicComponents::trigger},
        {62,
         "Music_com",
         ComponentKind::SCAN,
         0,
         {{"alias"},
          {"forceSwitch", FLAG, false},
          {"transition", TEXT, "none"},
          {"actionCondition", INT, 3},
          {"actionTrack", TEXT, "none"},
          {"normalTrack", TEXT, "none"},
          {"fadeSpeed", REAL, 0.075}},
         false,
         LogicComponents::music},
        {63,
         "Action_com",
         ComponentKind::PENDING,
         0,
         {{"action"}, {"alias"}, {"delay", REAL, 0}, {"effect", TEXT, "none"}, {"sound", TEXT, "none"}},
         false,
         scanAction},
        {64,
         "Script_com",
         ComponentKind::SCAN,
         0,
         {{"alias"}, {"scriptName", TEXT, "null"}},
         false,
         scanScript},
        {65,
         "Joint_com",
         ComponentKind::PENDING,
         0,
         {{"variety"}, {"effect", TEXT, "none"}, {"sound", TEXT, "none"}},
         false,
         scanJoint},
        {66,
         "ActionChain_com",
         ComponentKind::SCAN,
         0,
         {{"alias"}, {"delay", REAL, 0}, {"targetAlias", TEXT, "null"}, {"makeEffect", TEXT, "none"}},
         false,
         LogicComponents::actionChain},
        {67, "Cart_com", ComponentKind::STORED, Kind::CART, {}, false, nullptr, makeCart},
        {68, "Car_com", ComponentKind::STORED, Kind::CAR, {}, false, nullptr, makeCar},
        {69,
         "Truck_com",
         ComponentKind::STORED,
         Kind::TRUCK,
         {{"alias"}, {"canUse", FLAG, true}},
         true,
         nullptr,
         makeTruck},
        {70, "Velevator_com", ComponentKind::STORED, Kind::VELEVATOR, WorldComponents::VELEVATOR, false, nullptr,
         WorldComponents::velevator},
        {71, "Helevator_com", ComponentKind::STORED, Kind::HELEVATOR, WorldComponents::HELEVATOR, false, nullptr,
         WorldComponents::helevator},
        {72, "VelevatorControl_com", ComponentKind::STORED, Kind::BUTTON, WorldComponents::BUTTON, false, nullptr,
         WorldComponents::button(Button::VELEVATOR_CONTROL, false)},
        {73, "HelevatorControl_com", ComponentKind::STORED, Kind::BUTTON, WorldComponents::BUTTON, false, nullptr,
         WorldComponents::button(Button::HELEVATOR_CONTROL, false)},
        {74, "VPulloutPlatform_com", ComponentKind::STORED, Kind::VPULLOUT_PLATFORM, WorldComponents::VPULLOUT, false,
         nullptr, WorldComponents::vPulloutPlatform},
        {75, "OpeningPlatformSmall_com", ComponentKind::STORED, Kind::OPENING_PLATFORM, WorldComponents::OPENING_PLATFORM,
         false, nullptr, WorldComponents::openingPlatform(OpeningPlatform::SMALL)},
        {76, "OpeningPlatformBig_com", ComponentKind::STORED, Kind::OPENING_PLATFORM, WorldComponents::OPENING_PLATFORM,
         false, nullptr, WorldComponents::openingPlatform(OpeningPlatform::BIG)},
        {77, "Button_com", ComponentKind::STORED, Kind::BUTTON, WorldComponents::BUTTON_ONCE, false, nullptr,
         WorldComponents::button(Button::BASIC_BUTTON, true)},
        {78, "ButtonWall_com", ComponentKind::STORED, Kind::BUTTON, WorldComponents::BUTTON, false, nullptr,
         WorldComponents::button(Button::WALL_BUTTON, false)},
        {79, "ButtonKey_com", ComponentKind::STORED, Kind::BUTTON_KEY, WorldComponents::BUTTON_KEY, false, nullptr,
         WorldComponents::buttonKey},
        {80,
         "FogOfWar_com",
         ComponentKind::STORED,
         Kind::STATIC_FOG_OF_WAR,
         {{"alias"}, {"delay", REAL, 0}},
         false,
         nullptr,
         makeFogOfWar},
        {81,
         "Insects_com",
         ComponentKind::STORED,
         Kind::STATIC_INSECTS,
         {{"alias"}, {"color", TEXT, "pink"}, {"count", INT, 1}},
         false,
         nullptr,
         LogicComponents::insects},
        {82,
         "StaticEffect_com",
         ComponentKind::STORED,
         Kind::STATIC_EFFECT,
         {{"alias"},
          {"enabled", FLAG, false},
          {"variety", TEXT, ""},
          {"interval", REAL, 0},
          {"cycle", FLAG, false},
          {"lowerVelocityX", REAL, 0},
          {"lowerVelocityY", REAL, 0},
          {"upperVelocityX", REAL, 0},
          {"upperVelocityY", REAL, 0},
          {"dragX", REAL, 0},
          {"dragY", REAL, 0},
          {"lowerAngularVelocity", REAL, 0},
          {"upperAngularVelocity", REAL, 0},
          {"angularDrag", REAL, 0},
          {"sound", TEXT, "none"}},
         false,
         nullptr,
         LogicComponents::staticEffect},
        {83,
         "FireEffect_com",
         ComponentKind::STORED,
         Kind::STATIC_FIRE,
         {{"alias"}, {"variety", TEXT, ""}, {"enabled", FLAG, false}, {"lifeTime", REAL, -1}},
         false,
         nullptr,
         LogicComponents::fireEffect},
        {84, "LightWallLab1_com", ComponentKind::STORED, Kind::STATIC_LIGHT, WorldComponents::LIGHT, false, nullptr,
         WorldComponents::light(StaticLight::WALL_LAB1)},
        {85, "LightWallLab2_com", ComponentKind::STORED, Kind::STATIC_LIGHT, WorldComponents::LIGHT, false, nullptr,
         WorldComponents::light(StaticLight::WALL_LAB2)},
        {86, "LightLamp1_com", ComponentKind::STORED, Kind::STATIC_LIGHT, WorldComponents::LIGHT, false, nullptr,
         WorldComponents::light(StaticLight::LAMP1)},
        {87, "LightBarrel_com", ComponentKind::STORED, Kind::STATIC_LIGHT, WorldComponents::LIGHT, false, nullptr,
         WorldComponents::light(StaticLight::BARREL)},
        {88, "LightBox_com", ComponentKind::STORED, Kind::STATIC_LIGHT, WorldComponents::LIGHT, false, nullptr,
         WorldComponents::light(StaticLight::BOX)},
        {89, "LightFog1_com", ComponentKind::STORED, Kind::STATIC_FOG, WorldComponents::FOG, false, nullptr,
         WorldComponents::fog(StaticFog::FOG1)},
        {90, "LightFog2_com", ComponentKind::STORED, Kind::STATIC_FOG, WorldComponents::FOG, false, nullptr,
         WorldComponents::fog(StaticFog::FOG2)},
        {91,
         "TaskManager_com",
         ComponentKind::SCAN,
         0,
         {{"alias"},
          {"cycle", FLAG, false},
          {"targetAlias1", TEXT, "null"},
          {"delay1", REAL, 0},
          {"targetAlias2", TEXT, "null"},
          {"delay2", REAL, 0},
          {"targetAlias3", TEXT, "null"},
          {"delay3", REAL, 0},
          {"targetAlias4", TEXT, "null"},
          {"delay4", REAL, 0},
          {"enable", FLAG, false}},
         false,
         LogicComponents::taskManager},
        {92, "WallFanBig_com", ComponentKind::STORED, Kind::STATIC_OBJECT, WorldComponents::WALL_FAN, false, nullptr,
         WorldComponents::wallFan},
        {93,
         "JumpArea_com",
         ComponentKind::SCAN,
         0,
         {{"alias"}, {"delay", REAL, 0}},
         false,
         LogicComponents::jumpArea},
        {94,
         "Transporter_com",
         ComponentKind::STORED,
         Kind::TRANSPORTER,
         {{"alias"}, {"targetAlias", TEXT, "null"}, {"delay", REAL, 0}, {"enabled", FLAG, false},
          {"movementX", REAL, 0}, {"movementY", REAL, 0}},
         false,
         nullptr,
         makeTransporter},
        {95,
         "DynamicWall_com",
         ComponentKind::STORED,
         Kind::WALL,
         {{"alias"},
          {"targetAlias", TEXT, "null"},
          {"delay", REAL, 0},
          {"created", FLAG, false},
          {"once", FLAG, false}},
         false,
         nullptr,
         makeWall},
        {96, "CameraAnchor_com", ComponentKind::SCAN, 0, {{"alias"}}, false, scanCameraAnchor},
        {97, "SpaceShip_com", ComponentKind::STORED, Kind::SPACE_SHIP, {{"alias"}}, false, nullptr, makeSpaceShip},
        {98, "SoftWheel_com", ComponentKind::STORED, Kind::SOFT_WHEEL, {}, false, nullptr, makeSoftWheel},
        {99, "WayPoint_com", ComponentKind::SCAN, 0, WAY_POINT, false, scanWayPoint(120)},
        {100, "WayPointSmall_com", ComponentKind::SCAN, 0, WAY_POINT, false, scanWayPoint(60)},
        {101,
         "Trolley_com",
         ComponentKind::STORED,
         Kind::TROLLEY,
         {{"alias"}, {"maxSpeed", REAL, Trolley::MAX_SPEED}, {"maxTorque", REAL, Trolley::MAX_TORQUE}},
         true,
         nullptr,
         makeTrolley},
        {102, "Trailer_com", ComponentKind::STORED, Kind::TRAILER, {}, true, nullptr, makeTrailer},
        {103,
         "DrillingRig_com",
         ComponentKind::STORED,
         Kind::DRILLING_RIG,
         {{"alias"}, {"enableLimit", FLAG, false}, {"lowerLimit", REAL, 0}, {"upperLimit", REAL, 0}},
         false,
         nullptr,
         makeDrillingRig},
        {104,
         "Teleport_com",
         ComponentKind::SCAN,
         0,
         {{"alias"},
          {"activeDir", TEXT, "none"},
          {"targetPoint", TEXT, ""},
          {"active", FLAG, true},
          {"once", FLAG, false},
          {"reactionFor", TEXT, ""}},
         false,
         LogicComponents::teleport},
    };
    // The reference and the addresses of the rows stay valid for the rest of the run, which lets
    // find() return plain pointers.
    return kinds;
}

// Compares whole names in row order, so "BackDoor_com" finds nothing although "BackDoor1_com"
// exists. Names have to be unique, as the first match wins. An unknown name gives null, which
// callers have to test.
const ComponentKind* ComponentKinds::find(const std::string& name) {
    for (const ComponentKind& k : all())
        if (name == k.name) return &k;
    return nullptr;
}

// Finds the row from the record itself: properties() stored the component's name under
// COMPONENT_KEY. Null comes back for a record without properties, without that key as text, or
// with a name no row holds.
const ComponentKind* ComponentKinds::ofRecord(const VorCollection* properties) {
    if (!properties) return nullptr;
    const VorValue name = properties->getValue(COMPONENT_KEY);
    return name.isText() ? find(name.text()) : nullptr;
}

// The second way from a record to a maker, for bodies that have no row: the kind tag selects the
// function instead of a component name. The kinds listed here are missing from the table above.
// Any other tag gives an empty maker, so test it before calling.
ComponentKind::Make ComponentKinds::bodyMaker(uint32_t kindTag) {
    switch (kindTag) {
    case Kind::WOOD:
        return makeWoodBody;
    case Kind::ROCK:
        return makeRockBody;
    case Kind::BRIDGE:
        return makeBridgeBody;
    case Kind::CORPSE:
        return makeCorpseBody;
    case Kind::GROUND:
        return makeGroundBody;
    case Kind::SPACE_SHIP_DOOR:
        return makeSpaceShipDoorBody;
    default:
        return nullptr;
    }
}

// The offset moves the place alone: a child at x 40 with an offset of 1000 lies at 1040, and its
// size stays. Rotation and scaleX are first copied and then settled by placement(), so later code
// sees the corrected pair and not the child's own.
ComponentInstance::ComponentInstance(const rt::ClipChild& c, const VorPoint& o,
                                     const std::vector<ComponentParam>& params)
    : child(c), offset(o), x(c.x + o.x), y(c.y + o.y), width(c.width), height(c.height), rotation(c.rotation),
      scaleX(c.scaleX), _params(params) {
    ComponentKinds::placement(c, rotation, scaleX);
}

// Settles a mirrored child into one form. A turn with a vertical flip equals a turn 180 degrees
// further with a horizontal flip, so a negative scaleY is rewritten as a negative scaleX. Rotation
// 170 with scales 1 and -1 becomes rotation -10 with scaleX -1. Makers can then read the mirror
// from the sign of scaleX.
void ComponentKinds::placement(const rt::ClipChild& child, double& rotation, double& scaleX) {
    rotation = child.rotation;
    scaleX = child.scaleX;
    // A child with both scales negative is left as it is: its scaleX already carries a sign.
    if (child.scaleY < 0 && child.scaleX > 0) {
        scaleX = -child.scaleX;
        // Adding or subtracting by the sign keeps an angle from -180 to 180 within that range: 30
        // gives -150, -30 gives 150, and 0 gives 180.
        rotation = child.rotation > 0 ? child.rotation - 180 : child.rotation + 180;
    }
}

// Gives a parameter as a typed value. The declaration decides the type and the fallback; the
// child's text decides the content. An unset parameter gives the fallback, and so does a text that
// does not fit its type, after a log line.
VorValue ComponentInstance::value(const std::string& name) const {
    const ComponentParam* decl = nullptr;
    // No break, so with a name declared twice the last declaration counts.
    for (const ComponentParam& p : _params)
        if (name == p.name) decl = &p;
    const std::optional<std::string> raw = child.param(name);
    // A name the row does not declare is still readable: its raw text, or an unset value. It gets
    // no type check and no shift.
    if (!decl) return raw ? VorValue(*raw) : VorValue();
    // The fallback is returned as declared, without the shift, so an unset limit is 0 whatever the
    // offset is.
    if (!raw) return decl->fallback;
    // Common exit for a bad flag or number. The fallback it returns skips the truncation and the
    // shift further down, and the caller goes on with it as if the parameter were unset.
    auto wrong = [&]() {
        VorG::log("ComponentKinds - " + child.kind + " \"" + name + "\" = \"" + *raw + "\" is not a " +
                      (decl->type == FLAG ? "flag" : "number") + ": taken as its default.",
                  rt::LogKind::ERROR);
        return decl->fallback;
    };
    switch (decl->type) {
    case TEXT:
        // Text is taken unchanged, so an empty one counts as set and does not bring the fallback.
        return VorValue(*raw);
    case FLAG:
        // The match is exact: "True" or "yes" goes to the error path, and so does an empty text.
        if (*raw == "true" || *raw == "1") return VorValue(true);
        if (*raw == "false" || *raw == "0") return VorValue(false);
        return wrong();
    case INT:
    case REAL: {
        const char* s = raw->c_str();
        char* end = nullptr;
        // strtod sets errno on a range error but does not clear it on success, so an old ERANGE
        // would make a good number look bad.
        errno = 0;
        double v = std::strtod(s, &end);
        // Trailing spaces are allowed, so "12 " reads as 12; leading ones are skipped by strtod
        // itself.
        while (end && *end == ' ')
            ++end;
        // Rejects what is not one finite number: "abc" converts nothing, "12px" leaves a rest,
        // "1e999" overflows, and "inf" parses but is not finite.
        if (end == s || (end && *end) || errno == ERANGE || !std::isfinite(v)) return wrong();
        // Cut toward zero: 2.9 becomes 2 and -2.9 becomes -2. The value stays a double, so both
        // number types are stored alike.
        if (decl->type == INT) v = std::trunc(v);
        // Adds the x offset only, so the mark suits positions along x. It comes after the
        // truncation, so a fraction in the offset is kept.
        if (decl->shifted) v += offset.x;
        return VorValue(v);
    }
    }
    // Reached if a declaration carries a type outside the four cases; the parameter then counts as
    // unset.
    return decl->fallback;
}

// Packs the instance for storing: each declared parameter goes through value(), so types,
// fallbacks and shifts are settled here, and errors are logged now and not when the object is
// made. Undeclared parameters on the child are left out. The collection is shared, so a record can
// hold it after the instance is gone.
std::shared_ptr<VorCollection> ComponentInstance::properties() const {
    auto p = std::make_shared<VorCollection>();
    for (const ComponentParam& d : _params)
        p->setValue(d.name, value(d.name));
    // Written last, under the key that ofRecord() looks up; without it the record could not be
    // traced back to its row.
    p->setValue(COMPONENT_KEY, child.kind);
    return p;
}
