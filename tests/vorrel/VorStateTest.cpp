/*
 * Runs one group through a base state: members get its update and render calls, and freeing it
 * empties the group and clears their flags.
 */
#include "vorrel/VorState.h"
#include "vorrel/VorG.h"

#include <gtest/gtest.h>

namespace {

struct Counted : VorObject {
    int updates = 0, renders = 0;
    void update() override { ++updates; }
    void render() override { ++renders; }
};

TEST(VorStateTest, BaseStateUpdatesRendersAndFreesItsGroup) {
    VorG::reset();
    VorState state;
    Counted a;
    EXPECT_EQ(state.add(&a), &a);
    Counted* b = state.add(std::make_unique<Counted>());
    // Leaves slot 0 empty instead of moving b down, and a's counters stay at 0 from here.
    state.defGroup.remove(&a);
    Counted c;
    state.add(&c); // the first empty slot is reused
    EXPECT_EQ(state.defGroup.members[0], &c);
    state.update();
    state.render();
    EXPECT_EQ(b->updates, 1);
    EXPECT_EQ(c.renders, 1);
    EXPECT_EQ(a.updates, 0);
    state.free();
    EXPECT_EQ(state.defGroup.size(), 0);
    EXPECT_FALSE(c.exists || c.visible);
}

} // namespace
