// Ropes and wires: segments that die when struck, outgoing anchors that fire once when their
// chain is cut with sparks at the cut end, and what must not fire: explosions, torn joints,
// unwatched chains and the world being cleared.
#include "MechanismsFixture.h"

#include "game/controllers/JointController.h"
#include "game/core/Kind.h"
#include "game/effects/DynamicElectroEffect.h"
#include "game/objects/Rope.h"
#include "game/objects/WireConnection.h"
#include "vorrel/VorMathTestHook.h"
#include "vorrel/physics/VorJoint.h"

#include <memory>
#include <vector>

namespace {

// Builds a row of jointed segments between two anchors in a started world, strikes or disturbs it,
// then reads the target's call count and the emitters that are switched on. Most tests go through
// wire(), which leaves the left anchor in `anchor` and the joints in jointObjects, while the
// world's registry holds plain pointers to those same joints. A hit takes effect inside the call,
// so many checks need no frame after it. Frames are run only where the chain has to settle or
// where time itself is tested.
class WireTest : public MechanismsTest {
protected:
    void SetUp() override {
        MechanismsTest::SetUp();
        // The seed is fixed before the world starts, so random choices such as an emitter's life
        // repeat from run to run.
        VorMathTestHook::seed(7);
        world->start();
    }
    void TearDown() override {
        for (auto& j : jointObjects)
            world->joints->forget(j.get());
        // The emitters live for the run: none stays on into the next test.
        for (auto& e : DynamicElectroEffect::all())
            e->kill();
        MechanismsTest::TearDown();
        // The joints are freed last. The registry has forgotten them by then, and the base
        // tear-down still finds the objects alive if a body refers to them.
        jointObjects.clear();
    }
    // A horizontal wire of n segments from an outgoing anchor (firing "lamp") at its left to
    // an incoming one at its right, jointed as the level builder joins them, the joints
    // registered at 50.
    std::vector<Rope*> wire(int n, double y = 200, bool watched = true) {
        // An unwatched wire differs in three ways: its left end is an incoming anchor, its target
        // is "null", and firstBody is left unset.
        WireConnection* out = WireConnection::make(watched ? WireConnection::OUT : WireConnection::IN, 100, y, 8, 8);
        out->setAlias("wireOut");
        out->targetAlias = watched ? "lamp" : "null";
        std::vector<Rope*> segs;
        for (int i = 1; i <= n; ++i)
            segs.push_back(Rope::make(Rope::WIRE, 100 + 14 * i, y, 90));
        WireConnection* in = WireConnection::make(WireConnection::IN, 100 + 14 * (n + 1), y, 8, 8);
        std::vector<VorBody*> chain{out};
        chain.insert(chain.end(), segs.begin(), segs.end());
        chain.push_back(in);
        // A chain of n segments and two anchors takes n + 1 joints. Joint i sits halfway between
        // its bodies: joint 0 at x 107, between the anchor at 100 and the first segment at 114.
        for (size_t i = 0; i + 1 < chain.size(); ++i) {
            jointObjects.push_back(std::make_unique<VorJoint>());
            VorJoint* j = jointObjects.back().get();
            j->setPosition(100 + 14 * double(i) + 7, y);
            j->create(chain[i], chain[i + 1]);
            world->joints->add(j, 50, "none", "none");
            // The casts skip the anchors, which take no links. Going left to right, a segment gets
            // its left neighbour first and its right neighbour second.
            if (auto* r = dynamic_cast<Rope*>(chain[i])) r->addLink(chain[i + 1]);
            if (auto* r = dynamic_cast<Rope*>(chain[i + 1])) r->addLink(chain[i]);
        }
        // The watching anchor knows its wire by the first segment alone; the rest is reached
        // through the links.
        if (watched) out->firstBody = segs.front();
        anchor = out;
        return segs;
    }
    // The emitters now switched on.
    std::vector<DynamicElectroEffect*> sparking() const {
        std::vector<DynamicElectroEffect*> on;
        for (auto& e : DynamicElectroEffect::all())
            if (e->isOn()) on.push_back(e.get());
        return on;
    }
    // Sums the four variants, so the count does not depend on which one a shock picks.
    int shocks() const {
        return plays("electro_shock1") + plays("electro_shock2") + plays("electro_shock3") + plays("electro_shock4");
    }

    // The left end of the last wire built, also when that end is an incoming anchor.
    WireConnection* anchor = nullptr;
    std::vector<std::unique_ptr<VorJoint>> jointObjects;
};

TEST_F(WireTest, ShootingTheFifthSegmentFiresTheTargetOnceAndSparksTheFourthForOneAndAHalfToTwoSeconds) {
    SwitchTarget* lamp = target("lamp");
    std::vector<Rope*> segs = wire(8);
    frame(2);
    segs[4]->bulletCollision(nullptr, VorPoint(segs[4]->x, segs[4]->y));
    EXPECT_FALSE(segs[4]->exists) << "dies inside the hit";
    EXPECT_EQ(lamp->actions, 1);
    EXPECT_FALSE(world->objects->contains(anchor));
    std::vector<DynamicElectroEffect*> on = sparking();
    ASSERT_EQ(on.size(), 1u);
    // The sparks sit on the neighbour at the anchor's side of the cut, not on the one beyond it.
    EXPECT_EQ(on[0]->target, segs[3]);
    EXPECT_GE(on[0]->timeLife, 1.5);
    EXPECT_LE(on[0]->timeLife, 2);

    // A second cut of the fired wire fires nothing.
    segs[6]->blow(VorPoint(0, 0), VorPoint(0, 0), 1);
    EXPECT_FALSE(segs[6]->exists);
    EXPECT_EQ(lamp->actions, 1);

    // At 35 frames a second the life of 1.5 to 2 s is 52 to 70 frames, with one frame of leeway at
    // each end. The limit of 200 only stops a hang.
    int f = frameUntil([&] { return !on[0]->isOn(); }, 200);
    EXPECT_GE(f, int(1.5 * 35) - 1);
    EXPECT_LE(f, int(2 * 35) + 1);
    // A shock at once and every 0.28 s: six to eight in 1.5 to 2 s.
    EXPECT_GE(shocks(), 6);
    EXPECT_LE(shocks(), 8);
    EXPECT_FALSE(world->objects->contains(on[0]));
}

// The struck segment is firstBody itself, so no segment is left between the anchor and the cut to
// carry sparks.
TEST_F(WireTest, TheSegmentJointedToTheAnchorFiresAtOnceWithoutSparks) {
    SwitchTarget* lamp = target("lamp");
    std::vector<Rope*> segs = wire(4);
    segs[0]->bulletCollision(nullptr, VorPoint(0, 0));
    EXPECT_EQ(lamp->actions, 1);
    EXPECT_TRUE(sparking().empty());
}

TEST_F(WireTest, AChainNoAnchorWatchesFiresNothing) {
    SwitchTarget* lamp = target("lamp");
    std::vector<Rope*> segs = wire(4, 200, false);
    segs[2]->bulletCollision(nullptr, VorPoint(0, 0));
    EXPECT_EQ(lamp->actions, 0);
    EXPECT_TRUE(sparking().empty());
}

TEST_F(WireTest, ATornJointOrABlastNearbyLeavesEverySegmentAliveAndFiresNothing) {
    SwitchTarget* lamp = target("lamp");
    std::vector<Rope*> segs = wire(6);
    frame(2);
    // Joint 3 holds segs[2] and segs[3], because the chain starts with the anchor. Losing it parts
    // the wire without the death of a segment, and only a death counts as a cut.
    world->joints->kill(jointObjects[3].get());
    for (Rope* r : segs)
        r->explode(nullptr, VorPoint(40, -40), VorPoint(r->x, r->y));
    frame(10);
    for (Rope* r : segs)
        EXPECT_TRUE(r->exists);
    EXPECT_EQ(lamp->actions, 0);
    EXPECT_TRUE(world->objects->contains(anchor));
}

TEST_F(WireTest, AChainOfAHundredSegmentsFiresAtTheFirstDeathAnywhere) {
    SwitchTarget* lamp = target("lamp");
    wire(100, 200);
    // This piece has no link or joint to the wire, yet its death fires the lamp: with a chain this
    // long the anchor does not tell a foreign death from its own.
    Rope* elsewhere = Rope::make(Rope::ROPE, 900, 500, 0);
    EXPECT_EQ(elsewhere->currentFrame, 1);
    elsewhere->bulletCollision(nullptr, VorPoint(0, 0));
    EXPECT_EQ(lamp->actions, 1);
    EXPECT_TRUE(sparking().empty());
}

TEST_F(WireTest, ClearingTheWorldWithIntactWiresFiresNoneOfThem) {
    SwitchTarget* lamp = target("lamp");
    wire(5);
    frame(2);
    // Clearing removes the segments too, and that must not be taken for a cut.
    world->clear();
    EXPECT_EQ(lamp->actions, 0);
    EXPECT_TRUE(sparking().empty());
    EXPECT_FALSE(world->isClearing());
}

TEST_F(WireTest, JointsOfAKilledSegmentLeaveTheRegistryAndAreNeitherTestedNorRemovedAgain) {
    target("lamp");
    std::vector<Rope*> segs = wire(6);
    frame(2);
    const size_t before = world->joints->size();
    segs[2]->bulletCollision(nullptr, VorPoint(0, 0));
    // Six segments between two anchors hold seven joints. Killing segs[2] takes joints 2 and 3
    // with it, one on each side.
    EXPECT_EQ(world->joints->size(), before - 2) << "the two joints holding it went with its body";
    for (const JointRecord& r : world->joints->members)
        EXPECT_TRUE(r.joint->hasJoint());
    // Strained joints about a gap break as usual; the dropped ones are left alone.
    frame(30);
    EXPECT_TRUE(segs[1]->exists);
    EXPECT_TRUE(segs[3]->exists);
}

TEST_F(WireTest, AnAnchorFiredByAliasLeavesTheRegistryAndAPooledOneComesBackArmed) {
    SwitchTarget* lamp = target("lamp");
    wire(3);
    int calls = 0;
    // Calling the anchor by its own alias fires it without a cut, and the callback passed along is
    // run once.
    world->objects->callAction("wireOut", [&] { ++calls; });
    EXPECT_EQ(lamp->actions, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(anchor->isActivated());
    EXPECT_EQ(anchor->firstBody, nullptr);
    anchor->kill();
    WireConnection* again = WireConnection::make(WireConnection::OUT, 50, 50, 4, 20, 30);
    // The pool hands back the same object, so whatever the first life left behind must be reset:
    // the fired flag, the target alias and the place in the registry.
    EXPECT_EQ(again, anchor);
    EXPECT_FALSE(again->isActivated());
    EXPECT_EQ(again->targetAlias, "null");
    EXPECT_TRUE(world->objects->contains(again));
    EXPECT_FALSE(again->canMove());
}

TEST_F(WireTest, ASegmentKeepsTwoLinksAndIgnoresAThird) {
    Rope* r = Rope::make(Rope::ROPE, 300, 300, 0);
    Rope* a = Rope::make(Rope::ROPE, 300, 314, 0);
    Rope* b = Rope::make(Rope::ROPE, 300, 328, 0);
    Rope* c = Rope::make(Rope::ROPE, 300, 342, 0);
    r->addLink(a);
    r->addLink(b);
    r->addLink(c);
    EXPECT_EQ(r->body1, a);
    // The first two links fill body1 and body2 in the order they were added; the third finds both
    // taken and changes neither.
    EXPECT_EQ(r->body2, b);
    EXPECT_EQ(r->group, Kind::GROUP_BREAKABLE);
}

} // namespace
