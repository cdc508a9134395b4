/*
 * Checks how a VorProcessor keeps its update objects in slots, and what a pass does when an
 * object's own update changes those slots. Counters write their ids to a shared log, so the log
 * gives the order in which slots ran. A plain remove leaves an empty slot for a later add, while
 * remove with true takes the slot out and shortens the list.
 */
#include "vorrel/VorProcessor.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The id is logged before the hook runs, so a counter that changes the processor still shows ahead
// of what it lets in.
struct Counter : IUpdateObject {
    Counter(int id, std::vector<int>& log) : id(id), log(log) {}
    int id;
    std::vector<int>& log;
    std::function<void()> hook;
    void update() override {
        log.push_back(id);
        if (hook) hook();
    }
};

TEST(VorProcessorTest, AddReusesTheFirstEmptySlotAndIgnoresDuplicates) {
    std::vector<int> log;
    Counter a(1, log), b(2, log), c(3, log);
    VorProcessor p;
    EXPECT_EQ(p.add(&a), &a);
    p.add(&b);
    p.add(&a);
    EXPECT_EQ(p.size(), 2);
    p.remove(&a);
    EXPECT_EQ(p.size(), 1);
    EXPECT_FALSE(p.contains(&a));
    p.add(&c); // into slot 0
    p.update();
    // c runs before b because it took a's old slot; appended, it would have given 2, 3.
    EXPECT_EQ(log, (std::vector<int>{3, 2}));
    Counter stranger(9, log);
    EXPECT_EQ(p.remove(&stranger, true), &stranger);
    EXPECT_EQ(p.size(), 2);
}

TEST(VorProcessorTest, SlotRulesDuringAPass) {
    std::vector<int> log;
    Counter a(1, log), b(2, log), c(3, log), late(4, log), appended(5, log);
    VorProcessor p;
    p.add(&a);
    p.add(&b);
    p.add(&c);
    p.remove(&c); // slot 2 empty
    a.hook = [&] {
        p.remove(&b);     // emptied before its turn: skipped
        p.add(&late);     // first empty slot is 1, after the running one: runs now
        p.add(&appended); // slot 2, also after: runs now
        p.add(&c);        // no empty slot left: appended, runs next pass
    };
    p.update();
    EXPECT_EQ(log, (std::vector<int>{1, 4, 5}));
    // Without the hook the second pass changes nothing and shows the slots as they stand: a, late,
    // appended, c.
    a.hook = nullptr;
    log.clear();
    p.update();
    EXPECT_EQ(log, (std::vector<int>{1, 4, 5, 3}));
}

TEST(VorProcessorTest, AnObjectRegisteredBeforeTheRunningSlotWaits) {
    std::vector<int> log;
    Counter a(1, log), b(2, log), c(3, log);
    VorProcessor p;
    p.add(&a);
    p.add(&b);
    b.hook = [&] {
        p.remove(&a);
        p.add(&c); // slot 0, already passed
    };
    p.update();
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
}

TEST(VorProcessorTest, SpliceDuringAPassStopsAtTheNewEnd) {
    std::vector<int> log;
    Counter a(1, log), b(2, log), c(3, log);
    VorProcessor p;
    p.add(&a);
    p.add(&b);
    p.add(&c);
    // Two splices cut three slots to one while slot 0 is running, so the pass must go by the
    // current length, not the one it began with.
    a.hook = [&] {
        p.remove(&b, true);
        p.remove(&c, true);
    };
    p.update();
    EXPECT_EQ(log, (std::vector<int>{1}));
    EXPECT_EQ(p.size(), 1);
}

TEST(VorProcessorTest, ClearAndFreeEmptyEverything) {
    std::vector<int> log;
    Counter a(1, log);
    VorProcessor p;
    p.add(&a);
    p.clear();
    p.update();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(p.size(), 0);
    p.add(&a);
    p.free();
    EXPECT_FALSE(p.contains(&a));
}

} // namespace
