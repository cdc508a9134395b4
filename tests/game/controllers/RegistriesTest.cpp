/*
 * Checks the registries for pick-ups, loose parts and joints, partly by running world frames and
 * partly by calling them directly. The fixture gives the world a TestJoints as its joint registry;
 * it takes forces from a map and writes effects and sounds to the same log in which Limb objects
 * write what they hear, so one list shows the order of a whole break. Bodies made by the fixture
 * belong to the world's object layer, while joints belong to the test. The bodies are created
 * first, then the joint between them, and only then is it registered.
 */
#include "../WorldFixture.h"

#include "game/controllers/BodyController.h"
#include "game/controllers/JointController.h"
#include "game/controllers/ThingController.h"
#include "game/objects/BasicObject.h"
#include "game/objects/BasicPart.h"
#include "game/objects/BasicThing.h"
#include "game/objects/Player.h"
#include "game/support/HeroLooks.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorShape.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// VorJoint with a name for the logs.
class NamedJoint : public VorJoint {
public:
    explicit NamedJoint(std::string n) : _n(std::move(n)) {}
    std::string getName() const { return _n; }

private:
    std::string _n;
};

// Every joint of these tests is a NamedJoint.
std::string nameOf(const VorJoint* j) {
    // The cast is unchecked, so a joint made as a plain VorJoint must not reach this log.
    return static_cast<const NamedJoint*>(j)->getName();
}

// A pick-up that kills itself when collected, as the real ones do.
class Coin : public BasicThing {
public:
    int collected = 0;
    void collect() override {
        // A coin that no longer lies in the world is not counted again.
        if (!exists) return;
        ++collected;
        kill();
    }
    void kill() override {
        BasicThing::kill();
        if (Universe* u = Universe::instance()) u->things->remove(this);
    }
};

// A loose part (which leaves the body registry in its kill), counting its kills.
class Part : public BasicPart {
public:
    int kills = 0;
    void kill() override {
        // Counted before the base call, so a part killed twice would show a 2.
        ++kills;
        BasicPart::kill();
    }
};

// A body that hears its registered joints break, and whether the engine joint still existed.
class Limb : public BasicObject {
public:
    std::vector<std::string>* log = nullptr;
    std::string name;
    void jointDies(VorJoint* joint) override {
        // hasJoint is read at the moment of the call, so "(joined)" proves that the body is told
        // before the engine joint is destroyed.
        if (log)
            log->push_back(name + " hears " + nameOf(joint) + (joint->hasJoint() ? " (joined)" : " (gone)"));
    }
};

// The joint registry with the forces it reads and what it shows and plays recorded.
class TestJoints : public JointController {
public:
    explicit TestJoints(Universe* u) : JointController(u) {}
    std::map<const VorJoint*, double> forces; // joints not listed read their real force
    std::vector<std::string>* log = nullptr;
    double reactionLength(VorJoint* joint) override {
        // find keeps a listed force of 0 apart from a joint that is not listed. Using operator[]
        // would insert a 0 and hide the real force.
        auto it = forces.find(joint);
        return it == forces.end() ? JointController::reactionLength(joint) : it->second;
    }
    void makeEffect(const std::string& kind, double x, double y, int32_t mirror) override {
        (void)x, (void)y;
        EXPECT_TRUE(mirror == 0 || mirror == 1);
        if (log) log->push_back("effect " + kind);
    }
    void playSound(const std::string& id, VorJoint* joint) override {
        // The name is read from the joint, so the joint object must still be alive when its sound
        // is played.
        if (log) log->push_back("sound " + id + " on " + nameOf(joint));
    }
};

class RegistriesTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The world exists only after the base SetUp. The plain pointer is taken before ownership
        // moves into the world, and it is good only while world->joints is not replaced.
        auto j = std::make_unique<TestJoints>(world.get());
        joints = j.get();
        joints->log = &log;
        world->joints = std::move(j);
    }
    template <class T> T* body(double x, double y, bool canMove = true) {
        // The layer owns the object and the returned pointer is only for use. Shape, mobility and
        // position are set before create, so that the physics body starts with them.
        auto* b = world->addToLayer(std::make_unique<T>(), Universe::LAYER_OBJECTS);
        auto s = std::make_shared<VorShape>();
        s->setWidth(30);
        s->setHeight(30);
        b->setShapes({s});
        b->setCanMove(canMove);
        b->x = x;
        b->y = y;
        b->create();
        return b;
    }
    Limb* limb(const std::string& name, double x, double y, bool canMove = true) {
        Limb* l = body<Limb>(x, y, canMove);
        l->name = name;
        l->log = &log;
        return l;
    }
    std::unique_ptr<NamedJoint> join(const std::string& name, VorBody* a, VorBody* b, double x, double y) {
        auto j = std::make_unique<NamedJoint>(name);
        // The anchor point is set before create ties the bodies together. The caller holds the
        // owning pointer, and the registry is given a plain one, so a joint must live as long as
        // its entry is used.
        j->x = x;
        j->y = y;
        j->create(a, b);
        return j;
    }
    TestJoints* joints = nullptr;
    std::vector<std::string> log;
};

TEST_F(RegistriesTest, TheHeroCollectsThingsNearerThanThirtyThreePixels) {
    doubles::HeroLooks looks;
    looks.install();
    Player hero;
    hero.x = 100;
    hero.y = 100;
    world->player = &hero;
    Coin near, edge, far;
    // The distances from the hero are 32, exactly 33, and sqrt(400 + 900), about 36. The middle
    // one shows that the limit itself is out of reach; the last is under 33 on both axes and fails
    // only on the true distance.
    near.x = 100 + 32;
    near.y = 100;
    edge.x = 100;
    edge.y = 100 + 33;
    far.x = 100 + 20;
    far.y = 100 + 30; // 36 away
    for (Coin* c : {&near, &edge, &far}) {
        c->exists = true; // lying in the world (a body is made only by create)
        world->things->add(c);
    }
    world->start();
    frame();
    EXPECT_EQ(near.collected, 1);
    EXPECT_EQ(edge.collected, 0);
    EXPECT_EQ(far.collected, 0);
    EXPECT_EQ(world->things->members[0], nullptr); // the collected coin left its slot
    // The slot stays behind empty, so the size does not shrink and the other coins keep their
    // index.
    EXPECT_EQ(world->things->size(), 3);

    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    BasicObject car;
    for (const Case& c : {Case{"in the car", [&] { world->player = &car; }},
                          Case{"dead", [&] { world->player = &hero, hero.dead = true; }},
                          Case{"no player", [&] { world->player = nullptr; }}}) {
        // One pixel from the hero is well within reach, so only the player's state can explain
        // that the coin stays.
        edge.y = 101;
        c.arrange();
        frame();
        EXPECT_EQ(edge.collected, 0) << c.name;
    }
    // The hero and the car are locals, so the world must not keep a pointer to either.
    world->player = nullptr;
}

TEST_F(RegistriesTest, TheThirtyFirstLoosePartKillsTheOldest) {
    std::vector<std::unique_ptr<Part>> parts;
    for (int i = 0; i < 31; ++i)
        parts.push_back(std::make_unique<Part>());
    for (int i = 0; i < 30; ++i)
        world->bodies->add(parts[size_t(i)].get());
    // Done while the registry holds its full 30, so a repeat taken for a new part would push out
    // parts[0].
    world->bodies->add(parts[5].get()); // already registered: stays where it is
    EXPECT_EQ(world->bodies->size(), 30);
    EXPECT_EQ(world->bodies->members[5], parts[5].get());
    for (auto& p : parts)
        EXPECT_EQ(p->kills, 0);

    // The oldest is killed once and cut out. The rest move up, so parts[1] is now in front and the
    // newcomer is at the back.
    world->bodies->add(parts[30].get());
    EXPECT_EQ(parts[0]->kills, 1);
    EXPECT_FALSE(parts[0]->exists);
    EXPECT_EQ(world->bodies->size(), 30);
    EXPECT_FALSE(world->bodies->contains(parts[0].get()));
    EXPECT_EQ(world->bodies->members.front(), parts[1].get());
    EXPECT_EQ(world->bodies->members.back(), parts[30].get());

    // A part that dies by itself cuts its slot out.
    parts[10]->kill();
    // No empty slot is left, unlike with the collected coin.
    EXPECT_EQ(world->bodies->size(), 29);
    world->bodies->clear();
    EXPECT_EQ(world->bodies->size(), 0);
    EXPECT_EQ(parts[1]->kills, 0); // clearing kills nothing

    // An oldest entry that is no part is only taken out.
    BasicObject other;
    other.exists = true;
    world->bodies->add(&other);
    // Together with the other object these 30 parts make 31 entries, so the last add pushes out
    // the front one. It stays in existence because only a part is killed on the way out.
    for (int i = 1; i < 31; ++i) world->bodies->add(parts[size_t(i)].get());
    EXPECT_FALSE(world->bodies->contains(&other));
    EXPECT_TRUE(other.exists);
    EXPECT_EQ(world->bodies->size(), 30);
}

TEST_F(RegistriesTest, AJointBreaksWhenItsReactionReachesItsStrength) {
    Limb* torso = limb("torso", 0, 0, false);
    Limb* head = limb("head", 0, 30);
    auto neck = join("neck", torso, head, 0, 15);
    joints->add(neck.get(), 25, "blood", "jointDead");

    // Just below the strength of 25 nothing happens, and at exactly 25 the joint breaks: the
    // comparison includes the limit.
    joints->forces[neck.get()] = 24.99;
    joints->update();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(joints->contains(neck.get()));

    joints->forces[neck.get()] = 25;
    joints->update();
    // Both bodies hear of the break while the engine joint still exists, then come the effect and
    // the sound. Afterwards the entry is gone and the joint has let go of both bodies, so a
    // jointDies hook is the last chance to read them.
    EXPECT_EQ(log, (std::vector<std::string>{"torso hears neck (joined)", "head hears neck (joined)",
                                             "effect blood", "sound jointDead on neck"}));
    EXPECT_FALSE(joints->contains(neck.get()));
    EXPECT_EQ(joints->size(), 0);
    EXPECT_FALSE(neck->hasJoint());
    EXPECT_EQ(neck->body1, nullptr);
    EXPECT_EQ(neck->body2, nullptr);

    log.clear();
    joints->update(); // broken once
    EXPECT_TRUE(log.empty());
}

TEST_F(RegistriesTest, AHeavyBodyTearsItsJointUnderRealForces) {
    Limb* anchor = limb("anchor", 0, 0, false);
    Limb* weight = limb("weight", 0, 30); // about 1 kg: 20 newtons hanging
    auto weak = join("weak", anchor, weight, 0, 15);
    Limb* anchor2 = limb("anchor2", 200, 0, false);
    Limb* weight2 = limb("weight2", 200, 30);
    auto strong = join("strong", anchor2, weight2, 200, 15);
    // The pull of about 20 is above 15 and below 30, so one joint must tear and the other hold. No
    // force is listed for either, so the reactions come from the physics engine.
    joints->add(weak.get(), 15);
    joints->add(strong.get(), 30);
    // The physics must run here, since without steps there would be no reaction to read.
    VorG::physics->pause = false;
    world->start();
    frame(40);
    EXPECT_FALSE(joints->contains(weak.get()));
    EXPECT_FALSE(weak->hasJoint());
    EXPECT_TRUE(joints->contains(strong.get()));
    EXPECT_TRUE(strong->hasJoint());
    EXPECT_GT(weight->y, 100); // fell once torn
    // The held weight may sag a little under load, hence the tolerance of 2 around its starting
    // height.
    EXPECT_NEAR(weight2->y, 30, 2);
}

TEST_F(RegistriesTest, JointsBreakingTogetherBreakLastRegisteredFirst) {
    Limb* a = limb("a", 0, 0, false);
    Limb* b = limb("b", 0, 30);
    Limb* c = limb("c", 0, 60);
    auto first = join("first", a, b, 0, 15);
    auto second = join("second", b, c, 0, 45);
    // The word "none" switches off the effect or the sound, so each of these two joints leaves
    // just one of them in the log.
    joints->add(first.get(), 10, "none", "snap1");
    joints->add(second.get(), 10, "joint", "none");
    joints->forces[first.get()] = 11;
    joints->forces[second.get()] = 11;
    joints->update();
    // Limb b belongs to both joints and hears each break separately. The second joint is finished,
    // effect included, before the first one starts.
    EXPECT_EQ(log, (std::vector<std::string>{"b hears second (joined)", "c hears second (joined)",
                                             "effect joint", "a hears first (joined)",
                                             "b hears first (joined)", "sound snap1 on first"}));
    EXPECT_EQ(joints->size(), 0);
}

TEST_F(RegistriesTest, KillBreaksAtOnceWithoutForceAndClearBreaksNothing) {
    Limb* gear = limb("gear", 0, 0, false);
    Limb* wheel = limb("wheel", 0, 30);
    auto axle = join("axle", gear, wheel, 0, 15);
    auto spare = join("spare", gear, wheel, 0, 20);
    joints->add(spare.get(), 100);
    joints->add(axle.get(), 100, "joint", "gearDead");
    // The second record has no effect or sound of its own, so the log below tells which of the two
    // was used.
    joints->add(axle.get(), 100); // no check for doubles
    joints->forces[axle.get()] = 0;
    joints->forces[spare.get()] = 0;
    // The listed force of 0 is far below the strength of 100, so the break comes from the call
    // alone.
    joints->kill(axle.get());
    EXPECT_EQ(log, (std::vector<std::string>{"gear hears axle (joined)", "wheel hears axle (joined)",
                                             "effect joint", "sound gearDead on axle"}));
    EXPECT_EQ(joints->size(), 2); // the first record of it went
    log.clear();
    // This takes out the second record without effect or sound, and nullptr changes nothing. Of
    // the three records only the one for spare is left.
    joints->kill(axle.get()); // its joint is gone already: the bodies hear nothing more
    joints->kill(nullptr);
    EXPECT_EQ(joints->size(), 1);

    joints->clear();
    EXPECT_EQ(joints->size(), 0);
    // clear forgets the records but leaves the engine joints in place, so the bodies stay tied and
    // hear nothing.
    EXPECT_TRUE(spare->hasJoint());
    EXPECT_TRUE(log.empty());
}

TEST_F(RegistriesTest, AHookThatAsksForTheSameBreakAgainFindsNothing) {
    Limb* a = limb("a", 0, 0, false);
    Limb* b = limb("b", 0, 30);
    auto j = join("j", a, b, 0, 15);
    joints->add(j.get(), 5, "none", "snap");
    joints->forces[j.get()] = 0;
    a->log = nullptr;
    struct Again : Limb {
        JointController* joints = nullptr;
        int heard = 0;
        // Calls back into the registry for the joint that is just being broken. Unless the outer
        // kill has dealt with its record before telling the bodies, this would repeat the break or
        // never end.
        void jointDies(VorJoint* joint) override {
            ++heard;
            joints->kill(joint);
        }
    };
    // Made through body instead of limb, so it has no log and keeps count in heard.
    auto* again = body<Again>(0, 60);
    again->joints = joints;
    auto j2 = join("j2", b, again, 0, 45);
    joints->add(j2.get(), 5, "none", "snap2");
    joints->kill(j2.get());
    EXPECT_EQ(again->heard, 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "sound snap2 on j2"), 1);
    // The nested call must not take out a different record either, so the uninvolved joint is
    // still registered.
    EXPECT_TRUE(joints->contains(j.get()));
}

TEST_F(RegistriesTest, AJointTheEngineDroppedWithItsBodyIsForgottenAndNeverRead) {
    // The world's own registry forgets it at once through the physics bridge's notice.
    Limb* a = limb("a", 0, 0, false);
    Limb* b = limb("b", 0, 30);
    auto j = std::make_unique<NamedJoint>("dropped");
    j->x = 0;
    j->y = 15;
    j->create(a, b);
    // With a strength of 0 even a reaction of 0 reaches the limit, so a record that was kept would
    // show up in the log.
    joints->add(j.get(), 0, "blood", "jointDead"); // would break at the next update
    VorG::physics->removeBody(b);
    EXPECT_FALSE(j->hasJoint());
    EXPECT_FALSE(joints->contains(j.get()));
    // Freed before the frames run, so those frames must get by without touching the joint.
    j.reset(); // the joint object may go now: nothing points at it
    world->start();
    frame(2);
    EXPECT_TRUE(log.empty());

    // A registry the bridge does not tell keeps the record but skips it.
    TestJoints other(world.get());
    other.log = &log;
    Limb* c = limb("c", 100, 0, false);
    Limb* d = limb("d", 100, 30);
    auto k = join("k", c, d, 100, 15);
    // Strength 0 again: the log stays empty only because a joint without its engine joint is
    // passed over before its force is compared.
    other.add(k.get(), 0, "blood", "jointDead");
    VorG::physics->removeBody(c);
    other.update();
    other.update();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(other.contains(k.get()));
    other.kill(k.get()); // without its engine joint the record only goes
    EXPECT_FALSE(other.contains(k.get()));
    EXPECT_TRUE(log.empty());
}

} // namespace
