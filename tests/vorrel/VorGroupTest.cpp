/*
 * Pins down how a VorGroup stores, reuses, updates and carries its members. Members sit in
 * numbered slots: a killed member keeps its slot and can be handed out again, a removed one leaves
 * nullptr for a later add to fill, and a splice closes the gap. The fixture resets VorG's shared
 * fields and sets an 800 by 600 screen. Probes made by fill() write their ids into one shared log,
 * from which the tests read the order of an update pass.
 */
#include "vorrel/VorGroup.h"
#include "vorrel/VorG.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Records its updates and renders in a shared log and can run a hook on update.
class Probe : public VorObject {
public:
    explicit Probe(int id = 0, std::vector<int>* log = nullptr) : id(id), log(log) {}
    int id;
    std::vector<int>* log;
    int updates = 0, renders = 0;
    double xAtUpdate = 0;
    std::function<void()> onUpdate;
    void update() override {
        // The position and id are recorded before the hook and the base update run, so xAtUpdate
        // shows where the group had already put the probe, and ids logged by members the hook adds
        // come after this one.
        ++updates;
        xAtUpdate = x;
        if (log) log->push_back(id);
        if (onUpdate) onUpdate();
        VorObject::update();
    }
    void render() override { ++renders; }
};

// Neither a Probe nor a base of it, so a recycle for Probe has to pass it over, while SubProbe has
// to match.
class Other : public VorObject {};
class SubProbe : public Probe {};

class VorGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        VorG::reset();
        VorG::width = 800;
        VorG::height = 600;
    }
    void TearDown() override { VorG::reset(); }

    // A group of n owned probes with tags 0, 1, 2, ... and ids 1, 2, 3, ...
    std::vector<Probe*> fill(VorGroup& g, int n) {
        std::vector<Probe*> out;
        for (int i = 0; i < n; ++i) {
            // The group takes ownership and returns the raw pointer. Tests go on using these
            // pointers after remove() and free(), so the group must not destroy the objects at
            // that point.
            Probe* p = g.add(std::make_unique<Probe>(i + 1, &log));
            p->tag = i;
            out.push_back(p);
        }
        return out;
    }
    std::vector<int> log;
};

TEST_F(VorGroupTest, GetAvailWithoutTagFindsOnlyAvailableMembersOfTagZero) {
    VorGroup g;
    auto p = fill(g, 3);
    p[0]->dead = true; // dead but existing: never handed out
    EXPECT_EQ(g.getAvail(), nullptr);
    p[1]->kill(); // tag 1
    // The default tag is 0 and not a wildcard, so the killed member with tag 1 does not count.
    EXPECT_EQ(g.getAvail(), nullptr);
    EXPECT_EQ(g.getAvail(1), p[1]);
    p[0]->exists = false;
    EXPECT_EQ(g.getAvail(), p[0]);
}

TEST_F(VorGroupTest, GetAvailHandsOutTheLowestSlotAndIgnoresTheDeadFlag) {
    VorGroup g;
    auto p = fill(g, 4);
    for (Probe* q : p)
        q->tag = 7;
    p[3]->kill();
    p[1]->exists = false; // not dead, still available
    EXPECT_EQ(g.getAvail(7), p[1]);
    EXPECT_EQ(g.getAvail(7), p[1]); // nothing reorders
}

TEST_F(VorGroupTest, KilledSlotIsKeptButRemovedSlotIsReused) {
    VorGroup g;
    auto p = fill(g, 5);
    p[2]->kill();
    EXPECT_EQ(g.getAvail(2), p[2]);
    Probe extra;
    g.add(&extra);
    // Killing emptied no slot: all five are still filled, so the new member becomes the sixth.
    ASSERT_EQ(g.size(), 6);
    EXPECT_EQ(g.members[5], &extra);

    VorGroup h;
    auto q = fill(h, 5);
    h.remove(q[2]);
    // size() counts slots, empty ones included.
    EXPECT_EQ(h.size(), 5);
    EXPECT_EQ(h.members[2], nullptr);
    Probe other;
    h.add(&other);
    EXPECT_EQ(h.size(), 5);
    EXPECT_EQ(h.members[2], &other);
}

TEST_F(VorGroupTest, AddRules) {
    VorGroup g;
    auto p = fill(g, 3);
    EXPECT_EQ(g.add(p[1]), p[1]); // a member already: unchanged
    EXPECT_EQ(g.size(), 3);
    g.remove(p[0]);
    Probe a, b;
    g.add(&a, false); // no reuse: appended
    EXPECT_EQ(g.members[3], &a);
    EXPECT_EQ(g.members[0], nullptr);
    g.add(&b);
    EXPECT_EQ(g.members[0], &b);
}

TEST_F(VorGroupTest, RemoveReplaceSwapOfNonMembersChangeNothing) {
    VorGroup g;
    auto p = fill(g, 3);
    Probe stranger;
    // The argument comes back even when it was no member, so the return value does not tell
    // whether anything was removed.
    EXPECT_EQ(g.remove(&stranger, true), &stranger);
    EXPECT_FALSE(g.replace(&stranger, p[0]));
    EXPECT_FALSE(g.swap(p[0], &stranger));
    EXPECT_EQ(g.members, (std::vector<VorObject*>{p[0], p[1], p[2]}));

    EXPECT_TRUE(g.swap(p[0], p[2]));
    EXPECT_EQ(g.members, (std::vector<VorObject*>{p[2], p[1], p[0]}));
    EXPECT_TRUE(g.replace(p[1], &stranger));
    EXPECT_EQ(g.members[1], &stranger);
    EXPECT_FALSE(g.contains(p[1]));
    g.remove(p[2], true); // splice: later members move down
    EXPECT_EQ(g.members, (std::vector<VorObject*>{&stranger, p[0]}));
}

TEST_F(VorGroupTest, RecycleByClassReturnsAvailableMemberUnchanged) {
    VorGroup g;
    Other* other = g.add(std::make_unique<Other>());
    SubProbe* sub = g.add(std::make_unique<SubProbe>());
    // Now neither member fits: this one is available but of the wrong class, and the SubProbe is
    // of a fitting class but still exists.
    other->kill();
    Probe* made = g.recycle<Probe>(); // the killed member is not a Probe: a new one is made
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, static_cast<Probe*>(sub));
    ASSERT_EQ(g.size(), 3);
    EXPECT_EQ(g.members[2], made);

    VorGroup h;
    Other* o = h.add(std::make_unique<Other>());
    SubProbe* s = h.add(std::make_unique<SubProbe>());
    o->kill();
    s->kill();
    // A marker value: recycle hands the object back as it was left, so the caller has to reset it
    // before use.
    s->x = 42;
    Probe* got = h.recycle<Probe>(); // a derived class counts as an instance
    EXPECT_EQ(got, s);
    EXPECT_FALSE(got->exists); // not revived
    EXPECT_EQ(got->x, 42);
    EXPECT_EQ(h.size(), 2);
    (void)sub;
}

TEST_F(VorGroupTest, RecycleConstructsIntoTheFirstEmptySlotWhenNoneIsFree) {
    VorGroup g;
    auto p = fill(g, 3);
    g.remove(p[1]);
    Other* o = g.recycle<Other>();
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->exists);
    // A new object follows the rule of add() and takes the lowest empty slot, here 1.
    EXPECT_EQ(g.members[1], o);
    Other* second = g.recycle<Other>(); // o exists: another one is made and appended
    EXPECT_NE(second, o);
    ASSERT_EQ(g.size(), 4);
    EXPECT_EQ(g.members[3], second);
}

TEST_F(VorGroupTest, RecycleWithoutClassFindsAnyAvailableOrNone) {
    VorGroup g;
    auto p = fill(g, 2);
    EXPECT_EQ(g.recycle(), nullptr);
    EXPECT_EQ(g.size(), 2);
    p[1]->kill();
    EXPECT_EQ(g.recycle(), p[1]);
}

TEST_F(VorGroupTest, TagAndStateQueries) {
    VorGroup g;
    g.tag = 9;
    auto p = fill(g, 4);
    p[0]->tag = 7;
    p[2]->tag = 7;
    p[0]->kill();
    p[3]->dead = true;
    // Although p[0] was killed, getExtant returns it just as getByTag does; only getAlive passes
    // on to p[2].
    EXPECT_EQ(g.getExtant(7), p[0]);
    EXPECT_EQ(g.getByTag(7), p[0]);
    EXPECT_EQ(g.getAlive(7), p[2]);
    EXPECT_EQ(g.getDead(), p[0]);
    EXPECT_EQ(g.numLiving(), 2);
    // The count goes by the dead flag: p[0] was killed, and p[3] is flagged dead but still exists.
    EXPECT_EQ(g.numDead(), 2);
    std::vector<VorObject*> out{p[1]};
    g.getObjectsByTag(7, &out);
    // Matches are appended in slot order after what the vector already held, so a caller who
    // reuses a vector must clear it first.
    EXPECT_EQ(out, (std::vector<VorObject*>{p[1], p[0], p[2]}));
    EXPECT_EQ(g.getObjectsByTag(9).size(), 0u); // the group's own tag plays no part
}

TEST_F(VorGroupTest, RectQueryIsStrictAndSkipsKilledMembers) {
    VorGroup g;
    auto p = fill(g, 4);
    p[0]->setPosition(5, 5);
    p[1]->setPosition(10, 5); // on the right edge
    p[2]->setPosition(5, 0);  // on the top edge
    p[3]->setPosition(6, 6);
    p[3]->kill();
    // p[3] at (6, 6) lies inside the rectangle, so only its killed state keeps it out.
    EXPECT_EQ(g.rectQuery(0, 0, 10, 10), (std::vector<VorObject*>{p[0]}));
}

TEST_F(VorGroupTest, NumOnScreenCountsExistingMembersOnScreen) {
    VorGroup g;
    auto p = fill(g, 3);
    p[1]->setPosition(900, 0);
    p[2]->kill();
    // p[0] at the origin counts; p[1] starts at 900, beyond the screen width of 800, and p[2] was
    // killed.
    EXPECT_EQ(g.numOnScreen(), 1);
}

TEST_F(VorGroupTest, UpdateSkipsKilledAndInactiveMembers) {
    VorGroup g;
    auto p = fill(g, 3);
    p[0]->kill();
    p[1]->active = false;
    g.update();
    EXPECT_EQ(log, (std::vector<int>{3}));
    g.render();
    EXPECT_EQ(p[0]->renders, 0);
    // An inactive member misses updates but is still drawn; clearing visible below stops drawing
    // instead.
    EXPECT_EQ(p[1]->renders, 1);
    p[2]->visible = false;
    g.render();
    EXPECT_EQ(p[2]->renders, 1);
    EXPECT_EQ(p[1]->renders, 2);
}

TEST_F(VorGroupTest, SlotRulesDuringAPass) {
    VorGroup g;
    auto p = fill(g, 4);
    g.remove(p[3]); // slot 3 empty
    Probe late(10, &log), appended(11, &log);
    p[0]->onUpdate = [&] {
        g.remove(p[1]);   // emptied before its turn: skipped
        g.add(&late);     // the first empty slot, 1: not reached yet, so run in this pass
        g.add(&appended); // the next empty slot, 3: also run in this pass
    };
    g.update();
    // The pass looks into each slot when it gets there and not at a copy made beforehand. Slot 1
    // therefore yields the late probe's 10, slot 2 its old member 3, and slot 3 the 11.
    EXPECT_EQ(log, (std::vector<int>{1, 10, 3, 11}));

    log.clear();
    VorGroup h;
    auto q = fill(h, 2);
    Probe tail(20, &log);
    q[0]->onUpdate = [&] { h.add(&tail); }; // no empty slot: appended, next pass
    h.update();
    // The appended probe sits in slot 2, past the two slots the pass started with, so growth
    // during a pass cannot prolong it.
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    q[0]->onUpdate = nullptr;
    h.update();
    EXPECT_EQ(log, (std::vector<int>{1, 2, 1, 2, 20}));
}

TEST_F(VorGroupTest, SpliceDuringAPassDoesNotRunPastTheEnd) {
    VorGroup g;
    auto p = fill(g, 3);
    p[0]->onUpdate = [&] {
        g.remove(p[1], true);
        g.remove(p[2], true);
    };
    g.update();
    // The pass began with three slots and has one left after the hook. A bound taken only at the
    // start would index past the end of the vector, so the current size has to be tested as well.
    EXPECT_EQ(log, (std::vector<int>{1}));
}

TEST_F(VorGroupTest, MovedGroupCarriesExistingMembersBeforeTheirUpdate) {
    VorGroup g;
    auto p = fill(g, 2);
    auto inner = std::make_unique<VorGroup>();
    Probe deep(9, &log);
    inner->add(&deep);
    VorGroup* in = g.add(std::move(inner));
    p[1]->kill();
    g.update(); // records the position
    // The next update finds the shift as the present position less the recorded one, 10 - 0, and
    // adds it to the existing members.
    g.x += 10;
    g.update();
    EXPECT_EQ(p[0]->x, 10);
    EXPECT_EQ(p[0]->xAtUpdate, 10); // moved before its own update
    EXPECT_EQ(p[1]->x, 0);          // killed: left behind
    EXPECT_EQ(in->x, 10);
    EXPECT_EQ(deep.x, 10); // carried through the member group's reset
}

TEST_F(VorGroupTest, ResetToTheRecordedPositionMovesNoMember) {
    VorGroup g;
    auto p = fill(g, 2);
    g.setPosition(5, 5);
    g.update();
    p[0]->setPosition(1, 1);
    g.kill();
    // The target equals the position recorded by the update, so the shift is zero and p[0] stays
    // at 1 instead of jumping.
    g.reset(5, 5);
    EXPECT_TRUE(g.exists);
    EXPECT_EQ(p[0]->x, 1);
    EXPECT_FALSE(p[0]->exists); // members keep their own flags

    // Killing the group killed this member too, and killed members are not carried, so it has to
    // be revived before the next reset can move it.
    p[1]->reset(0, 0);
    g.reset(8, 1);
    // The shift is the new position less the recorded one: 8 - 5 = 3 across and 1 - 5 = -4 down.
    EXPECT_EQ(p[1]->x, 3);
    EXPECT_EQ(p[1]->y, -4);
    EXPECT_EQ(p[0]->x, 1); // killed: not moved
    // The new position is recorded at once; otherwise the next update would apply the same shift
    // again.
    EXPECT_EQ(g._lastPosition.x, 8);
}

TEST_F(VorGroupTest, RotationTurnsMembersAboutTheGroup) {
    VorGroup g;
    g.allowRotation = true;
    auto p = fill(g, 1);
    p[0]->setPosition(10, 0);
    g.update();
    // The turn since the recorded angle is 90 degrees, which takes (10, 0) about the group at the
    // origin to (0, 10) and adds 90 to the member's own angle.
    g.angle = 90;
    g.update();
    EXPECT_NEAR(p[0]->x, 0, 1e-9);
    EXPECT_NEAR(p[0]->y, 10, 1e-9);
    EXPECT_EQ(p[0]->angle, 90);
    g.update(); // no change of angle: nothing turns
    EXPECT_EQ(p[0]->angle, 90);

    g.resetRotation(90); // equals the recorded angle
    EXPECT_EQ(p[0]->angle, 90);
    g.resetRotation(180);
    // Only the difference is applied: 180 - 90 turns (0, 10) by another 90 degrees to (-10, 0).
    EXPECT_NEAR(p[0]->x, -10, 1e-9);
    EXPECT_EQ(p[0]->angle, 180);
    EXPECT_EQ(g._lastAngle, 90); // records the group's own angle, not the argument
}

TEST_F(VorGroupTest, KillKeepsSlotsAndFreeForgetsMembers) {
    VorGroup g;
    auto p = fill(g, 3);
    p[1]->kill();
    g.kill();
    EXPECT_EQ(g.size(), 3);
    EXPECT_FALSE(g.exists);
    EXPECT_TRUE(p[0]->dead && p[2]->dead);
    g.free();
    EXPECT_EQ(g.size(), 0);
    // free() reaches the members as well, the killed one included. The probes must still be
    // allocated here, or these reads would touch freed memory.
    EXPECT_FALSE(p[0]->visible || p[1]->active);
    EXPECT_FALSE(g.active || g.visible);
}

TEST_F(VorGroupTest, SortByFieldInBothOrders) {
    VorGroup g;
    auto p = fill(g, 3);
    p[0]->y = 3;
    p[1]->y = 1;
    p[2]->y = 2;
    // Removing p[2] and adding it back without reuse leaves nullptr in slot 2 and p[2] in slot 3,
    // which gives the sort an empty slot to deal with.
    g.remove(p[2]);
    g.add(p[2], false);
    g.sort();
    // The default is ascending y, here 1, 2, 3, with the empty slot moved to the end.
    EXPECT_EQ(g.members, (std::vector<VorObject*>{p[1], p[2], p[0], nullptr}));
    p[0]->sortIndex = 5;
    g.sort("sortIndex", VorGroup::DESCENDING);
    EXPECT_EQ(g.members[0], p[0]);
    // An unknown field name is an error, not a sort that quietly does nothing.
    EXPECT_THROW(g.sort("colour"), std::runtime_error);
}

} // namespace
