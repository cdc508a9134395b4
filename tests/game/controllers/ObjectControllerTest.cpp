/*
 * Drives ObjectController, the alias registry of a test world, with small doubles that count the
 * calls they receive. A test puts doubles in the registry, sends a request by alias or by
 * position, then reads the counters, the world's player or camera, and the collected log lines.
 * The doubles are locals of the test body while the world belongs to the fixture, so player and
 * camera pointers set to a local are reset before that test ends. Several tests also depend on
 * registration order, because slots are walked from the front.
 */
#include "../WorldFixture.h"

#include "game/controllers/ObjectController.h"
#include "game/core/Camera.h"
#include "game/interfaces/IBot.h"
#include "game/interfaces/ISpecialAbility.h"
#include "game/invisible/InvisibleObject.h"
#include "game/invisible/PlayerRespawn.h"
#include "game/invisible/SensorTrigger.h"
#include "game/objects/BasicEnemy.h"
#include "game/objects/BasicObject.h"
#include "game/objects/Player.h"
#include "game/support/HeroLooks.h"
#include "game/objects/WireConnection.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A registered object that is not a world object: records what it is asked to do.
class Usable : public IActiveObject {
public:
    // The default reach of -1 keeps the object out of range of the use key, so tests that work by
    // alias need not place it.
    explicit Usable(std::string alias, VorPoint point = {}, int32_t reach = -1)
        : point(point), reach(reach), _alias(std::move(alias)) {}
    int actions = 0, changes = 0, updates = 0;
    bool gotCallback = false;
    bool needsUpdate = false;
    VorPoint point;
    int32_t reach;
    // Hooks run inside the call, which lets a test change the registry in the middle of one of its
    // walks.
    std::function<void()> onAction, onUpdate;

    void update() override {
        // Counted before the hook runs, so the call is on record even when the hook takes this
        // object out of the registry.
        ++updates;
        if (onUpdate) onUpdate();
    }
    void action(Callback callback) override {
        ++actions;
        // Only the presence of the callback is noted. It is not invoked here.
        gotCallback = bool(callback);
        if (onAction) onAction();
    }
    void changeState() override { ++changes; }
    VorPoint getActionPoint() override { return point; }
    int32_t getActionDistance() override { return reach; }
    void debugDraw(VorDrawer*) override {}
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& v) override { _alias = v; }
    bool isNeedToUpdate() const override { return needsUpdate; }

private:
    std::string _alias;
};

// A world object in the registry (a door, a barrel).
class Door : public BasicObject, public IActiveObject {
public:
    explicit Door(std::string alias = "door") : _alias(std::move(alias)) {}
    int actions = 0;
    void update() override { BasicObject::update(); }
    void action(Callback) override { ++actions; }
    void changeState() override {}
    // The point follows the body, but the reach of -1 below means the use key passes it by.
    VorPoint getActionPoint() override { return VorPoint(x, y); }
    int32_t getActionDistance() override { return -1; }
    void debugDraw(VorDrawer*) override {}
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& v) override { _alias = v; }
    bool isNeedToUpdate() const override { return false; }
    // Leaves the registry itself, as registered objects do.
    void kill() override {
        // The base kill comes first, then the registry entry goes. This also runs inside
        // ObjectController::clear, so clear has to cope with entries leaving while it works.
        // Without a world there is no registry to leave.
        BasicObject::kill();
        if (Universe* u = Universe::instance()) u->objects->remove(this);
    }

private:
    std::string _alias;
};

// Replaces both reactions of the trigger with counters, so a test can tell a switch from a firing.
// The alias is in place before create registers the object.
class Sensor : public SensorTrigger {
public:
    explicit Sensor(const std::string& alias) { setAlias(alias); }
    int changes = 0, actions = 0;
    void changeState() override { ++changes; }
    void action(Callback) override { ++actions; }
};

// Counts respawns in place of carrying them out. It enters the registry through create, not
// through add.
class Start : public PlayerRespawn {
public:
    explicit Start(const std::string& alias) { setAlias(alias); }
    int respawns = 0;
    void respawn() override { ++respawns; }
};

// Adds the two interfaces the registry looks for beyond the alias, one for way points and one for
// special abilities. A plain Usable has neither and serves as the counterexample.
class Walker : public Usable, public IBot, public ISpecialAbility {
public:
    using Usable::Usable;
    std::vector<std::string> wayPoints;
    int abilities = 0;
    void setWayPoint(const std::string& alias) override { wayPoints.push_back(alias); }
    void activateSpecialAbility() override { ++abilities; }
    // Forwards to Usable's string, so the name is the same through whichever base it is asked.
    std::string alias() const override { return Usable::alias(); }
    void setAlias(const std::string& v) override { Usable::setAlias(v); }
};

// Keeps the real kill and health handling of BasicEnemy, so tests check dead and health themselves
// instead of counters.
class Zombie : public BasicEnemy {
public:
    explicit Zombie(const std::string& alias) { setAlias(alias); }
};

// Counts the call instead of passing it on to Player, so resets shows how often a kill asked for
// it.
class Hero : public Player {
public:
    int resets = 0;
    void resetForces() override { ++resets; }
};

// testWire is the one call of interest. The other overrides do nothing and only complete the
// interface.
class Wire : public WireConnection {
public:
    explicit Wire(std::string alias) : _alias(std::move(alias)) {}
    int tests = 0;
    void testWire() override { ++tests; }
    void update() override {}
    void action(Callback) override {}
    void changeState() override {}
    VorPoint getActionPoint() override { return {}; }
    int32_t getActionDistance() override { return -1; }
    void debugDraw(VorDrawer*) override {}
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& v) override { _alias = v; }
    bool isNeedToUpdate() const override { return false; }

private:
    std::string _alias;
};

class ObjectControllerTest : public WorldTest {
protected:
    ObjectController& reg() { return *world->objects; }
};

TEST_F(ObjectControllerTest, CallActionReachesEveryHolderAndLogsAMiss) {
    Usable a("door1"), b("door1"), c("door2");
    // The other alias sits between the two holders, so the walk has to go past its first hit and
    // past a miss to reach b.
    reg().add(&a);
    reg().add(&c);
    reg().add(&b);
    EXPECT_TRUE(reg().callAction(
        "door1", [] {}, "button3"));
    EXPECT_EQ(a.actions, 1);
    EXPECT_EQ(b.actions, 1);
    EXPECT_EQ(c.actions, 0);
    EXPECT_TRUE(a.gotCallback);
    EXPECT_TRUE(lines().empty());

    EXPECT_FALSE(reg().callAction("lift", {}, "button3"));
    EXPECT_EQ(lines(), std::vector<std::string>{"Object \"button3\" can't find object \"lift\"."});
    logs.clear();
    // The alias "null" stands for no target: the result is still false, but no line is written.
    EXPECT_FALSE(reg().callAction("null"));
    EXPECT_TRUE(logs.empty());

    // Without a sender argument the log line names "noname".
    EXPECT_FALSE(reg().callChangeState("gate"));
    EXPECT_EQ(lines(), std::vector<std::string>{
                           "Object \"noname\" can't send changeState message for object \"gate\"."});
    EXPECT_TRUE(reg().callChangeState("door2"));
    EXPECT_EQ(c.changes, 1);
}

TEST_F(ObjectControllerTest, AnActionOnASensorTriggerSwitchesItWithoutFiring) {
    Sensor s("sensor1");
    s.create(); // registers itself
    bool called = false;
    // A sensor is switched through changeState instead of action, and the callback is dropped. The
    // result is still true because a holder of the alias was found.
    EXPECT_TRUE(reg().callAction("sensor1", [&] { called = true; }));
    EXPECT_EQ(s.changes, 1);
    EXPECT_EQ(s.actions, 0);
    EXPECT_FALSE(called);
    s.kill();
}

TEST_F(ObjectControllerTest, TheUseKeyActsOnTheFirstRegisteredObjectWithinReach) {
    Usable far("far", VorPoint(100, 0), 60);    // 50 from the press: within reach
    Usable near("near", VorPoint(55, 0), 60);   // 5 from the press, registered later
    Usable never("never", VorPoint(50, 0), -1); // at the press point, never usable
    Usable exact("exact", VorPoint(50, 0.5), 0);
    // Registration order decides, not distance. The object never comes first, but its negative
    // reach rules it out even at distance 0. Next is far, which ends the search before near is
    // looked at.
    reg().add(&never);
    reg().add(&far);
    reg().add(&near);
    reg().add(&exact);
    reg().callDistanceAction(50, 0);
    EXPECT_EQ(far.actions, 1);
    EXPECT_EQ(near.actions, 0);
    EXPECT_EQ(never.actions, 0);

    // With false as the last argument the search goes on after a hit, so far and near both act.
    // The object exact is 0.5 away with reach 0 and stays out.
    reg().callDistanceAction(50, 0, {}, false);
    EXPECT_EQ(far.actions, 2);
    EXPECT_EQ(near.actions, 1);
    EXPECT_EQ(never.actions, 0);
    EXPECT_EQ(exact.actions, 0); // reach 0: only exactly at its point

    reg().callDistanceAction(50, 0.5, {}, false);
    EXPECT_EQ(exact.actions, 1);
    EXPECT_EQ(never.actions, 0);

    // Exactly at the reach counts; a hair beyond does not.
    Usable edge("edge", VorPoint(0, 0), 10);
    // A second registry on the same world keeps the earlier objects out of this press. From (6, 8)
    // to edge is sqrt(36 + 64) = 10, equal to its reach; from (6, 8.01) it is about 10.006.
    ObjectController alone(world.get());
    alone.add(&edge);
    alone.callDistanceAction(6, 8);
    EXPECT_EQ(edge.actions, 1);
    alone.callDistanceAction(6, 8.01);
    EXPECT_EQ(edge.actions, 1);
    EXPECT_TRUE(lines().empty());
}

TEST_F(ObjectControllerTest, GetUniqueNameStartsItsWalkAgainOnEveryHit) {
    Usable two("staticFire2"), one("staticFire1"), three("staticFire3");
    // The higher number is registered first on purpose. Candidate 1 passes slot 0 and hits slot 1,
    // candidate 2 hits slot 0 on the new walk, and 3 is free. A walk that merely went on after the
    // first hit would return staticFire2, which is taken.
    reg().add(&two);
    reg().add(&one);
    EXPECT_EQ(reg().getUniqueName("staticFire"), "staticFire3");
    reg().remove(&two);
    reg().add(&three);
    // Now 1 and 3 are taken, so the gap at 2 is used instead of a number past the highest.
    EXPECT_EQ(reg().getUniqueName("staticFire"), "staticFire2");
    EXPECT_EQ(reg().getUniqueName("torch"), "torch1");
    EXPECT_TRUE(reg().nameAlreadyExists("staticFire3"));
    EXPECT_FALSE(reg().nameAlreadyExists("staticFire2"));
    EXPECT_EQ(reg().getObject("staticFire1"), &one);
    EXPECT_EQ(reg().getObject("staticfire1"), nullptr); // case counts
}

TEST_F(ObjectControllerTest, WayPointsAreRememberedForCharactersMadeLater) {
    EXPECT_EQ(reg().getWayPointForNPC("fina"), "null");
    // With no holder yet the way point is stored all the same, and the miss is logged as well.
    reg().setWayPointForNPC("fina", "wp3", "trigger7");
    EXPECT_EQ(lines(), std::vector<std::string>{"Object \"trigger7\" can't find NPC with alias \"fina\"."});
    EXPECT_EQ(reg().getWayPointForNPC("fina"), "wp3");

    Walker fina("fina");
    // Registering does not deliver the stored wp3: the check below finds wp4 alone in the list. A
    // character made late has to ask for it with getWayPointForNPC.
    reg().add(&fina);
    logs.clear();
    reg().setWayPointForNPC("fina", "wp4");
    EXPECT_EQ(fina.wayPoints, std::vector<std::string>{"wp4"});
    EXPECT_EQ(reg().getWayPointForNPC("fina"), "wp4");
    // The second request replaces the stored entry for fina instead of adding another.
    EXPECT_EQ(reg()._npcAliases.size(), 1u);
    EXPECT_TRUE(logs.empty());

    // "null" does nothing unless a scene asks.
    reg().setWayPointForNPC("fina", "null", "trigger7");
    reg().setWayPointForNPC("null", "wp1", "trigger7");
    EXPECT_EQ(fina.wayPoints.size(), 1u);
    EXPECT_EQ(reg().getWayPointForNPC("fina"), "wp4");
    EXPECT_TRUE(logs.empty());
    // The sender name "cutScene" lets "null" through. It is both delivered to the walker and
    // stored, so a scene can take back an earlier way point.
    reg().setWayPointForNPC("fina", "null", "cutScene");
    EXPECT_EQ(fina.wayPoints.back(), "null");
    EXPECT_EQ(reg().getWayPointForNPC("fina"), "null");

    // A holder that is no bot is not a character.
    Usable sign("bob");
    reg().add(&sign);
    reg().setWayPointForNPC("bob", "wp1");
    EXPECT_EQ(lines(), std::vector<std::string>{"Object \"noname\" can't find NPC with alias \"bob\"."});
}

TEST_F(ObjectControllerTest, KillAndHealthByAlias) {
    Zombie z1("z"), z2("z");
    Usable notEnemy("z");
    reg().add(&z1);
    // A holder of another kind stands between the two enemies, so both calls must pass over it and
    // go on to z2.
    reg().add(&notEnemy);
    reg().add(&z2);
    reg().setHealth("z", 7);
    EXPECT_DOUBLE_EQ(z1.health, 7);
    EXPECT_DOUBLE_EQ(z2.health, 7);
    reg().killObject("z", "cutScene");
    EXPECT_TRUE(z1.dead);
    EXPECT_TRUE(z2.dead);
    EXPECT_TRUE(logs.empty());

    // Unlike callAction, these two do not take "null" silently: both log it.
    reg().killObject("null");
    reg().setHealth("null", 1, "cutScene");
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "Object \"noname\" can't kill the object with alias \"null\".",
                           "Object \"cutScene\" can't setHealth for object with alias \"null\"."}));
    logs.clear();

    BasicObject car;
    // The alias "default" names the world's player, which may be a plain object such as a car.
    // That one is left alone; a Player is killed and has its forces reset once.
    world->player = &car;
    reg().killObject("default");
    EXPECT_FALSE(car.dead);
    doubles::HeroLooks looks;
    looks.install();
    Hero hero;
    world->player = &hero;
    reg().killObject("default");
    EXPECT_TRUE(hero.dead);
    EXPECT_EQ(hero.resets, 1);
    EXPECT_TRUE(logs.empty());
    // The hero ends with this test body while the world lives on in the fixture, so the pointer
    // must not stay.
    world->player = nullptr;
}

TEST_F(ObjectControllerTest, ClearKillsWorldAndInvisibleObjectsAndForgetsTheRest) {
    Door door;
    InvisibleObject trigger;
    trigger.setAlias("trigger");
    Usable other("sign");
    reg().add(&door);
    // create registers the trigger, so the registry holds a world object, an invisible one and one
    // that is neither.
    trigger.create();
    reg().add(&other);
    reg().setWayPointForNPC("fina", "wp1");
    reg().clear();
    EXPECT_FALSE(door.exists);
    EXPECT_TRUE(door.dead);
    EXPECT_FALSE(trigger.exists);
    // Dropped without being told: neither action nor changeState is called on it.
    EXPECT_EQ(other.actions + other.changes, 0);
    EXPECT_TRUE(reg().members.empty());
    // Stored way points go too, so the name reads "null" again, the answer for one that was never
    // set.
    EXPECT_EQ(reg().getWayPointForNPC("fina"), "null");
}

TEST_F(ObjectControllerTest, CameraFocusStopsAtTheFirstHolder) {
    Usable marker("boss");
    Door bossBody("boss");
    reg().add(&marker);
    reg().add(&bossBody);
    // The marker is found first but is no world object the camera could follow. The search ends
    // there, and bossBody under the same alias is not tried.
    reg().setCameraFocus("boss", true);
    EXPECT_EQ(world->camera->getTarget(), nullptr);

    Door lift("lift");
    reg().add(&lift);
    reg().setCameraFocus("lift");
    EXPECT_EQ(world->camera->getTarget(), &lift);
    reg().setCameraFocus("null");
    EXPECT_EQ(world->camera->getTarget(), &lift);

    doubles::HeroLooks looks;
    looks.install();
    Hero hero;
    hero.x = 5000; // a jump would move the view onto him
    world->player = &hero;
    VorG::scroll.setPoint(0, 0);
    reg().setCameraFocus("default", true);
    EXPECT_EQ(world->camera->getTarget(), &hero);
    EXPECT_DOUBLE_EQ(VorG::scroll.x, 0);
    world->player = nullptr;
    // The camera outlives the hero as well, so its target is dropped with the player pointer.
    world->camera->setTarget(nullptr);
}

TEST_F(ObjectControllerTest, WalksReadTheSlotCountOnceAndSurviveRemovals) {
    Usable a("a"), b("b"), late("late");
    a.needsUpdate = b.needsUpdate = late.needsUpdate = true;
    Usable idle("idle");
    // Slots are a, idle, b. During the first walk slot 0 is emptied and refilled with late while
    // the walk stands on it, so late waits for the next update and b is still reached in slot 2.
    reg().add(&a);
    reg().add(&idle);
    reg().add(&b);
    a.onUpdate = [&] {
        reg().remove(&a); // removes itself while being called
        reg().add(&late); // into a's slot: reused, but behind the walk
    };
    reg().update();
    EXPECT_EQ(a.updates, 1);
    EXPECT_EQ(b.updates, 1);
    EXPECT_EQ(idle.updates, 0);
    EXPECT_EQ(late.updates, 0);
    reg().update();
    EXPECT_EQ(late.updates, 1);
    EXPECT_EQ(b.updates, 2);

    // An object added to the end during a walk is not visited by it.
    Usable tail("tail");
    tail.needsUpdate = true;
    // Slot 0 now belongs to late, so tail lands in slot 3. The walk fixed its count at 3 before b
    // ran and stops there; reading the size anew at each step would visit tail at once.
    b.onUpdate = [&] { reg().add(&tail); };
    reg().update();
    EXPECT_EQ(tail.updates, 0);
}

TEST_F(ObjectControllerTest, RemoveEmptiesOneSlotOrCutsItOut) {
    Usable a("a"), b("b");
    reg().add(&a);
    reg().add(&a); // no check for doubles
    reg().add(&b);
    // The slots go from a, a, b to empty, a, b. One call drops one entry, and size still counts
    // the empty slot.
    reg().remove(&a);
    EXPECT_TRUE(reg().contains(&a));
    EXPECT_EQ(reg().size(), 3);
    // With true the slot itself is cut out, which leaves empty, b.
    reg().remove(&a, true);
    EXPECT_FALSE(reg().contains(&a));
    EXPECT_EQ(reg().size(), 2);
    reg().add(&a); // into the empty slot
    EXPECT_EQ(reg().members[0], &a);
    Usable absent("x");
    reg().remove(&absent);
    EXPECT_EQ(reg().size(), 2);
}

TEST_F(ObjectControllerTest, RespawnsAbilitiesWiresAndTheListing) {
    Start start("respawn1");
    start.create();
    Walker walker("fina");
    reg().add(&walker);
    Wire wire("wire1");
    reg().add(&wire);

    EXPECT_EQ(reg().getRespawn("respawn1"), &start);
    // The alias is registered, but its holder is no PlayerRespawn, so the lookup gives nothing.
    EXPECT_EQ(reg().getRespawn("fina"), nullptr);
    reg().callRespawn("respawn1");
    // An unknown respawn is passed over without a log line, as the empty log below confirms.
    reg().callRespawn("respawn9");
    EXPECT_EQ(start.respawns, 1);

    reg().callSpecialAbility("fina", "sensor");
    reg().callSpecialAbility("respawn1", "sensor"); // a holder without the ability
    EXPECT_EQ(walker.abilities, 1);
    EXPECT_TRUE(logs.empty());
    reg().callSpecialAbility("lift", "sensor");
    EXPECT_EQ(lines(), std::vector<std::string>{"Object \"sensor\" can't find object \"lift\"."});

    // No alias is given: the wire is found among the entries by its type and asked to test itself.
    reg().wireDies();
    EXPECT_EQ(wire.tests, 1);

    std::vector<std::string> list{"first"};
    // Lines are appended behind what the list already holds, in slot order. They carry the class
    // names, so renaming a double means changing these strings too.
    reg().getObjectList(&list);
    EXPECT_EQ(list, (std::vector<std::string>{"first", "respawn1 [object Start]", "fina [object Walker]",
                                              "wire1 [object Wire]"}));
    start.kill();
    EXPECT_EQ(reg().getRespawn("respawn1"), nullptr);
}

} // namespace
